// Every window the program opens fits an 800x600 screen with its buttons on it: each dialog, opened as the user opens
// it over a small list, lies within the screen's room with every button in reach and is wide enough for its title,
// and so does the main window, whatever placement its settings file stores; a mouse click on Ok or Annulla of the
// two largest dialogs does what it says.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "DialoghiDiProva.h"
#include "editing/FrmAudioPid.h"
#include "editing/FrmLenNome.h"
#include "editing/FrmModCanale.h"
#include "editing/FrmModSatellite.h"
#include "editing/FrmModTransponder.h"
#include "editing/FrmModificaData.h"
#include "mainwindow/FrmImpostazioni.h"
#include "mainwindow/FrmInfo.h"
#include "mainwindow/FrmSceltaFormato.h"
#include "mainwindow/FrmSplash.h"
#include "model/Impostazioni.h"
#include "platform/http/ClientHttp.h"
#include "platform/qt/finestre/SpazioSchermo.h"
#include "platform/qt/finestre/TitoliFinestre.h"
#include "platform/qt/http/ClientHttpQt.h"
#include "selection/FrmInsPreferiti.h"
#include "selection/FrmModDatiCanali.h"
#include "selection/FrmModDatiSatelliti.h"
#include "selection/FrmModDatiTransponder.h"
#include "selection/FrmModPreferito.h"
#include "selection/FrmModProvider.h"
#include "selection/FrmModSelezionati.h"
#include "selection/FrmProvider.h"
#include "selection/FrmSR.h"
#include "selection/FrmTrova.h"
#include "seriallink/qt/FrmComm.h"
#include "seriallink/qt/FrmCommTol.h"
#include "support/HostMuto.h"
#include "support/qt/FinestraNelloSchermo.h"
#include "webimport/FrmImportaKOSWeb.h"

namespace {

const QSize SchermoPiccolo(800, 600);

class FinestreNelloSchermo : public DialoghiDiProva {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), SchermoPiccolo)
            << "this test program runs on an 800x600 screen, which CTest gives it (SCHERMO in tests/CMakeLists.txt)";
        DialoghiDiProva::SetUp();
    }
};

// Opens the dialog of class T as apertura does, acts in it and closes it; what it opens meanwhile is the test's.
template <class T> Apertura Dentro(std::function<void(T&)> azione, Apertura apertura) {
    return [azione, apertura] {
        AttesaDialogo<T> esterna([azione](T& d) {
            azione(d);
            if (d.isVisible()) static_cast<QDialog&>(d).reject();
        });
        apertura();
        EXPECT_TRUE(esterna.Mostrato()) << "no " << T::staticMetaObject.className() << " opened";
    };
}

// Clicks the named button of the window wherever it lies, as the dialogs that open others are driven.
void Clic(const char* pulsante, QWidget& finestra) {
    auto* b = finestra.findChild<QAbstractButton*>(pulsante);
    ASSERT_NE(b, nullptr) << pulsante;
    b->click();
}

// A left click on the middle of the button as a mouse user makes it: the button lies whole in the screen's room and
// is what shows there.
void ClicSulloSchermo(QWidget& finestra, const char* nome) {
    auto* pulsante = finestra.findChild<QAbstractButton*>(nome);
    ASSERT_NE(pulsante, nullptr) << nome;
    const QRect r(pulsante->mapToGlobal(QPoint(0, 0)), pulsante->size());
    const QRect spazio = pulsante->screen()->availableGeometry();
    ASSERT_TRUE(spazio.contains(r)) << nome << " lies from (" << r.left() << ", " << r.top() << ") to (" << r.right()
                                    << ", " << r.bottom() << "), not within the screen's room " << spazio.width() << "x"
                                    << spazio.height();
    ASSERT_EQ(QApplication::widgetAt(r.center()), pulsante) << "something else shows where " << nome << " is";
    QTest::mouseClick(finestra.windowHandle(), Qt::LeftButton, {}, finestra.mapFromGlobal(r.center()));
}

