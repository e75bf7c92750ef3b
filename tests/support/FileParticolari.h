// Files a reader meets rarely and a test cannot make as a user would: one that is there and cannot be read by
// anyone, the tests running as root included, one far larger than the memory, and a FIFO.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A file that is there and whose read fails: a link to the test's own memory, whose first page no read reaches (a
// file without read permission is read all the same by root).
void CreaFileIlleggibile(const std::string& percorso);
// What a writer tells of a template made by CreaFileIlleggibile: the template's path, and that its read failed.
std::string MessaggioModelloIlleggibile(const std::string& percorso);

// A file of a terabyte that takes no room on the disk: `inizio`, then zero bytes. A read of all of it runs out of
// memory.
void CreaFileEnorme(const std::string& percorso, const std::vector<std::uint8_t>& inizio);

// A FIFO that no process writes to: an open for reading that waits for a writer waits for ever.
void CreaFIFO(const std::string& percorso);
