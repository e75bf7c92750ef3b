// Transponders on the clipboard: each line carries the whole transponder and its satellite with the antenna record
// (or the terrestrial mark), so that another running copy can place the satellite in its own slots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Record.h"

struct TransponderAppunti {
    DatiTransponder transponder;
    DatiSatellite satellite;
    DatiLNB lnb;
};

std::string RigaTransponderAppunti(int i);
std::string TestoTransponderAppunti(const std::vector<int>& indici, std::int32_t handle);
std::vector<TransponderAppunti> LeggiTestoTransponder(const std::string& testo);

void CopiaTransponderClipboard();
bool IncollaTransponderClipboard();
