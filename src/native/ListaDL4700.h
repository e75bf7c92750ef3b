// The DL4700 list file (.qvs): satellite, transponder and channel sections between the markers 0x41414141 and
// 0x05050505; no favourite groups, no providers.
#pragma once

#include <cstdint>
#include <string>

// Reads the file into the open list (opening or merging, as the caller prepared the list). False, with nothing
// added, when the file fails a check.
bool LeggiListaDL4700(const std::string& path);

// Writes the open list; with soloSelezionati, writes only the channels selected in the channel view.
// False after a limit message or a reported runtime error; the old file at path is then left as it was.
bool SalvaListaDL4700(const std::string& path, bool soloSelezionati);
