/*
 * Checks protocol A, which carries DL4700 and RECZ47 lists in packets of 256 bytes. The first
 * tests cover the pure parts: transfer header, packet count and packet addresses. The others run
 * TrasferisciListaDL4700_RECZ47 against a simulated decoder in both directions, first to a good
 * end, then with bad values, silence, wrong words, broken CRCs, hang-ups and stops. The second
 * argument of Prepara sets the direction (true to receive), and the decoder's script is started
 * before the transfer call, which returns only when the transfer is over.
 */
#include <gtest/gtest.h>

#include "ProvaCollegamento.h"
#include "model/Record.h"
#include "seriallink/Crc32.h"
#include "seriallink/ProtocolloA.h"
#include "seriallink/TestiCollegamento.h"
#include "support/CopioniDecoder.h"
#include "support/NomiCasi.h"

using namespace std::chrono_literals;

// The header has 14 bytes: the mark 55 55, packet type 1, version 10, the packet count in two
// bytes, the size in four and a CRC in four, numbers high byte first. For 512 bytes the count is
// 00 02 and the size 00 00 02 00.
TEST(ProtocolloA, TheTransferHeaderOfATwoPacketList) {
    const auto h = protocollo_a::HeaderTrasferimento(512, LISTA_DL4700);
    const Bytes primi(h.begin(), h.begin() + 10);
    EXPECT_EQ(primi, (Bytes{0x55, 0x55, 0x01, 0x0A, 0x00, 0x02, 0x00, 0x00, 0x02, 0x00}));
    // The CRC covers the ten bytes before it and follows them high byte first.
    const auto crc = static_cast<std::uint32_t>(CalcolaCRC32(primi));
    EXPECT_EQ(Bytes(h.begin() + 10, h.end()),
              (Bytes{static_cast<std::uint8_t>(crc >> 24), static_cast<std::uint8_t>(crc >> 16),
                     static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)}));
}

// DL4700 rounds up and RECZ47 rounds down: 1000 / 256 is 3.9 and gives 4, while 409601 is 1600 *
// 256 + 1 and gives 1600. On an exact multiple the two agree.
TEST(ProtocolloA, PacketCountsByListType) {
    using protocollo_a::NumeroPacchetti;
    EXPECT_EQ(NumeroPacchetti(1000, LISTA_DL4700), 4);      // the last partial packet padded
    EXPECT_EQ(NumeroPacchetti(409601, LISTA_RECZ47), 1600); // the remainder not sent
    EXPECT_EQ(NumeroPacchetti(512, LISTA_DL4700), 2);
    EXPECT_EQ(NumeroPacchetti(512, LISTA_RECZ47), 2);
}

// The address is 0x7FFB0000 plus 256 times the packet number modulo 1280. Packet 1599 is 319
// places into the second round: 319 * 256 is 0x13F00, hence 0x7FFC3F00.
TEST(ProtocolloA, PacketAddressesStartAgainAtPacket1280) {
    using protocollo_a::IndirizzoPacchetto;
    EXPECT_EQ(IndirizzoPacchetto(0), 0x7FFB0000u);
    EXPECT_EQ(IndirizzoPacchetto(1279), 0x7FFFFF00u);
    EXPECT_EQ(IndirizzoPacchetto(1280), 0x7FFB0000u);
    EXPECT_EQ(IndirizzoPacchetto(1599), 0x7FFC3F00u);
    EXPECT_EQ(IndirizzoPacchetto(2559), 0x7FFFFF00u);
}

