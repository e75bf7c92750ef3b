// The file descriptors of the test program: which are open, and the free numbers taken by files of the test's own,
// so that a descriptor closed twice by someone else shows as one of those files gone.
#pragma once

#include <map>
#include <string>
#include <vector>

// The open descriptors, each with what it is open on ("socket:[1234]", "/dev/null", ...).
std::map<int, std::string> DescrittoriAperti();

// Takes every free number up to massimo with a file of its own (/dev/null); returns the numbers taken.
std::vector<int> OccupaDescrittoriLiberi(int massimo);
// Whether each number taken is still open on the file it was taken with.
bool AncoraOccupati(const std::vector<int>& occupati);
// Closes them.
void LiberaDescrittori(const std::vector<int>& occupati);
