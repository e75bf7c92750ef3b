/*
 * Keeps the open list consistent while records are added, moved and removed, and tells the views
 * and the undo history about it. Records name each other twice: by a 16-bit key, which survives a
 * move, and by a table position, which does not. After a move the relinking functions work the
 * positions out again from the keys, writing only the records that change; the queries and the
 * favourite-group functions go by position, so they need that relinking done first. Lista() builds
 * the one list on its first call and connects its tables to the views.
 */
#include "model/Modello.h"

#include <algorithm>
#include <span>
#include <utility>

#include "model/ChiaviTenute.h"
#include "model/PosizioniPerChiave.h"
#include "model/PostoVista.h"
#include "model/RegolaUnione.h"
#include "model/RigheDelleTabelle.h"
#include "model/SeguiChiaviProvider.h"
#include "model/ServiziVista.h"
#include "model/Undo.h"
#include "platform/programma/Orologio.h"
#include "platform/programma/StatoProgramma.h"

namespace {

// The limit is tested before the record is stored, so a refused record leaves the table as it was.
// The result is the new record's position: the sixth record gets 5.
template <class T> std::int16_t Aggiungi(TabellaRecord<T>& tab, const T& r, std::size_t limite) {
    if (tab.size() >= limite) throw ErroreRuntime::Overflow();
    tab.push_back(r);
    return static_cast<std::int16_t>(tab.size() - 1);
}

// An index equal to the table size is accepted and appends. The size is tested first, so a full
// table raises the overflow error whatever the index.
template <class T> void Inserisci(TabellaRecord<T>& tab, int indice, const T& r) {
    if (tab.size() >= static_cast<std::size_t>(MaxRecord16)) throw ErroreRuntime::Overflow();
    if (indice < 0 || static_cast<std::size_t>(indice) > tab.size()) throw ErroreRuntime::IndiceFuoriIntervallo();
    tab.insert(tab.cbegin() + indice, r);
}

// Returns the counter's value and moves it on: 7 gives 7 and leaves 8. The last key, MaxRecord16,
// leaves -1, because the next number would not fit 16 signed bits; a call with that -1 raises the
// overflow error.
std::int16_t Prendi(std::int16_t& contatore) {
    if (contatore < 0) throw ErroreRuntime::Overflow();
    std::int16_t id = contatore;
    contatore = id == MaxRecord16 ? std::int16_t{-1} : static_cast<std::int16_t>(id + 1);
    return id;
}

// Gives the providers the keys 0, 1, 2, ... in table order; for every old key, the new key of the first provider
// that held it.
NuoveChiaviProvider Rinumera(std::span<DatiProvider> tab) {
    // One element for each 16-bit value, so a key cast to unsigned is always a valid index: key -1
    // lands on 65535.
    NuoveChiaviProvider nuova(65536, -1);
    for (std::size_t i = 0; i < tab.size(); ++i) {
        auto& p = tab[i];
        auto& posto = nuova[static_cast<std::uint16_t>(p.IdProvider)];
        // The old key is looked up before the next line overwrites it, and a repeated key keeps
        // its first holder. Keys 5, 9, 5 become 0, 1, 2, with nuova[5] = 0 and nuova[9] = 1.
        if (posto < 0) posto = static_cast<std::int32_t>(i);
        p.IdProvider = static_cast<std::int16_t>(i);
    }
    return nuova;
}

void VerificaSlot(std::int16_t sat) {
    if (sat < 0 || sat >= NumSlotSatelliti) throw ErroreRuntime::IndiceFuoriIntervallo();
}

// Only the space character counts as blank; a tab or a zero byte in a satellite's name makes its
// slot count as in use.
bool Spazio(char c) {
    return c == ' ';
}

} // namespace

