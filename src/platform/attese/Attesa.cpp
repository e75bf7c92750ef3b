#include "platform/attese/Attesa.h"

#include <algorithm>

namespace {

// How long the wait sleeps between two rounds of window events: short enough for the window to feel live.
constexpr std::chrono::milliseconds PassoAttesa{10};

} // namespace

std::chrono::milliseconds TempoRimasto(Istante scadenza) {
    const auto rimasto = std::chrono::ceil<std::chrono::milliseconds>(scadenza - Ora());
    return std::max(rimasto, std::chrono::milliseconds{0});
}

void Attendi(std::chrono::milliseconds durata, IPompaEventi& pompa, const std::function<bool()>& interrompi) {
    const auto scadenza = Ora() + durata;
    while (Ora() < scadenza) {
        pompa.Elabora();
        if (interrompi && interrompi()) return;
        const auto rimasto = TempoRimasto(scadenza);
        if (rimasto.count() <= 0) return;
        Dormi(std::min(rimasto, PassoAttesa));
    }
}
