// Whether a channel is in a favourite group: what the channel view's check box shows, and what "Seleziona Canali nei
// Preferiti" selects. Worked out in one pass over the groups once they or the channel count changed, and read per
// row where the row is drawn, so that no box can lag behind the groups.
#pragma once

#include <cstddef>

// The channel at position canale (from 0) of the open list; false past the last channel.
bool CanaleNeiPreferiti(std::size_t canale);
