// While the program waits (a download), nothing the user does reaches a command in the windows shown before the wait
// began, and every window shown since takes the input typed or clicked to it. These hold whether or not the program
// holds keys typed ahead.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <string>

#include "platform/qt/finestre/FinestraMessaggio.h"
#include "platform/qt/tasti/AttesaSenzaComandi.h"
#include "support/qt/AttesaDialogo.h"
#include "support/qt/TastiInsieme.h"

namespace {

// A part of a window that acts on a double click and on text dropped on it, each counted.
class Bersaglio : public QWidget {
public:
    Bersaglio() {
        setAcceptDrops(true);
        setMinimumSize(100, 40);
    }
    int doppi = 0;
    int rilasci = 0;

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { ++doppi; }
    void dragEnterEvent(QDragEnterEvent* evento) override { evento->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* evento) override { evento->acceptProposedAction(); }
    void dropEvent(QDropEvent* evento) override {
        ++rilasci;
        evento->acceptProposedAction();
    }
};

// A window the user works in: a field, a button, a part that takes double clicks and drops, a command on Ctrl+N,
// and its close and the field's context menus counted.
class Finestra : public QWidget {
public:
    Finestra() {
        campo = new QLineEdit;
        pulsante = new QPushButton(QStringLiteral("Nuova"));
        bersaglio = new Bersaglio;
        auto* strati = new QVBoxLayout(this);
        strati->addWidget(campo);
        strati->addWidget(pulsante);
        strati->addWidget(bersaglio);
        QObject::connect(pulsante, &QPushButton::clicked, [this] { ++clic; });
        auto* comando = new QAction(this);
        comando->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
        addAction(comando);
        QObject::connect(comando, &QAction::triggered, [this] { ++comandi; });
        campo->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(campo, &QWidget::customContextMenuRequested, [this] { ++menu; });
    }
    void Mostra() {
        show();
        QApplication::setActiveWindow(this);
        campo->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(this));
    }
    // Where a widget's centre lies in the window.
    QPoint Centro(const QWidget& w) const { return w.mapTo(this, w.rect().center()); }
    QLineEdit* campo = nullptr;
    QPushButton* pulsante = nullptr;
    Bersaglio* bersaglio = nullptr;
    int clic = 0;
    int comandi = 0;
    int chiusure = 0;
    int menu = 0;

protected:
    void closeEvent(QCloseEvent* evento) override {
        ++chiusure;
        QWidget::closeEvent(evento);
    }
};

} // namespace

// The text an input method gives the widget with the keyboard: a character composed of a dead key and a letter.
void TestoComposto(const QString& testo) {
    QInputMethodEvent composto;
    composto.setCommitString(testo);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &composto);
}

// A key, a command's key, a composed character, the keyboard's Menu key, a click, a double click, a drop and the window
// manager's close, each given to the window during a wait, act on nothing: not then, and not later either. The window
// is still there after the wait, and takes a key typed to it then.
TEST(AttesaSenzaComandi, NullaAgisceNelleFinestreGiaMostrate) {
    struct Caso {
        const char* nome;
        std::function<void(Finestra&)> fai;
    };
    const Caso casi[] = {
        {"a key",
         [](Finestra& f) {
             DigitaInsieme(f.windowHandle(), {{Qt::Key_A, Qt::NoModifier, "a"}});
         }},
        {"a command's key",
         [](Finestra& f) {
             DigitaInsieme(f.windowHandle(), {{Qt::Key_N, Qt::ControlModifier}});
         }},
        {"a composed character", [](Finestra&) { TestoComposto(QStringLiteral("\u00e9")); }},
        {"the Menu key's context menu", [](Finestra& f) { MenuDaTastiera(f.windowHandle()); }},
        {"a click", [](Finestra& f) { ClicInCoda(f.windowHandle(), f.Centro(*f.pulsante)); }},
        {"a double click", [](Finestra& f) { DoppioClicInCoda(f.windowHandle(), f.Centro(*f.bersaglio)); }},
        {"a drop", [](Finestra& f) { TrascinaERilascia(f.windowHandle(), f.Centro(*f.bersaglio), "Rai 1"); }},
        {"the window manager's close", [](Finestra& f) { ChiusuraInCoda(f.windowHandle()); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Finestra f;
        ASSERT_NO_FATAL_FAILURE(f.Mostra());
        {
            const AttesaSenzaComandi attesa;
            c.fai(f);
            // The window system's events are handed out now, inside the wait, as its event loop would.
            ConsegnaInCoda();
            EXPECT_EQ(f.campo->text(), QString()) << "a key typed during the wait acted inside it";
            EXPECT_EQ(f.comandi, 0);
            EXPECT_EQ(f.clic, 0);
            EXPECT_EQ(f.bersaglio->doppi, 0);
            EXPECT_EQ(f.bersaglio->rilasci, 0);
            EXPECT_EQ(f.chiusure, 0);
            EXPECT_EQ(f.menu, 0) << "a context menu opened inside the wait";
            EXPECT_TRUE(f.isVisible());
        }
        // A key typed after the wait comes after anything held back from it.
        DigitaInsieme(f.windowHandle(), {{Qt::Key_X, Qt::NoModifier, "x"}});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.campo->text().isEmpty(); }));
        EXPECT_EQ(f.campo->text(), "x") << "the input during the wait acted after it";
        EXPECT_EQ(f.comandi + f.clic + f.bersaglio->doppi + f.bersaglio->rilasci + f.chiusure + f.menu, 0)
            << "the input during the wait acted after it";
        EXPECT_TRUE(f.isVisible());
    }
}

