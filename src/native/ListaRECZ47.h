// The REC-Z47 list file (.z47, .wdb) of 409,601 bytes: the channel index, twelve TV and twelve radio favourite
// lists with their names at offset 0, the satellite, transponder and channel sections at 0x4000 and the 1000
// provider records at 0x54000.
#pragma once

#include <cstdint>
#include <string>

#include "formatcore/FormatoLista.h"

constexpr std::size_t DimensioneFileRECZ47 = 409601;

// Reads the file into the open list (opening or merging, as the caller prepared the list). With nothing added when
// the file fails a check: the result says which (its size, its layout, a count or a record number).
EsitoLettura LetturaListaRECZ47(const std::string& path);
inline bool LeggiListaRECZ47(const std::string& path) {
    return LetturaListaRECZ47(path).Riuscito();
}

// Writes the open list; with soloSelezionati, writes only the channels selected in the channel view.
// False after a limit message or a reported runtime error; the old file at path is then left as it was.
bool SalvaListaRECZ47(const std::string& path, bool soloSelezionati);
