#include "selection/TestiSelezione.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/Modello.h"
#include "model/TestiFec.h"

namespace {

constexpr char Grado = '\xB0'; // the degree sign in Windows-1252

const DatiTransponder TransponderVuoto{};

} // namespace

std::string NumeroConZeri(int valore, int cifre) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*d", cifre, valore);
    return buf;
}

std::string PosizioneSlot(std::int16_t gradi) {
    const bool ovest = gradi > 1800;
    const int valore = ovest ? 3600 - gradi : gradi;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%03d.%d%c%c", valore < 0 ? "-" : "", std::abs(valore) / 10, std::abs(valore) % 10,
                  Grado, ovest ? 'W' : 'E');
    return buf;
}

std::string LetteraPolarita(Byte polModFec) {
    static const char* const lettere[] = {"V", "H", "R", "L"};
    return lettere[polModFec & 0x03];
}

int NumeroCanaleTerrestre(int f) {
    // Halves round to the even neighbour; the division then truncates toward zero.
    auto arrotonda = [](double x) { return static_cast<int>(std::nearbyint(x)); };
    if (f < 1770) return arrotonda((f - 505) / 10.0) / 7 + 2;
    if (f < 4740) return arrotonda((f - 1770) / 10.0) / 7 + 5;
    return arrotonda((f - 4740) / 10.0) / 8 + 21;
}

const DatiSatellite* SlotDelTransponder(const DatiTransponder& t) {
    if (t.IndiceSatellite >= NumSlotSatelliti) return nullptr;
    return &Lista().TabSatelliti[t.IndiceSatellite];
}

const DatiTransponder& TransponderSicuro(int i) {
    const auto& tab = Lista().TabTransponder;
    return i >= 0 && i < static_cast<int>(tab.size()) ? tab[static_cast<std::size_t>(i)] : TransponderVuoto;
}

std::string VoceTransponderCompleta(int indice) {
    const auto& t = TransponderSicuro(indice);
    std::string voce = NumeroConZeri(indice + 1, 4) + " - " + std::to_string(ValoreSenzaSegno(t.Frequenza));
    if (t.Terrestre())
        return voce + " - Ch." + std::to_string(NumeroCanaleTerrestre(ValoreSenzaSegno(t.Frequenza))) + " (" +
               TestoBanda(t.SymbolRate) + ") - Terrestrial";
    voce += " " + LetteraPolarita(t.PolModFec) + " " + std::to_string(ValoreSenzaSegno(t.SymbolRate)) + " " +
            TestoFec(t.PolModFec) + " - ";
    if (const auto* s = SlotDelTransponder(t)) voce += PosizioneSlot(s->Gradi) + " " + s->Nome;
    return voce;
}

std::string TestoSatelliteDelTransponder(int indice) {
    const auto& t = TransponderSicuro(indice);
    if (t.Terrestre()) return "Terrestrial";
    const auto* s = SlotDelTransponder(t);
    if (!s) return {};
    return std::to_string(s->Numero + 1) + " - " + PosizioneSlot(s->Gradi) + " " + s->Nome;
}

std::string VoceSlotNumerata(int slot) {
    const auto& s = Lista().TabSatelliti[static_cast<std::size_t>(slot)];
    return NumeroConZeri(slot + 1, 2) + " - " + PosizioneSlot(s.Gradi) + " " + s.Nome;
}

std::string VoceProviderNumerata(int indice) {
    return NumeroConZeri(indice + 1, 3) + " - " + Lista().TabProvider[static_cast<std::size_t>(indice)].Nome;
}
