/*
 * Plays whole list transfers between the program's send and receive code and a scripted decoder,
 * and checks what each side ends up with. Invia and Ricevi prepare a scenario, start the decoder's
 * script and only then call the transfer, whose result they return. The tests then read the state
 * the fixture holds: messages, window, port and the decoder's own record. One parameterised suite
 * varies length and list type, the other the fault and the phase it strikes in.
 */
#include <gtest/gtest.h>

#include "ProvaCollegamento.h"
#include "model/Record.h"
#include "seriallink/ProtocolloB.h"
#include "seriallink/TestiCollegamento.h"
#include "support/CopioniDecoder.h"

namespace {

// A list file of the family: a 64-byte header with L at offset 12 and the version at 20, then L bytes.
Bytes FileB(std::uint32_t L, unsigned seme = 7) {
    // Header and body are filled first, so the fixed fields below must be written afterwards.
    Bytes f = Casuali(64 + L, seme);
    f[0] = 0x55, f[1] = 0xAA, f[2] = 0x55, f[3] = 0xAA;
    // Most significant byte first: L = 2500 is 0x9C4, stored as 00 00 09 C4.
    for (int i = 0; i < 4; ++i)
        f[12 + i] = static_cast<std::uint8_t>(L >> (24 - 8 * i));
    const Bytes versione = {0x00, 0x01, 0x14, 0x0F};
    std::copy(versione.begin(), versione.end(), f.begin() + 20);
    return f;
}

} // namespace

TEST(ProtocolloB, BlockCountsAndVersionText) {
    using namespace protocollo_b;
    // The count rounds up to whole blocks of 1024 bytes: 1025 needs a second block, 2048 still
    // fits in two.
    EXPECT_EQ(NumeroBlocchi(0), 0);
    EXPECT_EQ(NumeroBlocchi(1024), 1);
    EXPECT_EQ(NumeroBlocchi(1025), 2);
    EXPECT_EQ(NumeroBlocchi(2048), 2);
    // Leading zeros are dropped, but zero itself keeps one digit.
    EXPECT_EQ(VersioneEsadecimale(0x0001140F), "1140F");
    EXPECT_EQ(VersioneEsadecimale(0), "0");
}

class ProtocolloBConDecoder : public ProvaCollegamento {
protected:
    // The file must be on disk before the transfer starts, since the transfer gets only its path.
    bool Invia(const Bytes& file, std::int16_t tipo, Scenario scenario = {}) {
        Prepara(std::move(scenario), false);
        percorso = cartella + "/lista";
        ScriviTuttoIlFile(percorso, file);
        decoder->Avvia([tipo](DecoderSimulato& d) { DecoderBRiceve(d, tipo); });
        return TrasferisciListaDL9200_RECT7(*link, percorso, tipo);
    }
    // The request is for LISTA_RECT7 whatever the case's tipo, so tipo varies only the sending
    // half of a two-way test. The script holds its own copy of file.
    bool Ricevi(const Bytes& file, Scenario scenario = {}) {
        Prepara(std::move(scenario), true);
        percorso = cartella + "/ricevuta";
        decoder->Avvia([file](DecoderSimulato& d) { DecoderBInvia(d, file); });
        return TrasferisciListaDL9200_RECT7(*link, percorso, LISTA_RECT7);
    }
    // The file last sent or received, kept so that a test can look at it after the transfer
    // returns.
    std::string percorso;
};

struct LunghezzaB {
    std::uint32_t L;
    std::int16_t tipo;
};
// The suite uses this text as the test's name, so it must stay unique and hold only letters,
// digits and underscores.
void PrintTo(const LunghezzaB& l, std::ostream* os) {
    *os << "L" << l.L << "Tipo" << l.tipo;
}

class ProtocolloBLunghezze : public ProtocolloBConDecoder, public ::testing::WithParamInterface<LunghezzaB> {};

// Every model's answers, a list without blocks, one whose last block carries one byte, and whole blocks.
TEST_P(ProtocolloBLunghezze, TheFileTravelsWholeBothWays) {
    const auto [L, tipo] = GetParam();
    const Bytes file = FileB(L);
    ASSERT_TRUE(Invia(file, tipo));
    VerificaDecoder();
    EXPECT_EQ(decoder->ricostruito, file);
    EXPECT_EQ(Messaggi(), std::vector<std::string>{TestoMsg(41)});
    const int n = protocollo_b::NumeroBlocchi(static_cast<std::int32_t>(L));
    // With L = 2500 there are three blocks and the window must end at "3/3"; with no blocks its
    // progress is not checked.
    if (n > 0) {
        EXPECT_EQ(finestra.pacchetti, std::to_string(n) + "/" + std::to_string(n));
        EXPECT_EQ(finestra.percentuale, 100);
    }
    EXPECT_FALSE(porta.Aperta());

    // Both halves run in one fixture: the success message of the send would otherwise fail the
    // check below that a receive shows none.
    messaggi.mostrati.clear();
    finestra = FinestraRegistrata{};
    ASSERT_TRUE(Ricevi(file));
    VerificaDecoder();
    EXPECT_EQ(LeggiTuttoIlFile(percorso), file);
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_GE(decoder->richieste, 2); // the request went out again until the decoder answered
}