// A window with a title bar is wide enough for the window manager to show its title whole, however few its parts.
::testing::AssertionResult TitoloIntero(const QWidget& finestra) {
    if (finestra.windowFlags().testFlag(Qt::FramelessWindowHint) || finestra.windowTitle().isEmpty())
        return ::testing::AssertionSuccess();
    const int serve = LarghezzaDelTitolo(finestra);
    if (finestra.width() >= serve) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << finestra.windowTitle().toStdString() << "\" needs " << serve
                                         << " pixels, the window is " << finestra.width() << " wide";
}

struct Caso {
    const QMetaObject* dialogo;
    Apertura apri;                             // what the user does in the main window
    std::function<void(QWidget&)> chiudi = {}; // how the window is closed; when empty, as a dialog is rejected
};

// What apertura does, a download of the web import, through a proxy whose host takes no connection, written as long
// as an IPv6 address may be where the machine has IPv6: the download waits under its progress window, which is sized
// for the check of the proxy that would follow.
Apertura AttraversoUnProxyMuto(FrmPrincipale& finestra, Apertura apertura) {
    return [&finestra, apertura] {
        std::unique_ptr<HostMuto> muto;
        std::string proxy;
        try {
            muto = std::make_unique<HostMuto>(HostMuto::Famiglia::Ipv6);
            proxy = "[0000:0000:0000:0000:0000:0000:0000:0001]:" + std::to_string(muto->Porta());
        } catch (const std::runtime_error&) {
            muto = std::make_unique<HostMuto>();
            proxy = muto->Indirizzo();
        }
        TipoConnessione = 2;
        Proxy = proxy;
        ClientHttpQt client(&finestra, true);
        ImpostaClientHttp(&client);
        apertura();
        ImpostaClientHttp(nullptr);
    };
}

} // namespace

