// The Hyundai text list (.txt): its reader (import code 8) and its writer for receivers with 32 (export code 115)
// or 40 (code 116) satellite places.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "formatcore/LetturaConScarti.h"

// The satellite places of the larger variant: the reader keeps at most this many satellite lines.
constexpr int MaxSatellitiHyundai = 40;

// The satellites, transponders, providers and channels of the file. The lines left out are counted: satellite
// lines past the 40th, transponder lines whose satellite number names no satellite line, channel lines whose
// transponder number names no transponder that was read. A file without the channel heading is cut. An orbit is a
// signed angle, west negative or as its 16-bit pattern, read onto the circle. A number that does not fit its field
// raises the overflow error.
ListaLettaConScarti DecodificaHyundai(std::span<const std::uint8_t> dati);

// Adds the file to the open list; the new channels go in as one block at the insertion point. False when the file
// cannot be read or holds a number that does not fit its field (reported; nothing added). Lines left out are
// reported with one message, a file cut before its channels as a read that met the file's end.
bool ImportaListaHyundai(const std::string& path);

// Writes the list for a receiver with posti (32 or 40) satellite places; a list with more satellites carrying
// channels is refused with its message. False after a refusal or a reported error; an old file is then left whole.
bool EsportaListaHyundai(const std::string& path, bool soloSelezionati, int posti);