// Adds one call per direction to the base fixture. Both leave the list's path in percorso, so that
// a test can look at the file after the transfer.
class ProtocolloAConDecoder : public ProvaCollegamento {
protected:
    // The file has to be on disk before the transfer call, which gets only its path. The result is
    // the protocol's own; what the decoder received is checked separately by the tests.
    bool Invia(const Bytes& file, std::int16_t tipo, Scenario scenario = {}) {
        Prepara(std::move(scenario), false);
        percorso = cartella + "/lista";
        ScriviTuttoIlFile(percorso, file);
        decoder->Avvia([](DecoderSimulato& d) { DecoderARiceve(d); });
        return TrasferisciListaDL4700_RECZ47(*link, percorso, tipo);
    }
    // The script keeps its own copy of the list. The type passed is LISTA_RECZ47 for every size,
    // since the received file's length comes from the transfer header and not from the type.
    bool Ricevi(const Bytes& lista, Scenario scenario = {}) {
        Prepara(std::move(scenario), true);
        percorso = cartella + "/ricevuta";
        decoder->Avvia([lista](DecoderSimulato& d) { DecoderAInvia(d, lista); });
        return TrasferisciListaDL4700_RECZ47(*link, percorso, LISTA_RECZ47);
    }
    std::string percorso;
};

TEST_F(ProtocolloAConDecoder, ADL4700ListIsSentInPaddedPackets) {
    const Bytes file = Casuali(1000, 1);
    ASSERT_TRUE(Invia(file, LISTA_DL4700));
    VerificaDecoder();
    // 1000 bytes fill three packets and 232 bytes of a fourth; the remaining 24 bytes are sent as
    // zeros, so the decoder ends up with 1024.
    Bytes atteso = file;
    atteso.resize(1024, 0);
    EXPECT_EQ(decoder->ricostruito, atteso);
    EXPECT_EQ(Messaggi(), std::vector<std::string>{TestoMsg(41)});
    EXPECT_EQ(messaggi.beep, 0);
    EXPECT_EQ(finestra.pacchetti, "4/4");
    // One step per packet: with four packets, each adds 25 percent.
    EXPECT_EQ(finestra.progressi, (std::vector<int>{25, 50, 75, 100}));
    // The picture is opened once and closed once, also when all goes well.
    EXPECT_EQ(finestra.immagini, (std::vector<bool>{true, false}));
    EXPECT_FALSE(porta.Aperta());
    // The exact order of the handshake: the decoder's ready word, the program's answer, the
    // go-ahead, then the header and its acknowledgement before the first packet.
    const std::vector<std::string> inizio(finestra.righe.begin(), finestra.righe.begin() + 8);
    EXPECT_EQ(inizio, (std::vector<std::string>{">Porta COM aperta", ">Mettere il decoder in modalità ricezione...",
                                                ">Ricevuto: DB4ME", ">Inviato: 2ACK3", ">Ricevuto: 2NXT3",
                                                ">Header inviato", ">Ricevuto: 2ACK3", ">Invio paccheti in corso..."}));
    EXPECT_EQ(finestra.righe.back(), ">Ricevuto: 2DVD3");
}

// Here the odd byte would need a packet of its own, and RECZ47 sends whole packets only: 1600 *
// 256 is 409600, one less than the file.
TEST_F(ProtocolloAConDecoder, AWholeRECZ47ListIsSentWithoutItsLastByte) {
    const Bytes file = Casuali(409601, 2);
    ASSERT_TRUE(Invia(file, LISTA_RECZ47));
    VerificaDecoder();
    EXPECT_EQ(decoder->ricostruito, Bytes(file.begin(), file.end() - 1));
    EXPECT_EQ(finestra.pacchetti, "1600/1600");
}

TEST_F(ProtocolloAConDecoder, AListOfTwoWholePacketsIsSentAsItIs) {
    // At exactly 512 bytes neither rule applies, so both types must deliver the file unchanged.
    // Invia prepares a new link and decoder on each pass.
    for (std::int16_t tipo : {LISTA_DL4700, LISTA_RECZ47}) {
        const Bytes file = Casuali(512, 3);
        ASSERT_TRUE(Invia(file, tipo)) << tipo;
        VerificaDecoder();
        EXPECT_EQ(decoder->ricostruito, file);
    }
}

