// The time limits of the decoder transfer window's port. The defaults are those of the decoders' line; tests and
// the benchmark scale them down.
#pragma once

#include <chrono>

#include "platform/seriale/LetturaTemporizzata.h"

struct TempiTol {
    // One read of n bytes ends when all have come, 200 + 500 * n ms after it began, or after 1 s without a byte.
    TempiLettura lettura{std::chrono::milliseconds{1000}, std::chrono::milliseconds{200},
                         std::chrono::milliseconds{500}};
    // One write of n bytes may take 200 + 500 * n ms.
    std::chrono::milliseconds scritturaCostante{200};
    std::chrono::milliseconds scritturaPerByte{500};
    // The longest a protocol waits for one answer, over all its read attempts: a decoder that stays silent (or a
    // user who never starts the decoder's side) ends the transfer as a failure instead of leaving it waiting
    // until Stop.
    std::chrono::milliseconds attesaMassima{std::chrono::minutes{3}};

    std::chrono::milliseconds LimiteScrittura(std::size_t numeroByte) const {
        return scritturaCostante + scritturaPerByte * static_cast<long long>(numeroByte);
    }
};