TEST_F(FinestreNelloSchermo, OgniDialogoEntraConISuoiPulsanti) {
    // File > Importa, the web pages.
    const Apertura importaDalWeb = Dentro<FrmImporta>(
        [](FrmImporta& d) {
            QTest::keyClick(&d, Qt::Key_W, Qt::AltModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        },
        ConTastoFinestra(Qt::Key_F9));
    const Caso casi[] = {
        {&FrmModCanale::staticMetaObject, ConTasto(Vista::Canali, {2}, Qt::Key_Return)},
        {&FrmModCanale::staticMetaObject, ConTasto(Vista::Canali, {2}, Qt::Key_Insert)},
        {&FrmAudioPid::staticMetaObject,
         Dentro<FrmModCanale>([](FrmModCanale& d) { Clic("BAPidAdd", d); },
                              ConTasto(Vista::Canali, {4}, Qt::Key_Return))},
        {&FrmModTransponder::staticMetaObject, ConTasto(Vista::Transponder, {2}, Qt::Key_Return)},
        {&FrmModSatellite::staticMetaObject, ConTasto(Vista::Satelliti, {2}, Qt::Key_Return)},
        {&FrmModPreferito::staticMetaObject, ConTasto(Vista::Preferiti, {1}, Qt::Key_Return)},
        {&FrmInsPreferiti::staticMetaObject, ConTasto(Vista::CanaliPre, {1}, Qt::Key_Insert)},
        {&FrmModSelezionati::staticMetaObject, ConComando(Vista::Canali, {2, 3}, "Mnu_ModificaSelezionati")},
        {&FrmModSelezionati::staticMetaObject, ConComando(Vista::Satelliti, {1, 2}, "Mnu_ModificaSelezionati")},
        {&FrmModificaData::staticMetaObject, ConComando(Vista::Canali, {1}, "Mnu_ModificaData")},
        {&FrmLenNome::staticMetaObject, ConComando(Vista::Canali, {1}, "Mnu_AggiustaNomiLunghezza")},
        {&FrmModDatiCanali::staticMetaObject, ConTasto(Vista::Canali, {1, 2}, Qt::Key_F8)},
        {&FrmModDatiTransponder::staticMetaObject, ConTasto(Vista::Transponder, {1, 2}, Qt::Key_F8)},
        {&FrmModDatiSatelliti::staticMetaObject, ConTasto(Vista::Satelliti, {1, 2}, Qt::Key_F8)},
        {&FrmTrova::staticMetaObject, ConTastoFinestra(Qt::Key_F, Qt::ControlModifier)},
        {&FrmProvider::staticMetaObject, ConTastoFinestra(Qt::Key_F5, Qt::ControlModifier)},
        {&FrmModProvider::staticMetaObject, Dentro<FrmProvider>([](FrmProvider& d) { Clic("BModifica", d); },
                                                                ConTastoFinestra(Qt::Key_F5, Qt::ControlModifier))},
        {&FrmSR::staticMetaObject, ConTastoFinestra(Qt::Key_F6, Qt::ControlModifier)},
        {&FrmImpostazioni::staticMetaObject, ConTastoFinestra(Qt::Key_P, Qt::ControlModifier)},
        // The colour of an item and the settings file of the ALi receivers are chosen in Qt's own dialogs.
        {&QColorDialog::staticMetaObject,
         Dentro<FrmImpostazioni>(
             [](FrmImpostazioni& d) {
                 auto* campione = d.findChild<QLabel*>("LabColoreElemento(0)");
                 ASSERT_NE(campione, nullptr);
                 QTest::mouseClick(campione, Qt::LeftButton);
             },
             ConTastoFinestra(Qt::Key_P, Qt::ControlModifier))},
        {&QFileDialog::staticMetaObject, Dentro<FrmImpostazioni>([](FrmImpostazioni& d) { Clic("BSettingsALi", d); },
                                                                 ConTastoFinestra(Qt::Key_P, Qt::ControlModifier))},
        {&QFileDialog::staticMetaObject, ConComando(Vista::Canali, {1}, "Mnu_ApriLista")},
        {&QFileDialog::staticMetaObject, ConComando(Vista::Canali, {1}, "Mnu_SalvaListaCome")},
        {&FrmInfo::staticMetaObject, ConComando(Vista::Canali, {1}, "Mnu_Info")},
        {&FrmSplash::staticMetaObject, [this] { f().Form_Activate(""); }},
        {&FrmImporta::staticMetaObject, ConTastoFinestra(Qt::Key_F9)},
        {&FrmEsporta::staticMetaObject, ConTastoFinestra(Qt::Key_F11)},
        {&FrmImportaKOSWeb::staticMetaObject, importaDalWeb},
        {&FrmCommTol::staticMetaObject, ConTastoFinestra(Qt::Key_F6)},
        {&FrmCommTol::staticMetaObject, ConTastoFinestra(Qt::Key_F7)},
        // The window of the other receivers' transfers, shown by itself.
        {&FrmComm::staticMetaObject,
         [this] {
             FrmComm comm(finestra.get(), {}, {"/dev/non-esiste-ttyUSB0"}, cartella);
             comm.exec();
         }},
        // The progress window of a download, closed by its Annulla, which stops the download.
        {&QProgressDialog::staticMetaObject,
         AttraversoUnProxyMuto(f(), Dentro<FrmImportaKOSWeb>(
                                        [](FrmImportaKOSWeb& d) {
                                            d.ListaSatelliti->setCurrentRow(0);
                                            d.BOk->click();
                                        },
                                        importaDalWeb)),
         [](QWidget& w) { w.findChild<QPushButton*>()->click(); }},
    };
    int numero = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.dialogo->className()) + ", case " + std::to_string(++numero));
        ApriListaDiProva();
        InVista(Vista::Canali, {1});
        AttesaModale attesa(*c.dialogo, [&c](QWidget& w) {
            EXPECT_TRUE(EntraNelloSchermo(w));
            EXPECT_TRUE(TitoloIntero(w));
            if (c.chiudi)
                c.chiudi(w);
            else
                static_cast<QDialog&>(w).reject();
        });
        c.apri();
        EXPECT_TRUE(attesa.Mostrato());
        attese.clear();
    }
}

