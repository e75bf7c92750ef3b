// Keys typed ahead of a dialog's opening or closing go, in the order typed, to the window that has the keyboard once
// the change is done: the dialog once it is shown and active, the channel view once the dialog has gone. The keys
// are typed faster than the program takes them: all wait in the window system's queue, addressed to the window that
// had the keyboard when they were typed.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "DialoghiDiProva.h"
#include "mainwindow/FrmImpostazioni.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "platform/qt/finestre/FinestraMessaggio.h"
#include "platform/qt/finestre/MessaggiQt.h"
#include "platform/qt/widget/VistaLista.h"
#include "selection/FrmTrova.h"
#include "support/OrologioScriptato.h"
#include "support/qt/AttesaDialogo.h"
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

// The user opens the Edit menu, by Alt+M or by a click on its title held as a person holds it, and leaves it by one
// Escape, which leaves the bar waiting for more keys; then opens a dialog by its keys and closes it by Escape, each key
// held as a person holds it and let go once its window reacted: the keyboard comes back to the channel view, where
// Down moves the current row. Qt's menu bar, its window losing the keyboard to the dialog, would keep the window's
// focus and take no key. Also when the window lost the keyboard a moment between the menu and the dialog, as Qt's X11
// side tells it when the keyboard's return comes late on a busy machine: the bar then gets it back with its window,
// from no widget, and the widget it took it from is still the user's.
TEST_F(TastiInAnticipo, DopoIlMenuLasciatoConEscUnDialogoRidaLaTastieraAllaVista) {
    struct Caso {
        const char* nome;
        Battuta apre;
    };
    const Caso casi[] = {{"find", {Qt::Key_F, Qt::ControlModifier}}, {"settings", {Qt::Key_P, Qt::ControlModifier}}};
    ApriListaDiProva();
    QWindow* principale = f().windowHandle();
    const auto menuAperto = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; };
    for (const bool colMouse : {false, true})
        for (const bool viaUnMomento : {false, true})
            for (const Caso& c : casi) {
                SCOPED_TRACE(std::string(c.nome) + (colMouse ? ", the menu opened by a click" : ", by Alt+M") +
                             (viaUnMomento ? ", the keyboard away a moment" : ""));
                InVista(Vista::Canali, {1});
                if (colMouse) {
                    QMenuBar* barra = f().menuBar();
                    const QPoint titolo =
                        barra->mapTo(&f(), barra->actionGeometry(f().Menu("Mnu_Modifica")->menuAction()).center());
                    PremiInCoda(principale, titolo);
                    ASSERT_TRUE(QTest::qWaitFor(menuAperto, LimiteTastiera)) << "the click opened no menu";
                    RilasciaInCoda(principale, titolo);
                } else {
                    PremiSoltanto(principale, {Qt::Key_Alt, Qt::AltModifier});
                    PremiSoltanto(principale, {Qt::Key_M, Qt::AltModifier});
                    ASSERT_TRUE(QTest::qWaitFor(menuAperto, LimiteTastiera)) << "Alt+M opened no menu";
                    RilasciaSoltanto(principale, {Qt::Key_M, Qt::AltModifier});
                    RilasciaSoltanto(principale, {Qt::Key_Alt});
                }
                PremiSoltanto(principale, {Qt::Key_Escape});
                ASSERT_TRUE(QTest::qWaitFor([&] { return !menuAperto(); }, LimiteTastiera))
                    << "Escape left the menu open";
                RilasciaSoltanto(principale, {Qt::Key_Escape});
                ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<QMenuBar*>(QApplication::focusWidget()); },
                                            LimiteTastiera))
                    << "Escape did not leave the menu bar waiting for keys";
                if (viaUnMomento) {
                    TastieraViaUnMomento(principale);
                    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f(); }, LimiteTastiera));
                }
                QPointer<QWidget> dialogo;
                AttesaModale attesa(QDialog::staticMetaObject, [&](QWidget& d) {
                    dialogo = &d;
                    RilasciaSoltanto(d.windowHandle(), c.apre);
                    PremiSoltanto(d.windowHandle(), {Qt::Key_Escape});
                    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, LimiteTastiera));
                });
                PremiSoltanto(principale, c.apre);
                ASSERT_TRUE(attesa.Attendi()) << "the key opened no dialog";
                ASSERT_TRUE(QTest::qWaitFor([&] { return dialogo.isNull(); }, LimiteTastiera));
                RilasciaSoltanto(principale, {Qt::Key_Escape});
                const int riga = vista(Vista::Canali).Corrente();
                PremiSoltanto(principale, {Qt::Key_Down});
                EXPECT_TRUE(
                    QTest::qWaitFor([&] { return vista(Vista::Canali).Corrente() == riga + 1; }, LimiteTastiera))
                    << "Down after the dialog did not move the channel view; the keyboard is on "
                    << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                    : "nothing");
                RilasciaSoltanto(principale, {Qt::Key_Down});
            }
}

