#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <unistd.h>

#include "platform/desktop/Processi.h"
#include "support/ModelloDiProva.h"
#include "support/OrologioScriptato.h"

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
    const std::string bersaglio = cartella + "/con spazi; e $(segni)";
    EXPECT_TRUE(EseguiEAttendi("/usr/bin/touch", {bersaglio}));
    std::ifstream f(bersaglio);
    EXPECT_TRUE(f.good());
    EXPECT_TRUE(EseguiEAttendi("/usr/bin/touch", {"relativo"}, 10s, cartella));
    EXPECT_TRUE(std::ifstream(cartella + "/relativo").good());
}

// The limit is on the program's clock, scripted here: a program that would end well after it is stopped once the
// clock has passed it, however fast or busy the machine.
TEST(Processi, LimiteDiTempo) {
    OrologioScriptato& orologio = UsaOrologioScriptato();
    const Istante inizio = orologio.Ora();
    EXPECT_FALSE(EseguiEAttendi("/bin/sleep", {"30"}, 10s));
    EXPECT_GE(orologio.Ora() - inizio, 10s);
}

// Whether a live (not yet reaped-and-gone, not zombie) process has marca among its arguments.
bool ProcessoVivoCon(const std::string& marca) {
    for (const auto& voce : std::filesystem::directory_iterator("/proc")) {
        std::ifstream riga(voce.path() / "cmdline", std::ios::binary);
        std::string argomenti((std::istreambuf_iterator<char>(riga)), std::istreambuf_iterator<char>());
        if (argomenti.find(marca) == std::string::npos) continue;
        std::ifstream stato(voce.path() / "stat");
        std::string statoTesto;
        std::getline(stato, statoTesto);
        const auto chiusa = statoTesto.rfind(')');
        if (chiusa != std::string::npos && chiusa + 2 < statoTesto.size() && statoTesto[chiusa + 2] != 'Z') return true;
    }
    return false;
}

// At the limit the programs the program started go too: a converter's helper must not outlive it.
TEST(Processi, AlLimiteFinisconoAncheIProgrammiCheHaAvviato) {
    const std::string marca = "1000." + std::to_string(::getpid());
    EXPECT_FALSE(EseguiEAttendi("/bin/sh", {"-c", "/bin/sleep " + marca + " & wait"}, 500ms));
    // A killed process disappears a moment after the signal: wait for it, within a bound.
    const auto fine = std::chrono::steady_clock::now() + 20s;
    while (ProcessoVivoCon(marca) && std::chrono::steady_clock::now() < fine)
        std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(ProcessoVivoCon(marca));
}

} // namespace
