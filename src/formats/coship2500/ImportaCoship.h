// The Coship 2500 reader: antennas, satellites, transponders, TV and radio services and the eight genre groups.
#pragma once

#include <string>

#include "formatcore/CampiParola.h"
#include "formatcore/ListaLetta.h"
#include "formats/coship2500/RigheCoship.h"

// The genre groups, by bit of a service's favourite mask.
extern const char* const GruppiCoship[8];

// The file's records as the reading frame places them. Records that name lines the file does not have, and the
// transponders and services of satellite lines that give no satellite, are left out and noted.
ListaLetta DecodificaCoship2500(const RigheCoship& righe, ErroriLettura& errori);

// Reads the list at percorso into the open list; false when the file cannot be read or placed (after the message).
// Bad fields and left-out records are told in one message at the end.
bool ImportaListaCoship2500(const std::string& percorso);
