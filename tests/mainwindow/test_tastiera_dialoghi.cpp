// Every dialog that a menu item or a key of the main window opens is ready for the keyboard: it opens with the
// keyboard in its first field (or on its checked choice), and Return does what the user sees chosen. Each dialog is
// opened as the user opens it, over a small list, and each key goes to the widget that has the keyboard.
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "DialoghiDiProva.h"
#include "editing/FrmLenNome.h"
#include "editing/FrmModCanale.h"
#include "editing/FrmModSatellite.h"
#include "editing/FrmModTransponder.h"
#include "editing/FrmModificaData.h"
#include "mainwindow/FrmImpostazioni.h"
#include "mainwindow/FrmInfo.h"
#include "mainwindow/FrmSceltaFormato.h"
#include "model/Modello.h"
#include "platform/qt/finestre/CampiToccati.h"
#include "platform/qt/widget/VistaLista.h"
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
#include "selection/ListaOrdinabile.h"
#include "seriallink/qt/FrmCommTol.h"
#include "webimport/FrmImportaKOSWeb.h"

namespace {

// The field name that stands for the checked choice of the dialog's first group of choices.
constexpr const char* SceltaSpuntata = "la scelta spuntata";

// A key pressed and released on the widget that has the keyboard.
void Tasto(int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
    QWidget* fuoco = QApplication::focusWidget();
    ASSERT_NE(fuoco, nullptr) << "no widget has the keyboard";
    QTest::keyClick(fuoco, static_cast<Qt::Key>(tasto), modificatori);
}

QString Nome(const QWidget* w) {
    return w ? QString(w->metaObject()->className()) + " " + w->objectName() : QStringLiteral("nothing");
}

// Waits until the keyboard has reached the dialog, then checks that it is in campo.
void ControllaPrimoCampo(QDialog& d, const char* campo) {
    const bool arrivato =
        QTest::qWaitFor([&] { return QApplication::focusWidget() && d.isAncestorOf(QApplication::focusWidget()); });
    ASSERT_TRUE(arrivato) << "the keyboard never reached the dialog";
    QWidget* fuoco = QApplication::focusWidget();
    if (campo == SceltaSpuntata) {
        auto* scelta = qobject_cast<QRadioButton*>(fuoco);
        EXPECT_TRUE(scelta && scelta->isChecked()) << "the keyboard is on " << Nome(fuoco).toStdString();
        return;
    }
    auto* atteso = d.findChild<QWidget*>(campo);
    ASSERT_NE(atteso, nullptr) << campo;
    EXPECT_TRUE(fuoco == atteso || atteso->isAncestorOf(fuoco)) << "the keyboard is on " << Nome(fuoco).toStdString();
}

// What Return must do in a dialog, checked as it is pressed.
using Invio = std::function<void(QDialog&)>;

// Return presses the button: the dialog's default one.
Invio Preme(const char* pulsante) {
    return [pulsante](QDialog& d) {
        auto* b = d.findChild<QPushButton*>(pulsante);
        ASSERT_NE(b, nullptr) << pulsante;
        EXPECT_TRUE(b->isEnabled()) << pulsante;
        bool premuto = false;
        const auto collegamento = QObject::connect(b, &QPushButton::clicked, [&] { premuto = true; });
        Tasto(Qt::Key_Return);
        QObject::disconnect(collegamento);
        EXPECT_TRUE(premuto) << "Return did not press " << pulsante;
    };
}

// Return runs the choice that has the keyboard, which is the checked one.
void SceglieQuellaSpuntata(QDialog& d) {
    auto& picker = dynamic_cast<FrmSceltaFormato&>(d);
    auto* fuoco = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    ASSERT_NE(fuoco, nullptr);
    Tasto(Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_GE(picker.Indice(), 0);
    EXPECT_EQ(picker.Opzione(picker.Indice()), fuoco);
}

// Return in the dialog's list opens a window of class T (which is then closed).
template <class T> Invio Apre() {
    return [](QDialog&) {
        AttesaDialogo<T> aperta([](T& w) { w.reject(); });
        Tasto(Qt::Key_Return);
        EXPECT_TRUE(aperta.Mostrato()) << "Return opened no " << T::staticMetaObject.className();
    };
}

struct Caso {
    const QMetaObject* dialogo;
    std::function<void()> apri; // what the user does in the main window
    const char* campo;          // where the keyboard is when the dialog opens
    const char* digita;         // what the user types there before Return
    Invio invio;
};

class TastieraDialoghi : public DialoghiDiProva {
protected:
    // Every dialog as the user opens it.
    std::vector<Caso> Casi();
    // Opens each dialog over the small list and acts on it once the keyboard is in its first field; the dialog is
    // closed after.
    void InOgniDialogo(const std::function<void(const Caso&, QDialog&)>& agisci);
};

} // namespace

std::vector<Caso> TastieraDialoghi::Casi() {
    return {
        {&FrmModCanale::staticMetaObject, ConTasto(Vista::Canali, {2}, Qt::Key_Return), "TNome", "", Preme("BOk")},
        {&FrmModCanale::staticMetaObject, ConTasto(Vista::Canali, {2}, Qt::Key_Insert), "TNome", "Nuovo", Preme("BOk")},
        {&FrmModCanale::staticMetaObject, ConTasto(Vista::CanaliPre, {1}, Qt::Key_Return), "TNome", "", Preme("BOk")},
        {&FrmModTransponder::staticMetaObject, ConTasto(Vista::Transponder, {2}, Qt::Key_Return), "TNome", "",
         Preme("BOk")},
        {&FrmModTransponder::staticMetaObject, ConTasto(Vista::Transponder, {2}, Qt::Key_Insert), "TNome", "",
         Preme("BOk")},
        {&FrmModSatellite::staticMetaObject, ConTasto(Vista::Satelliti, {2}, Qt::Key_Return), "CSatelliti", "",
         Preme("BOk")},
        {&FrmModSatellite::staticMetaObject, ConComando(Vista::Satelliti, {2}, "Mnu_ModificaSelezionati"), "CSatelliti",
         "", Preme("BOk")},
        {&FrmModPreferito::staticMetaObject, ConTasto(Vista::Preferiti, {1}, Qt::Key_Return), "TNome", "",
         Preme("BOk")},
        {&FrmModPreferito::staticMetaObject, ConTasto(Vista::Preferiti, {1}, Qt::Key_Insert), "TNome", "Nuovo",
         Preme("BOk")},
        // Return in the list of the channels to add ticks the rows selected.
        {&FrmInsPreferiti::staticMetaObject, ConTasto(Vista::CanaliPre, {1}, Qt::Key_Insert), "ListaInsPreferiti", "",
         [](QDialog& d) {
             auto& l = *d.findChild<VistaLista*>("ListaInsPreferiti");
             ASSERT_GT(l.ContaSelezionati(), 0);
             const int riga = l.Corrente();
             const bool prima = static_cast<FrmInsPreferiti&>(d).Righe().Spuntata(riga);
             Tasto(Qt::Key_Return);
             EXPECT_NE(static_cast<FrmInsPreferiti&>(d).Righe().Spuntata(riga), prima);
             EXPECT_TRUE(d.isVisible());
         }},
        // Return in the list of the selected items opens the current one in its editor.
        {&FrmModSelezionati::staticMetaObject, ConComando(Vista::Canali, {2, 3}, "Mnu_ModificaSelezionati"),
         "ListaSelezionati", "", Apre<FrmModCanale>()},
        {&FrmModificaData::staticMetaObject, ConComando(Vista::Canali, {1}, "Mnu_ModificaData"), SceltaSpuntata, "",
         Preme("BOk")},
        {&FrmLenNome::staticMetaObject, ConComando(Vista::Canali, {1}, "Mnu_AggiustaNomiLunghezza"), "TLenNome", "",
         Preme("BOk")},
        // The bulk editors: a space ticks the first field, which Ok then writes.
        {&FrmModDatiCanali::staticMetaObject, ConTasto(Vista::Canali, {1, 2}, Qt::Key_F8), "CkTransponder", " ",
         Preme("BOk")},
        {&FrmModDatiTransponder::staticMetaObject, ConTasto(Vista::Transponder, {1, 2}, Qt::Key_F8), "CkPolarita", " ",
         Preme("BOk")},
        {&FrmModDatiSatelliti::staticMetaObject, ConTasto(Vista::Satelliti, {1, 2}, Qt::Key_F8), "CkLNBType", " ",
         Preme("BOk")},
        {&FrmTrova::staticMetaObject, ConTastoFinestra(Qt::Key_F, Qt::ControlModifier), "TTesto", "Rai",
         Preme("BTrova")},
        // Return in the provider list renames the current provider, in the name dialog.
        {&FrmProvider::staticMetaObject, ConTastoFinestra(Qt::Key_F5, Qt::ControlModifier), "ListaProvider", "",
         Apre<FrmModProvider>()},
        // Return in the symbol-rate list selects the transponders of the rate selected (the first one, 27500).
        {&FrmSR::staticMetaObject, ConTastoFinestra(Qt::Key_F6, Qt::ControlModifier), "ListaSR", "",
         [this](QDialog&) {
             Tasto(Qt::Key_Return);
             EXPECT_EQ(vista(Vista::Transponder).ContaSelezionati(), 2);
         }},
        // Ok waits for a change: Down picks the next default list type.
        {&FrmImpostazioni::staticMetaObject, ConTastoFinestra(Qt::Key_P, Qt::ControlModifier), "CTipoListaDefault", "",
         [](QDialog& d) {
             Tasto(Qt::Key_Down);
             Preme("BOk")(d);
         }},
        {&FrmInfo::staticMetaObject, ConComando(Vista::Canali, {1}, "Mnu_Info"), "OKButton", "", Preme("OKButton")},
        // The pickers' choice goes on to its file dialog, which the user cancels.
        {&FrmImporta::staticMetaObject,
         [this] {
             RispondiDialogo("", 1);
             Premi(Qt::Key_F9);
         },
         SceltaSpuntata, "", SceglieQuellaSpuntata},
        {&FrmEsporta::staticMetaObject,
         [this] {
             RispondiDialogo("", 1);
             Premi(Qt::Key_F11);
         },
         SceltaSpuntata, "", SceglieQuellaSpuntata},
        // The web import's own dialog, after Web is chosen in the import picker; its page cannot be fetched.
        {&FrmImportaKOSWeb::staticMetaObject,
         [this] {
             AttesaDialogo<FrmImporta> picker([](FrmImporta&) {
                 Tasto(Qt::Key_W, Qt::AltModifier);
                 Tasto(Qt::Key_Return);
             });
             Premi(Qt::Key_F9);
             EXPECT_TRUE(picker.Mostrato());
         },
         SceltaSpuntata, "", Preme("BOk")},
        // The decoder windows start the transfer; the port does not open.
        {&FrmCommTol::staticMetaObject, ConTastoFinestra(Qt::Key_F6), "CDecoder", "", Preme("BInizia")},
        {&FrmCommTol::staticMetaObject, ConTastoFinestra(Qt::Key_F7), "CDecoder", "", Preme("BInizia")},
    };
}

void TastieraDialoghi::InOgniDialogo(const std::function<void(const Caso&, QDialog&)>& agisci) {
    int numero = 0;
    for (const auto& c : Casi()) {
        SCOPED_TRACE(std::string(c.dialogo->className()) + ", case " + std::to_string(++numero));
        ApriListaDiProva();
        InVista(Vista::Canali, {1});
        AttesaModale attesa(*c.dialogo, [&c, &agisci](QWidget& w) {
            auto& d = static_cast<QDialog&>(w);
            ControllaPrimoCampo(d, c.campo);
            agisci(c, d);
            if (d.isVisible()) d.reject();
        });
        c.apri();
        EXPECT_TRUE(attesa.Mostrato());
        attese.clear();
    }
}

namespace {

// What the user types in the dialog's first field, and Return.
void DigitaEInvio(const Caso& c, QDialog& d) {
    if (*c.digita) QTest::keyClicks(QApplication::focusWidget(), c.digita);
    c.invio(d);
}

} // namespace

TEST_F(TastieraDialoghi, OgniDialogoApreNelPrimoCampoEInvioFaCioCheSiVede) {
    InOgniDialogo(DigitaEInvio);
}

namespace {

// A letter whose Alt is no access key of the dialog: none of its labels, buttons and frames marks it.
char LetteraSenzaEtichetta(const QDialog& d) {
    QList<QKeySequence> tasti;
    for (const QObject* o : d.findChildren<QObject*>()) {
        QString testo;
        if (auto* l = qobject_cast<const QLabel*>(o)) testo = l->text();
        if (auto* b = qobject_cast<const QAbstractButton*>(o)) testo = b->text();
        if (auto* g = qobject_cast<const QGroupBox*>(o)) testo = g->title();
        if (auto* t = qobject_cast<const QTabBar*>(o))
            for (int i = 0; i < t->count(); ++i)
                tasti << QKeySequence::mnemonic(t->tabText(i));
        tasti << QKeySequence::mnemonic(testo);
    }
    for (char c = 'a'; c <= 'z'; ++c)
        if (!tasti.contains(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_A + (c - 'a'))))) return c;
    ADD_FAILURE() << "every letter is an access key";
    return 'a';
}

} // namespace

// Alt with a letter is an access key or nothing, never text: in the field that has the keyboard it types nothing,
// in a list it picks nothing, so no field shows another value and an Ok would write none; what the user does next
// does what it would have done.
TEST_F(TastieraDialoghi, AltConUnaLetteraSenzaEtichettaNonScriveNulla) {
    InOgniDialogo([](const Caso& c, QDialog& d) {
        CampiToccati campi;
        campi.Ricorda(d);
        const char lettera = LetteraSenzaEtichetta(d);
        QWidget* fuoco = QApplication::focusWidget();
        QTest::keyClick(fuoco, lettera, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_FALSE(campi.Toccati(d)) << "Alt+" << lettera << " in " << Nome(fuoco).toStdString();
        ASSERT_TRUE(d.isVisible());
        DigitaEInvio(c, d);
    });
}
