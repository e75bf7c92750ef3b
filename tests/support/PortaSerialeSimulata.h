// The program's serial port on a simulated decoder's line: it opens the line by its path (one port at a time) and
// hands the turn to the decoder whenever it writes, waits or reads. A wait that finds nothing lets its time pass on
// the program's clock, then gives the decoder its turn once more.
#pragma once

#include <memory>

#include "platform/seriale/PortaSeriale.h"
#include "support/LineaSimulata.h"

class PortaSerialeSimulata : public IPortaSeriale {
public:
    ~PortaSerialeSimulata() override { Chiudi(); }

    bool Apri(const std::string& dispositivo) override;
    bool Chiudi() override;
    bool Aperta() const override { return linea_ != nullptr; }
    EsitoScrittura Scrivi(std::span<const std::uint8_t> dati, std::chrono::milliseconds limite) override;
    StatoIngresso AttendiIngresso(std::chrono::milliseconds limite) override;
    EsitoLetturaPorta LeggiArrivati(std::span<std::uint8_t> buffer) override;
    void SvuotaUscita() override {}

private:
    StatoIngresso Stato();

    std::shared_ptr<LineaSimulata> linea_;
};

// The decoder windows get their ports on simulated lines, and the program's clock is scripted (until the reset
// after the test).
void UsaLineeSimulate();
