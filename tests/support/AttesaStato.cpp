/*
 * Polls the condition with a millisecond's sleep between tries, asking before it checks the
 * deadline.
 */
#include "support/AttesaStato.h"

#include <thread>

bool AttendiStato(const std::function<bool()>& raggiunto) {
    const auto guardia = std::chrono::steady_clock::now() + GuardiaStato;
    while (!raggiunto()) {
        if (std::chrono::steady_clock::now() > guardia) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
