#include "formatcore/NumeriTesto.h"

#include <cmath>

#include "model/AiutiTesto.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

// The rounded value, which must lie in [minimo, massimo]; a text like "1e999" gives infinity and fails too.
double Entro(double valore, double minimo, double massimo) {
    const double v = ArrotondaPari(valore);
    if (!(v >= minimo && v <= massimo)) throw ErroreRuntime::Overflow();
    return v;
}

} // namespace

double NumeroInizialeTesto(std::string_view testo) {
    // Most fields are digits, which the writers pad with zeros or blanks: such a field is read where it stands, its
    // at most 15 digits exact in a double; any other goes through the common reader.
    if (testo.size() <= 15) {
        std::uint64_t valore = 0;
        bool cifre = true;
        for (char c : testo) {
            if (c == ' ') continue;
            const unsigned cifra = static_cast<unsigned char>(c) - unsigned{'0'};
            if (cifra > 9) {
                cifre = false;
                break;
            }
            valore = valore * 10 + cifra;
        }
        if (cifre) return static_cast<double>(valore);
    }
    return NumeroIniziale(std::string(testo));
}

double NumeroTesto(std::string_view testo) {
    return ArrotondaPari(NumeroInizialeTesto(testo));
}

std::int16_t Intero16(double valore) {
    return static_cast<std::int16_t>(Entro(valore, -32768, 32767));
}

Byte InteroByte(double valore) {
    return static_cast<Byte>(Entro(valore, 0, 255));
}

std::int32_t Intero32(double valore) {
    return static_cast<std::int32_t>(Entro(valore, -2147483648.0, 2147483647.0));
}

std::int16_t Intero16SenzaSegno(double valore) {
    const double v = Entro(valore, -32768, 65535);
    return static_cast<std::int16_t>(v > 32767 ? v - 65536 : v);
}
