// The driver of modal windows that every dialog test uses: it acts on the window of its class, and a window
// that never comes, comes of another class or stays open fails the test instead of hanging it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include "support/qt/AttesaDialogo.h"

namespace {

constexpr std::chrono::milliseconds Breve{200};

TEST(AttesaDialogo, AgisceSullaFinestraDellaSuaClasse) {
    AttesaDialogo<QDialog> attesa([](QDialog& d) { d.done(7); });
    QDialog dialogo;
    EXPECT_EQ(dialogo.exec(), 7);
    EXPECT_TRUE(attesa.Mostrato());
}

TEST(AttesaDialogo, UnaFinestraDiAltraClasseVieneChiusaAlLimite) {
    EXPECT_NONFATAL_FAILURE(
        {
            AttesaDialogo<QFileDialog> attesa([](QFileDialog& d) { d.reject(); }, Breve);
            QDialog altro;
            EXPECT_EQ(altro.exec(), QDialog::Rejected);
            EXPECT_FALSE(attesa.Mostrato());
        },
        "no modal QFileDialog appeared within 200 ms; closed the modal QDialog");
}

TEST(AttesaDialogo, UnaFinestraLasciataApertaVieneChiusaAlLimite) {
    EXPECT_NONFATAL_FAILURE(
        {
            AttesaDialogo<QDialog> attesa([](QDialog&) {}, Breve);
            QDialog dialogo;
            EXPECT_EQ(dialogo.exec(), QDialog::Rejected);
            EXPECT_TRUE(attesa.Mostrato());
        },
        "the action did not close it");
}

TEST(AttesaDialogo, NessunaFinestra) {
    EXPECT_NONFATAL_FAILURE({ AttesaDialogo<QDialog> attesa([](QDialog& d) { d.accept(); }); },
                            "no modal QDialog appeared");
    EXPECT_NONFATAL_FAILURE(
        {
            AttesaDialogo<QDialog> attesa([](QDialog& d) { d.accept(); }, Breve);
            EXPECT_FALSE(attesa.Attendi());
        },
        "no modal QDialog appeared within 200 ms");
}

TEST(AttesaDialogo, UnaFinestraApertaPiuTardiDaUnEvento) {
    QDialog dialogo;
    QTimer::singleShot(20, &dialogo, [&dialogo] { dialogo.open(); });
    AttesaDialogo<QDialog> attesa([](QDialog& d) { d.accept(); });
    EXPECT_TRUE(attesa.Attendi());
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

// A key sent to a window before the window system made it the active one reaches another window: the driver acts in
// a window only once it has the keyboard.
TEST(AttesaDialogo, AgisceSoloQuandoLaFinestraHaLaTastiera) {
    QWidget altra;
    altra.show();
    QDialog dialogo;
    dialogo.open();
    ASSERT_TRUE(QTest::qWaitFor([&dialogo] { return QApplication::activeWindow() == &dialogo; }));
    // The dialog is the one in front of the program, the keyboard elsewhere.
    QApplication::setActiveWindow(&altra);
    bool conLaTastiera = false;
    AttesaDialogo<QDialog> attesa([&conLaTastiera](QDialog& d) {
        conLaTastiera = QApplication::activeWindow() == &d;
        d.accept();
    });
    // The waiter looks every few milliseconds: many times over while the dialog is without the keyboard.
    for (int i = 0; i < 10 && !attesa.Mostrato(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(attesa.Mostrato()) << "the waiter acted in a dialog that did not have the keyboard";
    QApplication::setActiveWindow(&dialogo);
    EXPECT_TRUE(attesa.Attendi());
    EXPECT_TRUE(conLaTastiera);
}

} // namespace
