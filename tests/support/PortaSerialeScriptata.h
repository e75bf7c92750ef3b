// A scripted serial port: bytes arrive at times the test sets (counted from the moment the port opens, on the
// program's monotonic clock), the device can be lost at a set time, and every write is recorded. For the read and
// wait logic above the port; the protocols are tested against a simulated decoder.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/programma/Orologio.h"
#include "platform/seriale/PortaSeriale.h"

class PortaSerialeScriptata : public IPortaSeriale {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The bytes become readable quando after the port opens.
    void Arriva(std::chrono::milliseconds quando, Bytes dati);
    // The device is gone from quando after the port opens.
    void PerdiDopo(std::chrono::milliseconds quando) { persaDopo_ = quando; }

    bool Apri(const std::string& dispositivo) override;
    bool Chiudi() override {
        const bool esito = !aperta_ || chiudibile;
        aperta_ = false;
        return esito;
    }
    bool Aperta() const override { return aperta_; }
    EsitoScrittura Scrivi(std::span<const std::uint8_t> dati, std::chrono::milliseconds limite) override;
    StatoIngresso AttendiIngresso(std::chrono::milliseconds limite) override;
    EsitoLetturaPorta LeggiArrivati(std::span<std::uint8_t> buffer) override;
    void SvuotaUscita() override { ++svuotamenti; }

    // What the test sets and reads.
    bool apribile = true;
    bool chiudibile = true; // false: closing an open port reports an error
    EsitoScrittura esitoScrittura = EsitoScrittura::Scritto;
    std::vector<std::string> aperture;
    std::vector<Bytes> scritti;
    int svuotamenti = 0;

private:
    struct Arrivo {
        std::chrono::milliseconds quando;
        Bytes dati;
    };
    bool Persa() const;
    void SpostaArrivati();

    bool aperta_ = false;
    Istante apertura_{};
    std::chrono::milliseconds persaDopo_ = std::chrono::milliseconds::max();
    std::deque<Arrivo> inArrivo_;
    std::deque<std::uint8_t> arrivati_;
};
