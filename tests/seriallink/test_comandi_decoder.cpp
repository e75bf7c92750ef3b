/*
 * Runs the main window's send and receive commands from end to end against simulated decoders.
 * Esegui arms a callback and starts the command; when the transfer window appears, the callback
 * chooses model and line, presses Start and notes the received file's name. The tests then judge
 * the outcome by the global list, the messages shown and what the decoder rebuilt. List, settings
 * and undo state are shared by the whole program, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include <algorithm>
#include <filesystem>

#include "FinestreDiProva.h"
#include "ProvaCollegamento.h"
#include "exchange/ApriLista.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "native/ListaDL9200.h"
#include "seriallink/StatoDecoder.h"
#include "seriallink/TestiCollegamento.h"
#include "seriallink/qt/FrmCommTol.h"
#include "support/ComeUtente.h"
#include "support/CopioniDecoder.h"
#include "support/ModelloDiProva.h"
#include "support/PortaSerialeSimulata.h"

class ComandiDecoder : public ::testing::Test {
protected:
    void SetUp() override {
        UsaLineeSimulate();
        Lista().Reimposta();
        ReimpostaImpostazioni();
        AzzeraUndo();
        cartella = CartellaTemporanea();
        finestra = std::make_unique<FrmPrincipale>(cartella + "/vestrelle.ini");
        finestra->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // The window goes first, before the list and the settings it works on are reset.
        finestra.reset();
        ImpostaServiziVista(nullptr);
        Lista().Reimposta();
        AzzeraUndo();
        ReimpostaImpostazioni();
    }
    bool Pulsante(const char* chiave) { return finestra->PulsanteToolbar(chiave)->isEnabled(); }

    // Runs a decoder command; in its window, chooses the model and the decoder's line and presses Start. The
    // received file's name, while the window had it, goes into fileRicevuto.
    bool Esegui(const char* comando, int modello, DecoderSimulato& d) {
        fileRicevuto.clear();
        // Armed before the command starts, because the command does not return while the transfer
        // window is open.
        QuandoAppare<FrmCommTol>([this, modello, &d](FrmCommTol& w) {
            w.findChild<QComboBox*>("CDecoder")->setCurrentIndex(modello);
            // The path is typed into the box, so the simulated line need not be among the ports
            // offered.
            w.findChild<QComboBox*>("CComm")->setEditText(QString::fromStdString(d.Porta()));
            w.findChild<QPushButton*>("BInizia")->click();
            // The click returns when the transfer is over. The name has to be taken here, since by
            // the end of the command the file is deleted and the name cleared.
            fileRicevuto = NomeFileTmpDecoder;
            // A failed transfer leaves the window open, and the command would then wait for it
            // without end.
            if (w.isVisible()) w.reject();
        });
        return ComeUtente([&] { return finestra->EseguiComando(comando); });
    }

    std::string cartella;
    MessaggiScriptati messaggi;
    std::unique_ptr<FrmPrincipale> finestra;
    std::string fileRicevuto;
};

TEST_F(ComandiDecoder, SendNeedsAnOpenListReceiveDoesNot) {
    EXPECT_FALSE(Pulsante("UploadDecoder"));
    EXPECT_TRUE(Pulsante("DownloadDecoder"));
    // Not just the button is off: the command itself refuses to run and returns false.
    EXPECT_FALSE(ComeUtente([&] { return finestra->EseguiComando("Mnu_CommUpload"); }));
    CreaListaDiProva(LISTA_DL4700);
    EXPECT_TRUE(Pulsante("UploadDecoder"));
    // The actions are looked at after the File menu's handler has run, as a user finds them with
    // the menu open.
    finestra->Mnu_File_Click();
    EXPECT_TRUE(finestra->Azione("Mnu_CommUpload")->isEnabled());
    EXPECT_TRUE(finestra->Azione("Mnu_CommDownload")->isEnabled());
    EXPECT_EQ(finestra->Azione("Mnu_CommDownload")->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(finestra->Azione("Mnu_CommUpload")->shortcut(), QKeySequence(Qt::Key_F7));
}

TEST_F(ComandiDecoder, CancellingTheSaveQuestionShowsNoWindow) {
    CreaListaDiProva(LISTA_DL4700);
    Lista().FlagModificata = true;
    messaggi.Rispondi(Risposta::Annulla);
    bool mostrata = false;
    // Should the window appear after all, the callback notes it and closes it, so the test fails
    // on mostrata instead of hanging.
    QuandoAppare<FrmCommTol>(
        [&](FrmCommTol& w) {
            mostrata = true;
            w.reject();
        },
        std::chrono::milliseconds(300), false);
    // The command counts as carried out even though the user cancelled it.
    EXPECT_TRUE(ComeUtente([&] { return finestra->EseguiComando("Mnu_CommDownload"); }));
    // 400 ms are longer than the 300 ms given to QuandoAppare, so its time is up before mostrata
    // is read.
    const auto fine = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (std::chrono::steady_clock::now() < fine)
        QApplication::processEvents();
    EXPECT_FALSE(mostrata);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, TestoMsg(0));
    EXPECT_TRUE(Lista().FlagModificata);
}

// Each model: the open list is sent to the decoder, which sends the same file back; the received list opens as
// a new, modified list of the model's type and holds the list that was sent.
class SpedizioneERicezione : public ComandiDecoder, public ::testing::WithParamInterface<int> {};

TEST_P(SpedizioneERicezione, TheReceivedListEqualsTheSentOne) {
    // The same number picks the entry of ModelliDecoderTol here and the line of CDecoder in
    // Esegui, so the two have to keep the same order.
    const int modello = GetParam();
    const std::int16_t tipo = ModelliDecoderTol[modello].tipo;
    const bool famigliaB = FamigliaDL9200(tipo);
    CreaListaDiProva(tipo);
    if (famigliaB) Lista().HeaderDL9200 = HeaderPredefinitoDL9200(tipo);
    // The 0x55AA55AA lists keep TV channels ahead of radio channels: the order may change, the channels may not.
    auto riassunto = RiassuntoLista();
    std::sort(riassunto.begin(), riassunto.end());
    // Makes sure there is something to compare: two empty summaries would be equal as well.
    ASSERT_EQ(riassunto.size(), 4u);

    DecoderSimulato ricevente;
    ricevente.Avvia([tipo, famigliaB](DecoderSimulato& d) {
        if (famigliaB)
            DecoderBRiceve(d, tipo);
        else
            DecoderARiceve(d);
    });
    ASSERT_TRUE(Esegui("Mnu_CommUpload", modello, ricevente));
    ricevente.Termina();
    ASSERT_TRUE(ricevente.completato);
    EXPECT_TRUE(ricevente.errori.empty());
    EXPECT_EQ(messaggi.mostrati.back().testo, TestoMsg(41));
    EXPECT_TRUE(NomeFileTmpDecoder.empty());

    // A name is set on purpose, so the empty name found below can only come from the receive.
    Lista().NomeFileLista = "/non/esiste/vecchia.lista";
    DecoderSimulato mittente;
    // The second decoder sends back, byte for byte, the file the first one rebuilt, so both
    // directions of the conversion are tested on the same data.
    const Bytes file = ricevente.ricostruito;
    mittente.Avvia([file, famigliaB](DecoderSimulato& d) {
        if (famigliaB)
            DecoderBInvia(d, file, 1);
        else
            DecoderAInvia(d, file, 1);
    });
    ASSERT_TRUE(Esegui("Mnu_CommDownload", modello, mittente));
    mittente.Termina();
    EXPECT_TRUE(mittente.completato);
    EXPECT_TRUE(mittente.errori.empty());

    EXPECT_TRUE(Lista().ListaAperta);
    EXPECT_EQ(Lista().TipoListaAperta, tipo);
    EXPECT_TRUE(Lista().NomeFileLista.empty());
    EXPECT_TRUE(Lista().FlagModificata);
    auto ricevuto = RiassuntoLista();
    std::sort(ricevuto.begin(), ricevuto.end());
    EXPECT_EQ(ricevuto, riassunto);
    EXPECT_TRUE(NomeFileTmpDecoder.empty());
    ASSERT_FALSE(fileRicevuto.empty());
    // The window had a file of this name, but it was a temporary one: once the list is open it has
    // to be gone, and it must not turn up among the recent files either.
    EXPECT_FALSE(std::filesystem::exists(fileRicevuto));
    EXPECT_TRUE(FileRecente[0].empty());
    EXPECT_NE(finestra->windowTitle().indexOf("*"), -1);
}

INSTANTIATE_TEST_SUITE_P(Modelli, SpedizioneERicezione, ::testing::Values(0, 1, 2, 3, 4),
                         [](const auto& info) { return NomeModelloDiProva(info.param); });

TEST_F(ComandiDecoder, AFailedReceiveOpensNothingAndLeavesNoFile) {
    CreaListaDiProva(LISTA_DL4700);
    const auto riassunto = RiassuntoLista();
    // The fault hits the header, at the start of the file's transfer, so the window never gets a
    // file name to hand over.
    DecoderSimulato mittente({Guasto::CrcErrato, "header"});
    mittente.Avvia([](DecoderSimulato& d) { DecoderAInvia(d, Casuali(2000, 3), 1); });
    // True although the transfer fails: the result tells that the command ran, and the failure
    // shows in message 38 and in the list left as it was.
    EXPECT_TRUE(Esegui("Mnu_CommDownload", 0, mittente));
    mittente.Termina();
    EXPECT_EQ(messaggi.mostrati.back().testo, TestoMsg(38));
    EXPECT_EQ(RiassuntoLista(), riassunto);
    EXPECT_EQ(Lista().TipoListaAperta, LISTA_DL4700);
    EXPECT_TRUE(fileRicevuto.empty());
    EXPECT_TRUE(NomeFileTmpDecoder.empty());
    EXPECT_FALSE(boolImportExportDecoder);
}
