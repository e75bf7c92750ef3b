#include "platform/qt/tenuta/OrarioDelServer.h"

#include <chrono>

namespace {

using Millisecondi = std::chrono::duration<std::int64_t, std::milli>;

// Stamps as far apart as this are read across the wrap of the X server's clock, either way: a reference older than
// this gives way to a newer key, whatever it waited.
constexpr Millisecondi MetaGiro{std::int64_t{1} << 30};

// How much later `stampato` is than `riferimento`, across the clock's wrap.
Millisecondi Dopo(std::uint32_t stampato, std::uint32_t riferimento) {
    return Millisecondi(static_cast<std::int32_t>(stampato - riferimento));
}

} // namespace

void OrarioDelServer::Letto(std::uint32_t stampato, Istante letto) {
    if (riferimento_) {
        const auto passato = std::chrono::duration_cast<Millisecondi>(letto - riferimento_->letto);
        // A key that waited no longer than the reference leaves it.
        if (passato < MetaGiro && passato - Dopo(stampato, riferimento_->stampato) >= Millisecondi::zero()) return;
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