std::int16_t ModelloLista::AggiungiCanale(const DatiCanale& c) {
    return Aggiungi(TabCanali, c, MaxRecord16);
}
std::int16_t ModelloLista::AggiungiTransponder(const DatiTransponder& t) {
    return Aggiungi(TabTransponder, t, MaxRecord16);
}
// A group added is a new group, whatever record it was made from (a working copy of another group, one record added
// again and again): it takes an identity of its own.
std::int16_t ModelloLista::AggiungiPreferito(const DatiPreferito& p) {
    DatiPreferito nuovo = p;
    nuovo.Identita = NuovaIdentitaGruppo();
    // The limit of 255 groups keeps the count within the Byte that NumPreferiti returns.
    return Aggiungi(TabPreferiti, nuovo, MaxPreferiti);
}
std::int16_t ModelloLista::AggiungiProvider(const DatiProvider& p) {
    return Aggiungi(TabProvider, p, MaxRecord16);
}
// Favourite groups hold channel positions, so RicollegaPreferiti has to run after an insertion
// that moves channels.
void ModelloLista::InserisciCanale(int indice, const DatiCanale& c) {
    Inserisci(TabCanali, indice, c);
}
// Channels hold transponder positions, so RicollegaCanaliTransponder has to run after an insertion
// that moves transponders.
void ModelloLista::InserisciTransponder(int indice, const DatiTransponder& t) {
    Inserisci(TabTransponder, indice, t);
}

// Favourite entries name channels by key, and channels name their transponder by key: a key they still hold is
// not free even when no record carries it.
std::int16_t ModelloLista::NuovoIdCanale() {
    // The first function reads the tables of this object, not those of Lista(), so a copy of the
    // list looks at its own records. The other two are given only the kind of key and the set of
    // used keys.
    return ProssimoIdCanale.Prendi(
        UsiChiavi{[this](ChiaviUsate& usate) {
                      for (const auto& c : TabCanali)
                          SegnaChiave(usate, c.IdCanale);
                      for (const auto& g : TabPreferiti)
                          for (auto chiave : g.IdCanali)
                              SegnaChiave(usate, chiave);
                  },
                  [](ChiaviUsate& usate) { SegnaChiaviTenute(GenereChiave::Canale, usate); },
                  [](const ChiaviUsate& usate) { DimenticaChiaviTenute(GenereChiave::Canale, usate); }});
}
std::int16_t ModelloLista::NuovoIdTransponder() {
    return ProssimoIdTransponder.Prendi(
        UsiChiavi{[this](ChiaviUsate& usate) {
                      for (const auto& t : TabTransponder)
                          SegnaChiave(usate, t.IdTransponder);
                      for (const auto& c : TabCanali)
                          SegnaChiave(usate, c.IdTransponder);
                  },
                  [](ChiaviUsate& usate) { SegnaChiaviTenute(GenereChiave::Transponder, usate); },
                  [](const ChiaviUsate& usate) { DimenticaChiaviTenute(GenereChiave::Transponder, usate); }});
}

// The range is cut at the table's end: da 10 and a 15 on a table of 12 touch positions 10 and 11.
// Each key is stored before the next is asked for, so the scan in NuovoIdCanale can see it.
// Records that already have a key keep it.
void ModelloLista::ChiaviAiCanaliNuovi(std::size_t da, std::size_t a) {
    for (std::size_t i = da; i < a && i < TabCanali.size(); ++i)
        if (TabCanali[i].IdCanale == SenzaChiave) TabCanali.Scrivi(i).IdCanale = NuovoIdCanale();
}
void ModelloLista::ChiaviAiTransponderNuovi(std::size_t da, std::size_t a) {
    for (std::size_t i = da; i < a && i < TabTransponder.size(); ++i)
        if (TabTransponder[i].IdTransponder == SenzaChiave)
            TabTransponder.Scrivi(i).IdTransponder = NuovoIdTransponder();
}
// Provider keys keep rising from list to list, so in a long session they run out: the open list's providers then
// take fresh keys from 0, which keeps every key unique within the list (each undo level keeps its own keys and
// its own counter).
std::int16_t ModelloLista::NuovoIdProvider() {
    const auto presa = PrendiChiaveProvider(TabProvider, ProssimoIdProvider);
    // While the counter has not run out no provider changed its key, so no channel needs a look.
    if (presa.rinumerate.empty()) return presa.chiave;
    // Every channel's provider key follows its provider; a key that names no provider of the list stays as it is.
    for (std::size_t i = 0; i < TabCanali.size(); ++i) {
        const auto& ch = TabCanali[i];
        // A channel with key -1 names no provider; as an index it would read element 65535.
        if (ch.IdProvider == -1) continue;
        const auto n = presa.rinumerate[static_cast<std::uint16_t>(ch.IdProvider)];
        // Only channels whose key really changes are written. If providers 40 and 70 became 0 and
        // 1, a channel with 70 now gets 1.
        if (n >= 0 && n != ch.IdProvider) TabCanali.Scrivi(i).IdProvider = static_cast<std::int16_t>(n);
    }
    // The same map is passed on once the list's own channels carry the new keys.
    ChiaviProviderRinumerate(presa.rinumerate);
    return presa.chiave;
}

