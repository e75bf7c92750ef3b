// Finding an outside program by name, as the desktop's helper tools are installed in one of the folders of PATH.
#pragma once

#include <string>

// The full path of the first executable file named nome in the folders of $PATH (only absolute folders count;
// /usr/bin and /bin when PATH is unset); the empty text when none is found. A name with a "/" is never looked up.
std::string CercaProgramma(const std::string& nome);
