/*
 * Followers sit in a function-local static, ready even for registrations made during static
 * initialisation, and are called in the order they registered; nothing removes one.
 */
#include "model/SeguiChiaviProvider.h"

#include <vector>

namespace {
std::vector<std::function<void(const NuoveChiaviProvider&)>>& Seguaci() {
    static std::vector<std::function<void(const NuoveChiaviProvider&)>> seguaci;
    return seguaci;
}
} // namespace

void SeguiChiaviProvider(std::function<void(const NuoveChiaviProvider&)> segui) {
    Seguaci().push_back(std::move(segui));
}

void ChiaviProviderRinumerate(const NuoveChiaviProvider& nuove) {
    for (const auto& segui : Seguaci())
        segui(nuove);
}