namespace {
// Renumbering comes first, since the counter restarts right after the keys it gave out. With two
// providers these get 0 and 1, the key returned is 2 and the counter is left at 3.
ChiaveProvider PrendiDopoRinumera(std::span<DatiProvider> provider, std::int16_t& prossimo) {
    auto nuova = Rinumera(provider);
    prossimo = static_cast<std::int16_t>(provider.size());
    return {Prendi(prossimo), std::move(nuova)};
}
} // namespace

ChiaveProvider PrendiChiaveProvider(TabellaRecord<DatiProvider>& provider, std::int16_t& prossimo) {
    if (prossimo >= 0) return {Prendi(prossimo), {}};
    // ScriviTutto opens the whole table for writing, so it is called only when the providers
    // really are renumbered.
    return PrendiDopoRinumera(provider.ScriviTutto(), prossimo);
}
// Neither overload touches a channel. A caller that gets a filled rinumerate has to carry it over
// to the records that name providers by key, as NuovoIdProvider does.
ChiaveProvider PrendiChiaveProvider(std::vector<DatiProvider>& provider, std::int16_t& prossimo) {
    if (prossimo >= 0) return {Prendi(prossimo), {}};
    return PrendiDopoRinumera(provider, prossimo);
}

// Putting the program back to its start-up state is no command: it tells no view, which is put back on its own.
void ModelloLista::Reimposta() {
    // Has to be built before the assignment, which replaces the four tables as well, and lives
    // until the function ends.
    const TabelleSenzaViste senzaViste;
    *this = ModelloLista{};
}

ModelloLista& Lista() {
    static ModelloLista& lista = []() -> ModelloLista& {
        static ModelloLista aperta;
        // The list is passed directly: calling Lista() from here would re-enter the initialisation
        // of its own static variable, which is undefined behaviour.
        MostraTabelleNelleViste(aperta);
        return aperta;
    }();
    return lista;
}

namespace {
const AzzeramentoStato azzeraLista([] { Lista().Reimposta(); });
} // namespace

// The list emptied is another list: its views keep no place of the old one.
void SvuotaLista() {
    const PostoDalComando posto;
    auto& m = Lista();
    m.TabCanali.clear();
    m.TabTransponder.clear();
    m.TabPreferiti.clear();
    m.TabProvider.clear();
    m.ListaAperta = false;
    m.FlagModificata = false;
    ApplicaRegolaUnione(RegolaUnione::Spenta);
    m.NomeFileLista.clear();
    // Channel and transponder keys restart at 0 with the new list. ProssimoIdProvider is left
    // alone, as provider keys go on rising from list to list.
    m.ProssimoIdCanale = 0;
    m.ProssimoIdTransponder = 0;
    m.NumCopiaCanali = m.NumCopiaTransponder = m.NumCopiaSatelliti = m.NumCopiaPreferiti = 0;
    AzzeraUndo();
    for (int n = 0; n < NumSlotSatelliti; ++n) {
        auto& s = m.TabSatelliti[n];
        s = DatiSatellite{};
        // Each slot's key is its own number, so the keys are unique and
        // RicollegaTransponderSatelliti can find a slot by its key.
        s.IdSatellite = static_cast<std::int16_t>(n);
        s.Numero = static_cast<Byte>(n);
        m.TabLNB[n] = DatiLNB{};
    }
    const DataOra oggi = Adesso();
    m.HeaderLista = DatiHeaderLista{};
    // The year is stored as the years since 2000 on top of 0x80: 2024 gives 0x80 + 24 = 0x98.
    m.HeaderLista.Anno = static_cast<Byte>(0x80 + (oggi.anno - 2000));
    m.HeaderLista.Mese = static_cast<Byte>(oggi.mese);
    m.HeaderLista.Giorno = static_cast<Byte>(oggi.giorno);
    m.CodaLista = DatiCodaLista{};

    // The views come last, when tables, slots and header already hold their new state. CanaliPre
    // is disabled because no group is left whose entries it could show.
    auto& v = ServiziVista();
    v.AbilitaVista(Vista::Canali, true);
    v.AbilitaVista(Vista::Transponder, true);
    v.AbilitaVista(Vista::Satelliti, true);
    v.AbilitaVista(Vista::Preferiti, true);
    v.AbilitaVista(Vista::CanaliPre, false);
    v.SvuotaInfoCanale();
    v.SvuotaInfoTransponder();
    v.SvuotaInfoSatellite();
    v.RiempiListaCanali();
    v.RiempiListaTransponder();
    v.RiempiListaSatelliti();
    v.RiempiListaPreferiti();
}