namespace {

// The keys one after the other, each pressed and let go, all queued before the program takes the first.
void DigitaInFila(QWindow* finestra, const std::vector<Battuta>& battute) {
    for (const Battuta& b : battute) {
        PremiSoltanto(finestra, b);
        RilasciaSoltanto(finestra, b);
    }
}

// The user's answer to a question of Yes and No, typed to the box: Return on Si, chosen first, or No's access key.
void Rispondi(FinestraMessaggio& box, bool si) {
    if (si)
        DigitaInsieme(box.windowHandle(), {{Qt::Key_Return}});
    else
        DigitaInsieme(box.windowHandle(), {{Qt::Key_N, Qt::AltModifier, "n"}});
}

} // namespace

// A question typed into with the key that asks it: the keys typed with it, before it showed, answer nothing; the box
// waits for the user, who reads it and answers it with keys typed to it. The first time the user says No (its access
// key) and nothing changes, the second time yes (Return on Si, chosen first) and the command is done.
TEST_F(TastiInAnticipo, UnaDomandaNonRispondeAiTastiDigitatiPrimaCheSiMostrasse) {
    struct Caso {
        const char* nome;
        Vista vista;
        std::vector<Battuta> tasti;
        std::function<std::size_t()> quanti;
    };
    const auto canali = [] { return Lista().TabCanali.size(); };
    const auto gruppi = [] { return Lista().TabPreferiti.size(); };
    const Caso casi[] = {
        {"Modifica > Elimina > Tutti, Return",
         Vista::Canali,
         {{Qt::Key_M, Qt::AltModifier},
          {Qt::Key_E, Qt::NoModifier, "e"},
          {Qt::Key_T, Qt::NoModifier, "t"},
          {Qt::Key_Return, Qt::NoModifier, "\r"}},
         canali},
        {"groups, Delete, Return",
         Vista::Preferiti,
         {{Qt::Key_Delete}, {Qt::Key_Return, Qt::NoModifier, "\r"}},
         gruppi},
        {"groups, Delete, Space", Vista::Preferiti, {{Qt::Key_Delete}, {Qt::Key_Space, Qt::NoModifier, " "}}, gruppi},
    };
    MessaggiQt finestre;
    ImpostaMessaggi(&finestre);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const bool si : {false, true}) {
            ApriListaDiProva();
            const std::size_t prima = c.quanti();
            InVista(c.vista, {1});
            AttesaDialogo<FinestraMessaggio> attesa([&](FinestraMessaggio& box) {
                Rispondi(box, si);
                if (!QTest::qWaitFor([&] { return !box.isVisible(); }, LimiteTastiera)) {
                    ADD_FAILURE() << "the user's answer never reached the question";
                    ChiudiModale(box);
                }
            });
            DigitaInFila(f().windowHandle(), c.tasti);
            EXPECT_TRUE(attesa.Attendi()) << "no question was there for the user to answer";
            Elabora();
            if (si)
                EXPECT_LT(c.quanti(), prima) << "the Return typed to the question did not answer it";
            else
                EXPECT_EQ(c.quanti(), prima) << "the question was answered before it showed";
        }
    }
    ImpostaMessaggi(&messaggi);
}

// A question answered by a key typed to it while a key typed before it showed still waits: a Return typed for the
// groups view, on its way as the box shows, and then the user's answer typed to the box, both queued before the
// program takes either. The box takes the answer and not the Return: No's access key keeps the group, Return deletes
// it.
TEST_F(TastiInAnticipo, UnaDomandaPrendeIlTastoDigitatoLeMentreAspettanoQuelliDiPrima) {
    MessaggiQt finestre;
    ImpostaMessaggi(&finestre);
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si ? "Return" : "Alt+N");
        ApriListaDiProva();
        const std::size_t prima = Lista().TabPreferiti.size();
        InVista(Vista::Preferiti, {1});
        AttesaDialogo<FinestraMessaggio> attesa([&](FinestraMessaggio& box) {
            DigitaInsieme(f().windowHandle(), {{Qt::Key_Return, Qt::NoModifier, "\r"}});
            Rispondi(box, si);
            if (!QTest::qWaitFor([&] { return !box.isVisible(); }, LimiteTastiera)) {
                ADD_FAILURE() << "the user's answer never reached the question";
                ChiudiModale(box);
            }
        });
        DigitaInFila(f().windowHandle(), {{Qt::Key_Delete}});
        EXPECT_TRUE(attesa.Attendi()) << "no question was there for the user to answer";
        Elabora();
        if (si)
            EXPECT_EQ(Lista().TabPreferiti.size(), prima - 1) << "the Return typed to the question did not answer it";
        else
            EXPECT_EQ(Lista().TabPreferiti.size(), prima) << "the Return typed before the question answered it";
    }
    ImpostaMessaggi(&messaggi);
}