// The main window in the placement it has by default, in one its settings file stores from a larger screen and in
// one that fits: the window fits the small screen, and its minimum size too, so the user can make it as small as the
// screen; a placement that fits is kept as it is.
TEST_F(FinestreNelloSchermo, LaFinestraPrincipaleEntraConISuoiPulsanti) {
    struct Posto {
        const char* nome;
        const char* finestra; // the [Finestra] section of the settings file; empty: none
        QRect tenuto;         // the frame's place and the window's size when kept as stored; empty: any that fits
    };
    const Posto posti[] = {
        {"by default", "", {}},
        {"stored from a larger screen", "[Finestra]\r\nTop=300\r\nLeft=500\r\nWidth=1600\r\nHeight=1000\r\n", {}},
        {"stored, fitting", "[Finestra]\r\nTop=30\r\nLeft=40\r\nWidth=700\r\nHeight=500\r\n", {40, 30, 700, 500}},
    };
    for (const Posto& p : posti) {
        SCOPED_TRACE(p.nome);
        finestra.reset();
        std::ofstream(fileIni, std::ios::binary | std::ios::trunc) << p.finestra;
        CreaFinestra();
        ApriListaDiProva();
        EXPECT_TRUE(EntraNelloSchermo(f()));
        const QSize libero = SpazioLibero(f());
        EXPECT_TRUE(f().minimumSize().boundedTo(libero) == f().minimumSize())
            << "minimum size " << f().minimumSize().width() << "x" << f().minimumSize().height();
        EXPECT_TRUE(f().minimumSizeHint().boundedTo(libero) == f().minimumSizeHint())
            << "minimum size hint " << f().minimumSizeHint().width() << "x" << f().minimumSizeHint().height();
        if (!p.tenuto.isEmpty()) {
            EXPECT_EQ(f().pos(), p.tenuto.topLeft());
            EXPECT_EQ(f().size(), p.tenuto.size());
        }
    }
}

// Ok and Annulla of the settings and of the channel editor are in a mouse user's reach: a click on Ok keeps what
// the user changed, one on Annulla drops it.
TEST_F(FinestreNelloSchermo, UnClicSuOkOAnnullaFaCioCheDice) {
    struct Pressione {
        const QMetaObject* dialogo;
        Apertura apri;
        std::function<void(QWidget&)> cambia; // what the user changes before the click
        const char* pulsante;
        std::function<void()> verifica;
    };
    const auto spunta = [](QWidget& d) { d.findChild<QCheckBox*>("CControllaCanaliDoppi")->setChecked(true); };
    const auto rinomina = [](QWidget& d) { d.findChild<QLineEdit*>("TNome")->setText("Nuovo"); };
    const Pressione pressioni[] = {
        {&FrmImpostazioni::staticMetaObject, ConTastoFinestra(Qt::Key_P, Qt::ControlModifier), spunta, "BOk",
         [] { EXPECT_TRUE(ControllaCanaliDoppi); }},
        {&FrmImpostazioni::staticMetaObject, ConTastoFinestra(Qt::Key_P, Qt::ControlModifier), spunta, "BAnnulla",
         [] { EXPECT_FALSE(ControllaCanaliDoppi); }},
        {&FrmModCanale::staticMetaObject, ConTasto(Vista::Canali, {2}, Qt::Key_Return), rinomina, "BOk",
         [] { EXPECT_EQ(NomiCanali()[1], "Nuovo"); }},
        {&FrmModCanale::staticMetaObject, ConTasto(Vista::Canali, {2}, Qt::Key_Return), rinomina, "BAnnulla",
         [] { EXPECT_EQ(NomiCanali()[1], "Sky & Co"); }},
    };
    for (const Pressione& c : pressioni) {
        SCOPED_TRACE(std::string(c.dialogo->className()) + " " + c.pulsante);
        ApriListaDiProva();
        InVista(Vista::Canali, {1});
        ControllaCanaliDoppi = false;
        bool chiusa = false;
        AttesaModale attesa(*c.dialogo, [&](QWidget& d) {
            c.cambia(d);
            ClicSulloSchermo(d, c.pulsante);
            chiusa = !d.isVisible();
            if (!chiusa) static_cast<QDialog&>(d).reject();
        });
        c.apri();
        EXPECT_TRUE(attesa.Mostrato());
        EXPECT_TRUE(chiusa) << "the click on " << c.pulsante << " did not close the dialog";
        c.verifica();
    }
}
