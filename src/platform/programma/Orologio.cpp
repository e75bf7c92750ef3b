/*
 * Answers questions about time through two replaceable slots, a function for the date and a
 * pointer to the monotonic clock. The slot is looked up at each call, so a replacement counts from
 * the next one. AttesaDescrittoreReale alone goes straight to the system, whatever clock is
 * installed.
 */
#include "platform/programma/Orologio.h"

#include "platform/programma/StatoProgramma.h"
#include <algorithm>
#include <cerrno>
#include <ctime>
#include <poll.h>
#include <thread>

namespace {

DataOra OrologioDiSistema() {
    const std::time_t ora = std::time(nullptr);
    std::tm t{};
    localtime_r(&ora, &t);
    // The C library counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::function<DataOra()>& Orologio() {
    static std::function<DataOra()> orologio = OrologioDiSistema;
    return orologio;
}

class OrologioMonotonoDiSistema : public IOrologioMonotono {
public:
    Istante Ora() override { return std::chrono::steady_clock::now(); }
    void Dormi(std::chrono::milliseconds durata) override { std::this_thread::sleep_for(durata); }
    bool AttendiDescrittore(int descrittore, std::chrono::milliseconds durata, AttesaSu attesa) override {
        return AttesaDescrittoreReale(descrittore, durata, attesa);
    }
};

OrologioMonotonoDiSistema& MonotonoDiSistema() {
    static OrologioMonotonoDiSistema orologio;
    return orologio;
}

IOrologioMonotono*& Monotono() {
    static IOrologioMonotono* orologio = &MonotonoDiSistema();
    return orologio;
}

} // namespace

// A signal that interrupts the wait does not end it: it goes on for what is left of durata.
bool AttesaDescrittoreReale(int descrittore, std::chrono::milliseconds durata, AttesaSu attesa) {
    const auto fine = std::chrono::steady_clock::now() + durata;
    const short eventi = attesa == AttesaSu::Scrittura ? POLLOUT : POLLIN;
    for (;;) {
        // Rounded up: with 0.4 ms left, poll gets 1 and not 0, which would end the wait early.
        const auto resto = std::chrono::ceil<std::chrono::milliseconds>(fine - std::chrono::steady_clock::now());
        pollfd descritto{descrittore, eventi, 0};
        // A negative timeout would make poll wait without end, so a deadline already past becomes
        // 0, a mere look.
        const int pronti =
            ::poll(&descritto, 1, static_cast<int>(std::max(resto, std::chrono::milliseconds{0}).count()));
        // poll also reports a hang-up or an error, unasked, and that counts as ready.
        if (pronti >= 0 || errno != EINTR) return pronti > 0;
    }
}

DataOra Adesso() {
    return Orologio()();
}

void ImpostaOrologio(std::function<DataOra()> orologio) {
    Orologio() = orologio ? std::move(orologio) : OrologioDiSistema;
}

Istante Ora() {
    return Monotono()->Ora();
}

void Dormi(std::chrono::milliseconds durata) {
    if (durata.count() > 0) Monotono()->Dormi(durata);
}

bool AttendiDescrittore(int descrittore, std::chrono::milliseconds durata, AttesaSu attesa) {
    return Monotono()->AttendiDescrittore(descrittore, std::max(durata, std::chrono::milliseconds{0}), attesa);
}

void ImpostaOrologioMonotono(IOrologioMonotono* orologio) {
    Monotono() = orologio ? orologio : &MonotonoDiSistema();
}

namespace {
// Neither setter calls the clock it replaces, which may already be gone.
const AzzeramentoStato azzera([] {
    ImpostaOrologio({});
    ImpostaOrologioMonotono(nullptr);
});
} // namespace
