/*
 * Keeps one program-wide list of key holders and passes each request to mark or forget keys on to
 * them in registration order.
 */
#include "model/ChiaviTenute.h"

#include <vector>

namespace {
std::vector<TenutaChiavi>& Tenute() {
    // Built on the first call, so a holder can register even during static initialisation.
    static std::vector<TenutaChiavi> tenute;
    return tenute;
}
} // namespace

void TieniChiavi(TenutaChiavi tenuta) {
    Tenute().push_back(std::move(tenuta));
}

void SegnaChiaviTenute(GenereChiave genere, ChiaviUsate& usate) {
    for (const auto& t : Tenute())
        t.segna(genere, usate);
}

void DimenticaChiaviTenute(GenereChiave genere, const ChiaviUsate& usateDalleTabelle) {
    for (const auto& t : Tenute())
        t.dimentica(genere, usateDalleTabelle);
}