// The views are disabled after SvuotaLista and not before, because SvuotaLista enables four of
// them.
void ChiudiLista() {
    SvuotaLista();
    auto& v = ServiziVista();
    for (auto vista : {Vista::Canali, Vista::Transponder, Vista::Satelliti, Vista::Preferiti, Vista::CanaliPre})
        v.AbilitaVista(vista, false);
}

// The flag, the save command and the title change only on the first call after the flag was
// cleared; the undo state is saved on each call, also when the list was already marked.
void ListaModificata() {
    auto& m = Lista();
    if (!m.FlagModificata) {
        m.FlagModificata = true;
        ServiziVista().AbilitaSalvataggio();
        ServiziVista().AggiornaTitolo(m.NomeFileLista);
    }
    SalvaStatoUndo();
}

// Compares table positions, not keys, so the answer holds only while the channels are linked to
// the current transponder order.
bool TransponderHaCanali(std::int16_t tp) {
    const auto& c = Lista().TabCanali;
    return std::any_of(c.begin(), c.end(), [tp](const DatiCanale& ch) { return ch.IndiceTransponder == tp; });
}

std::vector<char> TransponderConCanali() {
    const auto& m = Lista();
    std::vector<char> usati(m.TabTransponder.size(), 0);
    // A channel whose position lies outside the table is passed over. With three transponders and
    // channels at positions 0, 2 and 2 the result is 1, 0, 1.
    for (const auto& c : m.TabCanali)
        if (c.IndiceTransponder >= 0 && static_cast<std::size_t>(c.IndiceTransponder) < usati.size())
            usati[static_cast<std::size_t>(c.IndiceTransponder)] = 1;
    return usati;
}

bool SatelliteHaTransponder(std::int16_t sat) {
    const auto& t = Lista().TabTransponder;
    return std::any_of(t.begin(), t.end(), [sat](const DatiTransponder& tp) { return tp.IndiceSatellite == sat; });
}

// Each transponder of the slot can cost a full pass over the channels; the search ends at the
// first one that has a channel.
bool SatelliteHaCanali(std::int16_t sat) {
    const auto& t = Lista().TabTransponder;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].IndiceSatellite == sat && TransponderHaCanali(static_cast<std::int16_t>(i))) return true;
    return false;
}

bool SatelliteUsato(std::int16_t sat) {
    VerificaSlot(sat);
    return SatelliteInUso(Lista().TabSatelliti[sat]);
}

// Takes the record itself, so it also serves a satellite that is not in the table. A blank name
// with Gradi 130 is in use; a blank name with Gradi 0 is free.
bool SatelliteInUso(const DatiSatellite& s) {
    return !std::all_of(s.Nome.begin(), s.Nome.end(), Spazio) || s.Gradi != 0;
}

std::int16_t ContaSatelliti() {
    std::int16_t n = 0;
    for (std::int16_t s = 0; s < NumSlotSatelliti; ++s)
        if (SatelliteUsato(s)) ++n;
    return n;
}

