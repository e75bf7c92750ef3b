// Where the keyboard goes when the program closes a modal window by itself: to the modal window still open, the one
// the user can type in, whichever window the closed one was over. And where the keys typed ahead of a modal window's
// opening go: to that window once it has the keyboard, in the order typed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>

#include <qpa/qwindowsysteminterface_p.h>

#include <chrono>
#include <utility>
#include <vector>

#include "support/OrologioScriptato.h"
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

// The main window, with a field, shown and active: where the user types before a modal window opens.
void MostraAttiva(QMainWindow& principale, QWidget* campo) {
    principale.setCentralWidget(campo);
    principale.show();
    principale.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));
}

TEST(TastieraModali, UnaModaleChiusaMentreUnAltraEApertaRendeLaTastieraAQuella) {
    QMainWindow principale;
    ASSERT_NO_FATAL_FAILURE(MostraAttiva(principale, new QLineEdit));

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

// What happens to the widget the user was in while a modal window is open over its window: nothing, hidden, disabled,
// hidden and shown again, disabled and enabled again, or disabled, then the widget after it too, and enabled again.
enum class Cambio { Nessuno, Nascosto, Disabilitato, Rimostrato, Riabilitato, RiabilitatoDopoIlSeguente };

// Makes the change to the user's field; the field after it is disabled in the last.
void Cambia(Cambio cambio, QWidget& campo, QWidget& seguente) {
    switch (cambio) {
    case Cambio::Nessuno:
        return;
    case Cambio::Nascosto:
        campo.hide();
        return;
    case Cambio::Disabilitato:
        campo.setEnabled(false);
        return;
    case Cambio::Rimostrato:
        campo.hide();
        campo.show();
        return;
    case Cambio::Riabilitato:
        campo.setEnabled(false);
        campo.setEnabled(true);
        return;
    case Cambio::RiabilitatoDopoIlSeguente:
        campo.setEnabled(false);
        seguente.setEnabled(false);
        campo.setEnabled(true);
        return;
    }
}

// When a modal window closes, the keyboard goes back where the user was in the window under it: to the widget the user
// was in, or to the one the menu bar took the keyboard from when the user left the bar waiting for keys (Alt+M, then
// Escape). When that widget was hidden or disabled while the modal window was open, it goes to the window's first
// widget that takes the keyboard, as a window shown afresh has it: never to a widget that takes no key, nor to the
// one Qt moves the focus to off a widget disabled; and back to the user's widget when it was shown or enabled again,
// also past the widgets Qt moved the focus to meanwhile; unless the program gave the window's focus to another widget
// meanwhile, which keeps it. A key typed then reaches the widget.
TEST(TastieraModali, UnaModaleChiusaRidaLaTastieraDoveEraLUtenteOAlPrimoCampo) {
    enum Campo { Primo, Secondo, Terzo, Quarto, Nessuno };
    const struct {
        const char* nome;
        bool dalMenu;
        Cambio cambio;
        Campo sceltoDalProgramma; // the field the program gives the focus to, after the change
        Campo atteso;
    } casi[] = {
        {"the field, still there", false, Cambio::Nessuno, Nessuno, Secondo},
        {"the field, hidden", false, Cambio::Nascosto, Nessuno, Primo},
        {"the field, disabled", false, Cambio::Disabilitato, Nessuno, Primo},
        {"the field the menu bar took the keyboard from, still there", true, Cambio::Nessuno, Nessuno, Secondo},
        {"the field the menu bar took the keyboard from, hidden", true, Cambio::Nascosto, Nessuno, Primo},
        {"the field the menu bar took the keyboard from, disabled", true, Cambio::Disabilitato, Nessuno, Primo},
        {"the field, still there, the program's choice another", false, Cambio::Nessuno, Terzo, Terzo},
        {"the field, hidden, the program's choice another", false, Cambio::Nascosto, Terzo, Terzo},
        {"the field, disabled, the program's choice another", false, Cambio::Disabilitato, Quarto, Quarto},
        {"the field, hidden and shown again", false, Cambio::Rimostrato, Nessuno, Secondo},
        {"the field, disabled and enabled again", false, Cambio::Riabilitato, Nessuno, Secondo},
        {"the field, disabled, the next one too, and the field enabled again", false, Cambio::RiabilitatoDopoIlSeguente,
         Nessuno, Secondo},
        {"the field the menu bar took the keyboard from, disabled and enabled again", true, Cambio::Riabilitato,
         Nessuno, Secondo},
        {"the field, disabled and enabled again, the program's choice another", false, Cambio::Riabilitato, Quarto,
         Quarto},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        QMainWindow principale;
        auto* campi = new QWidget;
        auto* righe = new QVBoxLayout(campi);
        auto* primo = new QLineEdit;
        auto* secondo = new QLineEdit;
        auto* terzo = new QLineEdit;
        QLineEdit* const campo[] = {primo, secondo, terzo, new QLineEdit};
        for (QLineEdit* c : campo)
            righe->addWidget(c);
        QMenu* menu = principale.menuBar()->addMenu(QStringLiteral("&Modifica"));
        menu->addAction(QStringLiteral("&Voce"));
        ASSERT_NO_FATAL_FAILURE(MostraAttiva(principale, campi));
        QWindow* finestra = principale.windowHandle();
        secondo->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == secondo; }));
        if (c.dalMenu) {
            PremiSoltanto(finestra, {Qt::Key_Alt, Qt::AltModifier});
            PremiSoltanto(finestra, {Qt::Key_M, Qt::AltModifier});
            ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); })) << "Alt+M opened no menu";
            RilasciaSoltanto(finestra, {Qt::Key_M, Qt::AltModifier});
            RilasciaSoltanto(finestra, {Qt::Key_Alt});
            DigitaInsieme(finestra, {{Qt::Key_Escape}});
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return !menu->isVisible() && QApplication::focusWidget() == principale.menuBar();
            })) << "Escape did not leave the menu bar waiting for keys";
        }
        Modale modale(&principale);
        ASSERT_NO_FATAL_FAILURE(modale.Mostra());
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == modale.campo; }));
        Cambia(c.cambio, *secondo, *terzo);
        if (c.sceltoDalProgramma != Nessuno) campo[c.sceltoDalProgramma]->setFocus();
        modale.dialogo.accept();

        QLineEdit* atteso = campo[c.atteso];
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return QApplication::activeWindow() == &principale && QApplication::focusWidget() == atteso;
        })) << "the keyboard went to "
            << QApplication::focusWidget() << "; the first field is " << primo << ", the user's " << secondo
            << ", the third " << terzo;
        DigitaInsieme(finestra, {{Qt::Key_X, {}, "x"}});
        EXPECT_TRUE(QTest::qWaitFor([&] { return atteso->text() == "x"; })) << "the key typed then did not reach it";
    }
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
    ASSERT_NO_FATAL_FAILURE(MostraAttiva(principale, campoPrincipale));
    Modale modale(&principale);
    ASSERT_NO_FATAL_FAILURE(modale.Mostra());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == modale.campo; }));

    DigitaInsieme(principale.windowHandle(), {{Qt::Key_A, {}, "a"}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return modale.campo->text() == "a"; }))
        << "the key typed to the window under the dialog never reached the dialog";
    EXPECT_EQ(campoPrincipale->text(), "");
}

