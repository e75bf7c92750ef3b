// TeleSystem TS4.0F lists (.bin): a 16-byte header and named sections of fixed-size records for LNBs, satellites,
// carriers (transponders), services (channels), the channel order and the receiver's user settings. Little-endian.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "formatcore/LetturaConScarti.h"

// Reads the file into the open list. False, with the list unchanged, for a file without the TeleSystem header, one
// shorter than its counts describe, or one that cannot be read.
bool ImportaListaTeleSystem(const std::string& path);
// Writes the open list (only the selected channels with soloSelezionati); more than 4000 channels are refused.
bool EsportaListaTeleSystem(const std::string& path, bool soloSelezionati);

ListaLettaConScarti DecodificaTeleSystem(std::span<const std::uint8_t> dati);
