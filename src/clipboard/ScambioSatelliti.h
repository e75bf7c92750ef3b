// Satellite slots on the clipboard: each line carries a slot's satellite and its antenna record; a paste places each
// satellite in the open list's 64 slots as the add service does (an equal satellite found, else a free slot).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Record.h"

struct SatelliteAppunti {
    DatiSatellite satellite;
    DatiLNB lnb;
};

std::string RigaSatelliteAppunti(int slot);
std::string TestoSatellitiAppunti(const std::vector<int>& slot, std::int32_t handle);
std::vector<SatelliteAppunti> LeggiTestoSatelliti(const std::string& testo);

void CopiaSatellitiClipboard();
bool IncollaSatellitiClipboard();
