// A scripted monotonic clock: time stands still while the program computes and moves on, at once, by whatever the
// program waits. Timed outcomes then depend on the program's waits alone, never on the machine's speed or load. A wait
// on a descriptor (another process's answer) waits as long as it would for real, and moves the clock on by its whole
// length only where nothing came: what came cost no time, and a wait that ran out cost its bound exactly.
#pragma once

#include <atomic>
#include <chrono>

#include "platform/programma/Orologio.h"

class OrologioScriptato : public IOrologioMonotono {
public:
    Istante Ora() override { return Istante{} + std::chrono::nanoseconds(ora_.load()); }
    void Dormi(std::chrono::milliseconds durata) override { Avanza(durata); }
    bool AttendiDescrittore(int descrittore, std::chrono::milliseconds durata, AttesaSu attesa) override {
        const bool pronto = AttesaDescrittoreReale(descrittore, durata, attesa);
        if (!pronto) Avanza(durata);
        return pronto;
    }
    void Avanza(std::chrono::nanoseconds durata) { ora_ += durata.count(); }

private:
    // Far enough from the clock's zero that no deadline computed backwards runs below it.
    std::atomic<long long> ora_{std::chrono::nanoseconds(std::chrono::hours(1)).count()};
};

// Installs the one scripted clock of the test program as the monotonic clock (until the reset after the test).
OrologioScriptato& UsaOrologioScriptato();
