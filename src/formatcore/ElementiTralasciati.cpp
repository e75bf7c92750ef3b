/*
 * Counts what a format cannot hold of the open list and words the result as one Italian warning.
 * ElementiNonContenuti walks groups, entries, channels and transponders against a CapienzaFormato
 * and sums the losses in one ElementiTralasciati. AvvisaElementiTralasciati then either shows the
 * text or, while a RaccoltaTralasciati is alive, adds the counts to it. The text is built in
 * Windows-1252 and becomes UTF-8 only when it is shown.
 */
#include "formatcore/ElementiTralasciati.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "formatcore/ScritturaLista.h"
#include "model/AvvisiDelComando.h"
#include "model/Formattatore.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"

namespace {

// The innermost live collector, null when there is none. The others are reached through
// precedente_, so collectors must end in the reverse order of their creation.
RaccoltaTralasciati* raccoltaAttiva = nullptr;

// A kind of record with its two forms; femminile gives the participle its ending.
struct Genere {
    const char* uno;
    const char* molti;
    bool femminile;
};

struct Voce {
    int quanti;
    Genere genere;
};

// The order of the table is the order of the kinds in the sentence. The DVB-S2 and satellite code
// counts are absent because those records are written: they get sentences of their own, and
// ElencoElementi is empty when only they are set.
std::vector<Voce> VociPresenti(const ElementiTralasciati& t) {
    const Voce tutte[] = {
        {t.satelliti, {"satellite", "satelliti", false}},
        {t.transponder, {"transponder", "transponder", false}},
        {t.canali, {"canale", "canali", false}},
        {t.gruppi, {"gruppo di preferiti", "gruppi di preferiti", false}},
        {t.voci, {"voce dei preferiti", "voci dei preferiti", true}},
        {t.posizioni, {"nome e posizione di satellite", "nomi e posizioni di satelliti", false}},
    };
    std::vector<Voce> presenti;
    for (const auto& v : tutte)
        if (v.quanti > 0) presenti.push_back(v);
    return presenti;
}

// "1 canale", "2 gruppi di preferiti e 1 voce dei preferiti".
std::string Elenco(const std::vector<Voce>& voci) {
    std::string elenco;
    for (std::size_t k = 0; k < voci.size(); ++k) {
        // Only the last joint takes " e ": three kinds read "a, b e c", two read "a e b".
        if (k > 0) elenco += k + 1 == voci.size() ? " e " : ", ";
        const auto& v = voci[k];
        elenco += std::to_string(v.quanti) + " " + (v.quanti == 1 ? v.genere.uno : v.genere.molti);
    }
    return elenco;
}

// "non sarà scritto 1 canale", "non saranno scritte 3 voci dei preferiti", "non saranno scritti 2 gruppi di
// preferiti e 1 voce dei preferiti": the verb agrees with the whole of what follows it.
std::string FraseTralasciati(const std::vector<Voce>& voci) {
    // One masculine kind is enough to make the participle masculine, so feminine survives only
    // when each kind present is feminine.
    bool femminile = true;
    for (const auto& v : voci)
        femminile = femminile && v.genere.femminile;
    // Two kinds with one record each are still plural: "non saranno scritti 1 canale e 1 voce dei
    // preferiti".
    const bool singolare = voci.size() == 1 && voci[0].quanti == 1;
    const std::string verbo = singolare ? (femminile ? "non sar\xE0 scritta " : "non sar\xE0 scritto ")
                                        : (femminile ? "non saranno scritte " : "non saranno scritti ");
    return verbo + Elenco(voci);
}

bool CanaleEsportato(int canale, bool soloSelezionati) {
    return !soloSelezionati || CanaleSelezionato(canale);
}

bool TransponderValido(int tp) {
    return tp >= 0 && tp < Lista().NumTransponder();
}

// The favourite groups past the file's own and their entries whose channel goes out.
void GruppiNonContenuti(bool soloSelezionati, int gruppiScritti, ElementiTralasciati& t) {
    const auto& m = Lista();
    for (int g = gruppiScritti; g < m.NumPreferiti(); ++g) {
        const auto& p = m.TabPreferiti[static_cast<std::size_t>(g)];
        // The group counts even when it is empty or none of its channels goes out; only its
        // entries depend on the selection.
        ++t.gruppi;
        for (int e = 0; e < p.NumVoci && e < static_cast<int>(p.IndiciCanali.size()); ++e) {
            const int c = p.IndiciCanali[static_cast<std::size_t>(e)];
            if (c >= 0 && c < m.NumCanali() && CanaleEsportato(c, soloSelezionati)) ++t.voci;
        }
    }
}

// In the groups the file writes, the entries of written channels past the places of their kind or of the group.
void VociOltreIPosti(bool soloSelezionati, const CapienzaFormato& capienza, ElementiTralasciati& t) {
    const auto& m = Lista();
    // The capacity may exceed the groups the list has, so the smaller number bounds the walk.
    // GruppiNonContenuti starts at the same capacity, so no group is seen by both.
    for (int g = 0; g < std::min<int>(capienza.gruppi, m.NumPreferiti()); ++g) {
        const auto& p = m.TabPreferiti[static_cast<std::size_t>(g)];
        int tv = 0, radio = 0;
        for (int e = 0; e < p.NumVoci && e < static_cast<int>(p.IndiciCanali.size()); ++e) {
            const int c = p.IndiciCanali[static_cast<std::size_t>(e)];
            if (c < 0 || c >= m.NumCanali() || !CanaleEsportato(c, soloSelezionati)) continue;
            const auto& ch = m.TabCanali[static_cast<std::size_t>(c)];
            const int tp = ch.IndiceTransponder;
            // An entry on a terrestrial channel that the format drops takes no place in the group.
            // Counting it would report a surplus that the file does not have.
            if (!capienza.terrestri && TransponderValido(tp) &&
                m.TabTransponder[static_cast<std::size_t>(tp)].Terrestre())
                continue;
            ++((ch.Flag & FlagRadio) ? radio : tv);
        }
        // With 100 places per kind, 120 TV and 30 radio entries lose 20: the free radio places do
        // not make up for the TV surplus. The limit per group below compares the sum, 150,
        // instead.
        if (capienza.vociPerGenere > 0)
            t.voci += std::max(tv - capienza.vociPerGenere, 0) + std::max(radio - capienza.vociPerGenere, 0);
        if (capienza.vociPerGruppo > 0) t.voci += std::max(tv + radio - capienza.vociPerGruppo, 0);
    }
}

// The satellites that carry a channel that goes out.
int SatellitiEsportati(bool soloSelezionati) {
    const auto& m = Lista();
    // A set, because many channels share a satellite and each satellite loses its name and
    // position once. Satellites whose transponders carry no outgoing channel are not counted.
    std::set<int> slot;
    for (int i = 0; i < m.NumCanali(); ++i) {
        const int tp = m.TabCanali[static_cast<std::size_t>(i)].IndiceTransponder;
        if (!TransponderValido(tp) || !CanaleEsportato(i, soloSelezionati)) continue;
        const auto& t = m.TabTransponder[static_cast<std::size_t>(tp)];
        if (!t.Terrestre()) slot.insert(t.IndiceSatellite);
    }
    return static_cast<int>(slot.size());
}

} // namespace

