// Qt's message boxes as the program shows them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

#include <string>

#include "platform/qt/ACapoAgliSpazi.h"
#include "platform/qt/MessaggiQt.h"
#include "support/qt/AttesaDialogo.h"
#include "support/qt/FinestraNelloSchermo.h"
#include "support/qt/TestoDelMessaggio.h"

// Qt's own entry for simulated key presses, as in the window tests.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

// A box with a short text still leaves its title whole in the title bar, whatever its icon and buttons take.
TEST(MessaggiQt, UnaFinestraDalTestoBreveELargaQuantoIlSuoTitolo) {
    MessaggiQt messaggi;
    const QString titolo = QStringLiteral("Vestrelle - Importazione della lista");
    int larghezza = 0;
    AttesaDialogo<QMessageBox> attesa([&](QMessageBox& b) {
        larghezza = b.width();
        b.accept();
    });
    messaggi.Mostra("Ok!", TipoMessaggio::Informazione, PulsantiMessaggio::Ok, Risposta::Ok, titolo.toStdString());
    ASSERT_TRUE(attesa.Mostrato());
    QFont grassetto = QApplication::font();
    grassetto.setBold(true);
    EXPECT_GE(larghezza, QFontMetrics(grassetto).horizontalAdvance(titolo) + 120);
}

namespace {

// n lines of a command's report, each as wide as the box lets a line be or, corte, far narrower.
std::string Righe(int n, bool corte = false) {
    std::string testo;
    for (int i = 1; i <= n; ++i)
        testo += (i > 1 ? "\r\n" : "") + std::string(corte ? "Canale " : "Il Transponder N.") + std::to_string(i) +
                 (corte ? "" : " - 11778 H 27500 contiene ancora dei canali: non si può cancellare!");
    return testo;
}

// Short lines, as many as fill the given number of screens: the available height of the screen a box appears on.
std::string RigheDiSchermi(double schermi) {
    const int altezza = QGuiApplication::primaryScreen()->availableGeometry().height();
    return Righe(static_cast<int>(schermi * altezza / QFontMetrics(QApplication::font()).lineSpacing()), true);
}

// A few lines far wider than any screen: two of words, one of a single word.
std::string RigheLunghe() {
    std::string parole;
    for (int i = 0; i < 2500; ++i)
        parole += "canale" + std::to_string(i) + " ";
    return parole + "\r\n" + parole + "\r\n" + std::string(30000, 'x');
}

// n lines of a report that names addresses: each one wider than a box's line.
std::string Indirizzi(int n) {
    std::string testo;
    for (int i = 1; i <= n; ++i)
        testo += (i > 1 ? "\r\n" : "") + std::string("Il proxy [2001:db8::8a2e:370:") + std::to_string(i) +
                 "]:3128 non risponde; la pagina http://pagine.example/kos/tv-" + std::to_string(i) +
                 ".htm non \xC3\xA8 arrivata; l'host pagine.example:8080 non \xC3\xA8 raggiungibile";
    return testo;
}

// The box's text, read whole: the label shown at its full height, or a field that holds all of it.
::testing::AssertionResult TestoIntero(const QMessageBox& box) {
    QString atteso = box.text();
    atteso.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const auto* campo : box.findChildren<QPlainTextEdit*>())
        if (campo->isVisible() && SenzaGiunture(campo->toPlainText()) == atteso) return ::testing::AssertionSuccess();
    const auto* etichetta = EtichettaMostrata(box);
    if (!etichetta) return ::testing::AssertionFailure() << "the text is not shown";
    const int altezza =
        etichetta->wordWrap() ? etichetta->heightForWidth(etichetta->width()) : etichetta->sizeHint().height();
    if (etichetta->height() < altezza)
        return ::testing::AssertionFailure() << "the text is cut: " << etichetta->height() << " of " << altezza;
    return ::testing::AssertionSuccess();
}

// A box laid out from its text as Qt lays it out: the text in a label of the box, and the box as tall as its grid
// needs.
::testing::AssertionResult ComeLaFaQt(const QMessageBox& box) {
    const auto* etichetta = EtichettaMostrata(box);
    if (!etichetta || etichetta->parentWidget() != &box)
        return ::testing::AssertionFailure() << "the text is not in a label of the box";
    const QLayout& griglia = *box.layout();
    const int altezza =
        griglia.hasHeightForWidth() ? griglia.totalHeightForWidth(box.width()) : griglia.totalMinimumSize().height();
    if (box.height() != altezza)
        return ::testing::AssertionFailure() << "the box is " << box.height() << " tall, its text needs " << altezza;
    return ::testing::AssertionSuccess();
}

// The box shows its text in the scrolling field that takes the text's place when the text does not fit.
bool InScorrimento(const QMessageBox& box) {
    const auto* campo = box.findChild<QPlainTextEdit*>(QStringLiteral("TestoScorrevole"));
    return campo && campo->isVisible();
}

void Digita(QWidget& finestra, int tasto) {
    qt_handleKeyEvent(finestra.windowHandle(), QEvent::KeyPress, tasto, Qt::NoModifier);
    qt_handleKeyEvent(finestra.windowHandle(), QEvent::KeyRelease, tasto, Qt::NoModifier);
}

} // namespace

