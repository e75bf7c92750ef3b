// One read of a fixed number of bytes under the time limits of a serial device: an overall limit that grows with
// the number of bytes asked for, and a longest pause between two bytes once the first has come. Window events are
// let through while it waits, and a stop request ends it early.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/attese/PompaEventi.h"
#include "platform/seriale/PortaSeriale.h"

struct TempiLettura {
    std::chrono::milliseconds intervallo{0}; // longest pause between two bytes; 0: no such limit
    std::chrono::milliseconds costante{0};   // the overall limit is costante + perByte * bytes asked for
    std::chrono::milliseconds perByte{0};

    std::chrono::milliseconds Totale(std::size_t numeroByte) const {
        return costante + perByte * static_cast<long long>(numeroByte);
    }
};

// Reads buffer.size() bytes into buffer from its first element. Ends when all have come, when a limit passes,
// when interrompi (when given) becomes true, or when the device is lost; the bytes that came stay in buffer.
EsitoLetturaPorta LeggiConLimiti(IPortaSeriale& porta, std::span<std::uint8_t> buffer, const TempiLettura& tempi,
                                 IPompaEventi& pompa, const std::function<bool()>& interrompi = {});
