/*
 * Runs a limited serial read and a plain wait against a scripted port, clock and event pump, so
 * elapsed times can be compared exactly. A read test first schedules bytes or a loss on the port,
 * then goes through Leggi, which returns the outcome, the buffer and the time taken. The waiting
 * tests use the same fixture under an alias, since they too need the scripted clock in place
 * before they start.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/attese/Attesa.h"
#include "platform/seriale/LetturaTemporizzata.h"
#include "support/OrologioScriptato.h"
#include "support/PompaEventiScriptata.h"
#include "support/PortaSerialeScriptata.h"

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Limits scaled down from the decoders' (1000 ms between bytes, 200 + 500 per byte).
const TempiLettura Tempi{40ms, 60ms, 20ms};

struct Lettura {
    EsitoLetturaPorta esito;
    std::chrono::milliseconds durata;
    Bytes buffer;
};

// The buffer starts as 0xEE, so a place the read never wrote stays visible. With these limits a
// read of n bytes may last 60 + 20 * n ms overall, with at most 40 ms between bytes.
Lettura Leggi(PortaSerialeScriptata& porta, std::size_t n, IPompaEventi& pompa,
              const std::function<bool()>& interrompi = {}) {
    porta.Apri("/dev/prova");
    Lettura l;
    l.buffer.assign(n, 0xEE);
    const auto inizio = Ora();
    l.esito = LeggiConLimiti(porta, l.buffer, Tempi, pompa, interrompi);
    l.durata = std::chrono::duration_cast<std::chrono::milliseconds>(Ora() - inizio);
    return l;
}

// The reads and waits below run on the scripted clock: they take the time they wait, exactly, at any load.
class LetturaTemporizzata : public ::testing::Test {
protected:
    void SetUp() override { UsaOrologioScriptato(); }
};
using Attesa = LetturaTemporizzata;

} // namespace

// The second group comes 15 ms after the first, inside the 40 ms pause, and completes the buffer:
// the read ends there and does not sit out its 160 ms.
TEST_F(LetturaTemporizzata, BytesThatComeInTimeAreReadWhole) {
    PortaSerialeScriptata porta;
    PompaEventiScriptata pompa;
    porta.Arriva(0ms, {1, 2});
    porta.Arriva(15ms, {3, 4, 5});
    auto l = Leggi(porta, 5, pompa);
    EXPECT_EQ(l.esito.letti, 5u);
    EXPECT_FALSE(l.esito.portaPersa);
    EXPECT_EQ(l.buffer, (Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(l.durata, 15ms);
}

TEST_F(LetturaTemporizzata, AShortAnswerEndsAtTheOverallLimitWithItsBytesKept) {
    PortaSerialeScriptata porta;
    PompaEventiScriptata pompa;
    // One byte every 30 ms, within the pause allowed, but ten of them take longer than 60 + 10 * 20 ms.
    for (int i = 0; i < 10; ++i)
        porta.Arriva(std::chrono::milliseconds(5 + 30 * i), {static_cast<std::uint8_t>(i + 1)});
    auto l = Leggi(porta, 10, pompa);
    // The ninth byte comes at 5 + 30 * 8 = 245 ms, the tenth would at 275 ms, past the limit of
    // 260 ms.
    EXPECT_EQ(l.esito.letti, 9u);
    EXPECT_EQ(l.buffer, (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 0xEE}));
    EXPECT_EQ(l.durata, 260ms);
}

TEST_F(LetturaTemporizzata, APauseLongerThanTheIntervalEndsTheRead) {
    PortaSerialeScriptata porta;
    PompaEventiScriptata pompa;
    porta.Arriva(0ms, {1});
    porta.Arriva(120ms, {2, 3});
    auto l = Leggi(porta, 3, pompa);
    EXPECT_EQ(l.esito.letti, 1u);
    // The 40 ms count from the byte at 0 ms; the overall limit would be 120 ms.
    EXPECT_EQ(l.durata, 40ms);
}

TEST_F(LetturaTemporizzata, NothingAtAllWaitsTheOverallLimitAndLetsEventsThrough) {
    PortaSerialeScriptata porta;
    PompaEventiScriptata pompa;
    auto l = Leggi(porta, 1, pompa);
    EXPECT_EQ(l.esito.letti, 0u);
    // 60 + 1 * 20 ms: the 40 ms pause does not apply until a first byte has come.
    EXPECT_EQ(l.durata, 80ms);
    EXPECT_GE(pompa.chiamate, 2);
}

// The stop is raised from the event pump, during the wait; without it 256 bytes would be awaited
// for 5180 ms.
TEST_F(LetturaTemporizzata, AStopEndsTheReadAtOnce) {
    PortaSerialeScriptata porta;
    PompaEventiScriptata pompa;
    bool ferma = false;
    pompa.azione = [&] { ferma = true; };
    auto l = Leggi(porta, 256, pompa, [&] { return ferma; });
    EXPECT_EQ(l.esito.letti, 0u);
    EXPECT_LE(l.durata, 20ms);
}

TEST_F(LetturaTemporizzata, ALostDeviceEndsTheReadAndSaysSo) {
    PortaSerialeScriptata porta;
    PompaEventiScriptata pompa;
    porta.Arriva(0ms, {1});
    porta.PerdiDopo(10ms);
    auto l = Leggi(porta, 4, pompa);
    EXPECT_TRUE(l.esito.portaPersa);
    // A byte read before the loss still counts.
    EXPECT_EQ(l.esito.letti, 1u);
}

TEST_F(Attesa, WaitsItsTimeOnTheMonotonicClockLettingEventsThrough) {
    PompaEventiScriptata pompa;
    const auto inizio = Ora();
    Attendi(50ms, pompa);
    EXPECT_EQ(Ora() - inizio, 50ms);
    EXPECT_GE(pompa.chiamate, 2);
}

TEST_F(Attesa, AWaitOfNothingReturnsAtOnceWithoutEvents) {
    PompaEventiScriptata pompa;
    Attendi(0ms, pompa);
    // A negative time is treated like zero.
    Attendi(-5ms, pompa);
    EXPECT_EQ(pompa.chiamate, 0);
}

TEST_F(Attesa, EndsEarlyWhenAskedTo) {
    PompaEventiScriptata pompa;
    const auto inizio = Ora();
    Attendi(5s, pompa, [&] { return pompa.chiamate >= 3; });
    // The condition holds at the third pump call, 20 ms into the five seconds.
    EXPECT_EQ(Ora() - inizio, 20ms);
}
