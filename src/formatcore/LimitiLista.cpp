/*
 * Counts what the open list holds against a type's limits and puts the first one passed into
 * words. Every count is taken afresh from the list through ContaPerLimite, which chooses the
 * counting by the kind of element. LimiteSuperato walks the limits in their given order, and both
 * the writer's check and the import's warning start from its answer, so the two agree on which
 * limit is passed and by how much.
 */
#include "formatcore/LimitiLista.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "formatcore/ScritturaLista.h"
#include "model/Formattatore.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/finestre/Messaggi.h"

namespace {

// Marks satellite slots instead of counting transponders, so a satellite with three transponders
// counts once and one with none not at all. An index past the slots is skipped, which keeps the
// write inside the array.
int SatellitiConTransponder() {
    std::array<bool, NumSlotSatelliti> usato{};
    for (const auto& tp : Lista().TabTransponder)
        if (tp.IndiceSatellite < NumSlotSatelliti) usato[tp.IndiceSatellite] = true;
    return static_cast<int>(std::count(usato.begin(), usato.end(), true));
}

int TransponderContati(bool soloSatellitari) {
    int n = 0;
    for (const auto& tp : Lista().TabTransponder)
        n += soloSatellitari && tp.Terrestre() ? 0 : 1;
    return n;
}

// A channel whose transponder index is out of the table is counted: the writer reports it on its own.
bool SuTransponderTerrestre(const DatiCanale& ch) {
    // Both bounds are tested before the cast, because a negative index would turn into a huge
    // unsigned one.
    const auto& tab = Lista().TabTransponder;
    return ch.IndiceTransponder >= 0 && ch.IndiceTransponder < static_cast<int>(tab.size()) &&
           tab[static_cast<std::size_t>(ch.IndiceTransponder)].Terrestre();
}

bool DelGenere(const DatiCanale& ch, GenereCanali genere) {
    const bool radio = (ch.Flag & FlagRadio) != 0;
    // For Tv the right-hand comparison is false, so a channel without FlagRadio matches (false ==
    // false); for Radio it is true and only flagged channels match.
    return genere == GenereCanali::Tutti || radio == (genere == GenereCanali::Radio);
}

int CanaliContati(const LimiteLista& limite, bool soloSelezionati) {
    const auto& m = Lista();
    int n = 0;
    for (int i = 0; i < m.NumCanali(); ++i) {
        const auto& ch = m.TabCanali[static_cast<std::size_t>(i)];
        if (!DelGenere(ch, limite.genere) || (limite.soloSatellitari && SuTransponderTerrestre(ch))) continue;
        if (!soloSelezionati || CanaleSelezionato(i)) ++n;
    }
    return n;
}

// The message of the refusal of a limit, or -1 for a limit that has none of its own.
int MessaggioDelLimite(ElementiContati elementi) {
    // The returned numbers index TestiMsg; the -1 for providers makes EntroLimitiLista fall back
    // on the longer text of TestoOltreLimite.
    switch (elementi) {
    case ElementiContati::Satelliti:
        return 43;
    case ElementiContati::Transponder:
        return 44;
    case ElementiContati::Canali:
        return 45;
    case ElementiContati::Provider:
        break;
    }
    return -1;
}

// The label that names what a limit counts, for each way a limit can count.
struct NomeDelLimite {
    ElementiContati elementi;
    GenereCanali genere;
    bool soloSatellitari;
    int label;
};
// NomeLimite looks up the exact combination here and throws when there is no row, so a new way of
// counting needs a row and its label. Satellites and providers have only rows with soloSatellitari
// false.
constexpr NomeDelLimite NomiDeiLimiti[] = {
    {ElementiContati::Satelliti, GenereCanali::Tutti, false, LabelNomiLimiti},
    {ElementiContati::Transponder, GenereCanali::Tutti, false, LabelNomiLimiti + 1},
    {ElementiContati::Transponder, GenereCanali::Tutti, true, LabelNomiLimiti + 2},
    {ElementiContati::Canali, GenereCanali::Tutti, false, LabelNomiLimiti + 3},
    {ElementiContati::Canali, GenereCanali::Tutti, true, LabelNomiLimiti + 4},
    {ElementiContati::Canali, GenereCanali::Tv, false, LabelNomiLimiti + 5},
    {ElementiContati::Canali, GenereCanali::Tv, true, LabelNomiLimiti + 6},
    {ElementiContati::Canali, GenereCanali::Radio, false, LabelNomiLimiti + 7},
    {ElementiContati::Canali, GenereCanali::Radio, true, LabelNomiLimiti + 8},
    {ElementiContati::Provider, GenereCanali::Tutti, false, LabelNomiLimiti + 9},
};

// "La lista contiene 4201 Canali Tv, ma una lista DLT-6 ne può salvare al massimo 4200: …" (UTF-8).
std::string TestoOltreLimite(const LimiteLista& limite, int quanti, const std::string& modello) {
    const std::string testo = Cp1252AUtf8(TestiMsg[MsgOltreCapienzaTipo]);
    // The order is that of the places in the text: count, name, type, maximum, as in 4201, Canali
    // Tv, DLT-6, 4200. The text above is converted first because NomeLimite already gives UTF-8.
    const std::vector<std::string> valori = {std::to_string(quanti), NomeLimite(limite), modello,
                                             std::to_string(limite.massimo)};
    // A language text without its four places still gets the values, after it.
    try {
        return sPrintF(testo, {valori.begin(), valori.end()});
    } catch (const ErroreRuntime&) {
        std::string coda;
        for (const auto& v : valori)
            coda += " " + v;
        return testo + coda;
    }
}

// " (4200 Tv)": the limit as the refusal ends.
std::string CodaRifiuto(const LimiteLista& limite) {
    std::string coda = " (" + std::to_string(limite.massimo);
    if (limite.genere == GenereCanali::Tv) coda += " Tv";
    if (limite.genere == GenereCanali::Radio) coda += " Radio";
    return coda + ")";
}

} // namespace