TEST_F(ProtocolloAConDecoder, AReceivedListIsWrittenWithTheSizeOfItsHeader) {
    const Bytes lista = Casuali(1000, 4);
    ASSERT_TRUE(Ricevi(lista));
    VerificaDecoder();
    // Four packets could hold 1024 bytes, but the file is cut to the 1000 announced in the header,
    // with no padding left at its end.
    EXPECT_EQ(LeggiTuttoIlFile(percorso), lista);
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_EQ(finestra.pacchetti, "4/4");
    EXPECT_GE(decoder->richieste, 2); // the program called again until the decoder answered
    // Skips the four lines of the handshake to reach the header's fields as the log shows them.
    const std::vector<std::string> dettagli(finestra.righe.begin() + 4, finestra.righe.begin() + 9);
    EXPECT_EQ(dettagli, (std::vector<std::string>{">Header ricevuto", ">\tTipo Pacchetto: 1", ">\tVersione: 10",
                                                  ">\tNumero Pacchetti: 4", ">\tDimensione: 1000"}));
}

// A decoder held up in real time, longer than the program's longest wait, as on a busy machine: the program's
// clock counts only the program's own waits, so the transfer goes through.
TEST_F(ProtocolloAConDecoder, ADecoderHeldUpByABusyMachineStillSendsItsList) {
    const Bytes lista = Casuali(1000, 4);
    ASSERT_TRUE(Ricevi(lista, {Guasto::Trattenuto, "pacchetto"}));
    VerificaDecoder();
    EXPECT_EQ(LeggiTuttoIlFile(percorso), lista);
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ProtocolloAConDecoder, APortThatDoesNotOpenIsReportedAndNothingElseHappens) {
    Prepara({}, false);
    // Replaces the port that Prepara had set. The number is used only for display here: it becomes
    // the "COM 7" of the message.
    link->ImpostaPorta("/dev/non-esiste-ttyUSB7", 7);
    EXPECT_FALSE(TrasferisciListaDL4700_RECZ47(*link, cartella + "/lista", LISTA_DL4700));
    EXPECT_EQ(Messaggi(),
              std::vector<std::string>{"Errore durante l'apertura della porta COM 7 (/dev/non-esiste-ttyUSB7)!"});
    EXPECT_EQ(messaggi.beep, 1);
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Critico);
    // No log line and no change of state: a port that fails to open ends the call before the
    // window is told of a transfer.
    EXPECT_TRUE(finestra.righe.empty());
    EXPECT_TRUE(finestra.stati.empty());
}

TEST_F(ProtocolloAConDecoder, ASendFileThatCannotBeReadEndsAsAFailure) {
    Prepara({}, false);
    decoder->Avvia([](DecoderSimulato& d) { DecoderARiceve(d); });
    // The failure gives the same message 39 as a send broken off on the line, and the port must be
    // closed again.
    EXPECT_FALSE(TrasferisciListaDL4700_RECZ47(*link, cartella + "/non-esiste", LISTA_DL4700));
    EXPECT_EQ(Messaggi(), std::vector<std::string>{TestoMsg(39)});
    EXPECT_FALSE(porta.Aperta());
}

TEST_F(ProtocolloAConDecoder, AHungUpLineFailsAtOnceInsteadOfWaiting) {
    const auto inizio = Ora();
    Prepara({Guasto::ChiudiMaster, "pacchetto"}, false);
    TempiTol lunghi = TempiDiProva();
    // With a limit of 20 seconds, a program that waited for an answer would go far past the one
    // second allowed below. Ending early shows that it noticed the closed line itself.
    lunghi.attesaMassima = 20s;
    // The limits are given to the link when it is built, so the one made by Prepara is replaced,
    // and the new one needs its port set again.
    link = std::make_unique<CollegamentoTol>(porta, pompa, finestra, lunghi);
    link->ImpostaPorta(decoder->Porta(), 3);
    percorso = cartella + "/lista";
    ScriviTuttoIlFile(percorso, Casuali(2000, 5));
    decoder->Avvia([](DecoderSimulato& d) { DecoderARiceve(d); });
    EXPECT_FALSE(TrasferisciListaDL4700_RECZ47(*link, percorso, LISTA_DL4700));
    EXPECT_LT(Ora() - inizio, 1s);
    EXPECT_EQ(Messaggi(), std::vector<std::string>{TestoMsg(39)});
}