// A field that records the composition it shows after each text the input method gives it.
class CampoComposto : public QLineEdit {
public:
    std::vector<QString> composizioni;

protected:
    void inputMethodEvent(QInputMethodEvent* evento) override {
        composizioni.push_back(evento->preeditString());
        QLineEdit::inputMethodEvent(evento);
    }
};

// A character the input method composes (a dead key shown as it is composed, then a letter) reaches the field at once
// when no key is on its way, whatever else the window system has queued (a move of the pointer). With a key on its
// way it goes behind that key, and the composition shown ends with it: nothing of it stays drawn beside the text.
TEST(TastieraModali, UnCarattereCompostoVaAlCampoEChiudeLaComposizione) {
    for (const bool tastoInViaggio : {false, true}) {
        SCOPED_TRACE(tastoInViaggio ? "a key on its way" : "a move of the pointer queued");
        QMainWindow principale;
        auto* campo = new CampoComposto;
        ASSERT_NO_FATAL_FAILURE(MostraAttiva(principale, campo));
        campo->setFocus();
        QWindow* finestra = principale.windowHandle();
        QInputMethodEvent inizio(QStringLiteral("\u00b4"), {});
        QCoreApplication::sendEvent(campo, &inizio);
        if (tastoInViaggio) {
            DigitaInsieme(finestra, {{Qt::Key_C, {}, "c"}});
        } else {
            const QPoint punto(5, 5);
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                finestra, punto, finestra->mapToGlobal(punto), Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
        }
        QInputMethodEvent fine;
        fine.setCommitString(QStringLiteral("\u00e9"));
        QCoreApplication::sendEvent(campo, &fine);
        if (!tastoInViaggio) {
            EXPECT_EQ(campo->text(), QStringLiteral("\u00e9")) << "the composed character waited for no key";
        }
        const QString atteso = tastoInViaggio ? QStringLiteral("c\u00e9") : QStringLiteral("\u00e9");
        EXPECT_TRUE(QTest::qWaitFor([&] { return campo->text() == atteso; })) << campo->text().toStdString();
        ASSERT_FALSE(campo->composizioni.empty());
        EXPECT_EQ(campo->composizioni.back(), QString()) << "the composition stayed drawn beside the text";
    }
}

