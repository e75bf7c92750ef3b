/*
 * Looks up satellites and transponders from outside in the open list by scans that give the lowest
 * matching index, or -1. Where several rules apply, each gets a full pass of its own, strictest
 * first, so a loose match in a low position never wins over a better one further on. Nothing here
 * changes the list.
 */
#include "model/Corrispondenze.h"

#include "model/AiutiTesto.h"

namespace {

bool StessoNome(const DatiSatellite& a, const DatiSatellite& b) {
    return UgualiMinuscolo(a.Nome, b.Nome);
}

} // namespace

int SlotSatelliteUguale(const DatiSatellite& sat) {
    int slot = PrimoSlot([&](const DatiSatellite& s) { return StessoNome(s, sat) && s.Gradi == sat.Gradi; });
    // With position 0 this pass is skipped and only the name can still match.
    if (slot < 0 && sat.Gradi != 0) slot = PrimoSlot([&](const DatiSatellite& s) { return s.Gradi == sat.Gradi; });
    if (slot < 0) slot = PrimoSlot([&](const DatiSatellite& s) { return StessoNome(s, sat); });
    return slot;
}

bool SatellitePresoPerUguale(const DatiSatellite& nellaLista, const DatiSatellite& sat) {
    return StessoNome(nellaLista, sat) || (sat.Gradi != 0 && nellaLista.Gradi == sat.Gradi);
}

int SlotVicino(std::int16_t gradi) {
    // Positions are in tenths of a degree: 192 accepts 187 to 197.
    return PrimoSlot([&](const DatiSatellite& s) { return s.Gradi >= gradi - 5 && s.Gradi <= gradi + 5; });
}

int TransponderUguale(const DatiTransponder& tp, int slot) {
    const auto& tab = Lista().TabTransponder;
    auto simile = [&](const DatiTransponder& t) {
        return t.IndiceSatellite == slot && t.Polarizzazione() == tp.Polarizzazione();
    };
    for (std::size_t i = 0; i < tab.size(); ++i)
        if (simile(tab[i]) && tab[i].Frequenza == tp.Frequenza) return static_cast<int>(i);
    // Reached only when no exact frequency exists: for 11000, 10999 at index 2 loses to 11000 at
    // index 7.
    for (std::size_t i = 0; i < tab.size(); ++i) {
        const int f = tab[i].Frequenza;
        if (simile(tab[i]) && f >= tp.Frequenza - 2 && f <= tp.Frequenza + 2) return static_cast<int>(i);
    }
    return -1;
}