// A decoder that answers the call and then sends a transfer header with the given count and size, and one packet
// header announcing lunghezzaPacchetto bytes, all with good CRCs.
void DecoderConValori(DecoderSimulato& d, std::uint16_t n, std::uint32_t dimensione, std::uint16_t lunghezzaPacchetto) {
    d.Attendi("DB4EU");
    d.Scrivi("2ACK3");
    std::string p = d.LeggiTesto(5);
    // The program repeats its call until it is answered, so further copies may already be on the
    // line; they are skipped up to the first different word.
    while (p == "DB4EU")
        p = d.LeggiTesto(5);
    // Appends the low bytes of v, high byte first: v = 512 in 2 bytes runs with s = 8, then 0, and
    // adds 02 00.
    auto be = [](Bytes& b, std::uint32_t v, int byte) {
        for (int s = 8 * (byte - 1); s >= 0; s -= 8)
            b.push_back(static_cast<std::uint8_t>(v >> s));
    };
    Bytes h = {0x55, 0x55, 1, 10};
    be(h, n, 2);
    be(h, dimensione, 4);
    // The CRC is computed before the call appends to h, so it covers exactly the ten bytes written
    // so far.
    be(h, static_cast<std::uint32_t>(CalcolaCRC32(h)), 4);
    d.Scrivi(h);
    d.Attendi("2ACK3");
    d.Scrivi("2NXT3");
    // The four bytes from 7F FB are the address of packet 0. Everything but the announced length
    // is well formed, so a refusal comes from the values and not from a CRC.
    Bytes ph = {0xAA, 0xAA, 0, 0, 0x7F, 0xFB, 0, 0};
    be(ph, lunghezzaPacchetto, 2);
    be(ph, static_cast<std::uint32_t>(CalcolaCRC32(ph)), 4);
    be(ph, 0, 4);
    d.Scrivi(ph);
    d.Leggi(5);
}

// The three numbers the decoder announces: packet count, list size and length of the first packet.
struct ValoriA {
    const char* nome;
    std::uint16_t n;
    std::uint32_t dimensione;
    std::uint16_t lunghezzaPacchetto;
};
void PrintTo(const ValoriA& v, std::ostream* os) {
    *os << v.nome;
}

class ProtocolloAValori : public ProtocolloAConDecoder, public ::testing::WithParamInterface<ValoriA> {};

// Sizes and lengths that would make or fill the list buffer wrongly are refused before use.
TEST_P(ProtocolloAValori, ABadCountSizeOrLengthFailsTheReceive) {
    // Each bad value must end as an ordinary failed receive, with message 38 and no file at
    // percorso.
    const ValoriA v = GetParam();
    Prepara({}, true);
    percorso = cartella + "/ricevuta";
    decoder->Avvia([v](DecoderSimulato& d) { DecoderConValori(d, v.n, v.dimensione, v.lunghezzaPacchetto); });
    EXPECT_FALSE(TrasferisciListaDL4700_RECZ47(*link, percorso, LISTA_RECZ47));
    EXPECT_EQ(Messaggi(), std::vector<std::string>{TestoMsg(38)});
    EXPECT_FALSE(EsisteIlFile(percorso));
}

// Each row has one value out of bounds. Read as signed numbers, 0xFFFFFF00 is -256 and 0xFFFF is
// -1. The 300 byte packet would fit in the 512 byte list but is over the packet size; the 256 byte
// one is a legal packet but runs past a list of 100.
INSTANTIATE_TEST_SUITE_P(
    Casi, ProtocolloAValori,
    ::testing::Values(ValoriA{"SizeZero", 1, 0, 256}, ValoriA{"SizeNegative", 1, 0xFFFFFF00u, 256},
                      ValoriA{"SizePastTheAddresses", 2561, 2561 * 256, 256}, ValoriA{"CountZero", 0, 256, 256},
                      ValoriA{"CountNegative", 0xFFFF, 256, 256}, ValoriA{"PacketLengthZero", 1, 256, 0},
                      ValoriA{"PacketLengthOver256", 2, 512, 300}, ValoriA{"PacketPastTheList", 1, 100, 256}),
    NomeDelCaso());

