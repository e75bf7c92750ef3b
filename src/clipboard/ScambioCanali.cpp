/*
 * Carries whole channels from one list to another as text. A line holds the channel, its
 * transponder, the satellite with its antenna record and the provider name, so the receiving list
 * can rebuild the links without the writer's tables. Reading yields CanaleAppunti items not yet
 * tied to the open list; IncollaCanaliLetti links them, gathers the channels to add and inserts
 * them as one block. IncollaDagliAppunti runs that step as a single change, so an exception on the
 * way undoes it.
 */
#include "clipboard/ScambioCanali.h"

#include "clipboard/AvvisiAppunti.h"

#include "clipboard/CorniceAppunti.h"
#include "clipboard/LetturaAppunti.h"
#include "clipboard/RecordAppunti.h"
#include "clipboard/RigheVista.h"
#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "model/Testi.h"
#include "platform/appunti/Istanza.h"
#include <utility>

namespace {

// Null when the link is out of range or when a satellite transponder points past the slots, so the
// caller may index the satellite tables with the result. The pointer leads into the table and must
// not be kept across a change of it.
const DatiTransponder* TransponderDi(const DatiCanale& c) {
    const auto& tab = Lista().TabTransponder;
    if (c.IndiceTransponder < 0 || static_cast<std::size_t>(c.IndiceTransponder) >= tab.size()) return nullptr;
    const auto& t = tab[static_cast<std::size_t>(c.IndiceTransponder)];
    if (!t.Terrestre() && t.IndiceSatellite >= NumSlotSatelliti) return nullptr;
    return &t;
}

// LeggiCanale must read these fields in this same order. Links and keys are left out because they
// mean something only in the list they come from.
void ScriviCanale(std::string& out, const DatiCanale& c) {
    ScriviNome(out, c.LenNome, c.Nome);
    Scrivi16(out, c.SID);
    Scrivi16(out, c.PMT);
    Scrivi16(out, c.PCR);
    ScriviGruppo(out, c.NumVPid, c.TipoVPid, c.VPid);
    ScriviGruppo(out, c.NumAPid, c.LinguaAPid, c.APid);
    ScriviGruppo(out, c.NumTPid, c.TipoTPid, c.TPid);
    Scrivi32(out, c.CAS);
    ScriviByte(out, c.Flag);
    ScriviByte(out, c.Audio);
    Scrivi16(out, c.ExtraNDF);
    Scrivi16(out, c.VEcm);
    Scrivi16(out, c.AEcm);
    Scrivi16(out, c.TunerVideo);
    ScriviByte(out, c.Volume);
}

DatiCanale LeggiCanale(LettoreAppunti& l) {
    DatiCanale c;
    l.LeggiNome(c.LenNome, c.Nome);
    c.SID = l.Leggi16();
    c.PMT = l.Leggi16();
    c.PCR = l.Leggi16();
    l.LeggiGruppo(c.NumVPid, c.TipoVPid, c.VPid);
    l.LeggiGruppo(c.NumAPid, c.LinguaAPid, c.APid);
    l.LeggiGruppo(c.NumTPid, c.TipoTPid, c.TPid);
    c.CAS = l.Leggi32();
    c.Flag = l.LeggiByte();
    c.Audio = l.LeggiByte();
    c.ExtraNDF = l.Leggi16();
    c.VEcm = l.Leggi16();
    c.AEcm = l.Leggi16();
    c.TunerVideo = l.Leggi16();
    c.Volume = l.LeggiByte();
    return c;
}

CanaleAppunti LeggiRiga(LettoreAppunti& l) {
    CanaleAppunti v;
    v.canale = LeggiCanale(l);
    l.Separatore();
    v.transponder = LeggiTransponderAppunti(l);
    l.Separatore();
    // The byte is looked at without being consumed, because for a satellite it is already the
    // first field, the switch, which LeggiSatelliteAppunti has to read itself.
    if (l.GuardaByte() == MarcaTerrestre) {
        l.LeggiByte();
        v.transponder.IndiceSatellite = SatelliteTerrestre;
        SatelliteVuoto(v.satellite, v.lnb);
    } else {
        // No slot of the open list is known yet; the paste hands the satellite record itself to
        // CollegaCanaleCompleto.
        v.transponder.IndiceSatellite = 0;
        LeggiSatelliteAppunti(l, v.satellite, v.lnb);
    }
    l.Separatore();
    // LeggiNome has to return a length, but only the provider's name is kept.
    Byte lunghezza = 0;
    l.LeggiNome(lunghezza, v.provider);
    return v;
}

void IncollaCanaliLetti(std::vector<CanaleAppunti> voci) {
    auto& s = ServiziVista();
    auto& m = Lista();
    // Taken first, while the selection still shows where the user wants the channels.
    const int p = PosizioneIncollaAppunti(Vista::Canali);
    std::vector<DatiCanale> nuovi;
    std::vector<int> riusati;
    for (auto& v : voci) {
        // An empty name means no provider, so the provider table is not consulted for it.
        v.canale.IndiceProvider = v.provider.empty() ? std::int16_t{-1} : TrovaOAggiungiProvider(v.provider);
        const auto esito = CollegaCanaleCompleto(v.canale, v.transponder, v.satellite, v.lnb);
        // A channel whose satellite found no slot stays out; the full table was reported once.
        if (esito.NonInserito()) continue;
        if (esito.DaAggiungere()) {
            nuovi.push_back(std::move(v.canale));
        } else {
            // These are positions before the insertion, as PostoDopoIncollaAppunti expects them.
            riusati.push_back(esito.Indice());
        }
    }
    const int c = static_cast<int>(nuovi.size());
    // Tested before the channel table is touched. The exception leaves through ModificaIntera,
    // which also takes back providers, transponders and satellites added in the loop.
    if (m.TabCanali.size() + nuovi.size() > static_cast<std::size_t>(MaxRecord16)) throw TabellaPiena::Canali();
    if (c > 0) {
        for (auto& ch : nuovi)
            ch.IdCanale = SenzaChiave;
        // The block goes in at p and moves the channels behind it by c places. Keys are then given
        // to exactly the range p to p + c - 1, and the favourites are relinked before any view is
        // refreshed.
        m.TabCanali.insert(m.TabCanali.cbegin() + p, nuovi.begin(), nuovi.end());
        m.ChiaviAiCanaliNuovi(static_cast<std::size_t>(p), static_cast<std::size_t>(p + c));
        RicollegaPreferiti();
        s.RiempiListaCanali();
        s.AggiornaInfo();
        s.RiempiListaSatelliti();
        for (int t = 0; t < m.NumTransponder(); ++t)
            s.AggiornaRigaTransponder(static_cast<std::int16_t>(t));
        s.AggiornaCanaliPreferito();
    }
    // Runs also when no channel was added, so that the ones already present end up selected.
    PostoDopoIncollaAppunti(Vista::Canali, p, c, riusati);
}

} // namespace