// Whatever its text, a box lies on the screen it appears on with its buttons in reach, shows its text whole and
// answers the keyboard as ever: Return and Space press the default button, Escape cancels. A box whose text fits
// keeps the size Qt gives it; any taller text, by however little, scrolls in its field.
TEST(MessaggiQt, OgniFinestraEntraNelloSchermoConISuoiPulsanti) {
    struct Caso {
        const char* nome;
        std::string testo;
        PulsantiMessaggio pulsanti;
        Risposta predefinita;
        int tasto;
        Risposta attesa;
        bool naturale; // the text fits the screen; else it scrolls
    };
    const Caso casi[] = {
        {"short", "Ok!", PulsantiMessaggio::Ok, Risposta::Ok, Qt::Key_Space, Risposta::Ok, true},
        {"twenty lines", Righe(20), PulsantiMessaggio::OkAnnulla, Risposta::Annulla, Qt::Key_Return, Risposta::Annulla,
         true},
        {"500 lines, Space", Righe(500), PulsantiMessaggio::Ok, Risposta::Ok, Qt::Key_Space, Risposta::Ok, false},
        {"500 lines, Escape", Righe(500), PulsantiMessaggio::SiNo, Risposta::Si, Qt::Key_Escape, Risposta::No, false},
        {"500 lines, Return", Righe(500), PulsantiMessaggio::SiNoAnnulla, Risposta::No, Qt::Key_Return, Risposta::No,
         false},
        {"500 short lines", Righe(500, true), PulsantiMessaggio::Ok, Risposta::Ok, Qt::Key_Return, Risposta::Ok, false},
        {"a screen and a half", RigheDiSchermi(1.5), PulsantiMessaggio::Ok, Risposta::Ok, Qt::Key_Return, Risposta::Ok,
         false},
        {"very long lines", RigheLunghe(), PulsantiMessaggio::OkAnnulla, Risposta::Ok, Qt::Key_Escape,
         Risposta::Annulla, false},
        {"addresses", Indirizzi(3), PulsantiMessaggio::Ok, Risposta::Ok, Qt::Key_Return, Risposta::Ok, true},
        {"500 lines of addresses", Indirizzi(500), PulsantiMessaggio::Ok, Risposta::Ok, Qt::Key_Return, Risposta::Ok,
         false},
    };
    MessaggiQt messaggi;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        AttesaDialogo<QMessageBox> attesa([&](QMessageBox& b) {
            EXPECT_TRUE(EntraNelloSchermo(b));
            EXPECT_EQ(b.text(), QString::fromStdString(c.testo));
            EXPECT_TRUE(TestoIntero(b));
            EXPECT_EQ(InScorrimento(b), !c.naturale);
            if (c.naturale) {
                EXPECT_TRUE(ComeLaFaQt(b));
            }
            Digita(b, c.tasto);
        });
        const Risposta risposta = messaggi.Mostra(c.testo, TipoMessaggio::Esclamazione, c.pulsanti, c.predefinita, {});
        EXPECT_TRUE(attesa.Mostrato());
        EXPECT_EQ(risposta, c.attesa);
    }
}

// A box wraps its lines at blanks only: no address breaks across two lines, in the label of a text that fits or in
// the field of one that scrolls; and what the user copies is the text as it was given.
TEST(MessaggiQt, UnIndirizzoRestaSuUnaRigaESiCopiaIntero) {
    const QStringList indirizzi = {"[2001:db8::8a2e:370:2]:3128", "http://pagine.example/kos/tv-2.htm",
                                   "pagine.example:8080"};
    MessaggiQt messaggi;
    for (int righe : {3, 500}) {
        SCOPED_TRACE(righe);
        const QString testo = QString::fromStdString(Indirizzi(righe));
        AttesaDialogo<QMessageBox> attesa([&](QMessageBox& b) {
            auto* campo = b.findChild<QPlainTextEdit*>(QStringLiteral("TestoScorrevole"));
            const QLabel* etichetta = EtichettaMostrata(b);
            ASSERT_TRUE(campo || etichetta);
            const QString mostrato = campo ? campo->toPlainText() : etichetta->text();
            for (const QString& indirizzo : indirizzi)
                EXPECT_FALSE(SiSpezzaDentro(mostrato, indirizzo)) << indirizzo.toStdString();
            // The whole text selected with Ctrl+A and copied with Ctrl+C.
            QApplication::clipboard()->clear();
            QApplication::setActiveWindow(&b);
            if (campo)
                campo->setFocus();
            else
                const_cast<QLabel*>(etichetta)->setFocus();
            for (int tasto : {Qt::Key_A, Qt::Key_C}) {
                qt_handleKeyEvent(b.windowHandle(), QEvent::KeyPress, tasto, Qt::ControlModifier);
                qt_handleKeyEvent(b.windowHandle(), QEvent::KeyRelease, tasto, Qt::ControlModifier);
            }
            EXPECT_EQ(QApplication::clipboard()->text(), QString(testo).replace("\r\n", "\n"));
            b.accept();
        });
        messaggi.Mostra(testo.toStdString(), TipoMessaggio::Esclamazione, PulsantiMessaggio::Ok, Risposta::Ok, {});
        EXPECT_TRUE(attesa.Mostrato());
    }
}
