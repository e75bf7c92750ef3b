/*
 * Turns a field's text into a 64-bit whole number and tests it against a range, normalizing the
 * text first.
 */
#include "selection/ControlloNumero.h"

#include <cmath>
#include <limits>

#include "model/AiutiTesto.h"

std::int64_t ValoreCampo(const std::string& testo) {
    const double v = ArrotondaPari(NumeroIniziale(testo));
    if (std::isnan(v)) return 0;
    // Casting a double beyond the 64-bit range is undefined, so values are held just short of
    // 2^63, about 9.22e18. NaN is caught earlier because it fails both comparisons.
    if (v >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (v <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

bool NumeroNellIntervallo(std::string& testo, std::int64_t minimo, std::int64_t massimo) {
    testo = NormalizzaNumero(testo);
    if (testo.empty()) return true;
    const std::int64_t v = ValoreCampo(testo);
    return v >= minimo && v <= massimo;
}
