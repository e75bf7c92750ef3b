// Finding, in the open list, the channel a favourite entry from another list stands for: its satellite (by the
// merging rules of the add service: name and position, else the same non-zero position, else the name; or the
// terrestrial mark), then a transponder of that satellite with the same polarisation and the same frequency (else
// one within 2), then the first channel of that transponder with the same SID. It only looks: nothing the entry
// carries is added to the list or changes it.
#pragma once

#include <cstdint>

#include "model/Record.h"

// The first channel of transponder tp with the SID, or -1.
int TrovaCanaleUguale(int tp, std::int16_t sid);
// The channel the entry stands for, or -1.
int TrovaCanaleDellaVoce(const DatiCanale& canale, const DatiTransponder& tp, const DatiSatellite& sat);
