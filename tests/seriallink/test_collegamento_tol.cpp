/*
 * Checks CollegamentoTol's port layer, the CRC-32 and the progress percentage without a simulated
 * decoder. A scripted port delivers bytes at set moments, refuses to open or close, or disappears,
 * while a scripted clock lets the tests measure waits exactly. The link tests script the port,
 * call the link and look at its result, its Stop and lost-port flags and what the recording window
 * received. The rule for closing is checked on the Clarke-Tech link too, over the same port.
 */
#include <gtest/gtest.h>

#include "FinestraRegistrata.h"
#include "model/Lingua.h"
#include "platform/file/FileBinario.h"
#include "seriallink/CollegamentoClarkeTech.h"
#include "seriallink/CollegamentoTol.h"
#include "seriallink/Crc32.h"
#include "support/MessaggiScriptati.h"
#include "support/ModelloDiProva.h"
#include "support/OrologioScriptato.h"
#include "support/PompaEventiScriptata.h"
#include "support/PortaSerialeScriptata.h"

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// This is the standard CRC-32, whose check value for the digits 1 to 9 is 0xCBF43926. The result
// is a signed 32-bit number: with the top bit set it is negative, hence the cast before comparing.
TEST(Crc32, TheTableAndTheCheckValue) {
    EXPECT_EQ(TabellaCRC32()[0], 0u);
    EXPECT_EQ(TabellaCRC32()[1], 0x77073096u);
    EXPECT_EQ(TabellaCRC32()[255], 0x2D02EF8Du);
    const std::string cifre = "123456789";
    const std::int32_t crc = CalcolaCRC32(Bytes(cifre.begin(), cifre.end()));
    EXPECT_EQ(static_cast<std::uint32_t>(crc), 0xCBF43926u);
    EXPECT_LT(crc, 0);
    EXPECT_EQ(CalcolaCRC32(Bytes{}), 0);
    const std::string file = CartellaTemporanea() + "/cifre";
    ScriviFileAtomico(file, cifre);
    EXPECT_EQ(PrendiCRC32_File(file), crc);
    EXPECT_EQ(AggiustaHex(0), "00");
    EXPECT_EQ(AggiustaHex(10), "0A");
    EXPECT_EQ(AggiustaHex(255), "FF");
}

// 12.5 goes down to 12, 37.5 up to 38 and 62.5 down to 62. A total of 0 gives 0 instead of a
// division by zero.
TEST(Progresso, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(PercentualeArrotondata(1, 8), 12);
    EXPECT_EQ(PercentualeArrotondata(3, 8), 38);
    EXPECT_EQ(PercentualeArrotondata(5, 8), 62);
    EXPECT_EQ(PercentualeArrotondata(1, 3), 33);
    EXPECT_EQ(PercentualeArrotondata(2, 3), 67);
    EXPECT_EQ(PercentualeArrotondata(1600, 1600), 100);
    EXPECT_EQ(PercentualeArrotondata(1, 0), 0);
}

// The link's port layer over the scripted port: read attempts, waits and their bounds.
class CollegamentoScriptato : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests compare the Italian messages, so the texts and the language have to be loaded
        // before the link is used.
        CaricaTestiPredefiniti();
        CaricaLingua();
        UsaOrologioScriptato();
        TempiTol t;
        t.lettura = TempiLettura{30ms, 20ms, 5ms};
        t.attesaMassima = 150ms;
        link = std::make_unique<CollegamentoTol>(porta, pompa, finestra, t);
        link->ImpostaPorta("/dev/prova", 4);
    }

    PortaSerialeScriptata porta;
    PompaEventiScriptata pompa;
    FinestraRegistrata finestra;
    MessaggiScriptati messaggi;
    std::unique_ptr<CollegamentoTol> link;
};

TEST_F(CollegamentoScriptato, APortThatDoesNotOpenLeavesNoneOpen) {
    porta.apribile = false;
    EXPECT_FALSE(link->Apertura());
    EXPECT_FALSE(link->PortaAperta());
    EXPECT_EQ(porta.aperture, std::vector<std::string>{"/dev/prova"});
    // A failed opening must not spoil the link for the next one, and a second close with nothing
    // open has to be harmless.
    porta.apribile = true;
    EXPECT_TRUE(link->Apertura());
    link->ChiudiPortaCOMM();
    link->ChiudiPortaCOMM();
    EXPECT_FALSE(link->PortaAperta());
}

