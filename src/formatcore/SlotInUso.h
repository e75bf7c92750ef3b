// Whether a writer gives a satellite slot its place in the file. A slot is in use when it has a name or a position,
// or when it holds transponders (and so channels): an unnamed slot at 0.0 that an import filled is no free slot, and
// leaving it out would leave out its channels.
#pragma once

#include <cstdint>

bool SlotInUso(std::int16_t slot);
