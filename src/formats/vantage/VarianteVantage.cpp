/*
 * Gives the table sizes of each variant by its number and turns a file's model code into that
 * number. The second lookup goes through the first, so the figures stand in one place.
 */
#include "formats/vantage/VarianteVantage.h"

std::optional<VarianteVantage> VarianteVantageDi(int numero) {
    switch (numero) {
    case 22:
        // Positional values, in the order of the struct: number, satellites, bytes per satellite
        // record, channels, transponders, bytes of settings.
        return VarianteVantage{22, 160, 36, 8000, 2800, 8192};
    case 37:
        return VarianteVantage{37, 200, 36, 10000, 3000, 10564};
    case 38:
        return VarianteVantage{38, 200, 48, 10000, 3000, 10564};
    case 39:
        return VarianteVantage{39, 200, 48, 20000, 3000, 10564};
    default:
        return std::nullopt;
    }
}

VarianteVantage VarianteDaCodiceModello(std::uint8_t codiceModello) {
    switch (codiceModello) {
    case 2:
        return *VarianteVantageDi(37);
    case 3:
        return *VarianteVantageDi(38);
    case 4:
        return *VarianteVantageDi(39);
    default:
        return *VarianteVantageDi(22);
    }
}
