// Echostar 2200 lists (.bin): a big-endian database of the receiver, an 80-byte header recognised by its "HANDAN"
// text, then fixed tables of 100 satellites, 1500 transponder slots, 16 group names, the channels and 100 antenna
// records. Read only.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "formatcore/LetturaConScarti.h"

// Reads the file into the open list. False, with the list unchanged, for a file without the signature, one shorter
// than its tables, one whose channel count runs into the antenna records, or one that cannot be read.
bool ImportaListaEchostar2200(const std::string& path);

ListaLettaConScarti DecodificaEchostar2200(std::span<const std::uint8_t> dati);
