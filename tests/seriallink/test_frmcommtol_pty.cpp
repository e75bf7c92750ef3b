// The decoder transfer window on the system's own serial port, over pseudo-terminals: the device a user types is
// remembered once it opened, and what waited on the line before the port opened does not reach the transfer.
#include <gtest/gtest.h>

#include <QComboBox>

#include <filesystem>
#include <fstream>

#include "DecoderSuPty.h"
#include "ProvaCollegamento.h"
#include "exchange/ApriLista.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "platform/desktop/ArchivioSegreti.h"
#include "seriallink/StatoDecoder.h"
#include "seriallink/qt/FrmCommTol.h"
#include "support/MessaggiScriptati.h"
#include "support/ModelloDiProva.h"

namespace {

// The model of the window's list that protocol A receives in whole packets.
constexpr int ModelloRECZ47 = 2;

// The decoders' own limits, but a transfer that goes wrong ends in a while instead of three minutes. The program
// waits this long for each answer, far above what a busy machine takes to give one.
TempiTol TempiReali() {
    TempiTol t;
    t.attesaMassima = std::chrono::seconds(20);
    return t;
}

} // namespace

class TrasferimentoSuPty : public ::testing::Test {
protected:
    void SetUp() override {
        CaricaTestiPredefiniti();
        CaricaLingua();
        ImpostaServiziVista(&viste);
        ImpostaArchivioSegreti(&segreti);
        FileINI = fileIni;
    }
    void TearDown() override {
        finestra.reset();
        if (!NomeFileTmpDecoder.empty()) std::filesystem::remove(NomeFileTmpDecoder);
        ImpostaServiziVista(nullptr);
    }
    // A receiving window whose list offers porte (a port that is not there unless given).
    FrmCommTol& NuovaFinestra(std::vector<std::string> porte = {}) {
        finestra.reset();
        if (porte.empty()) porte = {cartella + "/ttyS0"};
        ModoCOMM = COMM_DOWNLOAD;
        finestra = std::make_unique<FrmCommTol>(nullptr, TempiReali(), std::move(porte), cartella);
        Combo("CDecoder")->setCurrentIndex(ModelloRECZ47);
        return *finestra;
    }
    QComboBox* Combo(const char* nome) { return finestra->findChild<QComboBox*>(nome); }
    // Start, with the port chosen as the window offers it: true when the transfer ended well, else what it showed.
    ::testing::AssertionResult Inizia() {
        finestra->BInizia_Click();
        if (finestra->result() == QDialog::Accepted) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the transfer failed, showing " << ::testing::PrintToString(messaggi.Testi());
    }
    // The program as it is started again: the settings written at exit, every setting put back, and read.
    void Riavvia() {
        finestra.reset();
        SalvaImpostazioni();
        ReimpostaImpostazioni();
        FileINI = fileIni;
        CaricaImpostazioni();
    }

    std::string cartella = CartellaTemporanea();
    std::string fileIni = cartella + "/vestrelle.ini";
    VisteInMemoria viste;
    SegretiInMemoria segreti;
    MessaggiScriptati messaggi;
    std::unique_ptr<FrmCommTol> finestra;
};

// A typed device that opened is offered next time; typed paths that do not open leave it so; the settings file
// keeps it through a restart of the program.
TEST_F(TrasferimentoSuPty, ATypedDeviceThatOpenedIsOfferedAndChosenNextTimeAlsoAfterARestart) {
    DecoderSuPty decoder;
    const Bytes lista = Casuali(512, 3);
    decoder.AvviaInvioA(lista);
    NuovaFinestra();
    Combo("CComm")->setEditText(QString::fromStdString(decoder.Porta()));
    ASSERT_TRUE(Inizia());
    EXPECT_TRUE(decoder.Termina());
    EXPECT_EQ(LeggiTuttoIlFile(NomeFileTmpDecoder), lista);
    EXPECT_EQ(PortaCom, 0); // the position stored for the listed ports stays as it was

    auto offerto = [&] {
        NuovaFinestra();
        QComboBox* c = Combo("CComm");
        EXPECT_EQ(c->currentText().toStdString(), decoder.Porta());
        EXPECT_EQ(c->itemText(c->currentIndex()).toStdString(), decoder.Porta()); // an entry, chosen
        EXPECT_EQ(c->itemText(0).toStdString(), "COM 1 (" + cartella + "/ttyS0)");
    };
    offerto();

    const std::string file = cartella + "/non-un-terminale";
    std::ofstream(file) << "x";
    for (const std::string& digitato : {std::string("/dev/nessuna-porta-vestrelle"), file}) {
        SCOPED_TRACE(digitato);
        NuovaFinestra();
        Combo("CComm")->setEditText(QString::fromStdString(digitato));
        messaggi.mostrati.clear();
        EXPECT_FALSE(Inizia());
        EXPECT_EQ(messaggi.Testi(),
                  std::vector<std::string>{"Errore durante l'apertura della porta COM " + digitato + "!"});
        offerto();
    }

    Riavvia();
    offerto();
    // Start, as offered, reaches the decoder again.
    messaggi.mostrati.clear();
    decoder.AvviaInvioA(lista);
    ASSERT_TRUE(Inizia());
    EXPECT_TRUE(decoder.Termina());
    EXPECT_TRUE(messaggi.mostrati.empty());
}

// A decoder's late bytes, sent after a transfer was stopped, wait on the line until the next Start: the protocol
// would read them as the decoder's answer and fail at once.
TEST_F(TrasferimentoSuPty, BytesLeftOnTheLineBeforeThePortOpensDoNotReachTheTransfer) {
    DecoderSuPty decoder;
    decoder.ScriviPrimaDellApertura({'2', 'D', 0xAA, 0xAA, 0x00, 0x01, 0x7F});
    const Bytes lista = Casuali(768, 4);
    decoder.AvviaInvioA(lista);
    NuovaFinestra({decoder.Porta()});
    ASSERT_TRUE(Inizia());
    EXPECT_TRUE(decoder.Termina());
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_EQ(LeggiTuttoIlFile(NomeFileTmpDecoder), lista);
}
