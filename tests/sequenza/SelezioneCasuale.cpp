#include "SelezioneCasuale.h"

#include <algorithm>
#include <random>

namespace {

constexpr int RigheBlocco = 64;

// A row beside the edge of two blocks (the last of one block, or the first or second of the next); the first two
// edges weigh as much as all the others, since most lists a sequence makes are a few hundred rows long. A uniform
// row when the view lies within one block.
int RigaCasuale(int righe, std::mt19937& g) {
    const int bordi = (righe - 1) / RigheBlocco;
    if (bordi == 0 || g() % 2 == 0) return static_cast<int>(g() % static_cast<std::uint32_t>(righe)) + 1;
    const int tra = g() % 2 == 0 ? std::min(bordi, 2) : bordi;
    const int bordo = 1 + static_cast<int>(g() % static_cast<std::uint32_t>(tra));
    return RigheBlocco * bordo - 1 + static_cast<int>(g() % 3);
}

} // namespace

std::vector<int> RigheDaSelezionare(int righe, std::uint32_t primo, std::uint32_t quanti) {
    std::vector<int> scelte;
    if (righe <= 0) return scelte;
    const int da = static_cast<int>(primo % static_cast<std::uint32_t>(righe)) + 1;
    // The hundreds pick the kind: the units give the number of rows, and a step's other choices read them too.
    if (quanti / 100 % 3 != 2) {
        const int fino = std::min(righe, da + static_cast<int>(quanti % 4));
        for (int r = da; r <= fino; ++r)
            scelte.push_back(r);
        return scelte;
    }
    std::mt19937 g(primo ^ quanti << 12);
    const auto quante = static_cast<std::size_t>(std::min(righe, 2 + static_cast<int>(quanti % 4)));
    while (scelte.size() < quante) {
        const int r = RigaCasuale(righe, g);
        if (std::find(scelte.begin(), scelte.end(), r) == scelte.end()) scelte.push_back(r);
    }
    return scelte;
}
