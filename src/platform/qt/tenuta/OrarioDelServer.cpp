#include "platform/qt/tenuta/OrarioDelServer.h"

#include <chrono>

namespace {

using Millisecondi = std::chrono::duration<std::int64_t, std::milli>;

// How long a reference serves: the two clocks run at one pace on one machine, but an X server on another machine
// drifts from the program's clock over hours, and a stamp compared across the wrap of the X server's clock reads
// right only within weeks. The first key read after it gives the reference, whatever it waited; a quicker one
// replaces it at once.
constexpr Millisecondi DurataRiferimento{60000};

// How much later `stampato` is than `riferimento`, across the clock's wrap.
Millisecondi Dopo(std::uint32_t stampato, std::uint32_t riferimento) {
    return Millisecondi(static_cast<std::int32_t>(stampato - riferimento));
}

} // namespace

void OrarioDelServer::Letto(std::uint32_t stampato, Istante letto) {
    if (riferimento_) {
        const auto passato = std::chrono::duration_cast<Millisecondi>(letto - riferimento_->letto);
        // A key that took as long as the reference's, or longer, leaves it while it serves.
        if (passato < DurataRiferimento && passato - Dopo(stampato, riferimento_->stampato) >= Millisecondi::zero())
            return;
    }
    riferimento_ = Riferimento{stampato, letto};
}

std::optional<Istante> OrarioDelServer::Battuto(std::uint32_t stampato) const {
    if (!riferimento_) return std::nullopt;
    return riferimento_->letto + Dopo(stampato, riferimento_->stampato);
}

std::optional<std::uint32_t> OrarioDelServer::Stampa(Istante momento) const {
    if (!riferimento_) return std::nullopt;
    const auto passato = std::chrono::duration_cast<Millisecondi>(momento - riferimento_->letto);
    return static_cast<std::uint32_t>(riferimento_->stampato + static_cast<std::uint32_t>(passato.count()));
}
