/*
 * Resolves a favourite entry in three steps, satellite, transponder and channel, and gives -1 at
 * the first step that finds nothing.
 */
#include "clipboard/RicercaVoce.h"

#include "model/Corrispondenze.h"
#include "model/Modello.h"

int TrovaCanaleUguale(int tp, std::int16_t sid) {
    const auto& tab = Lista().TabCanali;
    for (std::size_t i = 0; i < tab.size(); ++i)
        if (tab[i].IndiceTransponder == tp && tab[i].SID == sid) return static_cast<int>(i);
    return -1;
}

int TrovaCanaleDellaVoce(const DatiCanale& canale, const DatiTransponder& tp, const DatiSatellite& sat) {
    // A terrestrial transponder has its fixed mark instead of a slot, so its satellite record is
    // not looked at.
    const int slot = tp.Terrestre() ? SatelliteTerrestre : SlotSatelliteUguale(sat);
    if (slot < 0) return -1;
    const int t = TransponderUguale(tp, slot);
    return t < 0 ? -1 : TrovaCanaleUguale(t, canale.SID);
}
