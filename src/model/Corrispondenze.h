// How a satellite or transponder from outside finds its equal in the open list: the rules the add services merge
// by, and by which the clipboard's favourite entries look for their channel without adding anything.
#pragma once

#include <cstdint>

#include "model/Modello.h"
#include "model/Record.h"

// The first satellite slot (0 to 63) for which pred holds, or -1.
template <class Pred> int PrimoSlot(Pred pred) {
    const auto& tab = Lista().TabSatelliti;
    for (int n = 0; n < NumSlotSatelliti; ++n)
        if (pred(tab[static_cast<std::size_t>(n)])) return n;
    return -1;
}

// The slot of a satellite equal to sat: the same name (in any letter case) and position, else the same position
// when it is not 0, else the same name; -1 when there is none.
int SlotSatelliteUguale(const DatiSatellite& sat);
// Whether a satellite in the list would be taken for sat by that search: the same name, or the same position other
// than 0.
bool SatellitePresoPerUguale(const DatiSatellite& nellaLista, const DatiSatellite& sat);

// The first slot whose position lies within half a degree of gradi, or -1.
int SlotVicino(std::int16_t gradi);

// The transponder on slot (SatelliteTerrestre: among the terrestrial ones) with tp's polarisation and its
// frequency, else one within 2 MHz of it; -1 when there is none.
int TransponderUguale(const DatiTransponder& tp, int slot);
