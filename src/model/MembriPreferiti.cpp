#include "model/MembriPreferiti.h"

#include <cstdint>
#include <vector>

#include "model/Modello.h"

namespace {

// Worked out for the groups at a version and a channel count; at the start, for groups never written and no channel.
struct Membri {
    std::uint64_t versioneGruppi = 0;
    std::size_t canali = 0;
    std::vector<bool> dentro;
};

} // namespace

bool CanaleNeiPreferiti(std::size_t canale) {
    static Membri membri;
    const auto& m = Lista();
    if (membri.versioneGruppi != m.TabPreferiti.Versione() || membri.canali != m.TabCanali.size())
        membri = {m.TabPreferiti.Versione(), m.TabCanali.size(), CanaliNeiPreferiti()};
    return canale < membri.dentro.size() && membri.dentro[canale];
}