void RicollegaCanaliTransponder() {
    auto& m = Lista();
    // The first transponder carrying each key, found in one pass: a search per channel would cost channels times
    // transponders on a full list.
    const auto primoPerId =
        PrimaPosizionePerChiave(m.TabTransponder, [](const DatiTransponder& t) { return t.IdTransponder; });
    // Only the channels whose link moved are written: the undo history then compares only those.
    for (std::size_t c = 0; c < m.TabCanali.size(); ++c) {
        const auto& ch = m.TabCanali[c];
        auto i = primoPerId[static_cast<std::uint16_t>(ch.IdTransponder)];
        // A channel whose key no transponder carries has a negative i and keeps its old position.
        // When the transponder with its key moved from 2 to 3, the channel's position becomes 3.
        if (i >= 0 && i != ch.IndiceTransponder) m.TabCanali.Scrivi(c).IndiceTransponder = static_cast<std::int16_t>(i);
    }
}

void RicollegaTransponderSatelliti() {
    auto& m = Lista();
    for (std::size_t t = 0; t < m.TabTransponder.size(); ++t) {
        const auto& tp = m.TabTransponder[t];
        // The first slot with the transponder's key decides, and the search stops there even if
        // the link was already right. When no slot has the key, the old link stays.
        for (int s = 0; s < NumSlotSatelliti; ++s) {
            if (m.TabSatelliti[s].IdSatellite == tp.IdSatellite) {
                if (tp.IndiceSatellite != s) m.TabTransponder.Scrivi(t).IndiceSatellite = static_cast<Byte>(s);
                break;
            }
        }
    }
}

void RicollegaPreferiti() {
    auto& m = Lista();
    // Without groups there is nothing to relink, so the table of 65536 positions is not built.
    if (m.TabPreferiti.empty()) return;
    // The last channel carrying a key wins, as a full scan would leave it.
    std::vector<std::int32_t> indicePerId(65536, -1);
    const auto& canali = m.TabCanali;
    for (std::size_t j = 0; j < canali.size(); ++j)
        indicePerId[static_cast<std::uint16_t>(canali[j].IdCanale)] = static_cast<std::int32_t>(j);
    for (std::size_t k = 0; k < m.TabPreferiti.size(); ++k) {
        const auto& g = m.TabPreferiti[k];
        std::vector<std::int16_t> indici, id;
        for (int i = 0; i < g.NumVoci; ++i) {
            auto j = indicePerId[static_cast<std::uint16_t>(g.IdCanali[i])];
            // An entry whose key no channel carries drops out, and the others keep their order.
            // With channels keyed 6, 4 at positions 0, 1, a group with keys 4, 9, 6 ends with
            // positions 1, 0, keys 4, 6 and NumVoci 2.
            if (j < 0) continue;
            indici.push_back(static_cast<std::int16_t>(j));
            id.push_back(g.IdCanali[i]);
        }
        // The count alone is not enough: a moved channel changes a position without changing the
        // count. The vectors also differ when they hold elements beyond NumVoci, and the write
        // then trims them.
        if (g.NumVoci == static_cast<std::int16_t>(indici.size()) && g.IndiciCanali == indici && g.IdCanali == id)
            continue;
        auto& scritto = m.TabPreferiti.Scrivi(k);
        scritto.NumVoci = static_cast<std::int16_t>(indici.size());
        scritto.IndiciCanali = std::move(indici);
        scritto.IdCanali = std::move(id);
    }
}

// Searches by channel position and only among the first NumVoci entries; elements beyond them do
// not count as members.
bool CanaleInPreferito(std::int16_t gruppo, std::int16_t canale) {
    if (gruppo < 0 || static_cast<std::size_t>(gruppo) >= Lista().TabPreferiti.size())
        throw ErroreRuntime::IndiceFuoriIntervallo();
    const auto& g = Lista().TabPreferiti[gruppo];
    return std::find(g.IndiciCanali.begin(), g.IndiciCanali.begin() + g.NumVoci, canale) !=
           g.IndiciCanali.begin() + g.NumVoci;
}