// Outside a wait the same input acts: the tests above would pass on a window deaf to it.
TEST(AttesaSenzaComandi, FuoriDaUnAttesaLoStessoInputAgisce) {
    Finestra f;
    ASSERT_NO_FATAL_FAILURE(f.Mostra());
    TestoComposto(QStringLiteral("\u00e9"));
    EXPECT_EQ(f.campo->text(), QStringLiteral("\u00e9")) << "the composed character never reached the field";
    MenuDaTastiera(f.windowHandle());
    ConsegnaInCoda();
    EXPECT_EQ(f.menu, 1) << "the Menu key's context menu never reached the field";
    DoppioClicInCoda(f.windowHandle(), f.Centro(*f.bersaglio));
    TrascinaERilascia(f.windowHandle(), f.Centro(*f.bersaglio), "Rai 1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.bersaglio->doppi > 0 && f.bersaglio->rilasci > 0; }));
    EXPECT_EQ(f.bersaglio->doppi, 1);
    EXPECT_EQ(f.bersaglio->rilasci, 1);
}

namespace {

// Every key release a widget is given.
class RilasciVisti : public QObject {
public:
    explicit RilasciVisti(QObject& osservato) { osservato.installEventFilter(this); }
    int rilasci = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::KeyRelease) ++rilasci;
        return false;
    }
};

} // namespace

// A key or the mouse pressed before a wait and let go during it: the release ends the press where it began, so that
// nothing stays held down after the wait, and clicks nothing, then or later.
TEST(AttesaSenzaComandi, UnaPressioneIniziataPrimaFinisceSenzaAgire) {
    struct Caso {
        const char* nome;
        bool tasto; // a key, or else the mouse's left button
        bool sulPulsante;
        Battuta battuta;
    };
    const Caso casi[] = {
        {"Space on a button", true, true, {Qt::Key_Space, Qt::NoModifier, " "}},
        {"Shift in a field", true, false, {Qt::Key_Shift, Qt::ShiftModifier}},
        {"the mouse on a button", false, true, {0}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Finestra f;
        ASSERT_NO_FATAL_FAILURE(f.Mostra());
        QWidget* dove = c.sulPulsante ? static_cast<QWidget*>(f.pulsante) : f.campo;
        dove->setFocus();
        const RilasciVisti visti(*dove);
        if (c.tasto)
            PremiSoltanto(f.windowHandle(), c.battuta);
        else
            PremiInCoda(f.windowHandle(), f.Centro(*f.pulsante));
        ConsegnaInCoda();
        ASSERT_EQ(f.pulsante->isDown(), c.sulPulsante);
        {
            const AttesaSenzaComandi attesa;
            if (c.tasto)
                RilasciaSoltanto(f.windowHandle(), c.battuta);
            else
                RilasciaInCoda(f.windowHandle(), f.Centro(*f.pulsante));
            ConsegnaInCoda();
            EXPECT_FALSE(f.pulsante->isDown()) << "the button stayed down";
            EXPECT_EQ(f.clic, 0) << "the release clicked inside the wait";
            if (c.tasto) {
                EXPECT_EQ(visti.rilasci, 1) << "the key was never let go where it was pressed";
            }
        }
        QApplication::processEvents();
        EXPECT_FALSE(f.pulsante->isDown());
        EXPECT_EQ(f.clic, 0) << "the release clicked after the wait";
    }
}

// A message box shown during a wait is the user's to answer, by a key or by a click: the wait keeps the user's input
// from the windows it found shown, not from the ones the program shows meanwhile. A menu left open as the wait began
// does not keep the click or the key from the box.
TEST(AttesaSenzaComandi, UnaFinestraMostrataDuranteLAttesaPrendeTastiEClic) {
    struct Caso {
        const char* nome;
        std::function<void(FinestraMessaggio&)> rispondi;
        Risposta attesa;
    };
    const Caso casi[] = {
        {"Escape", [](FinestraMessaggio& box) { DigitaInsieme(box.windowHandle(), {{Qt::Key_Escape}}); },
         Risposta::Annulla},
        {"a click on No",
         [](FinestraMessaggio& box) {
             QPushButton* no = box.Pulsante(Risposta::No);
             ClicInCoda(box.windowHandle(), no->mapTo(&box, no->rect().center()));
         },
         Risposta::No},
    };
    for (const bool tendina : {false, true})
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.nome);
            SCOPED_TRACE(tendina ? "a menu open as the wait begins" : "no menu open");
            Finestra f;
            ASSERT_NO_FATAL_FAILURE(f.Mostra());
            QMenu menu(&f);
            menu.addAction(QStringLiteral("Nuova"));
            if (tendina) {
                menu.popup(f.mapToGlobal(QPoint(10, 10)));
                ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == &menu; }));
            }
            const AttesaSenzaComandi attesa;
            FinestraMessaggio box(QStringLiteral("La lista è stata modificata. Salvare i cambiamenti?"),
                                  TipoMessaggio::Domanda, PulsantiMessaggio::SiNoAnnulla, Risposta::Si, QString(), &f);
            bool risposto = false;
            AttesaDialogo<FinestraMessaggio> utente([&](FinestraMessaggio& b) {
                c.rispondi(b);
                risposto = QTest::qWaitFor([&] { return !b.isVisible(); }, LimiteAttesaDialogo.count());
                if (!risposto) b.reject();
            });
            box.exec();
            EXPECT_TRUE(utente.Mostrato());
            EXPECT_TRUE(risposto) << "the box shown during the wait took no input";
            EXPECT_EQ(box.Esito(), c.attesa);
        }
}
