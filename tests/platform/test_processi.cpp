/*
 * Runs real system programs and checks the single yes or no that comes back: true for a zero exit,
 * false for a failing exit, a program that cannot start or one that outlasts its limit.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "platform/Processi.h"
#include "support/ModelloDiProva.h"

namespace {

using namespace std::chrono_literals;

TEST(Processi, EsitoDelProgramma) {
    EXPECT_TRUE(EseguiEAttendi("/bin/true", {}));
    EXPECT_FALSE(EseguiEAttendi("/bin/false", {}));
    EXPECT_FALSE(EseguiEAttendi("/non/esiste/programma", {}));
    EXPECT_FALSE(EseguiEAttendi("", {}));
    // A name without a path is not looked up in PATH.
    EXPECT_FALSE(EseguiEAttendi("true", {}));
}

TEST(Processi, ArgomentiSenzaShell) {
    auto cartella = CartellaTemporanea();
    // A shell would split this name or expand it; touch must receive it as one argument.
    const std::string bersaglio = cartella + "/con spazi; e $(segni)";
    EXPECT_TRUE(EseguiEAttendi("/usr/bin/touch", {bersaglio}));
    std::ifstream f(bersaglio);
    EXPECT_TRUE(f.good());
    EXPECT_TRUE(EseguiEAttendi("/usr/bin/touch", {"relativo"}, 10s, cartella));
    EXPECT_TRUE(std::ifstream(cartella + "/relativo").good());
}

TEST(Processi, LimiteDiTempo) {
    auto inizio = std::chrono::steady_clock::now();
    EXPECT_FALSE(EseguiEAttendi("/bin/sleep", {"10"}, 200ms));
    // Well below the ten seconds of the sleep, with room for a busy machine.
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, 5s);
}

} // namespace
