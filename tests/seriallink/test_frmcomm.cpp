/*
 * Works the Clarke-Tech transfer window through its controls and handlers: opening and closing the
 * port, the automatic search, the line check, and lists sent and received. Finestra starts a
 * simulated receiver, sets the direction and builds the window over two ports, the first missing
 * and the second the receiver's. The tests choose a port by position, call a handler and read the
 * labels, the buttons and the globals left behind. NomeFileTmpDecoder carries a received file
 * beyond the window's life, so TearDown deletes that file and clears the name.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>

#include "FinestreDiProva.h"
#include "ProvaCollegamento.h"
#include "exchange/ApriLista.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "seriallink/StatoDecoder.h"
#include "seriallink/TestiCollegamento.h"
#include "seriallink/qt/FrmComm.h"
#include "support/CopioniDecoder.h"

using namespace std::chrono_literals;

class ProvaFrmComm : public ProvaCollegamento {
protected:
    void SetUp() override {
        ProvaCollegamento::SetUp();
        ImpostaServiziVista(&viste);
        Lista().Reimposta();
        ReimpostaImpostazioni();
    }
    void TearDown() override {
        // The window goes first, while the simulated line, the list and the view services it may
        // still use are there.
        finestra.reset();
        ProvaCollegamento::TearDown();
        // The name is global: without this the file would stay on disk and the next test would
        // start with its name set.
        if (!NomeFileTmpDecoder.empty()) std::filesystem::remove(NomeFileTmpDecoder);
        NomeFileTmpDecoder.clear();
        Lista().Reimposta();
        ReimpostaImpostazioni();
        // viste is a member of the fixture, so the global pointer to it must not outlive the test.
        ImpostaServiziVista(nullptr);
    }
    // The window in a direction; the simulated receiver's line is the second port of its list.
    FrmComm& Finestra(std::int16_t modo, Scenario scenario = {}, const Bytes& lista = {}) {
        // The receiver comes before the window because the name of its line goes into the window's
        // port list.
        decoder = std::make_unique<DecoderSimulato>(std::move(scenario));
        decoder->limiteLettura = 20s;
        // The list is copied into the script: the default argument is a temporary, gone before the
        // test that called Finestra goes on.
        decoder->Avvia([lista](DecoderSimulato& d) { DecoderClarkeTech(d, lista); });
        // Has to be set before the window is built, since the window chooses its title and the
        // state of its controls by it.
        ModoCOMM = modo;
        finestra =
            std::make_unique<FrmComm>(nullptr, TempiClarkeTechDiProva(),
                                      std::vector<std::string>{"/dev/non-esiste-ttyUSB0", decoder->Porta()}, cartella);
        return *finestra;
    }
    // findChild gives a null pointer if the name or the type does not fit, so T has to be the
    // control's class or a base of it.
    template <class T> T* Controllo(const char* nome) { return finestra->findChild<T*>(nome); }
    // isEnabled is also false for a control whose parent is disabled, so a disabled group counts
    // as well.
    bool Abilitato(const char* nome) { return finestra->findChild<QWidget*>(nome)->isEnabled(); }
    QString Etichetta(const char* nome) { return Controllo<QLabel>(nome)->text(); }

    VisteInMemoria viste;
    std::unique_ptr<FrmComm> finestra;
};

TEST_F(ProvaFrmComm, LoadingSetsTheClosedState) {
    Lista().TipoListaAperta = LISTA_CT5000HDS;
    FrmComm& f = Finestra(COMM_UPLOAD);
    EXPECT_EQ(f.windowTitle(), "Invia Lista al Decoder [Clarke-Tech]");
    EXPECT_EQ(Controllo<QComboBox>("CDecoder")->count(), 4);
    // The open list's type preselects its model, the third of the four. The port text below counts
    // from 1 although positions count from 0.
    EXPECT_EQ(Controllo<QComboBox>("CDecoder")->currentIndex(), 2);
    EXPECT_EQ(Controllo<QComboBox>("CComm")->itemText(0), "COM 1 (/dev/non-esiste-ttyUSB0)");
    EXPECT_EQ(Etichetta("LabStato"), "Porta COM chiusa");
    EXPECT_EQ(Etichetta("LabPercentuale"), "0 %");
    EXPECT_EQ(Controllo<QGroupBox>("Frame1")->title(), "Info Decoder");
    EXPECT_FALSE(Abilitato("BChiudi"));
    EXPECT_FALSE(Abilitato("BFerma"));
    EXPECT_TRUE(Abilitato("BApri"));
    EXPECT_TRUE(Abilitato("BAuto"));
    // Sending needs an open list.
    EXPECT_FALSE(Abilitato("BInizia"));
    EXPECT_FALSE(f.TimerAttivo());
}

TEST_F(ProvaFrmComm, ModelPreselectionWhenSending) {
    struct Caso {
        bool seleziona;
        std::int16_t tipo;
        std::int16_t decoderCom;
        int atteso;
    };
    // With the setting on, the list's type decides: LISTA_CLARKETECH_PLUS gives 1 whatever
    // DecoderCom says, LISTA_DL4700 fits no model and gives -1, and LISTA_NDP falls back on
    // DecoderCom, here 3. With the setting off, DecoderCom alone decides, so LISTA_DL4700 gives 2.
    for (const Caso& c : {Caso{true, LISTA_CLARKETECH_PLUS, 0, 1}, Caso{true, LISTA_NDP, 3, 3},
                          Caso{true, LISTA_DL4700, 3, -1}, Caso{false, LISTA_DL4700, 2, 2},
                          // The transfer window's fifth model has no entry here: the first one is taken.
                          Caso{true, LISTA_NDP, 4, 0}}) {
        SelezionaDecoderLista = c.seleziona;
        Lista().TipoListaAperta = c.tipo;
        DecoderCom = c.decoderCom;
        Finestra(COMM_UPLOAD);
        EXPECT_EQ(Controllo<QComboBox>("CDecoder")->currentIndex(), c.atteso) << c.tipo;
        // The next pass replaces the decoder, so this one's script is ended first.
        decoder->Termina();
    }
}

// A list of another family offers no model: Start waits until one is chosen.
TEST_F(ProvaFrmComm, SendingWaitsForAModel) {
    SelezionaDecoderLista = true;
    Lista().ListaAperta = true;
    Lista().TipoListaAperta = LISTA_DL4700;
    Finestra(COMM_UPLOAD);
    auto* modelli = Controllo<QComboBox>("CDecoder");
    ASSERT_EQ(modelli->currentIndex(), -1);
    EXPECT_FALSE(Abilitato("BInizia"));
    modelli->setCurrentIndex(1);
    EXPECT_TRUE(Abilitato("BInizia"));
    // Going back to no model shows that Start follows each change of the selection, not just the
    // first choice.
    modelli->setCurrentIndex(-1);
    EXPECT_FALSE(Abilitato("BInizia"));
    decoder->Termina();
}

TEST_F(ProvaFrmComm, OpenShowsTheReceiverAndCloseGoesBack) {
    Lista().ListaAperta = true;
    FrmComm& f = Finestra(COMM_DOWNLOAD);
    EXPECT_EQ(f.windowTitle(), "Ricevi Lista dal Decoder [Clarke-Tech]");
    // A receive asks for no model, so the box is off even with a list open.
    EXPECT_FALSE(Abilitato("CDecoder"));
    Controllo<QComboBox>("CComm")->setCurrentIndex(1);
    // Opening includes the information exchange, so the four version labels are filled when the
    // handler returns.
    f.BApri_Click();
    EXPECT_TRUE(f.PortaApertaOra());
    EXPECT_EQ(Etichetta("LabStato"), "Porta COM aperta");
    EXPECT_EQ(Etichetta("LabTipoHW"), "1.A");
    EXPECT_EQ(Etichetta("LabVersioneHW"), "0.10");
    EXPECT_EQ(Etichetta("LabVersioneLoader"), "2.3");
    EXPECT_EQ(Etichetta("LabVersioneSW"), "1F.FF");
    EXPECT_TRUE(f.ImmagineAperta());
    EXPECT_TRUE(f.TimerAttivo());
    EXPECT_FALSE(Abilitato("BApri"));
    EXPECT_FALSE(Abilitato("CComm"));
    EXPECT_FALSE(Abilitato("BAuto"));
    EXPECT_TRUE(Abilitato("BChiudi"));

    f.BChiudi_Click();
    EXPECT_FALSE(f.PortaApertaOra());
    EXPECT_EQ(Etichetta("LabStato"), "Porta COM chiusa");
    // The versions have to go with the port, or they would describe a receiver that is no longer
    // connected.
    EXPECT_TRUE(Etichetta("LabTipoHW").isEmpty());
    EXPECT_FALSE(f.ImmagineAperta());
    EXPECT_FALSE(f.TimerAttivo());
    EXPECT_TRUE(Abilitato("BApri"));
    EXPECT_FALSE(Abilitato("BChiudi"));
}

TEST_F(ProvaFrmComm, APortThatDoesNotOpenIsReported) {
    FrmComm& f = Finestra(COMM_DOWNLOAD);
    // Position 0 is the missing device, which the message calls COM 1.
    Controllo<QComboBox>("CComm")->setCurrentIndex(0);
    f.BApri_Click();
    EXPECT_EQ(Messaggi(),
              std::vector<std::string>{"Errore durante l'apertura della porta COM 1 (/dev/non-esiste-ttyUSB0)!"});
    EXPECT_FALSE(f.PortaApertaOra());
    EXPECT_TRUE(Abilitato("BApri"));
}

TEST_F(ProvaFrmComm, AutoFindsThePortTheReceiverAnswersOn) {
    FrmComm& f = Finestra(COMM_DOWNLOAD);
    // The search begins with the missing port selected. It passes over that port without the
    // message that Open would show, and leaves the receiver's port both open and selected.
    Controllo<QComboBox>("CComm")->setCurrentIndex(0);
    f.BAuto_Click();
    EXPECT_TRUE(f.PortaApertaOra());
    EXPECT_EQ(Controllo<QComboBox>("CComm")->currentIndex(), 1);
    EXPECT_EQ(Etichetta("LabStato"), "Porta COM aperta");
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ProvaFrmComm, AutoWithoutAReceiverSelectsTheEarlierPortAgain) {
    // This port opens, but its receiver stays silent, so the search has to close it again, put the
    // selection back on position 0 and give back the buttons of the closed state.
    FrmComm& f = Finestra(COMM_DOWNLOAD, {Guasto::Silenzio, "0x00"});
    Controllo<QComboBox>("CComm")->setCurrentIndex(0);
    f.BAuto_Click();
    EXPECT_EQ(Messaggi(), std::vector<std::string>{TestoMsg(40)});
    EXPECT_FALSE(f.PortaApertaOra());
    EXPECT_EQ(Controllo<QComboBox>("CComm")->currentIndex(), 0);
    EXPECT_TRUE(Abilitato("BApri"));
    EXPECT_TRUE(Abilitato("BAuto"));
    EXPECT_FALSE(Abilitato("BChiudi"));
}

TEST_F(ProvaFrmComm, TheLineCheckFollowsTheReceiver) {
    // The receiver hangs up at the third 0x00. The tests call the line check by hand, so it runs
    // at known points: the first check still finds the receiver, the second does not.
    FrmComm& f = Finestra(COMM_DOWNLOAD, {Guasto::ChiudiMaster, "0x00#3"});
    Controllo<QComboBox>("CComm")->setCurrentIndex(1);
    f.BApri_Click();
    f.Timer1_Timer();
    EXPECT_TRUE(f.ImmagineAperta());
    f.Timer1_Timer(); // the receiver's line is gone
    EXPECT_FALSE(f.ImmagineAperta());
    EXPECT_TRUE(Etichetta("LabTipoHW").isEmpty());
    EXPECT_TRUE(f.PortaApertaOra()); // the port stays open until Close
}

TEST_F(ProvaFrmComm, AReceivedListIsLeftInAnNdfFileAndTheWindowCloses) {
    const Bytes lista = Casuali(2100, 31);
    FrmComm& f = Finestra(COMM_DOWNLOAD, {}, lista);
    f.show();
    Controllo<QComboBox>("CComm")->setCurrentIndex(1);
    // Start opens the port itself, and the handler returns when the transfer is over and the
    // window has closed. The file stays on disk for the caller, with its name in
    // NomeFileTmpDecoder.
    f.BInizia_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.PortaApertaOra());
    EXPECT_TRUE(boolImportExportDecoder);
    EXPECT_EQ(Lista().TipoListaAperta, LISTA_CLARKETECH);
    ASSERT_FALSE(NomeFileTmpDecoder.empty());
    EXPECT_EQ(LeggiTuttoIlFile(NomeFileTmpDecoder), lista);
    EXPECT_EQ(PortaCom, 1);
}

TEST_F(ProvaFrmComm, TheOpenListIsSentAndTheWindowCloses) {
    CreaListaDiProva(LISTA_NDP);
    FrmComm& f = Finestra(COMM_UPLOAD);
    f.show();
    EXPECT_TRUE(Abilitato("BInizia"));
    Controllo<QComboBox>("CComm")->setCurrentIndex(1);
    // Chosen by hand over the preselected model; DecoderCom has to hold this position after the
    // transfer.
    Controllo<QComboBox>("CDecoder")->setCurrentIndex(1);
    f.BInizia_Click();
    decoder->Termina();
    EXPECT_TRUE(decoder->completato);
    EXPECT_TRUE(decoder->errori.empty());
    ASSERT_GE(decoder->ricostruito.size(), 16u);
    EXPECT_EQ(Bytes(decoder->ricostruito.begin(), decoder->ricostruito.begin() + 4), (Bytes{'N', 'D', 'F', 0}));
    // The program's own writer makes this file, so the length it left in the list's header must
    // match the bytes that reached the receiver.
    EXPECT_EQ(static_cast<std::size_t>(Lista().HeaderLista.Lunghezza), decoder->ricostruito.size());
    EXPECT_EQ(Messaggi(), std::vector<std::string>{TestoMsg(41)});
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(boolImportExportDecoder);
    EXPECT_TRUE(NomeFileTmpDecoder.empty());
    EXPECT_EQ(DecoderCom, 1);
    EXPECT_TRUE(std::filesystem::is_empty(cartella));
}

TEST_F(ProvaFrmComm, ClosingDuringATransferStopsItAndKeepsThePortOpen) {
    // A silent block keeps the transfer waiting, which gives the callback below time to act in the
    // middle of it.
    FrmComm& f = Finestra(COMM_DOWNLOAD, {Guasto::Silenzio, "0x21:1"}, Casuali(3000, 32));
    f.show();
    Controllo<QComboBox>("CComm")->setCurrentIndex(1);
    // Armed before Start, because BInizia_Click returns only after the transfer. The callback runs
    // inside that call, once the receiver has reached enough stages.
    Quando([this] { return decoder->FasiRaggiunte() >= 8; },
           [&] {
               EXPECT_TRUE(f.InCorso());
               EXPECT_TRUE(Abilitato("BFerma"));
               EXPECT_FALSE(Abilitato("BInizia"));
               EXPECT_FALSE(Abilitato("BEsci"));
               EXPECT_FALSE(Abilitato("BChiudi"));
               EXPECT_EQ(Etichetta("LabStato"), "Ricezione lista in corso...");
               // During a transfer, closing is just a request to stop: the window and the port
               // stay open. The second close further down, with nothing running, really closes
               // both.
               f.close();
           });
    f.BInizia_Click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(messaggi.mostrati.empty()); // a stop among the blocks says nothing
    EXPECT_TRUE(f.PortaApertaOra());
    EXPECT_TRUE(f.TimerAttivo());
    EXPECT_TRUE(Abilitato("BInizia"));
    // The stopped receive must not leave part of a list behind.
    EXPECT_TRUE(std::filesystem::is_empty(cartella));
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.PortaApertaOra());
}