// A counter added to the struct must be added here and in Nessuno too, or a collector would lose
// it and a warning with only that count would stay silent.
ElementiTralasciati& ElementiTralasciati::operator+=(const ElementiTralasciati& altri) {
    satelliti += altri.satelliti;
    transponder += altri.transponder;
    canali += altri.canali;
    gruppi += altri.gruppi;
    voci += altri.voci;
    posizioni += altri.posizioni;
    transponderS2 += altri.transponderS2;
    satellitiStessoCodice += altri.satellitiStessoCodice;
    satellitiDivisi += altri.satellitiDivisi;
    return *this;
}

ElementiTralasciati ElementiNonContenuti(bool soloSelezionati, const CapienzaFormato& capienza) {
    ElementiTralasciati t;
    if (!capienza.terrestri) t += TerrestriTralasciati(soloSelezionati);
    GruppiNonContenuti(soloSelezionati, capienza.gruppi, t);
    // A limit of 0 means that all entries fit, so with both at 0 there is nothing to look for.
    if (capienza.vociPerGenere > 0 || capienza.vociPerGruppo > 0) VociOltreIPosti(soloSelezionati, capienza, t);
    if (!capienza.posizioni) t.posizioni = SatellitiEsportati(soloSelezionati);
    return t;
}

std::string ElencoElementi(const ElementiTralasciati& elementi) {
    return Elenco(VociPresenti(elementi));
}

