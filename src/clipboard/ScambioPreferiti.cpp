/*
 * Carries favourite entries to the clipboard and back as text, one line per entry. A copy turns
 * the selected rows into entry indexes, follows each entry to its channel, transponder and
 * satellite, and writes them out; a paste parses the lines and looks each described channel up in
 * the open list, adding references to those it finds. RigaVoceAppunti and LeggiRiga are the two
 * halves of one format, so a change to the field order in one must be made in the other.
 */
#include "clipboard/ScambioPreferiti.h"

#include "clipboard/LetturaAppunti.h"

#include "clipboard/RecordAppunti.h"
#include "clipboard/RicercaVoce.h"
#include "clipboard/RigheVista.h"
#include "model/GruppoPreferitiCorrente.h"
#include "model/PostoVista.h"
#include "platform/appunti/Istanza.h"
#include "platform/codici/CodePage1252.h"
#include "platform/finestre/Messaggi.h"
#include <utility>

namespace {

// "Non sono state trovate corrispondenze dei canali!"
constexpr int MsgNessunaCorrispondenza = 33;

// Fills just the fields the line carries. The provider index is set to -1 because a line names no
// provider.
VoceAppunti LeggiRiga(LettoreAppunti& l) {
    VoceAppunti v;
    v.canale.IndiceProvider = -1;
    l.LeggiNome(v.canale.LenNome, v.canale.Nome);
    v.canale.SID = l.Leggi16();
    l.Separatore();
    v.transponder.Frequenza = l.Leggi16();
    v.transponder.SymbolRate = l.Leggi16();
    v.transponder.PolModFec = l.LeggiByte();
    v.transponder.FreqDrift = l.LeggiByte();
    v.transponder.GMTError = l.Leggi32();
    l.Separatore();
    // The mark is peeked at, not read: when it is absent, this byte is already the start of the
    // satellite record, which LeggiSatelliteAppunti must read whole.
    if (l.GuardaByte() == MarcaTerrestre) {
        l.LeggiByte();
        v.transponder.IndiceSatellite = SatelliteTerrestre;
        SatelliteVuoto(v.satellite, v.lnb);
    } else {
        LeggiSatelliteAppunti(l, v.satellite, v.lnb);
    }
    return v;
}

// The group a paste goes into: the selected one, else the last one, which the group view then shows, so that the
// entries view shows its entries, row for row, before the paste adds rows to it.
int GruppoDestinazione() {
    auto& s = ServiziVista();
    const int gruppi = Lista().NumPreferiti();
    // Rows count from 1 and groups from 0. With five groups and none selected this gives group 4,
    // shown at row 5. With no groups it would give -1, which IncollaCanaliPreClipboard rules out
    // beforehand.
    int g = s.ContaSelezionati(Vista::Preferiti) > 0 ? RigaDiInserimento(Vista::Preferiti) - 1 : gruppi - 1;
    if (g != GruppoDelleVociMostrate())
        ImpostaPosto(Vista::Preferiti, {g + 1, s.Selezione(Vista::Preferiti).Con(g + 1)});
    return g;
}

void IncollaVociLette(std::vector<VoceAppunti> voci) {
    auto& s = ServiziVista();
    auto& m = Lista();
    const int g = GruppoDestinazione();
    // Drops the marks on the entries but keeps the current row; an empty group has no place to
    // keep.
    if (m.TabPreferiti[static_cast<std::size_t>(g)].NumVoci > 0)
        ImpostaPosto(Vista::CanaliPre, {s.ElementoCorrente(Vista::CanaliPre), {}});
    int aggiunte = 0;
    for (const auto& v : voci) {
        const int c = TrovaCanaleDellaVoce(v.canale, v.transponder, v.satellite);
        // Tested against the group as it grows, so two clipboard entries that lead to the same
        // channel add it once.
        if (c < 0 || CanaleInPreferito(static_cast<std::int16_t>(g), static_cast<std::int16_t>(c))) continue;
        AggiungiCanaleAPreferito(static_cast<std::int16_t>(g), static_cast<std::int16_t>(c));
        ++aggiunte;
    }
    // Also reached when the channels were found but the group already had them all. The group is
    // unchanged then, so no view needs a refresh.
    if (aggiunte == 0) {
        AvvisaMessaggio(Cp1252AUtf8(TestiMsg[MsgNessunaCorrispondenza]), TipoMessaggio::Esclamazione);
        return;
    }
    RicollegaPreferiti();
    s.AggiornaRigaPreferito(static_cast<std::int16_t>(g));
    s.AggiornaInfo();
    s.AggiornaCanaliPreferito();
    s.AbilitaComandi();
}

} // namespace