// Returns an empty line when the transponder or its satellite slot cannot be resolved;
// TestoDiRighe then leaves the channel out of the text and of the count. The index i itself is not
// checked.
std::string RigaCanaleAppunti(int i) {
    const auto& m = Lista();
    const auto& c = m.TabCanali[static_cast<std::size_t>(i)];
    const DatiTransponder* t = TransponderDi(c);
    if (!t) return {};
    std::string riga;
    ScriviCanale(riga, c);
    riga += '_';
    ScriviTransponderAppunti(riga, *t);
    riga += '_';
    if (t->Terrestre()) {
        // The mark replaces the whole satellite and antenna part; LeggiRiga branches on it.
        ScriviByte(riga, MarcaTerrestre);
    } else {
        ScriviSatelliteAppunti(riga, m.TabSatelliti[t->IndiceSatellite], m.TabLNB[t->IndiceSatellite]);
    }
    riga += '_';
    if (c.IndiceProvider >= 0 && c.IndiceProvider < m.NumProvider()) {
        const auto& p = m.TabProvider[static_cast<std::size_t>(c.IndiceProvider)];
        ScriviNome(riga, p.LenNome, p.Nome);
    } else {
        // A lone 0 takes the place of the name and is read back as an empty one, for which the
        // paste sets provider link -1.
        ScriviByte(riga, 0);
    }
    return riga;
}

std::string TestoCanaliAppunti(const std::vector<int>& indici, std::int32_t handle) {
    return TestoDiRighe(TipoAppunti::Canali, indici, handle, RigaCanaleAppunti);
}

// Only takes the text apart: the open list stays as it is, and a fault in any line raises an
// exception instead of returning the items read so far.
std::vector<CanaleAppunti> LeggiTestoCanali(const std::string& testo) {
    return LeggiRighe<CanaleAppunti>(testo, TipoAppunti::Canali, LeggiRiga);
}

void CopiaCanaliClipboard() {
    CopiaRigheNegliAppunti(Vista::Canali, Lista().NumCanali(), TestoCanaliAppunti);
}

// False when the text was refused or the paste was undone; the menu command marks the list
// modified only on true.
bool IncollaCanaliClipboard() {
    return IncollaDagliAppunti<CanaleAppunti>(TipoAppunti::Canali, LeggiRiga, IncollaCanaliLetti);
}
