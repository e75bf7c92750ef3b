// DVB2000 lists (.dvb): 64-byte channel records, each carrying the tuning data of its transponder; no header, no
// count, no satellite.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "formatcore/ListaLetta.h"

// Reads the file into the open list; every channel goes on the satellite selected in the satellite view, else on
// slot 0. False, with the list unchanged, for a file cut inside a record or one that cannot be read.
bool ImportaListaDVB2000(const std::string& path);
// Writes the satellite channels of the open list (only the selected ones with soloSelezionati).
bool EsportaListaDVB2000(const std::string& path, bool soloSelezionati);

// The records of a file as a list on the one satellite given.
ListaLetta DecodificaDVB2000(std::span<const std::uint8_t> dati, const SatelliteLetto& satellite);