std::string RigaVoceAppunti(int gruppo, int voce) {
    const auto& m = Lista();
    const auto& g = m.TabPreferiti[static_cast<std::size_t>(gruppo)];
    // The count and the index vector are separate, so both bound the entry. A negative voce
    // becomes a huge unsigned number and fails the second test; gruppo must be valid already.
    if (voce >= g.NumVoci || static_cast<std::size_t>(voce) >= g.IndiciCanali.size()) return {};
    const int c = g.IndiciCanali[static_cast<std::size_t>(voce)];
    if (c < 0 || c >= m.NumCanali()) return {};
    const auto& ch = m.TabCanali[static_cast<std::size_t>(c)];
    if (ch.IndiceTransponder < 0 || ch.IndiceTransponder >= m.NumTransponder()) return {};
    const auto& t = m.TabTransponder[static_cast<std::size_t>(ch.IndiceTransponder)];
    // A terrestrial transponder has no slot to check. For the others the index must be in range
    // before it reaches TabSatelliti and TabLNB below.
    if (!t.Terrestre() && t.IndiceSatellite >= NumSlotSatelliti) return {};
    std::string riga;
    ScriviNome(riga, ch.LenNome, ch.Nome);
    Scrivi16(riga, ch.SID);
    riga += '_';
    Scrivi16(riga, t.Frequenza);
    Scrivi16(riga, t.SymbolRate);
    ScriviByte(riga, t.PolModFec);
    ScriviByte(riga, t.FreqDrift);
    Scrivi32(riga, t.GMTError);
    riga += '_';
    if (t.Terrestre())
        ScriviByte(riga, MarcaTerrestre);
    else
        ScriviSatelliteAppunti(riga, m.TabSatelliti[t.IndiceSatellite], m.TabLNB[t.IndiceSatellite]);
    return riga;
}

std::string TestoVociAppunti(int gruppo, const std::vector<int>& voci, std::int32_t handle) {
    return TestoDiRighe(TipoAppunti::Preferiti, voci, handle, [gruppo](int v) { return RigaVoceAppunti(gruppo, v); });
}

std::vector<VoceAppunti> LeggiTestoVoci(const std::string& testo) {
    return LeggiRighe<VoceAppunti>(testo, TipoAppunti::Preferiti, LeggiRiga);
}

void CopiaCanaliPreClipboard() {
    auto righe = ServiziVista().RigheSelezionate(Vista::CanaliPre);
    const int g = GruppoDelleVociMostrate();
    // Returning here leaves the clipboard's present content alone.
    if (righe.empty() || g < 0) return;
    std::vector<int> voci;
    // View rows count from 1, entries from 0: row 3 is entry 2.
    for (int r : righe)
        voci.push_back(r - 1);
    MettiNegliAppunti(TestoVociAppunti(g, voci, IdIstanza()));
    ServiziVista().AggiornaContatori();
}

bool IncollaCanaliPreClipboard() {
    // GruppoDestinazione needs at least one group to fall back on.
    if (Lista().NumPreferiti() == 0) return false;
    return IncollaDagliAppunti<VoceAppunti>(TipoAppunti::Preferiti, LeggiRiga, IncollaVociLette);
}
