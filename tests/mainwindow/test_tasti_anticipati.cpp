// Keys typed ahead of a dialog's opening or closing go, in the order typed, to the window that has the keyboard once
// the change is done: the dialog once it is shown and active, the channel view once the dialog has gone. The keys
// are typed faster than the program takes them: all wait in the window system's queue, addressed to the window that
// had the keyboard when they were typed.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QTest>

#include <chrono>
#include <cstdint>

#include "DialoghiDiProva.h"
#include "mainwindow/FrmImpostazioni.h"
#include "model/Impostazioni.h"
#include "platform/qt/VistaLista.h"
#include "support/qt/TastiInsieme.h"
#include "support/qt/VitaDelModale.h"

namespace {

// Long enough for a dialog to open and take the keyboard on a busy machine.
constexpr int LimiteTastiera = 10000;

class TastiInAnticipo : public DialoghiDiProva {};

// Whether the dialog is the active window with the keyboard in one of its widgets.
bool HaLaTastiera(const QWidget& d) {
    QWidget* fuoco = QApplication::focusWidget();
    return QApplication::activeWindow() == &d && fuoco && d.isAncestorOf(fuoco);
}

} // namespace

// Escape typed right after Ctrl+P, before the settings dialog is on the screen, reaches the dialog and closes it.
// The test does nothing in the dialog and follows it through its events: the Escape may close it as soon as it has
// the keyboard, before any look of a waiter.
TEST_F(TastiInAnticipo, CtrlPEdEscDigitatiInsiemeChiudonoIlDialogo) {
    ApriListaDiProva();
    InVista(Vista::Canali, {2});
    const int riga = vista(Vista::Canali).Corrente();
    // Long enough for a machine kept busy by many others: it only fails a test that would otherwise hang.
    constexpr std::chrono::seconds LimiteOccupato{120};
    VitaDelModale dialogo(FrmImpostazioni::staticMetaObject, LimiteOccupato);
    DigitaInsieme(f().windowHandle(), {{Qt::Key_P, Qt::ControlModifier}, {Qt::Key_Escape}});
    EXPECT_TRUE(dialogo.AttendiChiusura())
        << (dialogo.mostrato ? "the Escape typed with Ctrl+P never closed it" : "Ctrl+P opened no settings dialog");
    EXPECT_TRUE(dialogo.attivato) << "the dialog closed before it had the keyboard";
    EXPECT_EQ(dialogo.esito, QDialog::Rejected);
    // The keyboard came back to the view, where the Escape did nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == vista(Vista::Canali).Vista(); },
                                static_cast<int>(std::chrono::milliseconds(LimiteOccupato).count())));
    EXPECT_EQ(vista(Vista::Canali).Corrente(), riga);
}

// Down typed right after Return on the settings dialog's Ok, while the dialog is still on the screen, reaches the
// channel view once the dialog has gone, and moves its current row down once; the closed dialog never sees it.
TEST_F(TastiInAnticipo, InvioSullOkEGiuDigitatiInsiemeMuovonoLaVista) {
    ApriListaDiProva();
    InVista(Vista::Canali, {1});
    const int riga = vista(Vista::Canali).Corrente();
    std::int16_t scelto = -1;
    AttesaDialogo<FrmImpostazioni> attesa([&](FrmImpostazioni& d) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return HaLaTastiera(d); }, LimiteTastiera));
        // Ok waits for a change: Down picks the next default list type.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        auto* tipo = d.findChild<QComboBox*>("CTipoListaDefault");
        ASSERT_NE(tipo, nullptr);
        scelto = static_cast<std::int16_t>(tipo->currentData().toInt());
        DigitaInsieme(d.windowHandle(), {{Qt::Key_Return}, {Qt::Key_Down}});
    });
    Premi(Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(attesa.Mostrato());
    EXPECT_EQ(TipoListaDefault, scelto) << "the Down typed after Ok changed the closed dialog's choice";
    EXPECT_TRUE(QTest::qWaitFor([&] { return vista(Vista::Canali).Corrente() != riga; }, LimiteTastiera))
        << "the Down typed after Ok never reached the channel view";
    Elabora();
    EXPECT_EQ(vista(Vista::Canali).Corrente(), riga + 1);
    EXPECT_EQ(QApplication::focusWidget(), vista(Vista::Canali).Vista());
}

// A dialog closed by a key held as a person holds it: the key is let go after the dialog has gone, its release
// addressed to the main window. The keyboard goes on working: a Down then moves the channel view, and the opening key
// opens the dialog again.
TEST_F(TastiInAnticipo, UnTastoLasciatoDopoCheIlSuoDialogoEAndatoNonFermaLaTastiera) {
    struct Caso {
        const char* nome;
        Battuta apre;
        Battuta chiude;
    };
    const Caso casi[] = {
        {"settings, Escape", {Qt::Key_P, Qt::ControlModifier}, {Qt::Key_Escape}},
        {"find, Escape", {Qt::Key_F, Qt::ControlModifier}, {Qt::Key_Escape}},
        {"channel editor, Escape", {Qt::Key_Return}, {Qt::Key_Escape}},
    };
    ApriListaDiProva();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        InVista(Vista::Canali, {1});
        const int riga = vista(Vista::Canali).Corrente();
        for (int volta = 0; volta < 2; ++volta) {
            QPointer<QWidget> dialogo;
            AttesaModale attesa(QDialog::staticMetaObject, [&](QWidget& d) {
                dialogo = &d;
                // The opening key let go once the dialog is up, then the closing key pressed in it and held.
                RilasciaSoltanto(d.windowHandle(), c.apre);
                PremiSoltanto(d.windowHandle(), c.chiude);
                ASSERT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, LimiteTastiera));
            });
            PremiSoltanto(f().windowHandle(), c.apre);
            ASSERT_TRUE(attesa.Attendi()) << "the key opened no dialog, time " << volta + 1;
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialogo.isNull(); }, LimiteTastiera));
            RilasciaSoltanto(f().windowHandle(), c.chiude);
        }
        DigitaInsieme(f().windowHandle(), {{Qt::Key_Down}});
        EXPECT_TRUE(QTest::qWaitFor([&] { return vista(Vista::Canali).Corrente() == riga + 1; }, LimiteTastiera))
            << "a key after the dialog closed never reached the channel view";
    }
}