std::string TestoElementiTralasciati(const ElementiTralasciati& t) {
    std::vector<std::string> frasi;
    const auto voci = VociPresenti(t);
    if (!voci.empty()) frasi.push_back(sPrintF(TestiMsg[MsgNonContenuti], {FraseTralasciati(voci)}));
    if (t.transponderS2 > 0)
        frasi.push_back(sPrintF(TestiMsg[MsgTransponderS2Vecchi], {std::int64_t{t.transponderS2}}));
    if (t.satellitiStessoCodice > 0)
        frasi.push_back(sPrintF(TestiMsg[MsgSatellitiStessoCodice], {std::int64_t{t.satellitiStessoCodice}}));
    if (t.satellitiDivisi > 0)
        frasi.push_back(sPrintF(TestiMsg[MsgSatellitiDivisiPerCanali], {std::int64_t{t.satellitiDivisi}}));
    // Up to four sentences, one per line; the text stays empty when nothing is counted.
    std::string testo;
    for (const auto& f : frasi)
        testo += (testo.empty() ? "" : "\n") + f;
    return testo;
}

void AvvisaElementiTralasciati(const ElementiTralasciati& tralasciati) {
    // While a collector is alive nothing is shown here; its holder has to read Elementi() and give
    // the warning.
    if (raccoltaAttiva) {
        raccoltaAttiva->elementi_ += tralasciati;
        return;
    }
    if (tralasciati.Nessuno()) return;
    AvvisaNelComando(Cp1252AUtf8(TestoElementiTralasciati(tralasciati)));
}

RaccoltaTralasciati::RaccoltaTralasciati() : precedente_(raccoltaAttiva) {
    raccoltaAttiva = this;
}

RaccoltaTralasciati::~RaccoltaTralasciati() {
    // Only the link is restored: the counts are not handed to the outer collector, so they must be
    // read before this one ends.
    raccoltaAttiva = precedente_;
}

ElementiTralasciati CanaliSenzaTransponderScritto(bool soloSelezionati, const std::function<bool(int tp)>& scritto) {
    const auto& m = Lista();
    ElementiTralasciati t;
    std::set<int> transponder;
    for (int i = 0; i < m.NumCanali(); ++i) {
        const int tp = m.TabCanali[static_cast<std::size_t>(i)].IndiceTransponder;
        // The index is checked first because scritto may use it on the table directly, as the
        // lambda of TerrestriTralasciati does. A channel without a valid transponder is therefore
        // not counted.
        if (!TransponderValido(tp) || scritto(tp)) continue;
        if (!CanaleEsportato(i, soloSelezionati)) continue;
        ++t.canali;
        transponder.insert(tp);
    }
    // The whole list also loses unwritten transponders that carry no channel. The set keeps those
    // already found from counting twice: ten channels on one unwritten transponder give canali 10
    // and transponder 1.
    if (!soloSelezionati)
        for (int tp = 0; tp < m.NumTransponder(); ++tp)
            if (!scritto(tp)) transponder.insert(tp);
    t.transponder = static_cast<int>(transponder.size());
    return t;
}

ElementiTralasciati TerrestriTralasciati(bool soloSelezionati) {
    return CanaliSenzaTransponderScritto(soloSelezionati,
                                         [](int tp) { return !Lista().TabTransponder[tp].Terrestre(); });
}