// A window manager slow to make the shown window active: the activation the window system has queued is taken back,
// to come when the test says.
void TrattieniAttivazioni() {
    using Interfaccia = QWindowSystemInterfacePrivate;
    while (auto* attivazione = Interfaccia::windowSystemEventQueue.peekAtFirstOfType(Interfaccia::ActivatedWindow))
        Interfaccia::windowSystemEventQueue.remove(attivazione);
}

// Keys typed with the one that opens a dialog wait for it however long the window manager takes to give it the
// keyboard, past the two seconds that keys wait for a window that does not come, while the dialog is on the screen,
// on its way; but not past ten seconds, when a window manager that never gives it the keyboard would leave them to act
// whenever it might. A dialog that goes again without ever taking the keyboard, early or late, leaves them typed for
// nothing: they are dropped, not typed into the window under it. A key typed to the dialog itself still reaches it.
TEST(TastieraModali, ITastiPerUnaModaleInArrivoLaAspettanoOltreIlLimite) {
    OrologioScriptato& orologio = UsaOrologioScriptato();
    using std::chrono::milliseconds;
    struct Caso {
        const char* nome;
        milliseconds ritardo;
        bool arriva; // the dialog takes the keyboard, or else goes
        bool tenuti; // the keys typed for it reach it
    };
    const Caso casi[] = {
        {"comes after 2.5 s", milliseconds(2500), true, true},
        {"comes after 4 s", milliseconds(4000), true, true},
        {"comes just short of 10 s", milliseconds(9999), true, true},
        {"comes after 10 s", milliseconds(10000), true, false},
        {"goes after 1 s", milliseconds(1000), false, false},
        {"goes after 2.5 s", milliseconds(2500), false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QMainWindow principale;
        auto* campoPrincipale = new QLineEdit;
        ASSERT_NO_FATAL_FAILURE(MostraAttiva(principale, campoPrincipale));
        Modale modale(&principale);
        DigitaInsieme(principale.windowHandle(), {{Qt::Key_R, {}, "r"}, {Qt::Key_A, {}, "a"}, {Qt::Key_I, {}, "i"}});
        modale.dialogo.show();
        TrattieniAttivazioni();
        ConsegnaInCoda();
        ASSERT_EQ(modale.campo->text(), "");
        orologio.Avanza(c.ritardo);
        QLineEdit* campo = modale.campo;
        QWindow* finestra = modale.dialogo.windowHandle();
        if (c.arriva) {
            QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::AsynchronousDelivery>(finestra);
        } else {
            modale.dialogo.hide();
            principale.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));
            campo = campoPrincipale;
            finestra = principale.windowHandle();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == finestra; }));
        DigitaInsieme(finestra, {{Qt::Key_X, {}, "x"}});
        EXPECT_TRUE(QTest::qWaitFor([&] { return campo->text().endsWith('x'); })) << campo->text().toStdString();
        EXPECT_EQ(campo->text(), c.tenuti ? "raix" : "x")
            << (c.tenuti ? "the keys typed for the dialog on its way were dropped"
                         : "keys held for a dialog acted where the user did not type them");
        modale.dialogo.hide();
    }
}

// A key pressed in the dialog that has the keyboard, then another typed to the window under it (a window manager
// slow to move the keyboard), held until the keys go on, then the first let go: the release goes at once, where its
// press went, not behind the key held since, so the dialog's field sees each release after its own press.
TEST(TastieraModali, UnRilascioNonAspettaITastiTenutiDopoLaSuaPressione) {
    QMainWindow principale;
    ASSERT_NO_FATAL_FAILURE(MostraAttiva(principale, new QLineEdit));
    Modale modale(&principale);
    ASSERT_NO_FATAL_FAILURE(modale.Mostra());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == modale.campo; }));
    const RegistroTasti registro(*modale.campo);
    PremiSoltanto(modale.dialogo.windowHandle(), {Qt::Key_Shift, Qt::ShiftModifier});
    DigitaInsieme(principale.windowHandle(), {{Qt::Key_A, {}, "a"}});
    RilasciaSoltanto(modale.dialogo.windowHandle(), {Qt::Key_Shift});
    EXPECT_TRUE(QTest::qWaitFor([&] { return registro.tasti.size() >= 4; }));
    const std::vector<std::pair<QEvent::Type, int>> attesi{{QEvent::KeyPress, Qt::Key_Shift},
                                                           {QEvent::KeyRelease, Qt::Key_Shift},
                                                           {QEvent::KeyPress, Qt::Key_A},
                                                           {QEvent::KeyRelease, Qt::Key_A}};
    EXPECT_EQ(registro.tasti, attesi);
    EXPECT_EQ(modale.campo->text(), "a");
}

} // namespace
