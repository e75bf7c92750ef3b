// The serial port on a POSIX terminal device (/dev/ttyUSB0, /dev/ttyS0, a pseudo-terminal in tests). Opening it
// drops whatever input was waiting on the line before.
#pragma once

#include "platform/seriale/PortaSeriale.h"

class PortaSerialePosix : public IPortaSeriale {
public:
    PortaSerialePosix() = default;
    ~PortaSerialePosix() override;
    PortaSerialePosix(const PortaSerialePosix&) = delete;
    PortaSerialePosix& operator=(const PortaSerialePosix&) = delete;

    bool Apri(const std::string& dispositivo) override;
    bool Chiudi() override;
    bool Aperta() const override { return fd_ >= 0; }
    EsitoScrittura Scrivi(std::span<const std::uint8_t> dati, std::chrono::milliseconds limite) override;
    StatoIngresso AttendiIngresso(std::chrono::milliseconds limite) override;
    EsitoLetturaPorta LeggiArrivati(std::span<std::uint8_t> buffer) override;
    void SvuotaUscita() override;

private:
    int fd_ = -1;
};
