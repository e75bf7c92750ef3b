#include "formatcore/NumeriTesto.h"

#include <cmath>

#include "model/AiutiTesto.h"
#include "platform/ErroreRuntime.h"

namespace {

// The rounded value, which must lie in [minimo, massimo]; a text like "1e999" gives infinity and fails too.
double Entro(double valore, double minimo, double massimo) {
    const double v = ArrotondaPari(valore);
    if (!(v >= minimo && v <= massimo)) throw ErroreRuntime::Overflow();
    return v;
}

} // namespace

double NumeroTesto(const std::string& testo) {
    // Most fields are plain digits (the fixed-width ones zero-filled): read them straight away.
    if (!testo.empty() && testo.size() <= 9) {
        double valore = 0;
        bool cifre = true;
        for (char c : testo) {
            if (c < '0' || c > '9') {
                cifre = false;
                break;
            }
            valore = valore * 10 + (c - '0');
        }
        if (cifre) return valore;
    }
    return ArrotondaPari(NumeroIniziale(testo));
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
