/*
 * Works out beforehand the list a confirmed deletion must leave, then compares it with the list
 * found afterwards. A PrimaDi function has to run before the command, because Fatto captures the
 * live list, mark and selection; it sets domanda and seSi only when there is something to delete.
 * DifferenzaEliminazione runs after the command, takes seSi or prima as its yardstick by the
 * answer given, and reads the mark and selection live, so nothing else may change them in between.
 */
#include "EliminaAtteso.h"

#include <algorithm>

namespace {

// The groups themselves stay, emptied: the count and both parallel vectors are reset together so
// that they still agree.
Istantanea SenzaCanali(Istantanea l) {
    l.canali.clear();
    for (auto& g : l.preferiti) {
        g.NumVoci = 0;
        g.IndiciCanali.clear();
        g.IdCanali.clear();
    }
    return l;
}

// The transponders that carry a channel, in their order, each channel pointing at its own one's new place.
Istantanea SoloTransponderConCanali(Istantanea l) {
    // -1 marks a transponder without channels; a used one becomes 0 here and gets its new place in
    // the next loop. With channels on 1 and 3 of four transponders, nuovo goes from {-1, 0, -1, 0}
    // to {-1, 0, -1, 1}.
    std::vector<int> nuovo(l.transponder.size(), -1);
    for (const auto& c : l.canali)
        nuovo.at(static_cast<std::size_t>(c.IndiceTransponder)) = 0;
    std::vector<DatiTransponder> restanti;
    for (std::size_t i = 0; i < l.transponder.size(); ++i) {
        if (nuovo[i] < 0) continue;
        nuovo[i] = static_cast<int>(restanti.size());
        restanti.push_back(l.transponder[i]);
    }
    l.transponder = std::move(restanti);
    for (auto& c : l.canali)
        c.IndiceTransponder = static_cast<std::int16_t>(nuovo[static_cast<std::size_t>(c.IndiceTransponder)]);
    return l;
}

Istantanea GruppoSenzaVoci(Istantanea l, int gruppo) {
    auto& g = l.preferiti.at(static_cast<std::size_t>(gruppo));
    g.NumVoci = 0;
    g.IndiciCanali.clear();
    g.IdCanali.clear();
    return l;
}

// The list, its modified mark and the views' selection as the command finds them.
EliminaFatto Fatto() {
    EliminaFatto f;
    f.prima = Istantanea::DellaLista();
    f.modificata = Lista().FlagModificata;
    f.selezione = SelezioneViste::Attuale();
    return f;
}

} // namespace

EliminaFatto PrimaDiEliminareTutto(std::int16_t lista, int gruppo) {
    EliminaFatto f = Fatto();
    const auto& l = f.prima;
    if (lista == VIS_CANALI && !l.canali.empty()) {
        f.domanda = DomandaEliminaCanali;
        f.seSi = SenzaCanali(l);
    } else if (lista == VIS_TRANSPONDER && !l.transponder.empty()) {
        f.domanda = DomandaEliminaTransponder;
        f.seSi = SoloTransponderConCanali(l);
    } else if (lista == VIS_PREFERITI && gruppo >= 0 && static_cast<std::size_t>(gruppo) < l.preferiti.size() &&
               l.preferiti[static_cast<std::size_t>(gruppo)].NumVoci > 0) {
        f.domanda = DomandaEliminaCanali;
        f.seSi = GruppoSenzaVoci(l, gruppo);
    }
    return f;
}

EliminaFatto PrimaDiEliminareGruppi(const std::vector<int>& gruppi) {
    EliminaFatto f = Fatto();
    if (gruppi.empty()) return f;
    f.domanda = DomandaEliminaGruppi;
    f.seSi = f.prima;
    f.seSi.preferiti.clear();
    // The positions refer to the table before the deletion, so the survivors are picked from
    // prima; erasing one by one would shift the later positions.
    for (std::size_t g = 0; g < f.prima.preferiti.size(); ++g)
        if (std::find(gruppi.begin(), gruppi.end(), static_cast<int>(g)) == gruppi.end())
            f.seSi.preferiti.push_back(f.prima.preferiti[g]);
    return f;
}

std::string DifferenzaEliminazione(const EliminaFatto& fatto, const MessaggiSequenza& messaggi,
                                   const Istantanea& dopo) {
    std::optional<bool> risposta;
    for (const auto d : {DomandaEliminaCanali, DomandaEliminaTransponder, DomandaEliminaGruppi}) {
        const auto r = messaggi.Risposto(d);
        // With no question expected, domanda is empty and differs from each d, so whichever was
        // answered is reported.
        if (r && d != fatto.domanda) return "elimina: domanda " + std::to_string(d) + " fuori luogo";
        if (d == fatto.domanda) risposta = r;
    }
    if (fatto.domanda && !risposta)
        return "elimina: non chiede conferma (domanda " + std::to_string(*fatto.domanda) + ")";
    // Without an answer the yardstick is prima, as for a No.
    const bool si = risposta.value_or(false);
    const std::string detto = std::string("elimina, risposto ") + (!risposta ? "nulla" : si ? "si" : "no");
    if (auto d = Differenza(si ? fatto.seSi : fatto.prima, dopo); !d.empty()) return detto + ": " + d;
    if (si) return {};
    if (Lista().FlagModificata != fatto.modificata) return detto + ": la lista risulta modificata";
    if (auto d = DifferenzaSelezione(fatto.selezione, SelezioneViste::Attuale()); !d.empty()) return detto + ": " + d;
    return {};
}
