// The Iotronic 7121 reader: satellites with their LNB settings, transponders, TV and radio services and the
// favourite groups "Fav1" to "Fav8".
#pragma once

#include <string>

#include "formatcore/CampiParola.h"
#include "formatcore/ListaLetta.h"
#include "formats/iotronic7121/RigheIotronic.h"

// The file's records as the reading frame places them. Records that name lines the file does not have, and the
// transponders and services of satellite lines that give no satellite, are left out and noted.
ListaLetta DecodificaIotronic7121(const RigheIotronic& righe, ErroriLettura& errori);

// Reads the list at percorso into the open list; false when the file cannot be read or placed (after the message).
// Bad fields and left-out records are told in one message at the end.
bool ImportaListaIotronic7121(const std::string& percorso);
