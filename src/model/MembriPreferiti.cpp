#include "model/MembriPreferiti.h"

#include <cstdint>
#include <vector>

#include "model/Modello.h"

namespace {

struct Membri {
    std::uint64_t versioneGruppi = 0;
    std::size_t canali = 0;
    bool valido = false;
    std::vector<bool> dentro;
};

} // namespace

bool CanaleNeiPreferiti(std::size_t canale) {
    static Membri membri;
    const auto& m = Lista();
    if (!membri.valido || membri.versioneGruppi != m.TabPreferiti.Versione() || membri.canali != m.TabCanali.size()) {
        membri.dentro = CanaliNeiPreferiti();
        membri.versioneGruppi = m.TabPreferiti.Versione();
        membri.canali = m.TabCanali.size();
        membri.valido = true;
    }
    return canale < membri.dentro.size() && membri.dentro[canale];
}
