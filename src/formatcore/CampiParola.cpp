/*
 * Turns words into bounded integers in three steps (parse, round, range check), while the caller's
 * ErroriLettura carries the overflows from field to field until Riporta shows the first.
 */
#include "formatcore/CampiParola.h"

#include "formatcore/AvvisiLettura.h"
#include "model/AiutiTesto.h"
#include "model/Testi.h"

namespace {

// The number within [minimo, massimo], or nullopt after noting the overflow.
std::optional<double> EntroIntervallo(double valore, double minimo, double massimo, ErroriLettura& errori) {
    if (valore >= minimo && valore <= massimo) return valore;
    errori.Segna(ErroreRuntime::Overflow());
    return std::nullopt;
}

} // namespace

void ErroriLettura::Riporta() const {
    if (primo_) AvvisaErroreLettura(*primo_, numero_);
}

double NumeroParola(const std::string& parola) {
    return ArrotondaPari(NumeroIniziale(parola));
}

std::int16_t Intero16(const std::string& parola, ErroriLettura& errori) {
    // The check sees the rounded value: "32767.4" passes as 32767, while "32767.5" rounds to
    // 32768, is noted as an overflow and gives 0.
    const auto v = EntroIntervallo(NumeroParola(parola), -32768, 32767, errori);
    return v ? static_cast<std::int16_t>(*v) : std::int16_t{0};
}

std::int16_t SenzaSegno16(const std::string& parola, ErroriLettura& errori) {
    double n = NumeroParola(parola);
    // Moves 32768 to 65535 onto the negative half before the check: 65535 becomes -1 and 32768
    // becomes -32768.
    if (n > 32767) n -= 65536;
    const auto v = EntroIntervallo(n, -32768, 32767, errori);
    return v ? static_cast<std::int16_t>(*v) : std::int16_t{0};
}

std::uint8_t ByteParola(const std::string& parola, ErroriLettura& errori) {
    const auto v = EntroIntervallo(NumeroParola(parola), 0, 255, errori);
    return v ? static_cast<std::uint8_t>(*v) : std::uint8_t{0};
}
