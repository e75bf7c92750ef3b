/*
 * Runs whole list transfers of ProtocolloClarkeTech over its link against a simulated receiver,
 * and pins the bytes of the frames on their own. PreparaCT starts the receiver's script, points
 * the request at its line and ties Stop to the event pump; Ricevi and Invia then run the protocol
 * in one direction and return its outcome. What the protocol tells its window collects in f, the
 * message boxes in messaggi, and what reached the receiver in decoder. The list and the settings
 * are global, so the fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ProvaCollegamento.h"
#include "formatcore/ScritturaLista.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "seriallink/FrameClarkeTech.h"
#include "seriallink/ProtocolloClarkeTech.h"
#include "seriallink/TestiCollegamento.h"
#include "support/CopioniDecoder.h"
#include "support/NomiCasi.h"

using namespace std::chrono_literals;
using namespace clarketech;

// The last byte of a frame is 0x3E plus the bytes after the two length bytes, modulo 256: reading
// block 0 gives 0x3E + 0x21 = 0x5F. The length, low byte first, counts the command, its data and
// the checksum, so the read start with 8 data bytes carries 0x0A.
TEST(FrameClarkeTech, TheFixedFramesAndTheChecksum) {
    EXPECT_EQ(FrameInfo(), (Bytes{0xA5, 0x02, 0x00, 0x00, 0x3E}));
    EXPECT_EQ(FrameInizioLettura(), (Bytes{0xA5, 0x0A, 0x00, 0x20, 0, 0, 0, 0x82, 0, 0, 0, 0, 0xE0}));
    EXPECT_EQ(FrameFineLettura(), (Bytes{0xA5, 0x02, 0x00, 0x22, 0x60}));
    EXPECT_EQ(FrameLeggiBlocco(0), (Bytes{0xA5, 0x04, 0x00, 0x21, 0x00, 0x00, 0x5F}));
    // The block number travels low byte first.
    EXPECT_EQ(FrameLeggiBlocco(256), (Bytes{0xA5, 0x04, 0x00, 0x21, 0x00, 0x01, 0x60}));
    EXPECT_EQ(FrameFineInvio(0x01020304).size(), 21u);
    // 1024 data bytes and 7 around them: the start byte, two of length, the command, two of block
    // number and the checksum.
    EXPECT_EQ(FrameBlocco(1, Bytes(1024, 1)).size(), 1031u);
    // The sum has to wrap: 0xFD + 0x01 + 0x3E is 0x13C, and its low byte 0x3C is the checksum.
    EXPECT_TRUE(VerificaChecksum(Bytes{0xFD, 0x01, 0x3C}));
    EXPECT_FALSE(VerificaChecksum(Bytes{0xFD, 0x01, 0x3D}));
    EXPECT_EQ(NumeroBlocchi(0), 0);
    // Blocks hold 1024 bytes and a block just begun counts, so 1025 bytes need two.
    EXPECT_EQ(NumeroBlocchi(1025), 2);
    // Both halves are hexadecimal without leading zeros: 0x0A becomes A and 0x10 becomes 10, not
    // 16.
    EXPECT_EQ(TestoVersione(0x01, 0x0A), "1.A");
    EXPECT_EQ(TestoVersione(0x00, 0x10), "0.10");
}

namespace {

// Records the protocol's calls, one vector for each kind, so a test can compare a whole sequence
// or just its last entry. The order between different vectors is not kept; info holds the texts
// the labels would show now.
class FinestraCTRegistrata : public IFinestraClarkeTech {
public:
    void MostraStato(int etichetta) override { stati.push_back(etichetta); }
    void ApplicaInfo(const RisultatoInfo& r) override {
        // Mostra replaces the texts and Svuota empties them; with another value the labels stay as
        // they are.
        if (r.etichette == RisultatoInfo::Etichette::Mostra) info = r.testi;
        if (r.etichette == RisultatoInfo::Etichette::Svuota) info = {};
    }
    void ImmaginePorta(bool aperta) override { immagini.push_back(aperta); }
    void PortaAperta() override { eventi.push_back("porta aperta"); }
    void Timer(bool acceso) override { timer.push_back(acceso); }
    void ControlliTrasferimento() override { eventi.push_back("trasferimento"); }
    void ControlliFine() override { eventi.push_back("fine"); }
    void MostraProgresso(int p) override { progressi.push_back(p); }

    std::vector<int> stati;
    std::array<std::string, 4> info;
    std::vector<bool> immagini;
    std::vector<std::string> eventi;
    std::vector<bool> timer;
    std::vector<int> progressi;
};

// An NDF file as the writer leaves it: a 16-byte header whose bytes 4 to 15 the header command carries.
Bytes FileNDF(std::size_t n) {
    Bytes f = Casuali(n, 11);
    // Bytes 4 and 5 are the length, low byte first: 2500 is 0x09C4, written as 0xC4, 0x09. The two
    // bytes after them stay 0, so n has to be below 65536.
    const Bytes header = {
        'N',  'D', 'F', 0, static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), 0, 0, 2, 24, 5, 17,
        0x1C, 0,   0,   1};
    // Needs n of at least 16, or the copy would write past the end of f.
    std::copy(header.begin(), header.end(), f.begin());
    return f;
}

} // namespace

// f and richiesta last for the whole test: after several transfers in one test, f still holds the
// calls of the earlier ones.
class ProvaClarkeTech : public ProvaCollegamento {
protected:
    void SetUp() override {
        ProvaCollegamento::SetUp();
        Lista().Reimposta();
        ReimpostaImpostazioni();
    }
    void TearDown() override {
        // The script is ended first, while the link it talks to still exists; the pump's action
        // uses both.
        if (decoder) decoder->Termina();
        ct.reset();
        Lista().Reimposta();
        ReimpostaImpostazioni();
    }
    // Leaves the port closed; opening it is up to the protocol or the test. lunghezzaAnnunciata is
    // the length the receiver claims, which may differ from the bytes it really has; -1 asks for
    // no special claim.
    void PreparaCT(Scenario scenario, const Bytes& lista, long long lunghezzaAnnunciata = -1) {
        decoder = std::make_unique<DecoderSimulato>(std::move(scenario));
        decoder->limiteLettura = 20s;
        decoder->lunghezzaAnnunciata = lunghezzaAnnunciata;
        ct = std::make_unique<CollegamentoClarkeTech>(porta, pompa, TempiClarkeTechDiProva());
        // The scenario asks for Stop, but the link learns of it when it next lets events run, as
        // it would with a click on the button during a transfer.
        pompa.azione = [this] {
            if (decoder->StopRichiesto()) ct->boolFerma = true;
        };
        // The script keeps its own copy of the list, since callers pass temporaries that are gone
        // while the receiver is still running.
        decoder->Avvia([lista](DecoderSimulato& d) { DecoderClarkeTech(d, lista); });
        richiesta.dispositivo = decoder->Porta();
        // The number is the one named in messages, while the position is what PortaCom holds after
        // a transfer, here 1.
        richiesta.numeroPorta = 2;
        richiesta.posizionePorta = 1;
        richiesta.cartellaTemporanea = cartella;
    }
    EsitoClarkeTech Ricevi(const Bytes& lista, Scenario scenario = {}) {
        PreparaCT(std::move(scenario), lista);
        richiesta.ricezione = true;
        return ProtocolloClarkeTech(*ct, f, richiesta);
    }
    EsitoClarkeTech Invia(const Bytes& file, Scenario scenario = {}, bool scritturaRiesce = true) {
        PreparaCT(std::move(scenario), {});
        Lista().ListaAperta = true;
        richiesta.ricezione = false;
        // Position 2 is the model whose type, LISTA_CT5000HDS, the writer is asked for, and the
        // value DecoderCom holds afterwards.
        richiesta.posizioneModello = 2;
        // Puts the given bytes at the path the protocol chose and notes path and type. The file is
        // written even when scritturaRiesce is false, so the failing case also shows that a file
        // left by a failed writer is deleted.
        richiesta.scriviLista = [this, file, scritturaRiesce](const std::string& percorso, std::int16_t tipo) {
            tipoScritto = tipo;
            fileInviato = percorso;
            ScriviTuttoIlFile(percorso, file);
            return scritturaRiesce;
        };
        return ProtocolloClarkeTech(*ct, f, richiesta);
    }
    // No file of the transfer is left in the temporary folder.
    bool CartellaVuota() const { return std::filesystem::is_empty(cartella); }

    std::unique_ptr<CollegamentoClarkeTech> ct;
    FinestraCTRegistrata f;
    RichiestaClarkeTech richiesta;
    std::int16_t tipoScritto = -1;
    std::string fileInviato;
};

TEST_F(ProvaClarkeTech, TheInformationExchangeFindsTheReceiverAndShowsItsVersions) {
    PreparaCT({}, {});
    EXPECT_FALSE(ct->TrovaDecoder()); // no port open
    // With no port open the exchange fails and asks for empty labels, so the versions of an
    // earlier receiver do not stay on view.
    RisultatoInfo chiuso = ct->PrendiInfoDecoder();
    EXPECT_FALSE(chiuso.riuscito);
    EXPECT_EQ(chiuso.etichette, RisultatoInfo::Etichette::Svuota);
    ASSERT_TRUE(ct->ApriPortaCOMM(decoder->Porta()));
    EXPECT_TRUE(ct->TrovaDecoder());
    const RisultatoInfo r = ct->PrendiInfoDecoder();
    EXPECT_TRUE(r.riuscito);
    EXPECT_EQ(r.testi, (std::array<std::string, 4>{"1.A", "0.10", "2.3", "1F.FF"}));
}

TEST_F(ProvaClarkeTech, AnInfoAnswerWithABadChecksumIsNoReceiver) {
    // The last field keeps the answers garbled, so asking again, which gets over a single bad
    // answer, does not help here.
    PreparaCT({Guasto::CrcErrato, "0x00", true}, {});
    ASSERT_TRUE(ct->ApriPortaCOMM(decoder->Porta()));
    EXPECT_FALSE(ct->TrovaDecoder());
    EXPECT_EQ(ct->PrendiInfoDecoder().etichette, RisultatoInfo::Etichette::Svuota);
}

TEST_F(ProvaClarkeTech, AReceivedListIsLeftInATemporaryNdfFile) {
    const Bytes lista = Casuali(2500, 12);
    const EsitoClarkeTech e = Ricevi(lista);
    EXPECT_TRUE(e.riuscito);
    EXPECT_TRUE(e.chiudiFinestra);
    ASSERT_FALSE(e.fileRicevuto.empty());
    EXPECT_EQ(std::filesystem::path(e.fileRicevuto).extension(), ".ndf");
    EXPECT_EQ(LeggiTuttoIlFile(e.fileRicevuto), lista);
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_EQ(f.stati, (std::vector<int>{165, 167}));
    // Progress is cut, not rounded: 1024 of 2500 bytes are 40.96 percent and give 40, 2048 are
    // 81.92 and give 81.
    EXPECT_EQ(f.progressi, (std::vector<int>{0, 40, 81, 100}));
    EXPECT_EQ(f.info[0], "1.A");
    EXPECT_EQ(PortaCom, 1);
    // After a success the file belongs to the caller, so the test deletes it itself.
    std::filesystem::remove(e.fileRicevuto);
}

// A receiver whose answers are held up in real time, longer than the program's longest wait, as on a busy
// machine: the program's clock counts only the program's own waits, so the transfer goes through.
TEST_F(ProvaClarkeTech, AReceiverHeldUpByABusyMachineStillSendsItsList) {
    const Bytes lista = Casuali(2500, 12);
    const EsitoClarkeTech e = Ricevi(lista, {Guasto::Trattenuto, "0x21:1"});
    EXPECT_TRUE(e.riuscito);
    EXPECT_EQ(LeggiTuttoIlFile(e.fileRicevuto), lista);
    EXPECT_TRUE(messaggi.mostrati.empty());
    std::filesystem::remove(e.fileRicevuto);
}

// The stages that try again: a lost or garbled answer is asked for again and the transfer still succeeds.
TEST_F(ProvaClarkeTech, LostAndGarbledAnswersAreAskedForAgain) {
    const Bytes lista = Casuali(3000, 13);
    // The faults follow the stages of a receive: information (0x00), read start (0x20), blocks
    // (0x21) and read end (0x22).
    for (Scenario s :
         {Scenario{Guasto::Ritarda, "0x00"}, Scenario{Guasto::Ritarda, "0x20"}, Scenario{Guasto::Ritarda, "0x21:1"},
          Scenario{Guasto::CrcErrato, "0x21:2"}, Scenario{Guasto::Ritarda, "0x22"}}) {
        const EsitoClarkeTech e = Ricevi(lista, s);
        EXPECT_TRUE(e.riuscito) << s.fase;
        EXPECT_EQ(LeggiTuttoIlFile(e.fileRicevuto), lista) << s.fase;
        std::filesystem::remove(e.fileRicevuto);
        // The next pass builds a new receiver and a new link over the same simulated port, so the
        // old pair is taken down first.
        decoder->Termina();
        ct.reset();
    }
}

// A receive that has to fail. lunghezzaAnnunciata is -1 where the length is not what goes wrong;
// chiude tells whether the window is to close all the same.
struct CasoRicezioneCT {
    const char* nome;
    Scenario scenario;
    long long lunghezzaAnnunciata;
    int messaggio; // -1: none
    bool chiude;
};
// Without this GoogleTest would describe a case by its raw bytes.
void PrintTo(const CasoRicezioneCT& c, std::ostream* os) {
    *os << c.nome;
}

class RicezioneCTFallita : public ProvaClarkeTech, public ::testing::WithParamInterface<CasoRicezioneCT> {};

TEST_P(RicezioneCTFallita, LeavesNoFileAndTheListTypeAsItWas) {
    const CasoRicezioneCT& c = GetParam();
    // A successful receive changes the type, so another family's type is set here to show that a
    // failed one does not touch it.
    Lista().TipoListaAperta = LISTA_DL4700;
    PreparaCT(c.scenario, Casuali(3000, 14), c.lunghezzaAnnunciata);
    richiesta.ricezione = true;
    const EsitoClarkeTech e = ProtocolloClarkeTech(*ct, f, richiesta);
    EXPECT_FALSE(e.riuscito);
    EXPECT_EQ(e.chiudiFinestra, c.chiude);
    EXPECT_TRUE(e.fileRicevuto.empty());
    EXPECT_TRUE(CartellaVuota());
    EXPECT_EQ(Lista().TipoListaAperta, LISTA_DL4700);
    EXPECT_EQ(Messaggi(),
              c.messaggio < 0 ? std::vector<std::string>{} : std::vector<std::string>{TestoMsg(c.messaggio)});
    // A window that stays open has to get its controls back, so ControlliFine must be the last of
    // the recorded events.
    if (!c.chiude) {
        ASSERT_FALSE(f.eventi.empty());
        EXPECT_EQ(f.eventi.back(), "fine");
    }
}

// Message 40 stands for a failure before the blocks, 38 for one later on, and a Stop among the
// blocks is silent. At the third 0x00 the list has already been read, so a Stop there shows
// nothing and closes the window. The announced lengths are refused: 2000 is less than the 3000
// bytes at hand, and 0x80000000 is negative as a signed 32-bit number.
INSTANTIATE_TEST_SUITE_P(
    Casi, RicezioneCTFallita,
    ::testing::Values(CasoRicezioneCT{"StopWhileSearching", {Guasto::Stop, "0x00#1"}, -1, 40, false},
                      CasoRicezioneCT{"NoReadStartAnswer", {Guasto::Silenzio, "0x20"}, -1, 40, false},
                      CasoRicezioneCT{"StopDuringBlocks", {Guasto::Stop, "0x21:1"}, -1, -1, false},
                      CasoRicezioneCT{"HangUpDuringBlocks", {Guasto::ChiudiMaster, "0x21:1"}, -1, 38, false},
                      CasoRicezioneCT{"StopAtReadEnd", {Guasto::Stop, "0x22"}, -1, 38, false},
                      CasoRicezioneCT{"StopInTheFinalInfo", {Guasto::Stop, "0x00#3"}, -1, -1, true},
                      CasoRicezioneCT{"MoreDataThanAnnounced", {}, 2000, 38, false},
                      CasoRicezioneCT{"NegativeLength", {}, 0x80000000LL, 38, false},
                      CasoRicezioneCT{"LengthPastTheBlockNumbers", {}, MaxLunghezza + 1, 38, false}),
    NomeDelCaso());

TEST_F(ProvaClarkeTech, TheOpenListIsSentAsAnNdfFile) {
    const Bytes file = FileNDF(2500);
    const EsitoClarkeTech e = Invia(file);
    EXPECT_TRUE(e.riuscito);
    EXPECT_TRUE(e.chiudiFinestra);
    EXPECT_EQ(tipoScritto, LISTA_CT5000HDS);
    // The decoder's fields are read after its script has ended, when it no longer changes them.
    decoder->Termina();
    // The text after << is evaluated on a failure only, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(decoder->errori.empty()) << decoder->errori.front();
    EXPECT_EQ(decoder->ricostruito, file);
    EXPECT_EQ(decoder->headerRicevuto, Bytes(file.begin() + 4, file.begin() + 16));
    ASSERT_EQ(Messaggi(), std::vector<std::string>{TestoMsg(41)});
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Informazione);
    EXPECT_EQ(f.stati, (std::vector<int>{165, 168}));
    ASSERT_FALSE(f.progressi.empty());
    EXPECT_EQ(f.progressi.back(), 100);
    EXPECT_EQ(DecoderCom, 2);
    EXPECT_TRUE(CartellaVuota());
}

TEST_F(ProvaClarkeTech, ABlockWhoseAnswerIsLostIsSentAgain) {
    const Bytes file = FileNDF(3000);
    // The block goes out twice but must not end up in the file twice; the comparison below shows
    // that.
    EXPECT_TRUE(Invia(file, {Guasto::Ritarda, "0x11:1"}).riuscito);
    decoder->Termina();
    EXPECT_EQ(decoder->ricostruito, file);
}

TEST_F(ProvaClarkeTech, SendingNeedsAnOpenList) {
    // Invia would mark a list as open, so the request is made by hand. The refusal comes before
    // the port is touched and shows no message.
    PreparaCT({}, {});
    richiesta.ricezione = false;
    const EsitoClarkeTech e = ProtocolloClarkeTech(*ct, f, richiesta);
    EXPECT_FALSE(e.riuscito);
    EXPECT_FALSE(porta.Aperta());
    EXPECT_TRUE(f.eventi.empty());
    EXPECT_TRUE(messaggi.mostrati.empty());
}

struct CasoInvioCT {
    const char* nome;
    Scenario scenario;
    bool scritturaRiesce;
    int messaggio; // -1: none; 7: the writer's failure, with the path
};
void PrintTo(const CasoInvioCT& c, std::ostream* os) {
    *os << c.nome;
}

class InvioCTFallito : public ProvaClarkeTech, public ::testing::WithParamInterface<CasoInvioCT> {};

TEST_P(InvioCTFallito, DeletesItsFileAndGoesBackToTheOpenState) {
    const CasoInvioCT& c = GetParam();
    const EsitoClarkeTech e = Invia(FileNDF(3000), c.scenario, c.scritturaRiesce);
    EXPECT_FALSE(e.riuscito);
    EXPECT_FALSE(e.chiudiFinestra);
    EXPECT_TRUE(CartellaVuota());
    if (c.messaggio == 7)
        EXPECT_EQ(Messaggi(), std::vector<std::string>{TestoSalvataggioFallito(fileInviato)});
    else
        EXPECT_EQ(Messaggi(),
                  c.messaggio < 0 ? std::vector<std::string>{} : std::vector<std::string>{TestoMsg(c.messaggio)});
    ASSERT_FALSE(f.eventi.empty());
    EXPECT_EQ(f.eventi.back(), "fine");
    // After a failure the port's line check has to be running again, so the last timer call must
    // be the one that turns it on.
    ASSERT_FALSE(f.timer.empty());
    EXPECT_TRUE(f.timer.back());
}

// A receiver that does not accept the header gives 40, a failure at the blocks or later 39. Stop
// is silent at the header and among the blocks, but from the end command (0x12) on it is told as
// 39, like any other failure there.
INSTANTIATE_TEST_SUITE_P(
    Casi, InvioCTFallito,
    ::testing::Values(CasoInvioCT{"WriterFails", {}, false, 7},
                      CasoInvioCT{"HeaderNeverAccepted", {Guasto::CrcErrato, "0x03", true}, true, 40},
                      CasoInvioCT{"StopAtTheHeader", {Guasto::Stop, "0x03"}, true, -1},
                      CasoInvioCT{"BlockNeverAccepted", {Guasto::CrcErrato, "0x11:1", true}, true, 39},
                      CasoInvioCT{"StopDuringBlocks", {Guasto::Stop, "0x11:1"}, true, -1},
                      CasoInvioCT{"StopAtTheEnd", {Guasto::Stop, "0x12"}, true, 39},
                      CasoInvioCT{"StopInTheFinalInfo", {Guasto::Stop, "0x00#3"}, true, 39},
                      CasoInvioCT{"SilentAtTheEnd", {Guasto::Silenzio, "0x12"}, true, 39}),
    NomeDelCaso());

// A writer that refuses the list (a limit of the receiver's type) and the failed write are told in one message.
TEST_F(ProvaClarkeTech, ARefusingWriterAndTheFailedWriteAreOneMessage) {
    PreparaCT({}, {});
    Lista().ListaAperta = true;
    richiesta.ricezione = false;
    richiesta.posizioneModello = 2;
    richiesta.scriviLista = [this](const std::string& percorso, std::int16_t) {
        fileInviato = percorso;
        // The warning raised inside the writer is held back and added to the save failure after a
        // line break; the single beep confirms that one box was shown.
        AvvisaLimite(45, 3000);
        return false;
    };
    EXPECT_FALSE(ProtocolloClarkeTech(*ct, f, richiesta).riuscito);
    EXPECT_EQ(Messaggi(),
              std::vector<std::string>{TestoSalvataggioFallito(fileInviato) + "\r\n" + TestoMsg(45) + " (3000)"});
    EXPECT_EQ(messaggi.beep, 1);
    EXPECT_TRUE(CartellaVuota());
}

TEST_F(ProvaClarkeTech, APortThatDoesNotOpenChangesNothing) {
    PreparaCT({}, {});
    richiesta.ricezione = true;
    // Set after PreparaCT, which would point the request back at the simulated line. The number 5
    // and this path both appear in the message, and PortaCom keeps its 0.
    richiesta.dispositivo = "/dev/non-esiste-ttyUSB5";
    richiesta.numeroPorta = 5;
    EXPECT_FALSE(ProtocolloClarkeTech(*ct, f, richiesta).riuscito);
    EXPECT_EQ(Messaggi(),
              std::vector<std::string>{"Errore durante l'apertura della porta COM 5 (/dev/non-esiste-ttyUSB5)!"});
    EXPECT_TRUE(f.eventi.empty());
    EXPECT_EQ(PortaCom, 0);
}
