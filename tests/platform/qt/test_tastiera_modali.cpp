// Where the keyboard goes when the program closes a modal window by itself: to the modal window still open, the one
// the user can type in, whichever window the closed one was over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QVBoxLayout>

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

} // namespace
