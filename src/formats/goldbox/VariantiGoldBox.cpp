/*
 * Keeps one constant row per list layout and finds a row by its export code with a linear search;
 * the 1999 and 4091 rows of a Strong receiver point at the same set of block codes.
 */
#include "formats/goldbox/VariantiGoldBox.h"

#include <array>

#include "formats/goldbox/FormatoGoldBox.h"

namespace goldbox {
namespace {

constexpr CodiciStrong Strong8000 = {ModelloStrong8000, 0x1F, 0xCB, 0xCA, 0xCE, 0xC9, 0xCC};
constexpr CodiciStrong Strong8100 = {ModelloStrong8100, 0x0A, 0x11, 0x13, 0x0F, 0x10, 0x12};

// Values are matched to the struct's fields by position, so a field inserted or moved among the
// adjacent bools would shift their meaning and still compile.
constexpr std::array<VarianteGoldBox, 6> Varianti = {{
    {LISTA_GB_PIOPHILIPS_1999, nullptr, MaxCanali1999, MaxTransponder254, false, false, true, nullptr, 5, false},
    {LISTA_GB_STRONG8000_1999, &Strong8000, MaxCanali1999, MaxTransponder254, false, false, false,
     "STRONG8000_4091.bin", 5, false},
    {LISTA_GB_STRONG8100_1999, &Strong8100, MaxCanali1999, MaxTransponder254, false, false, false,
     "STRONG8100_4091.bin", 5, false},
    {LISTA_GB_PIOPHILIPS_4091, nullptr, MaxCanali4091, MaxTransponder510, true, false, true, nullptr, 7, false},
    {LISTA_GB_STRONG8000_4091, &Strong8000, MaxCanali4091, MaxTransponder510, true, true, false, "STRONG8000_4091.bin",
     6, true},
    {LISTA_GB_STRONG8100_4091, &Strong8100, MaxCanali4091, MaxTransponder510, true, true, false, "STRONG8100_4091.bin",
     0, false},
}};

} // namespace

const VarianteGoldBox* VarianteDi(std::int16_t codice) {
    for (const auto& v : Varianti)
        if (v.codice == codice) return &v;
    return nullptr;
}

} // namespace goldbox
