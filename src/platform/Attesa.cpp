#include "platform/Attesa.h"

#include <algorithm>
#include <thread>

namespace {

// How long the wait sleeps between two rounds of window events: short enough for the window to feel live.
constexpr std::chrono::milliseconds PassoAttesa{10};

} // namespace

std::chrono::milliseconds TempoRimasto(Orologio::time_point scadenza) {
    const auto rimasto = std::chrono::ceil<std::chrono::milliseconds>(scadenza - Orologio::now());
    return std::max(rimasto, std::chrono::milliseconds{0});
}

void Attendi(std::chrono::milliseconds durata, IPompaEventi& pompa, const std::function<bool()>& interrompi) {
    const auto scadenza = Orologio::now() + durata;
    while (Orologio::now() < scadenza) {
        pompa.Elabora();
        if (interrompi && interrompi()) return;
        const auto rimasto = scadenza - Orologio::now();
        if (rimasto <= Orologio::duration::zero()) return;
        std::this_thread::sleep_for(std::min<Orologio::duration>(rimasto, PassoAttesa));
    }
}
