#include "platform/appunti/Istanza.h"

#include <random>
#include <unistd.h>

std::int32_t IdIstanza() {
    static const std::int32_t id = [] {
        std::random_device casuale;
        std::seed_seq seme{casuale(), casuale(), static_cast<unsigned>(::getpid())};
        std::mt19937 g(seme);
        // Never 0: a clipboard text whose number cannot be read counts as 0.
        return static_cast<std::int32_t>(std::uniform_int_distribution<std::int32_t>(1, 0x7FFFFFFF)(g));
    }();
    return id;
}
