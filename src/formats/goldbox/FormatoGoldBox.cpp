/*
 * Supplies the default symbol rates and the conversions between FEC codes and model values.
 */
#include "formats/goldbox/FormatoGoldBox.h"

namespace goldbox {

// Records name a rate by its position, so order matters and the repeated 19540, at 14 and 29, must
// stay.
const std::array<std::int32_t, 43> SymbolRatePredefiniti = {
    27500, 25000, 22000, 29900, 30000, 28000, 25550, 18056, 20000, 27800, 26000, 22500, 21100, 24500, 19540,
    26177, 11719, 24444, 18500, 9913,  21212, 28800, 10790, 12130, 14685, 17455, 9260,  10555, 13350, 19540,
    23250, 9766,  15000, 17469, 19279, 26470, 11000, 20150, 21300, 28126, 30800, 21200, 8000};

Byte FecDaCodice(Byte codice) {
    return codice <= 4 ? static_cast<Byte>(codice + 1) : Byte{0};
}

// FEC 0 becomes code 2, which reads back as 3.
Byte CodiceDaFec(Byte fec) {
    return (fec >= 1 && fec <= 5) ? static_cast<Byte>(fec - 1) : Byte{2};
}

} // namespace goldbox
