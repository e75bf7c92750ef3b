/*
 * Drives the decoder transfer window against a simulated decoder and checks its controls,
 * messages, log, temporary files and the settings it changes. Each test puts the global state in
 * place (open list, direction, stored model and port), builds the window, and starts the decoder's
 * script where one is needed. BInizia_Click then runs the whole transfer before it returns. What
 * must happen halfway, such as a stop or a look at the buttons, is therefore registered with
 * Quando before the click. Lists, settings and NomeFileTmpDecoder are globals shared by the tests,
 * so the fixture resets them on both sides of each one.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <filesystem>

#include "FinestreDiProva.h"
#include "ProvaCollegamento.h"
#include "exchange/ApriLista.h"
#include "formatcore/ElementiTralasciati.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "native/ListaDL9200.h"
#include "platform/codici/CodePage1252.h"
#include "seriallink/StatoDecoder.h"
#include "seriallink/TestiCollegamento.h"
#include "seriallink/qt/FrmCommTol.h"
#include "support/CopioniDecoder.h"
#include "support/NomiCasi.h"

using namespace std::chrono_literals;

namespace {

// The warning of a DL4700 upload of the test list, whose one favourite group (of two entries) the format cannot
// hold.
std::string GruppoTralasciato() {
    // Converted to UTF-8 so that it can be compared with the texts Messaggi() returns.
    return Cp1252AUtf8(TestoElementiTralasciati({.gruppi = 1, .voci = 2}));
}

} // namespace

class ProvaFrmCommTol : public ProvaCollegamento {
protected:
    // Clearing NomeFileTmpDecoder matters because TearDown deletes whatever file it names: a name
    // left over from elsewhere must not reach it.
    void SetUp() override {
        ProvaCollegamento::SetUp();
        ImpostaServiziVista(&viste);
        Lista().Reimposta();
        ReimpostaImpostazioni();
        NomeFileTmpDecoder.clear();
    }
    // The window goes first, while the globals and view services it was built on are still in
    // place. The services are unhooked last, before the member viste that they point to is
    // destroyed.
    void TearDown() override {
        finestra.reset();
        ProvaCollegamento::TearDown();
        if (!NomeFileTmpDecoder.empty()) std::filesystem::remove(NomeFileTmpDecoder);
        NomeFileTmpDecoder.clear();
        Lista().Reimposta();
        ReimpostaImpostazioni();
        ImpostaServiziVista(nullptr);
    }
    // The window in a direction, with the decoder's line as its only port.
    FrmCommTol& Finestra(std::int16_t modo, Scenario scenario = {}) {
        // The decoder is made first because its Porta() goes into the window's port list. ModoCOMM
        // must be set before the constructor runs: the direction is not an argument, the window
        // takes it from this global.
        decoder = std::make_unique<DecoderSimulato>(std::move(scenario));
        ModoCOMM = modo;
        finestra =
            std::make_unique<FrmCommTol>(nullptr, TempiDiProva(), std::vector<std::string>{decoder->Porta()}, cartella);
        return *finestra;
    }
    // Finds a control by Qt object name and type. findChild returns null when nothing matches, so
    // renaming a control in the window means changing the name here too.
    template <class T> T* Controllo(const char* nome) { return finestra->findChild<T*>(nome); }
    QPushButton* Pulsante(const char* nome) { return Controllo<QPushButton>(nome); }
    // An empty monitor gives a list with one empty string, not an empty list, so tests for "no
    // log" look at the plain text instead.
    QStringList Log() { return Controllo<QPlainTextEdit>("TMonitor")->toPlainText().split('\n'); }
    // Presses Stop once the decoder reaches its scenario's stage.
    void FermaQuandoRichiesto() {
        // Call it before BInizia_Click, which does not return until the transfer is over. The
        // click on Stop happens from inside the running transfer.
        Quando([this] { return decoder->StopRichiesto(); }, [this] { Pulsante("BFerma")->click(); });
    }
    // The window is given this folder for its temporary files, so an empty folder after a transfer
    // means it removed its own.
    bool CartellaVuota() const { return std::filesystem::is_empty(cartella); }

    VisteInMemoria viste;
    std::unique_ptr<FrmCommTol> finestra;
};

// One row of stored settings and open list, followed by the two combo positions expected from
// them: modello for CDecoder and porta for CComm.
struct CasoPreselezione {
    const char* nome;
    bool aperta;
    bool seleziona;
    std::int16_t tipo;
    std::int16_t decoderCom;
    std::int16_t portaCom;
    int modello;
    int porta;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const CasoPreselezione& c, std::ostream* os) {
    *os << c.nome;
}

class Preselezione : public ProvaFrmCommTol, public ::testing::WithParamInterface<CasoPreselezione> {};

// The open list's type decides the model only when a list is open and SelezionaDecoderLista is
// set; otherwise the stored DecoderCom does. With a Z47 list open and DecoderCom 4 the window
// shows model 2; with seleziona false and DecoderCom 1 it shows 1. The port follows PortaCom in
// both cases.
TEST_P(Preselezione, ModelAndPortOnLoading) {
    const CasoPreselezione& c = GetParam();
    Lista().ListaAperta = c.aperta;
    Lista().TipoListaAperta = c.tipo;
    SelezionaDecoderLista = c.seleziona;
    DecoderCom = c.decoderCom;
    PortaCom = c.portaCom;
    // Leftovers of an earlier transfer, planted so that the checks at the end show the constructor
    // clearing both the name and the flag.
    NomeFileTmpDecoder = "qualcosa";
    boolImportExportDecoder = true;
    ModoCOMM = COMM_DOWNLOAD;
    finestra = std::make_unique<FrmCommTol>(nullptr, TempiDiProva(),
                                            std::vector<std::string>{"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyS0"});
    EXPECT_EQ(Controllo<QComboBox>("CDecoder")->currentIndex(), c.modello);
    EXPECT_EQ(Controllo<QComboBox>("CComm")->currentIndex(), c.porta);
    // Labels count from 1 while positions count from 0, so position 1 reads COM 2.
    EXPECT_EQ(Controllo<QComboBox>("CComm")->itemText(1), "COM 2 (/dev/ttyUSB1)");
    EXPECT_EQ(finestra->windowTitle(), "Ricevi Lista dal Decoder");
    EXPECT_FALSE(Pulsante("BFerma")->isEnabled());
    EXPECT_TRUE(Pulsante("BInizia")->isEnabled());
    EXPECT_EQ(Controllo<QLabel>("LabPercentuale")->text(), "0%");
    EXPECT_TRUE(NomeFileTmpDecoder.empty());
    EXPECT_FALSE(boolImportExportDecoder);
}

// Three ports are listed, so a stored port of 16 is out of range and falls to 0, as -3 does.
INSTANTIATE_TEST_SUITE_P(
    Casi, Preselezione,
    ::testing::Values(CasoPreselezione{"TheOpenZ47ListsModel", true, true, LISTA_RECZ47, 4, 1, 2, 1},
                      CasoPreselezione{"TheOpenQB8ListsModel", true, true, LISTA_RECQB8, 0, 2, 4, 2},
                      CasoPreselezione{"TheOpenNDPListsModel", true, true, LISTA_NDP, 3, 0, 3, 0},
                      CasoPreselezione{"SettingsWhenNotFollowingTheList", true, false, LISTA_RECZ47, 1, 0, 1, 0},
                      CasoPreselezione{"SettingsWithoutAnOpenList", false, true, LISTA_RECZ47, 3, 0, 3, 0},
                      // Values from a hand-edited settings file fall back to the first entry.
                      CasoPreselezione{"ValuesPastTheEntries", false, true, LISTA_DL4700, 7, 16, 0, 0},
                      CasoPreselezione{"NegativeValues", false, true, LISTA_DL4700, -1, -3, 0, 0}),
    NomeDelCaso());

// modello is a position both in the CDecoder combo and in ModelliDecoderTol; the test relies on
// the two having the same order.
struct CasoHeader {
    std::int16_t tipoAperto;
    int modello;
    std::uint32_t idModello; // the model word the sent file carries at offset 24
};

// "OpenDL9200SentAsRECT7".
void PrintTo(const CasoHeader& c, std::ostream* os) {
    *os << "Open" << NomeModelloDiProva(ModelloDelTipo(c.tipoAperto)) << "SentAs" << NomeModelloDiProva(c.modello);
}

class HeaderInviato : public ProvaFrmCommTol, public ::testing::WithParamInterface<CasoHeader> {};

// A list sent as another model of the family carries that model's header; the open list keeps its own records.
TEST_P(HeaderInviato, TheSentFileCarriesTheChosenModelsHeader) {
    // The chosen model, not the open list's type, decides the header that is sent. Sending must
    // not alter the open list, so its header, section and type are compared with their values from
    // before the transfer.
    const CasoHeader& c = GetParam();
    CreaListaDiProva(c.tipoAperto);
    if (FamigliaDL9200(c.tipoAperto)) Lista().HeaderDL9200 = HeaderPredefinitoDL9200(c.tipoAperto);
    // Plain auto makes copies here, not references; a reference would compare the list with itself
    // afterwards.
    const auto header = Lista().HeaderDL9200;
    const auto sezione = Lista().SezioneF0DL9200;
    FrmCommTol& f = Finestra(COMM_UPLOAD);
    const std::int16_t tipo = ModelliDecoderTol[c.modello].tipo;
    // The script must be running before the click, since the window talks to the decoder inside
    // BInizia_Click.
    decoder->Avvia([tipo](DecoderSimulato& d) { DecoderBRiceve(d, tipo); });
    Controllo<QComboBox>("CDecoder")->setCurrentIndex(c.modello);
    f.BInizia_Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(boolImportExportDecoder);
    VerificaDecoder();
    // An ASSERT, because the lines below index up to byte 27 and must not run on a short file.
    ASSERT_GE(decoder->ricostruito.size(), 64u);
    const auto& r = decoder->ricostruito;
    // The word is stored high byte first: 06 F2 D2 41 gives 0x06F2D241. The first byte is widened
    // to unsigned because shifting 0xFF left by 24 does not fit in a signed int.
    EXPECT_EQ((std::uint32_t{r[24]} << 24) | (r[25] << 16) | (r[26] << 8) | r[27], c.idModello);
    EXPECT_EQ(Lista().HeaderDL9200, header);
    EXPECT_EQ(Lista().SezioneF0DL9200, sezione);
    EXPECT_EQ(Lista().TipoListaAperta, c.tipoAperto);
    EXPECT_EQ(Messaggi(), std::vector<std::string>{TestoMsg(41)});
    // A completed transfer stores the chosen model and port as the new settings.
    EXPECT_EQ(DecoderCom, c.modello);
    EXPECT_EQ(PortaCom, 0);
    EXPECT_TRUE(CartellaVuota());
}

// The RECT7 and RECZ47 rows both choose model 1 and expect the same word, whatever type was open.
INSTANTIATE_TEST_SUITE_P(Casi, HeaderInviato,
                         ::testing::Values(CasoHeader{LISTA_DL9200, 3, 0x06F2D241},
                                           CasoHeader{LISTA_RECT7, 1, 0xFFFFD510},
                                           CasoHeader{LISTA_DL4700, 4, 0x07F0D241},
                                           CasoHeader{LISTA_RECZ47, 1, 0xFFFFD510}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST_F(ProvaFrmCommTol, TheOpenListsOwnHeaderIsSentWhenItsModelIsChosen) {
    // When the chosen model is the open list's own type, the list's header goes out as it stands,
    // changed byte included, and is not replaced by the model's default one.
    CreaListaDiProva(LISTA_RECT7);
    Lista().HeaderDL9200 = HeaderPredefinitoDL9200(LISTA_RECT7);
    Lista().HeaderDL9200[40] = 0x5A; // a byte of the list's own header
    FrmCommTol& f = Finestra(COMM_UPLOAD);
    decoder->Avvia([](DecoderSimulato& d) { DecoderBRiceve(d, LISTA_RECT7); });
    Controllo<QComboBox>("CDecoder")->setCurrentIndex(3);
    f.BInizia_Click();
    VerificaDecoder();
    // at() throws on a file too short to hold byte 40, where [] would read past its end.
    EXPECT_EQ(decoder->ricostruito.at(40), 0x5A);
}

TEST_F(ProvaFrmCommTol, AWriterThatFailsNamesTheTemporaryFileAndOpensNoPort) {
    CreaListaDiProva(LISTA_DL4700);
    // The copies alone already pass the limit of 1600 named in the writer's message. Entry 0 is
    // the one copied, so the test list must hold at least one.
    for (int i = 0; i < 1601; ++i)
        Lista().TabTransponder.push_back(Lista().TabTransponder[0]);
    FrmCommTol& f = Finestra(COMM_UPLOAD);
    Controllo<QComboBox>("CDecoder")->setCurrentIndex(0);
    f.BInizia_Click();
    // One message: the failed write, naming the file, then the writer's reason.
    const auto testi = Messaggi();
    // The checks below read element 0, so the test stops here if there is no message.
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_NE(testi[0].find(cartella + "/TempQV"), std::string::npos) << testi[0];
    EXPECT_NE(testi[0].find(".qvs"), std::string::npos);
    EXPECT_TRUE(testi[0].ends_with("\r\n" + TestoMsg(44) + " (1600)")) << testi[0];
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Critico);
    // Opening the port writes a line to the monitor, so an empty monitor shows that the failure
    // came before any port was opened.
    EXPECT_TRUE(Controllo<QPlainTextEdit>("TMonitor")->toPlainText().isEmpty());
    EXPECT_TRUE(CartellaVuota());
    EXPECT_NE(f.result(), QDialog::Accepted);
}

TEST_F(ProvaFrmCommTol, AReceivedListIsLeftForTheOpenerWithItsType) {
    // A type different from the one received, so that RECZ47 at the end can only come from the
    // model chosen in the window.
    Lista().TipoListaAperta = LISTA_DL4700;
    FrmCommTol& f = Finestra(COMM_DOWNLOAD);
    // Random bytes are enough: the window stores what arrives without reading it as a list.
    const Bytes lista = Casuali(5000, 21);
    decoder->Avvia([lista](DecoderSimulato& d) { DecoderAInvia(d, lista, 1); });
    Controllo<QComboBox>("CDecoder")->setCurrentIndex(2);
    f.BInizia_Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(boolImportExportDecoder);
    EXPECT_EQ(Lista().TipoListaAperta, LISTA_RECZ47);
    // On success the file stays on disk and its name passes to the opener through this global;
    // here TearDown deletes it.
    ASSERT_FALSE(NomeFileTmpDecoder.empty());
    EXPECT_EQ(std::filesystem::path(NomeFileTmpDecoder).extension(), ".z47");
    EXPECT_EQ(LeggiTuttoIlFile(NomeFileTmpDecoder), lista);
    EXPECT_FALSE(f.PortaApertaOra());
}

TEST_F(ProvaFrmCommTol, AfterAStopStartCanBePressedAgainAndTheLogKeepsItsLines) {
    CreaListaDiProva(LISTA_DL4700);
    // The decoder asks for the stop at its packet stage, so the port is open and the picture shown
    // when Stop is pressed, and both have to be undone.
    FrmCommTol& f = Finestra(COMM_UPLOAD, {Guasto::Stop, "pacchetto"});
    decoder->Avvia([](DecoderSimulato& d) { DecoderARiceve(d); });
    Controllo<QComboBox>("CDecoder")->setCurrentIndex(0);
    FermaQuandoRichiesto();
    f.BInizia_Click();
    // The DL4700 list holds no favourite group: that is told before the list is written, then the stop.
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{GruppoTralasciato(), TestoMsg(46) + "!"}));
    // The beep goes with the favourite group warning; a stop by itself makes none, as the protocol
    // A tests check.
    EXPECT_EQ(messaggi.beep, 1);
    const QStringList log = Log();
    ASSERT_GE(log.size(), 2);
    // The reason is logged before the port is closed, so these two lines are the last ones, in
    // this order.
    EXPECT_EQ(log[log.size() - 2], ">>Interrotto dall'utente");
    EXPECT_EQ(log.back(), ">>Porta COM chiusa");
    EXPECT_TRUE(Pulsante("BInizia")->isEnabled());
    EXPECT_TRUE(Pulsante("BInizia")->isDefault());
    EXPECT_TRUE(Pulsante("BEsci")->isEnabled());
    EXPECT_FALSE(Pulsante("BFerma")->isEnabled());
    EXPECT_TRUE(Controllo<QComboBox>("CComm")->isEnabled());
    EXPECT_FALSE(f.ImmagineAperta());
    EXPECT_TRUE(CartellaVuota());

    // Another decoder, reached by a path typed in the port list.
    DecoderSimulato secondo;
    secondo.Avvia([](DecoderSimulato& d) { DecoderARiceve(d); });
    Controllo<QComboBox>("CComm")->setEditText(QString::fromStdString(secondo.Porta()));
    messaggi.mostrati.clear();
    // The second Start must put the packet counter back to 0/0 and the bar to 0 with it, clearing
    // what the stopped attempt had left there.
    Quando([this] { return Controllo<QLabel>("LabPacchetti")->text() == "0/0"; },
           [this] { EXPECT_EQ(Controllo<QProgressBar>("ProgressBar1")->value(), 0); });
    f.BInizia_Click();
    secondo.Termina();
    EXPECT_TRUE(secondo.completato);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Log().front(), log.front()); // the earlier attempt's lines are still there
    EXPECT_EQ(Controllo<QLabel>("LabPercentuale")->text(), "100%");
    EXPECT_EQ(PortaCom, 0); // a typed path leaves the stored port as it was
}

TEST_F(ProvaFrmCommTol, ClosingTheWindowDuringATransferActsAsStop) {
    CreaListaDiProva(LISTA_DL4700);
    // The decoder falls silent during the packets, so the transfer is still waiting when the
    // window is closed.
    FrmCommTol& f = Finestra(COMM_UPLOAD, {Guasto::Silenzio, "pacchetto"});
    decoder->Avvia([](DecoderSimulato& d) { DecoderARiceve(d); });
    Controllo<QComboBox>("CDecoder")->setCurrentIndex(0);
    f.show();
    // Set inside the action and checked after the click; without it, an action that never ran
    // would leave its expectations unchecked and the test green.
    bool controllato = false;
    Quando([this] { return decoder->FasiRaggiunte() >= 4; },
           [&] {
               // The running state: only Stop.
               EXPECT_TRUE(Pulsante("BFerma")->isEnabled());
               EXPECT_TRUE(Pulsante("BFerma")->isDefault());
               EXPECT_FALSE(Pulsante("BInizia")->isEnabled());
               EXPECT_FALSE(Pulsante("BEsci")->isEnabled());
               EXPECT_FALSE(Controllo<QComboBox>("CDecoder")->isEnabled());
               EXPECT_FALSE(Controllo<QComboBox>("CComm")->isEnabled());
               EXPECT_TRUE(f.ImmagineAperta());
               EXPECT_TRUE(f.InCorso());
               controllato = true;
               // While a transfer runs, close() only asks for the stop and the window stays
               // visible. The second close(), with the window idle, really hides it.
               f.close();
           });
    f.BInizia_Click();
    EXPECT_TRUE(controllato);
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{GruppoTralasciato(), TestoMsg(46) + "!"}));
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.PortaApertaOra());
    f.close();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(ProvaFrmCommTol, EscapeStopsATransferAndLeavesWhenIdle) {
    CreaListaDiProva(LISTA_DL4700);
    // Receiving with a decoder that never answers the call keeps the window waiting, which leaves
    // time for reject(), the slot Escape reaches in a QDialog.
    FrmCommTol& f = Finestra(COMM_DOWNLOAD, {Guasto::Silenzio, "chiamata"});
    decoder->Avvia([](DecoderSimulato& d) { DecoderAInvia(d, Casuali(300, 1), 1); });
    f.show();
    Quando([this] { return decoder->FasiRaggiunte() > 0; }, [&] { f.reject(); });
    f.BInizia_Click();
    // Only the stop is told: the favourite group warning belongs to sending.
    EXPECT_EQ(Messaggi(), std::vector<std::string>{TestoMsg(46) + "!"});
    EXPECT_TRUE(f.isVisible());
    f.reject();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_FALSE(boolImportExportDecoder);
}

TEST_F(ProvaFrmCommTol, APathThatIsNoPortIsNamedInTheMessage) {
    FrmCommTol& f = Finestra(COMM_DOWNLOAD);
    Controllo<QComboBox>("CComm")->setEditText("/dev/nessuna-porta");
    f.BInizia_Click();
    // A typed path appears bare in the message, without the "COM n (...)" form that a listed port
    // gets.
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Errore durante l'apertura della porta COM /dev/nessuna-porta!"});
    EXPECT_TRUE(Pulsante("BInizia")->isEnabled());
    EXPECT_TRUE(CartellaVuota());
}

TEST_F(ProvaFrmCommTol, ATemporaryFileThatCannotBeCreatedIsReportedBeforeAnyPortOpens) {
    // Built by hand because Finestra() always passes the existing test folder. The temporary file
    // is created before the port is opened, so a missing folder ends the attempt with the monitor
    // still empty.
    ModoCOMM = COMM_DOWNLOAD;
    finestra = std::make_unique<FrmCommTol>(nullptr, TempiDiProva(), std::vector<std::string>{"/dev/null"},
                                            "/non-esiste/cartella");
    finestra->BInizia_Click();
    EXPECT_EQ(Messaggi(), std::vector<std::string>{TestoSalvataggioFallito("/non-esiste/cartella")});
    EXPECT_TRUE(Controllo<QPlainTextEdit>("TMonitor")->toPlainText().isEmpty());
    EXPECT_FALSE(boolImportExportDecoder);
}
