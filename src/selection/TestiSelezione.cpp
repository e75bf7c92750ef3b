/*
 * Formats the numbers and list entries that name transponders, satellite slots and providers, and
 * holds the checked lookups behind them. TransponderSicuro and SlotDelTransponder answer an index
 * out of range with an empty record and a null pointer, which the transponder texts rely on.
 * VoceSlotNumerata and VoceProviderNumerata index their tables directly and need a valid index.
 */
#include "selection/TestiSelezione.h"

#include <cstdio>
#include <utility>

#include "model/Modello.h"
#include "model/TestiViste.h"

namespace {

// Lives as long as the program, so TransponderSicuro can return a reference to it.
const DatiTransponder TransponderVuoto{};

} // namespace

std::string NumeroConZeri(int valore, int cifre) {
    char buf[32];
    // The star takes cifre as the least width, so longer numbers are not cut: with cifre 4, 7
    // gives "0007" and 12345 stays "12345".
    std::snprintf(buf, sizeof buf, "%0*d", cifre, valore);
    return buf;
}

const DatiSatellite* SlotDelTransponder(const DatiTransponder& t) {
    if (t.IndiceSatellite >= NumSlotSatelliti) return nullptr;
    return &Lista().TabSatelliti[t.IndiceSatellite];
}

// The reference points into the open list's table and must not be kept across a change of that
// table.
const DatiTransponder& TransponderSicuro(int i) {
    const auto& tab = Lista().TabTransponder;
    return i >= 0 && i < static_cast<int>(tab.size()) ? tab[static_cast<std::size_t>(i)] : TransponderVuoto;
}

std::string VoceTransponderCompleta(int indice) {
    const auto& t = TransponderSicuro(indice);
    std::string voce = NumeroConZeri(indice + 1, 4) + " - " + std::to_string(ValoreSenzaSegno(t.Frequenza));
    if (t.Terrestre())
        return voce + " - Ch." + std::to_string(CanaleTerrestre(ValoreSenzaSegno(t.Frequenza))) + " (" +
               TestoBanda(t.SymbolRate) + ") - Terrestrial";
    voce += " " + LetteraPolarizzazione(t.PolModFec) + " " + std::to_string(ValoreSenzaSegno(t.SymbolRate)) + " " +
            TestoFec(t.PolModFec) + " - ";
    // Without a slot the entry simply ends after the " - ".
    if (const auto* s = SlotDelTransponder(t)) voce += TestoPosizione(s->Gradi) + " " + s->Nome;
    return voce;
}

std::string TestoSatelliteDelTransponder(int indice) {
    const auto& t = TransponderSicuro(indice);
    if (t.Terrestre()) return "Terrestrial";
    const auto* s = SlotDelTransponder(t);
    if (!s) return {};
    // The number comes from the slot's own Numero field, whereas VoceSlotNumerata counts from the
    // slot's place in the table.
    return std::to_string(s->Numero + 1) + " - " + TestoPosizione(s->Gradi) + " " + s->Nome;
}

std::string VoceSlotNumerata(int slot) {
    const auto& s = Lista().TabSatelliti[static_cast<std::size_t>(slot)];
    return NumeroConZeri(slot + 1, 2) + " - " + TestoPosizione(s.Gradi) + " " + s.Nome;
}

std::string VoceProviderNumerata(int indice) {
    return NumeroConZeri(indice + 1, 3) + " - " + Lista().TabProvider[static_cast<std::size_t>(indice)].Nome;
}
