// The waits of the Clarke-Tech link. Its reads never wait: the link lets the receiver's answer arrive during
// these fixed pauses. The defaults are the receivers'; tests scale them down.
#pragma once

#include <chrono>

struct TempiClarkeTech {
    std::chrono::milliseconds attesaComando{200};        // after a command of the list transfer
    std::chrono::milliseconds attesaInfo{500};           // after the information request
    std::chrono::milliseconds attesaRitento{500};        // between two tries of a stage that waits
    std::chrono::milliseconds pausaPortaAperta{1000};    // before a transfer on a port that was already open
    std::chrono::milliseconds scrittura{5000};           // the longest a write may take
    std::chrono::milliseconds intervalloControllo{1000}; // between two checks of the line while the port is open
    // The longest a stage that tries again and again keeps trying: a silent receiver ends the transfer as a
    // failure instead of leaving it running until Stop.
    std::chrono::milliseconds attesaMassima{std::chrono::minutes{3}};
};
