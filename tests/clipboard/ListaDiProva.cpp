/*
 * Prepares the model, default texts and in-memory clipboard around each test, builds the known
 * list the tests work on, and checks its links afterwards. Records refer to one another twice, by
 * table index and by id; the builders fill in both, and CollegamentiGiusti compares them to find
 * an index that no longer leads to its record.
 */
#include "ListaDiProva.h"

#include <algorithm>
#include <utility>

#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Testi.h"
#include "platform/appunti/Istanza.h"

void ListaAppunti::SetUp() {
    ModelloPulito::SetUp();
    ReimpostaImpostazioni();
    CaricaTestiPredefiniti();
    TestiLabel = TestiLabelPredefiniti;
    TestiMsg = TestiMsgPredefiniti;
    ImpostaAppunti(&appunti);
}

void ListaAppunti::TearDown() {
    // Detached first, because the global pointer refers to a member that is destroyed along with
    // the fixture.
    ImpostaAppunti(nullptr);
    ReimpostaImpostazioni();
    ModelloPulito::TearDown();
}

namespace {

DatiTransponder Tp(std::int16_t freq, Byte pmf, Byte slot, std::int16_t id) {
    DatiTransponder t;
    t.Frequenza = freq;
    t.SymbolRate = 27500;
    t.PolModFec = pmf;
    t.IndiceSatellite = slot;
    t.IdTransponder = id;
    // Satellite transponders use the slot number as satellite id, which TransponderCollegato later
    // compares with the slot's own id; terrestrial ones have -1.
    t.IdSatellite = slot == SatelliteTerrestre ? -1 : slot;
    t.GMTError = static_cast<std::int32_t>(0x80000000u);
    return t;
}

DatiCanale Ch(const std::string& nome, std::int16_t sid, std::int16_t tp, std::int16_t id) {
    DatiCanale c = DatiCanale::Nuovo();
    ImpostaNome(c, nome);
    c.SID = sid;
    // Differs for each test channel: SID 3401 gives 101, SID 3410 gives 110.
    c.PMT = static_cast<std::int16_t>(100 + sid % 100);
    c.PCR = 512;
    c.NumVPid = 1;
    c.TipoVPid = {2};
    c.VPid = {512};
    c.NumAPid = 1;
    c.LinguaAPid = {9};
    c.APid = {650};
    c.NumTPid = 0;
    c.TipoTPid = {0};
    c.TPid = {0};
    c.IndiceTransponder = tp;
    c.IdCanale = id;
    return c;
}

} // namespace

