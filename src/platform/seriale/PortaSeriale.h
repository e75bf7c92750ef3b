// A serial port as the decoder links use it: opened on a device path, written whole, read without blocking once
// bytes have arrived. The POSIX implementation speaks to a real device; tests use a scripted one.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// What a wait for incoming bytes found.
enum class StatoIngresso {
    Dati,      // bytes can be read
    Nessuno,   // the time allowed passed with nothing to read
    PortaPersa // the device is gone (unplugged, the other end of a pseudo-terminal closed) or not open
};

// The outcome of a write.
enum class EsitoScrittura {
    Scritto,    // every byte went out
    NonScritto, // the time allowed passed first, or the port is not open
    PortaPersa  // the device is gone
};

// The outcome of reading what has arrived: how many bytes were taken, and whether the device is gone.
struct EsitoLetturaPorta {
    std::size_t letti = 0;
    bool portaPersa = false;
};

class IPortaSeriale {
public:
    virtual ~IPortaSeriale() = default;

    // Opens the device for this program alone and sets it up for the decoders (raw bytes, 115200 baud, 8 data
    // bits, no parity, one stop bit, no flow control). False, with nothing left open, when it cannot.
    virtual bool Apri(const std::string& dispositivo) = 0;
    // Closes the port when one is open. The port is released either way; false when the system reported an
    // error on closing it (output may not have reached the line), true otherwise and when none was open.
    virtual bool Chiudi() = 0;
    virtual bool Aperta() const = 0;

    // Writes every byte and waits until they have left.
    virtual EsitoScrittura Scrivi(std::span<const std::uint8_t> dati, std::chrono::milliseconds limite) = 0;
    // Waits at most limite (0: does not wait) for bytes to read.
    virtual StatoIngresso AttendiIngresso(std::chrono::milliseconds limite) = 0;
    // Takes the bytes that have arrived, at most buffer.size(), without waiting.
    virtual EsitoLetturaPorta LeggiArrivati(std::span<std::uint8_t> buffer) = 0;
    // Waits until every byte written has been transmitted.
    virtual void SvuotaUscita() = 0;
};
