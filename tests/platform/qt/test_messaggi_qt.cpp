// Qt's message boxes as the program shows them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

#include <string>

#include "platform/qt/MessaggiQt.h"
#include "support/qt/AttesaDialogo.h"
#include "support/qt/FinestraNelloSchermo.h"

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

// The box's text, read whole: the label shown at its full height, or a field that holds all of it.
::testing::AssertionResult TestoIntero(const QMessageBox& box) {
    QString atteso = box.text();
    atteso.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const auto* campo : box.findChildren<QPlainTextEdit*>())
        if (campo->isVisible() && campo->toPlainText() == atteso) return ::testing::AssertionSuccess();
    const auto* etichetta = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!etichetta || !etichetta->isVisible()) return ::testing::AssertionFailure() << "the text is not shown";
    const int altezza =
        etichetta->wordWrap() ? etichetta->heightForWidth(etichetta->width()) : etichetta->sizeHint().height();
    if (etichetta->height() < altezza)
        return ::testing::AssertionFailure() << "the text is cut: " << etichetta->height() << " of " << altezza;
    return ::testing::AssertionSuccess();
}

// A box as Qt lays it out from its text: the text in the box's own label, and the box as tall as its grid needs.
::testing::AssertionResult ComeLaFaQt(const QMessageBox& box) {
    const auto* etichetta = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!etichetta || !etichetta->isVisible() || etichetta->parentWidget() != &box)
        return ::testing::AssertionFailure() << "the text is not in the box's own label";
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