// A failed transfer, by the scenario that fails it.
struct CasoA {
    const char* nome;
    bool ricezione;
    Guasto guasto;
    // The stage at which the fault strikes; it has to be a name that the decoder's script for that
    // direction reaches.
    const char* fase;
};
// The direction is part of the name because GoogleTest needs unique ones, and rows such as
// StopDuringPackets appear in both directions.
void PrintTo(const CasoA& c, std::ostream* os) {
    *os << (c.ricezione ? "Ricevi" : "Invia") << c.nome;
}

class ProtocolloAFallito : public ProtocolloAConDecoder, public ::testing::WithParamInterface<CasoA> {};

// However a transfer fails, the ending is the same: one message, the reason and the port's closing
// as the last two log lines, the window idle, the picture closed and the port shut.
TEST_P(ProtocolloAFallito, EndsWithTheFailureEndingAndLeavesNoFile) {
    const CasoA& c = GetParam();
    const bool ok = c.ricezione ? Ricevi(Casuali(3000, 6), {c.guasto, c.fase})
                                : Invia(Casuali(3000, 6), LISTA_DL4700, {c.guasto, c.fase});
    EXPECT_FALSE(ok);
    const bool stop = c.guasto == Guasto::Stop;
    // A stop has its own text, 46, in both directions; other failures give 38 when receiving and
    // 39 when sending.
    const std::string atteso = stop ? TestoMsg(46) : TestoMsg(c.ricezione ? 38 : 39);
    // The stop's message box adds an exclamation mark that its log line does not have.
    EXPECT_EQ(Messaggi(), std::vector<std::string>{stop ? atteso + "!" : atteso});
    EXPECT_EQ(messaggi.beep, stop ? 0 : 1);
    ASSERT_GE(finestra.righe.size(), 2u);
    EXPECT_EQ(finestra.righe[finestra.righe.size() - 2], ">>" + atteso);
    EXPECT_EQ(finestra.righe.back(), ">>Porta COM chiusa");
    EXPECT_EQ(finestra.stati.back(), "inattivo");
    EXPECT_FALSE(finestra.immagini.back());
    EXPECT_FALSE(porta.Aperta());
    // Only a receive creates the file. When sending, percorso is the test's own input and is
    // expected to stay.
    if (c.ricezione) {
        EXPECT_FALSE(EsisteIlFile(percorso));
    }
    // The decoder is ended before its errors are read. The fault was part of its script, so it
    // must not have recorded any of its own.
    decoder->Termina();
    EXPECT_TRUE(decoder->errori.empty());
}

INSTANTIATE_TEST_SUITE_P(Casi, ProtocolloAFallito,
                         ::testing::Values(CasoA{"SilentDecoder", false, Guasto::Silenzio, "pronto"},
                                           CasoA{"WrongReadyWord", false, Guasto::ParolaErrata, "pronto"},
                                           CasoA{"StopWaitingReady", false, Guasto::Stop, "pronto"},
                                           CasoA{"StopAfterHandshake", false, Guasto::Stop, "nxt"},
                                           CasoA{"StopAfterHeader", false, Guasto::Stop, "header"},
                                           CasoA{"StopDuringPackets", false, Guasto::Stop, "pacchetto"},
                                           CasoA{"StopBeforeEndWords", false, Guasto::Stop, "fine"},
                                           CasoA{"SilentDuringPackets", false, Guasto::Silenzio, "pacchetto"},
                                           CasoA{"HangUpDuringPackets", false, Guasto::ChiudiMaster, "pacchetto"},
                                           CasoA{"NoAnswerToTheCall", true, Guasto::Silenzio, "chiamata"},
                                           CasoA{"StopWhileCalling", true, Guasto::Stop, "chiamata"},
                                           CasoA{"StopWaitingHeader", true, Guasto::Stop, "header"},
                                           CasoA{"HeaderCrc", true, Guasto::CrcErrato, "header"},
                                           CasoA{"ShortHeader", true, Guasto::Corto, "header"},
                                           CasoA{"PacketDataCrc", true, Guasto::CrcErrato, "pacchetto"},
                                           CasoA{"StopDuringPackets", true, Guasto::Stop, "pacchetto"},
                                           CasoA{"HangUpDuringPackets", true, Guasto::ChiudiMaster, "pacchetto"}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });
