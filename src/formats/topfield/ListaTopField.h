// TopField 3000/4000 lists (.std): fixed tables of 70 satellites with their transponders, 3500 TV and 1500 radio
// services and 10 favourite groups, then the counts in use. Little-endian. Read only.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "formatcore/LetturaConScarti.h"

// Reads the file into the open list. False, with the list unchanged, for a file without the tag and version 102, one
// shorter than the layout, or one that cannot be read.
bool ImportaListaTopField(const std::string& path);

ListaLettaConScarti DecodificaTopField(std::span<const std::uint8_t> dati);
