/*
 * Writes transponders with their satellites as clipboard lines and pastes them as one block. A
 * paste first links each transponder read to this list, sorting them into new and already present,
 * then inserts the new ones together, gives them keys and relinks the channels before the views
 * are refilled.
 */
#include "clipboard/ScambioTransponder.h"

#include "clipboard/LetturaAppunti.h"

#include "clipboard/RecordAppunti.h"
#include "clipboard/RigheVista.h"
#include "model/ServiziAggiunta.h"
#include "platform/appunti/Istanza.h"
#include <utility>

namespace {

TransponderAppunti LeggiRiga(LettoreAppunti& l) {
    TransponderAppunti v;
    v.transponder = LeggiTransponderAppunti(l);
    l.Separatore();
    // The slot the writing list used says nothing about this list's slots: only the terrestrial mark counts.
    if (l.LeggiByte() == MarcaTerrestre) {
        v.transponder.IndiceSatellite = SatelliteTerrestre;
        SatelliteVuoto(v.satellite, v.lnb);
    } else {
        // Slot 0 is provisional and merely says "not terrestrial"; the satellite record read next
        // is what CollegaTransponderCompleto works from.
        v.transponder.IndiceSatellite = 0;
        l.Separatore();
        LeggiSatelliteAppunti(l, v.satellite, v.lnb);
    }
    return v;
}

void IncollaTransponderLetti(std::vector<TransponderAppunti> voci) {
    auto& s = ServiziVista();
    auto& m = Lista();
    const int p = PosizioneIncollaAppunti(Vista::Transponder);
    std::vector<DatiTransponder> nuovi;
    std::vector<int> riusati;
    for (auto& v : voci) {
        const auto esito = CollegaTransponderCompleto(v.transponder, v.satellite, v.lnb);
        // A transponder whose satellite found no slot stays out; the full table was reported once.
        if (esito.NonInserito()) continue;
        if (esito.DaAggiungere()) {
            nuovi.push_back(std::move(v.transponder));
        } else {
            // These indexes are from before the insertion. With p = 3 and c = 2, a reused
            // transponder at 5 stands at 7 afterwards, which is why PostoDopoIncollaAppunti also
            // receives p and c.
            riusati.push_back(esito.Indice());
        }
    }
    const int c = static_cast<int>(nuovi.size());
    // The whole block is measured before any of it goes in, so the table never takes just a part
    // of it.
    if (m.TabTransponder.size() + nuovi.size() > static_cast<std::size_t>(MaxRecord16))
        throw TabellaPiena::Transponder();
    if (c > 0) {
        // A pasted key belongs to the list that wrote it. It is cleared here, and
        // ChiaviAiTransponderNuovi then covers the inserted range, end excluded: p = 3 and c = 2
        // means rows 3 and 4.
        for (auto& tp : nuovi)
            tp.IdTransponder = SenzaChiave;
        m.TabTransponder.insert(m.TabTransponder.cbegin() + p, nuovi.begin(), nuovi.end());
        m.ChiaviAiTransponderNuovi(static_cast<std::size_t>(p), static_cast<std::size_t>(p + c));
        // The insertion moved every transponder from p onwards, so the channels' links must be
        // renewed before the views read through them.
        RicollegaCanaliTransponder();
        s.RiempiListaTransponder();
        s.AggiornaInfo();
        s.RiempiListaSatelliti();
        s.AggiornaCanaliPreferito();
    }
    // Runs even when nothing was inserted, so that a paste of transponders already present still
    // sets the view's place.
    PostoDopoIncollaAppunti(Vista::Transponder, p, c, riusati);
}

} // namespace

std::string RigaTransponderAppunti(int i) {
    const auto& m = Lista();
    const auto& t = m.TabTransponder[static_cast<std::size_t>(i)];
    if (!t.Terrestre() && t.IndiceSatellite >= NumSlotSatelliti) return {};
    std::string riga;
    ScriviTransponderAppunti(riga, t);
    riga += '_';
    // Always written, since LeggiRiga decides by this byte whether a satellite record follows.
    ScriviByte(riga, t.IndiceSatellite);
    if (!t.Terrestre()) {
        riga += '_';
        ScriviSatelliteAppunti(riga, m.TabSatelliti[t.IndiceSatellite], m.TabLNB[t.IndiceSatellite]);
    }
    return riga;
}

std::string TestoTransponderAppunti(const std::vector<int>& indici, std::int32_t handle) {
    return TestoDiRighe(TipoAppunti::Transponder, indici, handle, RigaTransponderAppunti);
}

std::vector<TransponderAppunti> LeggiTestoTransponder(const std::string& testo) {
    return LeggiRighe<TransponderAppunti>(testo, TipoAppunti::Transponder, LeggiRiga);
}

void CopiaTransponderClipboard() {
    CopiaRigheNegliAppunti(Vista::Transponder, Lista().NumTransponder(), TestoTransponderAppunti);
}

bool IncollaTransponderClipboard() {
    return IncollaDagliAppunti<TransponderAppunti>(TipoAppunti::Transponder, LeggiRiga, IncollaTransponderLetti);
}
