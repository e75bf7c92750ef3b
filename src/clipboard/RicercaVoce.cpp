#include "clipboard/RicercaVoce.h"

#include <cstdlib>

#include "model/AiutiTesto.h"
#include "model/Modello.h"

namespace {

template <class Pred> int PrimoSlot(Pred pred) {
    const auto& tab = Lista().TabSatelliti;
    for (int s = 0; s < NumSlotSatelliti; ++s)
        if (pred(tab[static_cast<std::size_t>(s)])) return s;
    return -1;
}

} // namespace

int TrovaSlotSatellite(const DatiSatellite& sat) {
    const std::string nome = MinuscoloTesto(sat.Nome);
    auto stessoNome = [&](const DatiSatellite& s) { return MinuscoloTesto(s.Nome) == nome; };
    int slot = PrimoSlot([&](const DatiSatellite& s) { return stessoNome(s) && s.Gradi == sat.Gradi; });
    if (slot < 0 && sat.Gradi != 0) slot = PrimoSlot([&](const DatiSatellite& s) { return s.Gradi == sat.Gradi; });
    if (slot < 0) slot = PrimoSlot(stessoNome);
    return slot;
}

int TrovaTransponderUguale(const DatiTransponder& tp, int slot) {
    const auto& tab = Lista().TabTransponder;
    auto simile = [&](const DatiTransponder& t) {
        return t.IndiceSatellite == slot && t.Polarizzazione() == tp.Polarizzazione();
    };
    for (std::size_t i = 0; i < tab.size(); ++i)
        if (simile(tab[i]) && tab[i].Frequenza == tp.Frequenza) return static_cast<int>(i);
    for (std::size_t i = 0; i < tab.size(); ++i)
        if (simile(tab[i]) && std::abs(tab[i].Frequenza - tp.Frequenza) <= 2) return static_cast<int>(i);
    return -1;
}

int TrovaCanaleUguale(int tp, std::int16_t sid) {
    const auto& tab = Lista().TabCanali;
    for (std::size_t i = 0; i < tab.size(); ++i)
        if (tab[i].IndiceTransponder == tp && tab[i].SID == sid) return static_cast<int>(i);
    return -1;
}

int TrovaCanaleDellaVoce(const DatiCanale& canale, const DatiTransponder& tp, const DatiSatellite& sat) {
    const int slot = tp.Terrestre() ? SatelliteTerrestre : TrovaSlotSatellite(sat);
    if (slot < 0) return -1;
    const int t = TrovaTransponderUguale(tp, slot);
    return t < 0 ? -1 : TrovaCanaleUguale(t, canale.SID);
}