// Both links pass on what the port's close reported, and closing with no port open succeeds.
TEST_F(CollegamentoScriptato, ClosingThePortReportsWhatTheCloseReported) {
    CollegamentoClarkeTech ct(porta, pompa);
    // The link counts its port as closed even if the close reported a failure, so the next close
    // has nothing left to do and returns true. The two links take turns because they share one
    // port.
    for (const bool chiudibile : {true, false}) {
        SCOPED_TRACE(chiudibile);
        porta.chiudibile = chiudibile;
        ASSERT_TRUE(link->Apertura());
        EXPECT_EQ(link->ChiudiPortaCOMM(), chiudibile);
        EXPECT_FALSE(link->PortaAperta());
        EXPECT_TRUE(link->ChiudiPortaCOMM());
        ASSERT_TRUE(ct.ApriPortaCOMM("/dev/prova"));
        EXPECT_EQ(ct.ChiudiPortaCOMM(), chiudibile);
        EXPECT_FALSE(ct.PortaAperta());
        EXPECT_TRUE(ct.ChiudiPortaCOMM());
    }
}

TEST_F(CollegamentoScriptato, AShortReadIsNoMessageButKeepsItsBytes) {
    porta.Arriva(0ms, {1, 2, 3});
    ASSERT_TRUE(link->Apertura());
    Bytes b(5, 0);
    // The three bytes stay at the front of b. The wait that follows starts afresh: the five bytes
    // arriving at 100 ms fill b from its beginning and are not added to those three.
    EXPECT_FALSE(link->RiceviDatiDecoder(b));
    EXPECT_EQ(b, (Bytes{1, 2, 3, 0, 0}));
    porta.Arriva(100ms, {4, 5, 6, 7, 8});
    EXPECT_TRUE(link->AttendiMessaggio(b));
    EXPECT_EQ(b, (Bytes{4, 5, 6, 7, 8}));
}

TEST_F(CollegamentoScriptato, AWaitForASilentDecoderEndsAtItsBound) {
    ASSERT_TRUE(link->Apertura());
    Bytes b(5);
    const auto inizio = Ora();
    EXPECT_FALSE(link->AttendiMessaggio(b));
    // The bound is looked at between the slices (of at most 20 ms) of the wait for bytes.
    EXPECT_GE(Ora() - inizio, 150ms);
    EXPECT_LE(Ora() - inizio, 170ms);
}

TEST_F(CollegamentoScriptato, StopEndsAWaitAtOnce) {
    ASSERT_TRUE(link->Apertura());
    // Stop is pressed from inside the pump, in the middle of the wait. A few more pump calls are
    // allowed for the wait to notice it, but it must not run on to its 150 ms bound.
    pompa.azione = [this] {
        if (pompa.chiamate == 3) link->Ferma();
    };
    Bytes b(256);
    EXPECT_FALSE(link->AttendiMessaggio(b));
    EXPECT_TRUE(link->boolFerma);
    EXPECT_LE(pompa.chiamate, 5);
}

TEST_F(CollegamentoScriptato, ALostDeviceEndsTheWaitWithoutTryingAgain) {
    porta.PerdiDopo(10ms);
    ASSERT_TRUE(link->Apertura());
    Bytes b(5);
    const auto inizio = Ora();
    EXPECT_FALSE(link->AttendiMessaggio(b));
    EXPECT_TRUE(link->PortaPersa());
    // Exactly 10 ms: the loss breaks off the wait, which for a decoder that is merely silent would
    // go on to the 150 ms bound.
    EXPECT_EQ(Ora() - inizio, 10ms);
}

TEST_F(CollegamentoScriptato, AWriteIsTheWholeBufferOrFails) {
    ASSERT_TRUE(link->Apertura());
    const Bytes dati = {0x11, 0x13, 0x03};
    EXPECT_TRUE(link->InviaDatiDecoder(dati));
    EXPECT_EQ(porta.scritti, std::vector<Bytes>{dati});
    // Both failures return false, but NonScritto leaves the port counted as present, while
    // PortaPersa marks it as lost.
    porta.esitoScrittura = EsitoScrittura::NonScritto;
    EXPECT_FALSE(link->InviaDatiDecoder(dati));
    EXPECT_FALSE(link->PortaPersa());
    porta.esitoScrittura = EsitoScrittura::PortaPersa;
    EXPECT_FALSE(link->InviaDatiDecoder(dati));
    EXPECT_TRUE(link->PortaPersa());
}

TEST_F(CollegamentoScriptato, TheOpeningStepAndTheFailureEnding) {
    ASSERT_TRUE(link->Apertura());
    EXPECT_EQ(finestra.righe, std::vector<std::string>{">Porta COM aperta"});
    EXPECT_EQ(finestra.stati, std::vector<std::string>{"in corso"});
    // One call makes the whole ending: beep, message, closing of the port, and the window's last
    // line and state.
    link->ErroreComunicazioneDecoder();
    EXPECT_EQ(messaggi.beep, 1);
    EXPECT_EQ(messaggi.mostrati.at(0).testo, "Errore durante l'invio della lista al decoder!");
    EXPECT_EQ(finestra.righe.back(), ">>Porta COM chiusa");
    EXPECT_EQ(finestra.stati.back(), "inattivo");
    EXPECT_FALSE(link->PortaAperta());
    // An empty text clears the monitor instead of adding an empty line.
    link->AggiornaMonitor("");
    EXPECT_TRUE(finestra.righe.empty());
}
