// Samsung 9500 lists (.sdb): the receiver's database image, a 24-byte header, five counts and five tables at fixed
// offsets (satellites, channels, nine favourite groups, transponders, provider names). Little-endian. Read only.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "formatcore/LetturaConScarti.h"

// Reads the file into the open list. False, with the list unchanged, for a file whose header differs, whose counts
// pass the room of their tables, that is shorter than its tables, or that cannot be read.
bool ImportaListaSamsung9500(const std::string& path);

ListaLettaConScarti DecodificaSamsung9500(std::span<const std::uint8_t> dati);
