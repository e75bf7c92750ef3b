// Which satellite slot each of the 32 antenna records of a FORMULA V3 text describes. Slots 0 to 31 keep their own
// record; a slot from 32 to 63 with transponders takes the record of a slot without any, so that its transponders
// refer to an antenna of their own satellite.
#pragma once

#include <array>

#include "formats/humax/FileHumax.h"
#include "model/Record.h"

struct AntenneHumax {
    std::array<int, NumAntenneHumax> slot{};     // the slot each record describes
    std::array<int, NumSlotSatelliti> antenna{}; // the record of each slot, -1 for none
};

// Slots from 32 on with channels come first and may take the record of a slot whose transponders have no channel
// (those transponders are then left out); slots with transponders only take records nobody needs. A list within
// the 32-satellite limit never loses a channel this way.
AntenneHumax AssegnaAntenneHumax();
