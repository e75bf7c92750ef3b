// The favourite-group memberships that the writers of other receivers' lists put in a channel record as one bit per
// group, for every channel at once rather than group by group and channel by channel.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/Modello.h"

// For every channel of the open list, bit g set when the channel is an entry of group g, for the first `gruppi`
// groups (fewer when the list has fewer).
inline std::vector<std::uint32_t> MaschereGruppi(int gruppi) {
    const auto& m = Lista();
    std::vector<std::uint32_t> maschere(m.TabCanali.size(), 0);
    const int n = std::min<int>(gruppi, static_cast<int>(m.TabPreferiti.size()));
    for (int g = 0; g < n; ++g) {
        const auto& p = m.TabPreferiti[g];
        for (int e = 0; e < p.NumVoci && e < static_cast<int>(p.IndiciCanali.size()); ++e) {
            const int c = p.IndiciCanali[e];
            if (c >= 0 && c < static_cast<int>(maschere.size())) maschere[c] |= 1u << g;
        }
    }
    return maschere;
}
