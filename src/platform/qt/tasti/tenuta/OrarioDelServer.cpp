#include "platform/qt/tasti/tenuta/OrarioDelServer.h"

#include <chrono>

namespace {

using Millisecondi = std::chrono::duration<std::int64_t, std::milli>;

// How long an answer of the X server serves. On one machine the two clocks run at one pace and an answer would serve
// for ever; an X server on another machine drifts from the program's clock, and a stamp compared across the wrap of
// the X server's clock reads right only within weeks of the answer.
constexpr Millisecondi DurataRisposta{60000};

// The stamp of a key sent with the X server's "current time" (a program's synthetic key): no moment at all. Read
// against the X server's clock it would be a key typed when the X server started, dropped as long late.
constexpr std::uint32_t SenzaMomento = 0;

// How much later `stampato` is than `riferimento`, across the clock's wrap.
Millisecondi Dopo(std::uint32_t stampato, std::uint32_t riferimento) {
    return Millisecondi(static_cast<std::int32_t>(stampato - riferimento));
}

} // namespace

const std::optional<OrarioDelServer::Risposta>& OrarioDelServer::Attuale() {
    const Istante ora = Ora();
    if (chiesta_ && ora - *chiesta_ < DurataRisposta) return risposta_;
    chiesta_ = ora;
    if (const auto tempo = server_.Chiedi()) risposta_ = Risposta{*tempo, Ora()};
    return risposta_;
}

std::optional<Istante> OrarioDelServer::Battuto(std::uint32_t stampato) {
    if (stampato == SenzaMomento) return Ora();
    const auto& risposta = Attuale();
    if (!risposta) return std::nullopt;
    return risposta->letta + Dopo(stampato, risposta->ora);
}

std::optional<std::uint32_t> OrarioDelServer::Stampa(Istante momento) {
    const auto& risposta = Attuale();
    if (!risposta) return std::nullopt;
    const auto passato = std::chrono::duration_cast<Millisecondi>(momento - risposta->letta);
    return static_cast<std::uint32_t>(risposta->ora + static_cast<std::uint32_t>(passato.count()));
}
