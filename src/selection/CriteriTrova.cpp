/*
 * Filters the rows of a view first by record fields and then by the text they show.
 * CercaNellaVista drives the search: RigaSoddisfaCriteri tests the model's records, testoRiga is
 * called only for rows that passed and only if a text is sought, and the matches become the view's
 * selection. Criteria are combined with "and"; an unset one sets no condition.
 */
#include "selection/CriteriTrova.h"

#include "model/AiutiTesto.h"

#include "model/Modello.h"
#include "model/PostoVista.h"
#include "selection/ControlloNumero.h"
#include "selection/TestiSelezione.h"
#include <utility>

std::int16_t ValoreSID(const std::string& testo) {
    const std::int64_t v = ValoreCampo(testo);
    // Only the low 16 bits are kept: 40000 becomes -25536, 65535 becomes -1 and 65537 becomes 1.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF));
}

Vista VistaDellaRicerca(std::int16_t listaCorrente) {
    switch (listaCorrente) {
    case VIS_CANALI:
        return Vista::Canali;
    case VIS_TRANSPONDER:
        return Vista::Transponder;
    case VIS_SATELLITI:
        return Vista::Satelliti;
    default:
        return Vista::CanaliPre;
    }
}

// The reference leads into the open list, so assigning through it changes the remembered text. The
// cases must pair with those of VistaDellaRicerca, or a view would get another view's text.
std::string& TestoRicordato(std::int16_t listaCorrente) {
    auto& m = Lista();
    switch (listaCorrente) {
    case VIS_CANALI:
        return m.TestoTrovaCanali;
    case VIS_TRANSPONDER:
        return m.TestoTrovaTransponder;
    case VIS_SATELLITI:
        return m.TestoTrovaSatelliti;
    default:
        return m.TestoTrovaPreferiti;
    }
}

bool RigaSoddisfaCriteri(const CriteriTrova& c, Vista v, int riga) {
    const auto& m = Lista();
    if (v == Vista::Canali) {
        if (riga < 1 || riga > m.NumCanali()) return false;
        const auto& ch = m.TabCanali[static_cast<std::size_t>(riga - 1)];
        if (c.sid && ch.SID != *c.sid) return false;
        if (c.lingua) {
            bool trovata = false;
            // The record's own count is also bounded by the array size, so a larger count cannot
            // read past the end. One matching audio PID is enough; a channel without any fails the
            // criterion.
            for (int i = 0; i < ch.NumAPid && i < static_cast<int>(ch.LinguaAPid.size()) && !trovata; ++i)
                trovata = ch.LinguaAPid[static_cast<std::size_t>(i)] == *c.lingua;
            if (!trovata) return false;
        }
        if (c.provider && ch.IndiceProvider != *c.provider) return false;
        // The satellite is reached through the channel's transponder.
        if (c.satellite && TransponderSicuro(ch.IndiceTransponder).IndiceSatellite != *c.satellite) return false;
        return true;
    }
    // Only the satellite criterion applies to transponders; SID, language and provider are ignored
    // outside the channel view.
    if (v == Vista::Transponder && c.satellite) {
        if (riga < 1 || riga > m.NumTransponder()) return false;
        return m.TabTransponder[static_cast<std::size_t>(riga - 1)].IndiceSatellite == *c.satellite;
    }
    return true;
}

int CercaNellaVista(const CriteriTrova& c, Vista v, const std::function<std::string(int riga)>& testoRiga) {
    const int righe = ServiziVista().NumeroRighe(v);
    const std::string cercato = c.maiuscole ? c.testo : MinuscoloTesto(c.testo);
    std::vector<int> trovate;
    for (int r = 1; r <= righe; ++r) {
        if (!RigaSoddisfaCriteri(c, v, r)) continue;
        if (!cercato.empty()) {
            const std::string t = testoRiga(r);
            if ((c.maiuscole ? t : MinuscoloTesto(t)).find(cercato) == std::string::npos) continue;
        }
        trovate.push_back(r);
    }
    // The topmost match is the current row; with none the keyboard stays where it was.
    const auto scelte = RigheScelte::DaRighe(trovate);
    // An empty selection is set too, so a search without matches clears what was selected before.
    ImpostaPosto(v, {scelte.Vuota() ? ServiziVista().ElementoCorrente(v) : scelte.Prima(), scelte});
    return scelte.Prima();
}
