// What the DL4700, REC-Z47 and 0x55AA55AA writers share beyond the writing frame: the numbering of the
// transponders that are written and the PID fields of a channel.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Record.h"

#include "formatcore/ScritturaLista.h"

// For each transponder its 0-based position among the satellite (non-terrestrial) transponders, -1 for a
// terrestrial one; scritti gets their number.
std::vector<int> NumeraTransponderSatellitari(int& scritti);

// A PID field of a channel record: the first PID of the list, as the model holds it, or nessuno (the file's "no
// PID" mark) when the channel has none. A PID 0 is a PID like any other: it is written as 0 and reads back as 0.
std::uint16_t CampoPid(const std::vector<std::int16_t>& pid, Byte numero, std::uint16_t nessuno);