INSTANTIATE_TEST_SUITE_P(Casi, ProtocolloBLunghezze,
                         ::testing::Values(LunghezzaB{2500, LISTA_DL9200}, LunghezzaB{2500, LISTA_RECT7},
                                           LunghezzaB{2500, LISTA_RECQB8}, LunghezzaB{0, LISTA_RECT7},
                                           LunghezzaB{1025, LISTA_RECT7}, LunghezzaB{2048, LISTA_RECQB8}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST_F(ProtocolloBConDecoder, TheReceiveLogsTheHeaderAndCountsBlocksWithEvenHalves) {
    ASSERT_TRUE(Ricevi(FileB(8 * 1024)));
    // Eight blocks advance by 12.5 each, and a half goes to the even neighbour: 12.5 gives 12,
    // 37.5 gives 38, 62.5 gives 62, 87.5 gives 88.
    EXPECT_EQ(finestra.progressi, (std::vector<int>{12, 25, 38, 50, 62, 75, 88, 100}));
    // The size logged is L alone, 8 * 1024 = 8192, without the 64 bytes of header.
    const std::vector<std::string> attese = {">Header ricevuto", ">\tVersione: 1140F", ">\tNumero Pacchetti: 8",
                                             ">\tDimensione: 8192", ">Ricezione paccheti in corso..."};
    auto inizio = std::find(finestra.righe.begin(), finestra.righe.end(), attese[0]);
    ASSERT_NE(inizio, finestra.righe.end());
    EXPECT_EQ(std::vector<std::string>(inizio, inizio + 5), attese);
    EXPECT_EQ(finestra.righe[1], ">Mettere il decoder in modalità trasmissione...");
    EXPECT_EQ(finestra.righe[2], ">Ricevuto: 0x08");
    EXPECT_EQ(finestra.righe[3], ">Inviato: ACK (0x10)");
}

TEST_F(ProtocolloBConDecoder, AStopDuringTheFinalDrainStillEndsInSuccess) {
    const Bytes file = FileB(100);
    // A stop in this phase must give the success message 41, not the stop message 46 that the
    // earlier phases give.
    EXPECT_TRUE(Invia(file, LISTA_RECT7, {Guasto::Stop, "scarico"}));
    EXPECT_EQ(Messaggi(), std::vector<std::string>{TestoMsg(41)});
    VerificaDecoder();
    EXPECT_EQ(decoder->ricostruito, file);
}

// A decoder held up in real time, longer than the program's longest wait, as on a busy machine: the program's
// clock counts only the program's own waits, so the transfer goes through.
TEST_F(ProtocolloBConDecoder, ADecoderHeldUpByABusyMachineStillTakesTheList) {
    const Bytes file = FileB(3000);
    EXPECT_TRUE(Invia(file, LISTA_RECT7, {Guasto::Trattenuto, "blocco"}));
    EXPECT_EQ(Messaggi(), std::vector<std::string>{TestoMsg(41)});
    VerificaDecoder();
    EXPECT_EQ(decoder->ricostruito, file);
}

TEST_F(ProtocolloBConDecoder, AHeaderLengthOutOfRangeFailsTheReceive) {
    // The first value is negative when read as a signed 32-bit number, the second is the largest
    // positive one, and the third is the first length past the limit.
    for (std::uint32_t L : {0x80000000u, 0x7FFFFFFFu, static_cast<std::uint32_t>(protocollo_b::MaxLunghezza) + 1}) {
        // Only the header claims the length; no body of that size is ever built.
        Bytes file = FileB(0);
        for (int i = 0; i < 4; ++i)
            file[12 + i] = static_cast<std::uint8_t>(L >> (24 - 8 * i));
        messaggi.mostrati.clear();
        EXPECT_FALSE(Ricevi(file)) << L;
        EXPECT_EQ(Messaggi(), std::vector<std::string>{TestoMsg(38)});
        EXPECT_FALSE(EsisteIlFile(percorso));
        decoder->Termina();
    }
}

TEST_F(ProtocolloBConDecoder, ASendFileShorterThanItsHeaderFails) {
    // 40 bytes cannot hold the 64-byte header, so the send must end with its failure message, 39.
    EXPECT_FALSE(Invia(Bytes(40, 0), LISTA_RECT7));
    EXPECT_EQ(Messaggi(), std::vector<std::string>{TestoMsg(39)});
}

// One fault: ricezione chooses the direction, guasto what goes wrong, and fase the phase of the
// decoder's script it applies to.
struct CasoB {
    const char* nome;
    bool ricezione;
    Guasto guasto;
    const char* fase;
};
// The direction goes in front because nome alone repeats: StopDuringBlocks is both a send and a
// receive case.
void PrintTo(const CasoB& c, std::ostream* os) {
    *os << (c.ricezione ? "Ricevi" : "Invia") << c.nome;
}

class ProtocolloBFallito : public ProtocolloBConDecoder, public ::testing::WithParamInterface<CasoB> {};

TEST_P(ProtocolloBFallito, EndsWithTheFailureEndingAndLeavesNoFile) {
    const CasoB& c = GetParam();
    const Bytes file = FileB(3000);
    const bool ok = c.ricezione ? Ricevi(file, {c.guasto, c.fase}) : Invia(file, LISTA_RECQB8, {c.guasto, c.fase});
    EXPECT_FALSE(ok);
    const bool stop = c.guasto == Guasto::Stop;
    // A stop gives the same text in both directions; other failures give 38 for a receive and 39
    // for a send.
    const std::string atteso = stop ? TestoMsg(46) : TestoMsg(c.ricezione ? 38 : 39);
    // The message shown for a stop carries an exclamation mark that its log line, checked below,
    // does not.
    EXPECT_EQ(Messaggi(), std::vector<std::string>{stop ? atteso + "!" : atteso});
    EXPECT_EQ(messaggi.beep, stop ? 0 : 1);
    // Without two lines the index size() - 2 would wrap round, so the test ends here instead.
    ASSERT_GE(finestra.righe.size(), 2u);
    EXPECT_EQ(finestra.righe[finestra.righe.size() - 2], ">>" + atteso);
    EXPECT_EQ(finestra.righe.back(), ">>Porta COM chiusa");
    EXPECT_EQ(finestra.stati.back(), "inattivo");
    EXPECT_FALSE(porta.Aperta());
    // A receive that fails partway must not leave a partial list; after a send, percorso is the
    // test's own input and stays.
    if (c.ricezione) {
        EXPECT_FALSE(EsisteIlFile(percorso));
    }
    // The decoder is ended before its errors are read; the fault it was told to play must not
    // count among them.
    decoder->Termina();
    EXPECT_TRUE(decoder->errori.empty());
}

// Sends come first, then receives, each following the transfer from request to end. The phase
// "pronto" appears only in sends.
INSTANTIATE_TEST_SUITE_P(Casi, ProtocolloBFallito,
                         ::testing::Values(CasoB{"SilentDecoder", false, Guasto::Silenzio, "richiesta"},
                                           CasoB{"StopWaitingRequest", false, Guasto::Stop, "richiesta"},
                                           CasoB{"WrongReadyAnswer", false, Guasto::ParolaErrata, "pronto"},
                                           CasoB{"StopWaitingReady", false, Guasto::Stop, "pronto"},
                                           CasoB{"StopAfterHeader", false, Guasto::Stop, "header"},
                                           CasoB{"StopDuringBlocks", false, Guasto::Stop, "blocco"},
                                           CasoB{"HangUpDuringBlocks", false, Guasto::ChiudiMaster, "blocco"},
                                           CasoB{"StopWaitingLastAcknowledge", false, Guasto::Stop, "fine"},
                                           CasoB{"NoAnswerToTheRequest", true, Guasto::Silenzio, "richiesta"},
                                           CasoB{"WrongTransmitAnswer", true, Guasto::ParolaErrata, "richiesta"},
                                           CasoB{"StopWhileRequesting", true, Guasto::Stop, "richiesta"},
                                           CasoB{"ShortHeader", true, Guasto::Corto, "header"},
                                           CasoB{"StopWaitingHeader", true, Guasto::Stop, "header"},
                                           CasoB{"StopDuringBlocks", true, Guasto::Stop, "blocco"},
                                           CasoB{"HangUpDuringBlocks", true, Guasto::ChiudiMaster, "blocco"},
                                           CasoB{"StopWaitingEnd", true, Guasto::Stop, "fine"}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });
