// Files a reader meets rarely and a test cannot make as a user would: one that is there and cannot be read by
// anyone, the tests running as root included, and one far larger than the memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A file that is there and whose read fails: a link to the test's own memory, whose first page no read reaches (a
// file without read permission is read all the same by root).
void CreaFileIlleggibile(const std::string& percorso);

// A file of a terabyte that takes no room on the disk: `inizio`, then zero bytes. A read of all of it runs out of
// memory.
void CreaFileEnorme(const std::string& percorso, const std::vector<std::uint8_t>& inizio);