// Alt+E ticks its box and enables Ok, and Alt+O typed right after it finds Ok enabled: the dialog closes with the tick
// saved. A button's access key does its work at once, before the next key.
TEST_F(TastiInAnticipo, UnTastoDopoUnaScorciatoiaTrovaIlSuoLavoroFatto) {
    ApriListaDiProva();
    InVista(Vista::Canali, {1});
    ASSERT_FALSE(SDXEsportaUnPIDAudio);
    int esito = -1;
    AttesaDialogo<FrmImpostazioni> attesa([&](FrmImpostazioni& d) {
        DigitaInsieme(d.windowHandle(), {{Qt::Key_E, Qt::AltModifier, "e"}, {Qt::Key_O, Qt::AltModifier, "o"}});
        if (!QTest::qWaitFor([&] { return !d.isVisible(); }, LimiteTastiera)) {
            ADD_FAILURE() << "Alt+O typed after Alt+E never closed the dialog";
            d.reject();
        }
        esito = d.result();
    });
    Premi(Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(attesa.Mostrato());
    EXPECT_EQ(esito, QDialog::Accepted);
    EXPECT_TRUE(SDXEsportaUnPIDAudio);
}

// A character the input method composes (a dead key, then a letter) comes as the letter is read, ahead of the keys
// read before it, to the window that has the keyboard then: typed after Ctrl+F, it still lands in Find, in its place.
TEST_F(TastiInAnticipo, UnCarattereCompostoTieneIlSuoPostoTraITastiDigitatiInAnticipo) {
    ApriListaDiProva();
    InVista(Vista::Canali, {1});
    QString testo;
    AttesaDialogo<FrmTrova> attesa([&](FrmTrova& d) {
        auto* campo = d.findChild<QLineEdit*>("TTesto");
        ASSERT_NE(campo, nullptr);
        // The x is the last key typed: once it is there, so is all typed before it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return campo->text().endsWith('x'); }, LimiteTastiera));
        testo = campo->text();
        d.reject();
    });
    DigitaInFila(
        f().windowHandle(),
        {{Qt::Key_F, Qt::ControlModifier}, {Qt::Key_C, Qt::NoModifier, "c"}, {Qt::Key_A, Qt::NoModifier, "a"}});
    // The input method sends what it composed to the widget with the keyboard, at once, as the input context does.
    QInputMethodEvent composto;
    composto.setCommitString(QStringLiteral("\u00e9"));
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &composto);
    DigitaInFila(f().windowHandle(), {{Qt::Key_X, Qt::NoModifier, "x"}});
    ASSERT_TRUE(attesa.Attendi());
    EXPECT_EQ(testo, QStringLiteral("ca\u00e9x"));
}

// Keys typed to a window of the program as it goes, with no other window on its way to the keyboard (the program gave
// it to none), wait two seconds for a window to take it, and no longer, though Qt then has no window with the keyboard
// and still counts the program active (the window system's keyboard on no window of any program); and they are
// dropped when the user goes to another program. Once the program takes keys again, the keys dropped act nowhere; a
// key typed then acts once. Just short of two seconds they are still kept, and act once the main window has the
// keyboard.
TEST_F(TastiInAnticipo, ITastiTenutiSiLascianoDopoPocoEQuandoLUtenteVaAltrove) {
    ApriListaDiProva();
    OrologioScriptato& orologio = UsaOrologioScriptato();
    struct Caso {
        const char* nome;
        std::function<void()> lascia;
        int tenuti; // the keys held that act afterwards
    };
    const Caso casi[] = {
        {"just short of two seconds", [&] { orologio.Avanza(std::chrono::milliseconds(1999)); }, 1},
        {"two seconds", [&] { orologio.Avanza(std::chrono::seconds(2)); }, 0},
        {"another program",
         [] {
             ProgrammaAttivoPerLUtente(false);
             ProgrammaAttivoPerLUtente(true);
         },
         0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        InVista(Vista::Canali, {1});
        const int riga = vista(Vista::Canali).Corrente();
        QWidget altra;
        altra.show();
        QApplication::setActiveWindow(&altra);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&altra));
        altra.hide();
        TastieraSuNessunaFinestra();
        DigitaInsieme(altra.windowHandle(), {{Qt::Key_Down}});
        ConsegnaInCoda();
        c.lascia();
        ConsegnaInCoda();
        QApplication::setActiveWindow(finestra.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        DigitaInsieme(f().windowHandle(), {{Qt::Key_Down}});
        const int dopo = riga + 1 + c.tenuti;
        EXPECT_TRUE(QTest::qWaitFor([&] { return vista(Vista::Canali).Corrente() == dopo; }, LimiteTastiera));
        Elabora();
        EXPECT_EQ(vista(Vista::Canali).Corrente(), dopo)
            << "the keys held for no window acted, or not, against the bound";
    }
}