// Answers for one channel by searching the groups one after another. For the whole table
// CanaliNeiPreferiti does it in one pass.
bool CanaleInPreferiti(std::int16_t canale) {
    for (std::size_t g = 0; g < Lista().TabPreferiti.size(); ++g)
        if (CanaleInPreferito(static_cast<std::int16_t>(g), canale)) return true;
    return false;
}

std::vector<bool> CanaliNeiPreferiti() {
    const auto& m = Lista();
    std::vector<bool> dentro(m.TabCanali.size(), false);
    // The loop stops at the shorter of NumVoci and the vector, and positions outside the channel
    // table are skipped, so links not yet renewed cannot index past either one.
    for (const auto& g : m.TabPreferiti)
        for (int i = 0; i < g.NumVoci && i < static_cast<int>(g.IndiciCanali.size()); ++i) {
            auto c = g.IndiciCanali[i];
            if (c >= 0 && static_cast<std::size_t>(c) < dentro.size()) dentro[c] = true;
        }
    return dentro;
}

void TogliCanaleDaPreferito(std::int16_t gruppo, std::int16_t canale) {
    if (gruppo < 0 || static_cast<std::size_t>(gruppo) >= Lista().TabPreferiti.size())
        throw ErroreRuntime::IndiceFuoriIntervallo();
    // A group the channel is not in is not written.
    const auto& letto = Lista().TabPreferiti[gruppo];
    const auto fine = letto.IndiciCanali.begin() + letto.NumVoci;
    // Kept as an offset and not as an iterator, because the erasing is done on the record that
    // Scrivi returns. A channel that is not found gives exactly NumVoci.
    const auto i = std::find(letto.IndiciCanali.begin(), fine, canale) - letto.IndiciCanali.begin();
    if (i == letto.NumVoci) return;
    auto& g = Lista().TabPreferiti.Scrivi(gruppo);
    // Position and key of an entry stand at the same offset in two vectors; both must lose the
    // same element or the later entries would pair a position with another channel's key.
    g.IndiciCanali.erase(g.IndiciCanali.begin() + i);
    g.IdCanali.erase(g.IdCanali.begin() + i);
    --g.NumVoci;
    g.IndiciCanali.resize(g.NumVoci);
    g.IdCanali.resize(g.NumVoci);
    // The entries view that shows the group loses the entry's row, and the marks stay on their entries.
    auto& v = ServiziVista();
    // NumVoci is already lowered, so a view that still has the removed row counts one more;
    // otherwise its rows are left alone. Rows count from 1: removing the entry at offset 2 takes
    // away row 3.
    if (v.MostraLeVociDi(gruppo) && v.NumeroRighe(Vista::CanaliPre) == g.NumVoci + 1)
        v.CambiaRighe(Vista::CanaliPre, CambioRighe::Tolte(RigheScelte::Riga(static_cast<int>(i) + 1)));
}

void AggiungiCanaleAPreferito(std::int16_t gruppo, std::int16_t canale) {
    auto& m = Lista();
    if (gruppo < 0 || static_cast<std::size_t>(gruppo) >= m.TabPreferiti.size() || canale < 0 ||
        canale >= m.NumCanali())
        throw ErroreRuntime::IndiceFuoriIntervallo();
    // The entry gets both position and key, so that RicollegaPreferiti can find the channel again
    // after a move.
    m.TabPreferiti.Scrivi(gruppo).AggiungiVoce(canale, m.TabCanali[canale].IdCanale);

    auto& v = ServiziVista();
    // The row is added without asking which group CanaliPre shows, so the caller has to have this
    // group on view.
    v.AggiungiRiga(Vista::CanaliPre);
    // Read after the row is added, so it is the new row's number counted from 1, while the refresh
    // below takes the entry counted from 0. With four rows before, riga is 5 and the entry is 4.
    int riga = v.NumeroRighe(Vista::CanaliPre);
    AggiungiAlPosto(Vista::CanaliPre, riga);
    v.AggiornaRigaCanalePreferito(static_cast<std::int16_t>(riga - 1));
}
