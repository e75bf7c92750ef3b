// Where the keyboard goes when the program closes a modal window by itself: to the modal window still open, the one
// the user can type in, whichever window the closed one was over. And where the keys typed ahead of a modal window's
// opening go: to that window once it has the keyboard, in the order typed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QVBoxLayout>

#include <utility>
#include <vector>

#include "support/qt/AttesaDialogo.h"
#include "support/qt/TastiInsieme.h"

namespace {

// A modal dialog with a field that takes the keyboard.
struct Modale {
    explicit Modale(QWidget* padre) : dialogo(padre) {
        campo = new QLineEdit(&dialogo);
        auto* righe = new QVBoxLayout(&dialogo);
        righe->addWidget(campo);
        dialogo.setWindowModality(Qt::ApplicationModal);
    }
    void Mostra() {
        dialogo.show();
        dialogo.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    }
    QDialog dialogo;
    QLineEdit* campo = nullptr;
};

TEST(TastieraModali, UnaModaleChiusaMentreUnAltraEApertaRendeLaTastieraAQuella) {
    QMainWindow principale;
    principale.setCentralWidget(new QLineEdit);
    principale.show();
    principale.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));

    // The user works in a dialog; a window over it, of the main window too (a download's progress), closes by itself.
    Modale aperta(&principale);
    ASSERT_NO_FATAL_FAILURE(aperta.Mostra());
    Modale chiusa(&principale);
    ASSERT_NO_FATAL_FAILURE(chiusa.Mostra());
    chiusa.dialogo.accept();

    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &aperta.dialogo; }))
        << "the keyboard went to " << QApplication::activeWindow() << ", not to the dialog still open";
    EXPECT_EQ(QApplication::focusWidget(), aperta.campo);
    // A key typed now reaches the dialog's field.
    QTest::keyClicks(QApplication::focusWidget(), "7");
    EXPECT_EQ(aperta.campo->text(), "7");
}

// Every key press and release a widget is given, in order.
class RegistroTasti : public QObject {
public:
    explicit RegistroTasti(QObject& osservato) { osservato.installEventFilter(this); }
    std::vector<std::pair<QEvent::Type, int>> tasti;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease)
            tasti.emplace_back(evento->type(), static_cast<QKeyEvent*>(evento)->key());
        return false;
    }
};

// Keys typed with the one that opens a dialog, before the dialog is on the screen, reach the dialog's field once it
// has the keyboard, in the order typed; the field sees each release after its press, and no release of a key
// pressed in the main window.
TEST(TastieraModali, ITastiDigitatiPrimaCheUnaModaleSiaAttivaVannoAlSuoCampoInOrdine) {
    QMainWindow principale;
    auto* campoPrincipale = new QLineEdit;
    principale.setCentralWidget(campoPrincipale);
    Modale modale(&principale);
    auto* apri = new QAction(&principale);
    apri->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    principale.addAction(apri);
    QObject::connect(apri, &QAction::triggered, [&] { modale.dialogo.exec(); });
    principale.show();
    principale.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));

    const RegistroTasti registro(*modale.campo);
    QString scritto;
    AttesaDialogo<QDialog> attesa([&](QDialog& d) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return modale.campo->text().size() >= 3; }))
            << "the keys typed ahead never reached the dialog's field";
        scritto = modale.campo->text();
        d.reject();
    });
    DigitaInsieme(principale.windowHandle(),
                  {{Qt::Key_P, Qt::ControlModifier}, {Qt::Key_A, {}, "a"}, {Qt::Key_B, {}, "b"}, {Qt::Key_C, {}, "c"}});
    ASSERT_TRUE(attesa.Attendi());
    EXPECT_EQ(scritto, "abc");
    EXPECT_EQ(campoPrincipale->text(), "");
    const std::vector<std::pair<QEvent::Type, int>> attesi{
        {QEvent::KeyPress, Qt::Key_A},   {QEvent::KeyRelease, Qt::Key_A}, {QEvent::KeyPress, Qt::Key_B},
        {QEvent::KeyRelease, Qt::Key_B}, {QEvent::KeyPress, Qt::Key_C},   {QEvent::KeyRelease, Qt::Key_C}};
    EXPECT_EQ(registro.tasti, attesi);
}

// A key the window system still addresses to the window under a modal one that already has the keyboard (a window
// manager slow to move the X keyboard to the new window) reaches the modal window's field, with no other event of the
// window system coming after it to wake the keys held.
TEST(TastieraModali, UnTastoPerLaFinestraSottoUnaModaleConLaTastieraVaAllaModale) {
    QMainWindow principale;
    auto* campoPrincipale = new QLineEdit;
    principale.setCentralWidget(campoPrincipale);
    principale.show();
    principale.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));
    Modale modale(&principale);
    ASSERT_NO_FATAL_FAILURE(modale.Mostra());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == modale.campo; }));

    DigitaInsieme(principale.windowHandle(), {{Qt::Key_A, {}, "a"}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return modale.campo->text() == "a"; }))
        << "the key typed to the window under the dialog never reached the dialog";
    EXPECT_EQ(campoPrincipale->text(), "");
}

} // namespace
