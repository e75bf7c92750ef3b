// The one table of formats: every list type, import code and export code the program knows, assembled from the
// rows that each format family describes in its own folder. Open, save, type detection, the title, the settings'
// default list type and the import and export commands all read it.
#pragma once

#include <cstdint>
#include <string>

#include "formatcore/FormatoLista.h"

// The rows in the order the families are assembled (the order of the dialogs' entries).
const RigheFormati& TabellaFormati();

// The row of a code, or nullptr.
const FormatoLista* FormatoDi(std::int16_t codice);
// The native list type of a code, or nullptr when the code is no list type.
const FacciaNativa* ListaNativaDi(std::int16_t codice);

// Makes the table known to the model (titles, the settings' default list type). Runs once at start-up, and in
// every test program that needs the table.
void InstallaTabellaFormati();