void CreaListaDiProva() {
    auto& l = Lista();
    SvuotaLista();
    l.ListaAperta = true;
    l.ModalitaUnione = true;
    ImpostaNome(l.TabSatelliti[0], "Hotbird");
    l.TabSatelliti[0].Gradi = 130;
    l.TabLNB[0] = DatiLNB{0, 3, 0, 65, 9750, 10600};
    ImpostaNome(l.TabSatelliti[1], "Astra");
    l.TabSatelliti[1].Gradi = 192;
    l.TabLNB[1] = DatiLNB{0, 3, 0, 65, 9750, 10600};
    l.TabTransponder = {Tp(11766, 0x31, 0, 10), Tp(12000, 0x30, 0, 11), Tp(11000, 0x31, 1, 12),
                        Tp(7060, 0, SatelliteTerrestre, 13)};
    l.TabTransponder.Scrivi(0).NID = 318;
    l.TabTransponder.Scrivi(0).TID = 300;
    const char* nomi[] = {"Alfa", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta", "Iota", "Terra"};
    const std::int16_t tp[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3};
    for (int i = 0; i < 10; ++i) {
        auto c = Ch(nomi[i], static_cast<std::int16_t>(3401 + i), tp[i], static_cast<std::int16_t>(100 + i));
        // The id is read from the transponder the index points to, so both agree: Epsilon, i = 4,
        // has index 1 and therefore id 11, with channel id 104.
        c.IdTransponder = l.TabTransponder[static_cast<std::size_t>(tp[i])].IdTransponder;
        l.TabCanali.push_back(c);
    }
    l.TabProvider = {DatiProvider{3, "RAI", 0}};
    l.TabCanali.Scrivi(0).IndiceProvider = 0;
    l.TabCanali.Scrivi(0).IdProvider = 0;
    DatiPreferito sport;
    ImpostaNome(sport, "Sport");
    sport.NumVoci = 3;
    sport.IndiciCanali = {1, 2, 3};
    // Channel ids are the row index plus 100, so these must match IndiciCanali entry by entry.
    sport.IdCanali = {101, 102, 103};
    DatiPreferito news;
    ImpostaNome(news, "News");
    l.TabPreferiti = {sport, news};
    // The counters start above the ids in use, 100 to 109 for channels and 10 to 13 for
    // transponders, so ids taken from them do not collide.
    l.ProssimoIdCanale = 200;
    l.ProssimoIdTransponder = 50;
    l.ProssimoIdProvider = 5;
    RiempiTutteLeViste();
}

void ListaAppunti::CreaLista() {
    CreaListaDiProva();
}

void ListaAppunti::Seleziona(Vista v, const std::vector<int>& righe) {
    viste.DeselezionaTutto(v);
    // Goes backwards so that the first given row is selected last and ends up current: {2, 3}
    // selects 3, then 2.
    for (auto it = std::rbegin(righe); it != std::rend(righe); ++it)
        viste.SelezionaRiga(v, *it, true);
}

std::vector<std::string> ListaAppunti::NomiCanali() const {
    std::vector<std::string> nomi;
    for (const auto& c : Lista().TabCanali)
        nomi.push_back(c.Nome);
    return nomi;
}

void ListaAppunti::DaUnAltraCopia() {
    std::string testo = appunti.Testo();
    // The line end belongs to the search text; without it number 42 would also match the start of
    // 4242.
    const std::string mio = "HWND=" + std::to_string(IdIstanza()) + "\r\n";
    auto p = testo.find(mio);
    ASSERT_NE(p, std::string::npos);
    // Uses 4242, or 4343 when this copy already has 4242, so the number written always differs
    // from its own.
    testo.replace(p, mio.size(), "HWND=" + std::to_string(IdIstanza() == 4242 ? 4343 : 4242) + "\r\n");
    appunti.ImpostaTesto(testo);
}

namespace {

// Gives null for a negative or too large index, so the callers can treat a broken index as a
// failed link instead of reading outside the table.
template <class Tabella> const typename Tabella::value_type* Elemento(const Tabella& tab, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < tab.size() ? &tab[static_cast<std::size_t>(i)] : nullptr;
}

bool CanaleCollegato(const DatiCanale& c) {
    const auto& l = Lista();
    const auto* t = Elemento(l.TabTransponder, c.IndiceTransponder);
    if (!t || t->IdTransponder != c.IdTransponder) return false;
    // An index of -1 means no provider, and then the id must be -1 too.
    if (c.IndiceProvider == -1) return c.IdProvider == -1;
    const auto* p = Elemento(l.TabProvider, c.IndiceProvider);
    return p && p->IdProvider == c.IdProvider;
}

bool TransponderCollegato(const DatiTransponder& t) {
    // The slot is checked against the table size before it is used as an index.
    return t.Terrestre() || (t.IndiceSatellite < NumSlotSatelliti &&
                             Lista().TabSatelliti[t.IndiceSatellite].IdSatellite == t.IdSatellite);
}

} // namespace

bool CollegamentiGiusti() {
    const auto& l = Lista();
    if (!std::all_of(l.TabCanali.begin(), l.TabCanali.end(), CanaleCollegato)) return false;
    if (!std::all_of(l.TabTransponder.begin(), l.TabTransponder.end(), TransponderCollegato)) return false;
    for (const auto& g : l.TabPreferiti)
        for (int k = 0; k < g.NumVoci; ++k) {
            // Only the first NumVoci entries count. If row 0 were removed without updating Sport,
            // index 1 would hold channel 102 instead of 101 and the check would fail.
            const auto* c = Elemento(l.TabCanali, g.IndiciCanali[static_cast<std::size_t>(k)]);
            if (!c || c->IdCanale != g.IdCanali[static_cast<std::size_t>(k)]) return false;
        }
    return true;
}
