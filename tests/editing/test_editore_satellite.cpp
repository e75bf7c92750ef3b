// The satellite editor: the LNB bytes read and written, the position field and its completion, the picker of
// predefined satellites, the DiSEqC ID check and the list of the slot's transponders.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <fstream>
#include <functional>

#include "GuidaDialoghi.h"
#include "ListaDiProva.h"
#include "editing/Dialoghi.h"
#include "editing/FrmModSatellite.h"
#include "editing/TestiEditori.h"
#include "model/Impostazioni.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/qt/widget/VistaLista.h"

namespace {

class EditoreSatellite : public ListaEditing {
protected:
    void SetUp() override {
        ListaEditing::SetUp();
        ImpostaNome(S(), "Astra");
        S().Gradi = 192;
    }
    // The slot the editor opens.
    static constexpr std::int16_t Slot = 2;
    DatiSatellite& S() { return m().TabSatelliti[Slot]; }
    DatiLNB& L() { return m().TabLNB[Slot]; }
    QComboBox* Lista_(QWidget& d, const char* n) { return Campo<QComboBox>(d, n); }
    QLineEdit* Gradi(QWidget& d) { return Campo<QLineEdit>(d, "MGradi"); }
};

TEST_F(EditoreSatellite, TipoC0NessunTipoEOkLoTiene) {
    L().LNBType = 0xC5;
    L().Alimentazione = 0x07;
    FrmModSatellite d(Slot);
    EXPECT_EQ(Lista_(d, "CLNBType")->currentIndex(), -1);
    d.BOk()->click();
    EXPECT_EQ(L().LNBType, 0xC5);
    EXPECT_TRUE(L().Alimentazione & 0x04);
    EXPECT_EQ(L().LNBFreqL, 0);
}

// The oscillator the list holds is shown, 0 as 0, and written back as it is.
TEST_F(EditoreSatellite, SingoloCodiceZero) {
    L().LNBType = 0x00;
    L().LNBFreqL = 0;
    FrmModSatellite d(Slot);
    EXPECT_EQ(Lista_(d, "CLNBFreqL")->currentText(), "0");
    EXPECT_FALSE(Lista_(d, "CLNBFreqH")->isEnabled());
    d.BOk()->click();
    EXPECT_EQ(L().LNBType, 0);
    EXPECT_EQ(L().LNBFreqL, 0);
}

TEST_F(EditoreSatellite, SingoloDigitato) {
    L().LNBType = 0x00;
    {
        FrmModSatellite d(Slot);
        Lista_(d, "CLNBFreqL")->setEditText("9800");
        d.BOk()->click();
        EXPECT_EQ(L().LNBType, 0);
        EXPECT_EQ(L().LNBFreqL, 9800);
    }
    FrmModSatellite d(Slot);
    Lista_(d, "CLNBFreqL")->setEditText(" 10600 ");
    d.BOk()->click(); // the field's own check trims it and selects the entry
    EXPECT_EQ(L().LNBType, 5);
}

TEST_F(EditoreSatellite, UniversaleConSpazi) {
    L().LNBType = 0x40;
    L().LNBFreqL = 9000;
    L().LNBFreqH = 10000;
    FrmModSatellite d(Slot);
    EXPECT_EQ(Lista_(d, "CLNBFreqL")->currentText(), "9000");
    Lista_(d, "CLNBFreqL")->setEditText(" 9750");
    Lista_(d, "CLNBFreqH")->setEditText("10600 ");
    d.BOk()->click();
    EXPECT_EQ(L().LNBType, 0x41);
}

TEST_F(EditoreSatellite, SwitchDueApertoComeTreERiscrittoTre) {
    L().Switch = 0x72; // switch 2, bits 4-6 kept
    L().SwitchPort = 0x32;
    FrmModSatellite d(Slot);
    EXPECT_EQ(Lista_(d, "CSwitch")->currentText(), "1.0/1.1");
    EXPECT_EQ(Lista_(d, "CSwitchPort10")->currentText(), "3");
    EXPECT_EQ(Lista_(d, "CSwitchPort11")->currentText(), "4");
    d.BOk()->click();
    EXPECT_EQ(L().Switch, 0x73);
    EXPECT_EQ(L().SwitchPort, 0x32);
}

struct CasoPosizione {
    const char* digitato;
    int decimi;
    const char* campo;
    const char* etichetta;
};

void PrintTo(const CasoPosizione& c, std::ostream* os) {
    *os << c.digitato;
}

class Posizioni : public EditoreSatellite, public ::testing::WithParamInterface<CasoPosizione> {};

TEST_P(Posizioni, CompletataEScritta) {
    const auto& c = GetParam();
    FrmModSatellite d(Slot);
    Mostra(d);
    Gradi(d)->setText(QString::fromLatin1(c.digitato));
    Sposta(Gradi(d), Campo<QLineEdit>(d, "MDiSEqCID"));
    EXPECT_EQ(Gradi(d)->text(), QString::fromLatin1(c.campo));
    EXPECT_EQ(Campo<QLabel>(d, "LabGradi")->text(), QString::fromUtf8(c.etichetta));
    EXPECT_TRUE(messaggi.mostrati.empty());
    d.BOk()->click();
    EXPECT_EQ(S().Gradi, c.decimi);
}

INSTANTIATE_TEST_SUITE_P(Esempi, Posizioni,
                         ::testing::Values(CasoPosizione{"19", 190, "019.0", "19.0\u00B0E"},
                                           CasoPosizione{"1800", 1800, "180.0", "180.0\u00B0E"},
                                           CasoPosizione{"1801", 1801, "180.1", "179.9\u00B0W"},
                                           CasoPosizione{"3599", 3599, "359.9", ".1\u00B0W"},
                                           CasoPosizione{"0192", 192, "019.2", "19.2\u00B0E"},
                                           CasoPosizione{"192", 1920, "192.0", "168.0\u00B0W"}),
                         [](const auto& info) { return "Digitato" + std::string(info.param.digitato); });

TEST_F(EditoreSatellite, PosizioneFuoriCerchioRifiutata) {
    FrmModSatellite d(Slot);
    Mostra(d);
    Gradi(d)->setText("3600");
    Sposta(Gradi(d), Campo<QLineEdit>(d, "MDiSEqCID"));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Il valore deve essere compreso tra 0 e 359!");
    EXPECT_EQ(QApplication::focusWidget(), Gradi(d));
}

TEST_F(EditoreSatellite, DiSEqCIDOltre255RifiutatoAncheDaOk) {
    FrmModSatellite d(Slot);
    Campo<QLineEdit>(d, "MDiSEqCID")->setText("300");
    d.BOk()->click();
    EXPECT_EQ(messaggi.mostrati.back().testo, "Il valore deve essere compreso tra 0 e 255!");
    EXPECT_FALSE(m().OkSatellite);
    EXPECT_EQ(S().DiSEqCID, 0);
}

TEST_F(EditoreSatellite, SatellitePredefinitoConLaPosizioneDavanti) {
    const std::string file = CartellaProgramma() + "/Satelliti.xst";
    const bool esisteva = std::ifstream(file).good();
    if (!esisteva) GTEST_SKIP() << "no satellite file beside the tests";
    PosizioneGradi = 1;
    FrmModSatellite d(Slot);
    auto* picker = Lista_(d, "CSatelliti");
    ASSERT_GT(picker->count(), 50);
    const int voce = picker->findText("19.2E", Qt::MatchStartsWith);
    ASSERT_GE(voce, 0);
    picker->setCurrentIndex(voce);
    emit picker->activated(voce);
    EXPECT_EQ(Gradi(d)->text(), "019.2");
    d.BOk()->click();
    EXPECT_EQ(S().Gradi, 192);
    EXPECT_EQ(S().Nome.substr(0, 6), "19.2E ");
    PosizioneGradi = 0;
}

// Keys as the user presses them, one character after the other.
void Digita(QWidget* campo, const QString& testo) {
    for (QChar c : testo) {
        QKeyEvent giu(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent su(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &giu);
        QApplication::sendEvent(campo, &su);
    }
    QApplication::processEvents();
}

void Premi(QWidget* w, int tasto) {
    QKeyEvent giu(QEvent::KeyPress, tasto, Qt::NoModifier);
    QApplication::sendEvent(w, &giu);
    QApplication::processEvents();
}

// A name typed in the picker stays as typed, although a predefined satellite begins with it; the proposals are
// offered, and the one picked sets the name and the position.
TEST_F(EditoreSatellite, IlNomeDigitatoRestaSeNonSiSceglieUnaProposta) {
    const QString proposta = "Astra 1KR/1L/1M/1N/1P 19.2E";
    for (bool scegli : {false, true}) {
        SCOPED_TRACE(scegli);
        S().Gradi = 130;
        FrmModSatellite d(Slot);
        auto* picker = Lista_(d, "CSatelliti");
        picker->addItem(proposta, 192);
        picker->addItem("Astra 2E/2F/2G 28.2E", 282);
        Mostra(d);
        picker->lineEdit()->setFocus();
        picker->lineEdit()->selectAll();
        Digita(picker->lineEdit(), "Astra 1KR");
        EXPECT_EQ(picker->currentText(), "Astra 1KR");
        QAbstractItemView* elenco = picker->completer()->popup();
        ASSERT_TRUE(elenco->isVisible());
        if (scegli) {
            Premi(elenco, Qt::Key_Down);
            Premi(elenco, Qt::Key_Return);
        }
        d.BOk()->click();
        EXPECT_EQ(S().Nome, scegli ? proposta.toStdString() : "Astra 1KR");
        EXPECT_EQ(S().Gradi, scegli ? 192 : 130);
    }
}

// A frequency typed in an LNB field is not completed into an entry that begins with it.
TEST_F(EditoreSatellite, LaFrequenzaDigitataNonVieneCompletata) {
    L().LNBType = 0x00;
    FrmModSatellite d(Slot);
    Mostra(d);
    auto* bassa = Lista_(d, "CLNBFreqL");
    bassa->lineEdit()->setFocus();
    bassa->lineEdit()->selectAll();
    Digita(bassa->lineEdit(), "10");
    EXPECT_EQ(bassa->currentText(), "10");
    d.BOk()->click();
    EXPECT_EQ(L().LNBType, 0);
    EXPECT_EQ(L().LNBFreqL, 10);
}

TEST(RigheSatelliti, TestoEPosizione) {
    auto r = LeggiRigaSatelliti(R"(<Satellite Position="3550" Name="Amos 3"/>)", 0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->testo, "Amos 3 5.0W");
    EXPECT_EQ(r->decimi, 3550);
    EXPECT_EQ(LeggiRigaSatelliti(R"(Position="192" Name="Astra")", 1)->testo, "19.2E Astra");
    EXPECT_EQ(LeggiRigaSatelliti(R"(Position="192" Name="Astra")", 2)->testo, "Astra");
    EXPECT_EQ(LeggiRigaSatelliti(R"(Position="192" Name=" ")", 0)->testo, "19.2E");
    EXPECT_FALSE(LeggiRigaSatelliti(R"(Name="Senza posizione")", 0));
    EXPECT_FALSE(LeggiRigaSatelliti(R"(Position="4000" Name="Fuori")", 0));
}

TEST_F(EditoreSatellite, TransponderDelloSlotEModificaCheLoSposta) {
    Transponder(3);
    for (auto& t : m().TabTransponder.ScriviTutto())
        t.IndiceSatellite = 2;
    m().TabTransponder.Scrivi(1).PolModFec = 0xA4;
    FrmModSatellite d(Slot);
    auto* l = d.ListaTransponderSa();
    ASSERT_EQ(l->NumeroRighe(), 3);
    EXPECT_EQ(l->TestoCella(2, 5), ""); // FEC past 159
    CollegaDialogo(Dialogo::ModTransponder, [this](int tp) {
        m().TabTransponder.Scrivi(static_cast<std::size_t>(tp)).IndiceSatellite = 5;
        m().OkTransponder = true;
    });
    l->Ordina(1, false);
    l->Seleziona(1, true);
    d.ListaTransponderSa_DblClick();
    EXPECT_EQ(m().TabTransponder[2].IndiceSatellite, 5);
    EXPECT_EQ(l->NumeroRighe(), 2);
}

// The editor opens with the keyboard in the satellite's name: what the user types lands there. Return in any of its
// fields runs Ok, which keeps what was typed.
TEST_F(EditoreSatellite, LaTastieraENelNomeEInvioDaOgniCampoConferma) {
    const char* const campi[] = {"CSatelliti", "MGradi",    "CLNBType", "CLNBFreqL",     "CLNBPower",
                                 "C22KHz",     "C12V",      "CSwitch",  "CSwitchPort10", "CSwitchPort11",
                                 "CDiSEqC",    "MDiSEqCID", "CSkew"};
    L().LNBType = 0x00;
    L().Switch = 0x03; // both switch ports enabled
    for (const char* campo : campi) {
        SCOPED_TRACE(campo);
        m().OkSatellite = false;
        FrmModSatellite d(Slot);
        Mostra(d);
        auto* nome = Lista_(d, "CSatelliti");
        ASSERT_EQ(QApplication::focusWidget(), nome);
        nome->lineEdit()->selectAll();
        Digita(QApplication::focusWidget(), "Hot Bird");
        auto* w = Campo<QWidget>(d, campo);
        ASSERT_TRUE(w->isEnabled());
        Sposta(nome, w);
        Premi(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_TRUE(m().OkSatellite);
        EXPECT_EQ(S().Nome, "Hot Bird");
        ImpostaNome(S(), "Astra");
    }
}

} // namespace

// ---- What the user changed, on the editor shown as the user sees it ----

namespace {

struct CasoLNB {
    const char* nome;
    DatiLNB lnb;
    std::function<void(FrmModSatellite&)> cambia;
    DatiLNB atteso;
};

} // namespace

// A change of one field writes what that field holds, and the rest of the LNB record stays as it was: the 22 kHz tick
// changed alone, and a single LNB's high oscillator, which it does not use (its disabled field shows the usual 10600),
// when its type or its low oscillator changes.
TEST_F(EditoreSatellite, UnCampoCambiatoDaSoloScriveSoloIlSuo) {
    const auto tick = [](FrmModSatellite& d) { Campo<QCheckBox>(d, "C22KHz")->click(); };
    const CasoLNB casi[] = {
        {"22 kHz ticked on a single LNB", {0x00, 0x01, 0, 0x00, 9750, 11300}, tick, {0x00, 0x05, 0, 0x00, 9750, 11300}},
        {"22 kHz unticked on an Ocs LNB", {0x00, 0x05, 0, 0x80, 9000, 10000}, tick, {0x00, 0x01, 0, 0x80, 9000, 10000}},
        {"a single LNB's low oscillator",
         {0x00, 0x00, 0, 0x00, 9750, 11300},
         [](FrmModSatellite& d) { Campo<QComboBox>(d, "CLNBFreqL")->setEditText("9800"); },
         {0x00, 0x00, 0, 0x00, 9800, 11300}},
        {"a universal LNB made a single one",
         {0x00, 0x00, 0, 0x41, 0, 0},
         [](FrmModSatellite& d) { Campo<QComboBox>(d, "CLNBType")->setCurrentIndex(0); },
         {0x00, 0x00, 0, 0x02, 9750, 0}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        L() = caso.lnb;
        FrmModSatellite d(Slot);
        Mostra(d);
        caso.cambia(d);
        d.BOk()->click();
        EXPECT_TRUE(m().OkSatellite);
        EXPECT_EQ(L(), caso.atteso);
    }
}

// A value the list shows in place of the stored one (a switch stored as 2 shown as 1.0/1.1, a 1.0 port past 4 shown by
// its low bits) is kept by an Ok that leaves it alone, and written as shown when the user picks it.
TEST_F(EditoreSatellite, IlValoreMostratoAlPostoDiUnAltroSceltoVieneScritto) {
    struct Caso {
        const char* campo;
        Byte sw, porta;
        Byte swScelto, portaScelta;
    };
    const Caso casi[] = {{"CSwitch", 0x72, 0x00, 0x73, 0x00}, {"CSwitchPort10", 0x01, 0x2D, 0x01, 0x21}};
    for (const auto& c : casi)
        for (bool scelto : {false, true}) {
            SCOPED_TRACE(std::string(c.campo) + (scelto ? " picked" : " left alone"));
            L().Switch = c.sw;
            L().SwitchPort = c.porta;
            FrmModSatellite d(Slot);
            Mostra(d);
            if (scelto) ScegliDiNuovo(Lista_(d, c.campo));
            d.BOk()->click();
            EXPECT_EQ(L().Switch, scelto ? c.swScelto : c.sw);
            EXPECT_EQ(L().SwitchPort, scelto ? c.portaScelta : c.porta);
        }
}
