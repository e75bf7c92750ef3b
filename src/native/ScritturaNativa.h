// What the DL4700, REC-Z47 and 0x55AA55AA writers share beyond the writing frame: the capacity of the first two
// and the numbering of the transponders that are written.
#pragma once

#include <vector>

#include "formatcore/ScritturaLista.h"

constexpr int MaxCanaliQV = 6000;

// The capacity of the DL4700 and REC-Z47 writers, counted over the whole tables (or the selected channels):
// beyond it the limit message is shown and false returned.
bool EntroLimitiQV(bool soloSelezionati);

// For each transponder its 0-based position among the satellite (non-terrestrial) transponders, -1 for a
// terrestrial one; scritti gets their number.
std::vector<int> NumeraTransponderSatellitari(int& scritti);
