// The window of the program on its way to the keyboard: a modal window shown and not yet active, or the window the
// program asked the keyboard back for; none while Qt counts the program inactive, the user in another program, and
// the window asked for no longer once another window took the keyboard, of the program or of another program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

#include "platform/qt/tasti/FinestraInArrivo.h"
#include "support/qt/TastiInsieme.h"

namespace {

void Attiva(QWidget& finestra) {
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
}

// The user goes to another program: Qt counts the program inactive.
void AllAltroProgramma() {
    ProgrammaAttivoPerLUtente(false);
    ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationInactive);
}

// Three windows of the program, the second with the keyboard.
struct Finestre {
    Finestre() {
        for (QWidget* f : {&prima, &seconda, &terza})
            f->show();
    }
    QWidget prima, seconda, terza;
};

} // namespace

// A window on its way counts only while the program is active: the user typing in another program meanwhile types
// for none of the program's windows, whichever the program shows (a download's report) or asked the keyboard for.
// Each is on its way while the program is active.
TEST(FinestraInArrivo, NessunaMentreIlProgrammaNonEAttivo) {
    {
        SCOPED_TRACE("a modal window shown and not yet active");
        Finestre f;
        ASSERT_NO_FATAL_FAILURE(Attiva(f.seconda));
        QDialog modale(&f.seconda);
        modale.setModal(true);
        // Looked at before the window system makes it active.
        modale.show();
        EXPECT_EQ(FinestraInArrivo(), modale.windowHandle());
        modale.hide();
        ASSERT_NO_FATAL_FAILURE(AllAltroProgramma());
        modale.show();
        EXPECT_EQ(FinestraInArrivo(), nullptr) << "a window counted on its way with the program inactive";
    }
    {
        SCOPED_TRACE("the window the program asked the keyboard back for");
        Finestre f;
        ASSERT_NO_FATAL_FAILURE(Attiva(f.seconda));
        TastieraChiesta(f.prima);
        EXPECT_EQ(FinestraInArrivo(), f.prima.windowHandle());
        ASSERT_NO_FATAL_FAILURE(AllAltroProgramma());
        EXPECT_EQ(FinestraInArrivo(), nullptr) << "a window counted on its way with the program inactive";
    }
}

// The window the program asked the keyboard back for waits no longer once another window has taken the keyboard: one
// of the program's, or another program's, after which the user comes back to the program by a third window.
TEST(FinestraInArrivo, LaRichiestaFinisceQuandoUnAltraFinestraPrendeLaTastiera) {
    struct Caso {
        const char* nome;
        bool altroProgramma;
    };
    for (const Caso& c : {Caso{"another window of the program", false}, Caso{"another program", true}}) {
        SCOPED_TRACE(c.nome);
        Finestre f;
        ASSERT_NO_FATAL_FAILURE(Attiva(f.seconda));
        TastieraChiesta(f.prima);
        ASSERT_EQ(FinestraInArrivo(), f.prima.windowHandle());
        if (c.altroProgramma) {
            ASSERT_NO_FATAL_FAILURE(AllAltroProgramma());
        }
        ASSERT_NO_FATAL_FAILURE(Attiva(f.terza));
        ProgrammaAttivoPerLUtente(true);
        ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
        EXPECT_EQ(FinestraInArrivo(), nullptr) << "the window asked for still counted on its way";
    }
}