int ContaPerLimite(const LimiteLista& limite, bool soloSelezionati) {
    switch (limite.elementi) {
    case ElementiContati::Satelliti:
        return SatellitiConTransponder();
    case ElementiContati::Transponder:
        return TransponderContati(limite.soloSatellitari);
    case ElementiContati::Provider:
        return Lista().NumProvider();
    case ElementiContati::Canali:
        break;
    }
    return CanaliContati(limite, soloSelezionati);
}

const LimiteLista* LimiteSuperato(LimitiLista limiti, bool soloSelezionati) {
    // A list exactly at the maximum passes: 4200 channels against 4200 are accepted, 4201 are not.
    // The pointer returned leads into the caller's own limits, so it is valid only as long as they
    // are.
    for (const auto& l : limiti)
        if (ContaPerLimite(l, soloSelezionati) > l.massimo) return &l;
    return nullptr;
}

bool EntroLimitiLista(LimitiLista limiti, bool soloSelezionati, const std::string& modello) {
    const LimiteLista* superato = LimiteSuperato(limiti, soloSelezionati);
    if (!superato) return true;
    const int messaggio = MessaggioDelLimite(superato->elementi);
    // The numbered message and its ending are joined first and converted to UTF-8 together, while
    // TestoOltreLimite returns UTF-8 already and must not be converted again.
    AvvisaRifiuto(messaggio < 0 ? TestoOltreLimite(*superato, ContaPerLimite(*superato, soloSelezionati), modello)
                                : Cp1252AUtf8(TestiMsg[messaggio] + CodaRifiuto(*superato)));
    return false;
}

std::string NomeLimite(const LimiteLista& limite) {
    // The counts of satellites and providers ignore this flag and the table has no row with it for
    // them, so it is dropped before the lookup.
    const bool soloSatellitari = limite.soloSatellitari && limite.elementi != ElementiContati::Satelliti &&
                                 limite.elementi != ElementiContati::Provider;
    for (const auto& n : NomiDeiLimiti)
        if (n.elementi == limite.elementi && n.genere == limite.genere && n.soloSatellitari == soloSatellitari)
            return Cp1252AUtf8(TestiLabel[static_cast<std::size_t>(n.label)]);
    throw ErroreRuntime::ChiamataNonValida();
}

std::string TestoLimiteSuperato(LimitiLista limiti, const std::string& modello) {
    // Passing false counts the whole list, whatever channels are selected.
    const LimiteLista* superato = LimiteSuperato(limiti, false);
    return superato ? TestoOltreLimite(*superato, ContaPerLimite(*superato, false), modello) : std::string{};
}
