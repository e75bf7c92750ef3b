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

// The "no PID" marks of the files that hold one video and one audio PID per channel.
constexpr std::uint16_t NessunPidQV = 0xFFFF;     // DL4700 and REC-Z47
constexpr std::uint16_t NessunPidDL9200 = 0x1FFF; // the 0x55AA55AA family

// A PID field of a channel record: the first PID of the list as the model holds it (its AC3 and DTS bits
// included), or nessuno, the file's "no PID" mark, when the channel has none or its PID is 0 whatever bits it
// carries. The model keeps 0 for a PID not known, and a receiver must not be sent PID 0, the PAT; the mark reads
// back as 8191, which is written as such from then on.
std::uint16_t CampoPid(const std::vector<std::int16_t>& pid, Byte numero, std::uint16_t nessuno);
