// While the program waits (a download), nothing the user does reaches a command in the windows shown before the wait
// began, and every window shown since takes the input typed or clicked to it. These hold whether or not the program
// holds keys typed ahead.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <string>

#include "platform/qt/AttesaSenzaComandi.h"
#include "platform/qt/FinestraMessaggio.h"
#include "support/qt/AttesaDialogo.h"
#include "support/qt/TastiInsieme.h"

namespace {

// A window the user works in: a field, a button, a command on Ctrl+N, and its close counted.
class Finestra : public QWidget {
public:
    Finestra() {
        campo = new QLineEdit;
        pulsante = new QPushButton(QStringLiteral("Nuova"));
        auto* strati = new QVBoxLayout(this);
        strati->addWidget(campo);
        strati->addWidget(pulsante);
        QObject::connect(pulsante, &QPushButton::clicked, [this] { ++clic; });
        auto* comando = new QAction(this);
        comando->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
        addAction(comando);
        QObject::connect(comando, &QAction::triggered, [this] { ++comandi; });
    }
    void Mostra() {
        show();
        QApplication::setActiveWindow(this);
        campo->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(this));
    }
    QLineEdit* campo = nullptr;
    QPushButton* pulsante = nullptr;
    int clic = 0;
    int comandi = 0;
    int chiusure = 0;

protected:
    void closeEvent(QCloseEvent* evento) override {
        ++chiusure;
        QWidget::closeEvent(evento);
    }
};

} // namespace

// A key, a command's key, a click and the window manager's close, each given to the window during a wait, act on
// nothing: not then, and the click and the close not later either. The window is still there after the wait.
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
        {"a click",
         [](Finestra& f) { ClicInCoda(f.windowHandle(), f.pulsante->mapTo(&f, f.pulsante->rect().center())); }},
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
            EXPECT_EQ(f.chiusure, 0);
            EXPECT_TRUE(f.isVisible());
        }
        QApplication::processEvents();
        EXPECT_EQ(f.clic + f.chiusure, 0) << "a click or a close acted after the wait";
        EXPECT_TRUE(f.isVisible());
    }
}

// A message box shown during a wait is the user's to answer, by a key or by a click: the wait keeps the user's input
// from the windows it found shown, not from the ones the program shows meanwhile.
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
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Finestra f;
        ASSERT_NO_FATAL_FAILURE(f.Mostra());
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
