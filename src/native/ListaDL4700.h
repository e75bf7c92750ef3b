// The DL4700 list file (.qvs): satellite, transponder and channel sections between the markers 0x41414141 and
// 0x05050505; no favourite groups, no providers.
#pragma once

#include <cstdint>
#include <string>

#include "formatcore/FormatoLista.h"

// Reads the file into the open list (opening or merging, as the caller prepared the list). With nothing added when
// the file fails a check: the result says which (its size, its layout, a count or a record number).
EsitoLettura LetturaListaDL4700(const std::string& path);
inline bool LeggiListaDL4700(const std::string& path) {
    return LetturaListaDL4700(path).Riuscito();
}

// Writes the open list; with soloSelezionati, writes only the channels selected in the channel view.
// False after a limit message or a reported runtime error; the old file at path is then left as it was.
bool SalvaListaDL4700(const std::string& path, bool soloSelezionati);
