// A channel renamed in place is one step of undo however the user confirms the name: with a key, with a click
// elsewhere, or by going to another window, which is no input to this program at all. Undo gives back the old name
// and the place the user had when pressing F2, redo the new name.
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <functional>
#include <string>

#include "PostoDiProva.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/Undo.h"
#include "support/qt/TastiInsieme.h"

namespace {

class Rinomina : public PostoDiProva {
protected:
    static constexpr int RigaRinominata = 5;

    // Rows 3 to 5 selected with Shift+Down, row 5 current and renamed: a place that a click or a plain key would not
    // give back by chance.
    void Prepara() {
        ApriListaDiProva();
        RicominciaUndo();
        Clic(Vista::Canali, 3);
        Tasto(Qt::Key_Down, Qt::ShiftModifier);
        Tasto(Qt::Key_Down, Qt::ShiftModifier);
        ASSERT_EQ(Posto(Vista::Canali), (std::pair{RigaRinominata, Righe{3, 4, 5}}));
    }
    // F2, and a name typed over the one the row shows.
    static void Digita() {
        Tasto(Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), "Nuovo");
        Elabora();
    }
    static std::string Nome() { return Lista().TabCanali[RigaRinominata - 1].Nome; }
    // The main window in front again, for Ctrl+Z and Ctrl+Y.
    void DiNuovoNellaFinestra() {
        QApplication::setActiveWindow(finestra.get());
        Elabora();
    }
    // A name typed and confirmed as conferma does: one level, whose undo gives back the old name and every view's
    // place as it was at F2, and whose redo the new name.
    void Prova(const std::function<void()>& conferma) {
        ASSERT_NO_FATAL_FAILURE(Prepara());
        const PostiViste quandoF2 = PostiAttuali();
        const std::string vecchio = Nome();
        const int livello = LivelloUndo();
        Digita();
        ASSERT_EQ(LivelloUndo(), livello) << "the name is taken before it is confirmed";
        ASSERT_NO_THROW(conferma());
        ASSERT_EQ(Nome(), "Nuovo");
        ASSERT_EQ(LivelloUndo(), livello + 1) << "the rename is not one step of undo";
        DiNuovoNellaFinestra();
        Tasto(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(LivelloUndo(), livello);
        EXPECT_EQ(Nome(), vecchio);
        EXPECT_EQ(Posto(Vista::Canali), (std::pair{RigaRinominata, Righe{3, 4, 5}}));
        EXPECT_TRUE(PostiAttuali() == quandoF2) << "undo did not give back every view's place, Shift's anchor too";
        Tasto(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(LivelloUndo(), livello + 1);
        EXPECT_EQ(Nome(), "Nuovo");
    }
    QWidget* PulsanteBarra(const char* chiave) {
        return f().findChild<QToolBar*>("Toolbar1")->widgetForAction(f().PulsanteToolbar(chiave));
    }
};

struct Conferma {
    const char* come;
    std::function<void()> conferma; // what the user does once the name is typed
};

TEST_F(Rinomina, OgniModoDiConfermareFaUnLivelloCheRidaIlPosto) {
    QWidget altra; // a second window of the program, or of any other
    altra.resize(200, 100);
    const Conferma modi[] = {
        {"Return", [] { Tasto(Qt::Key_Return); }},
        // Tab goes on to the name of the next row, which the user leaves as it is.
        {"Tab",
         [] {
             Tasto(Qt::Key_Tab);
             Tasto(Qt::Key_Escape);
         }},
        {"a click on another row of the view",
         [this] {
             QWidget* righe = vista(Vista::Canali).Vista()->viewport();
             QTest::mouseClick(righe, Qt::LeftButton, {}, vista(Vista::Canali).RettangoloRiga(1).center());
             Elabora();
         }},
        {"a click on the toolbar's button of another view",
         [this] {
             QTest::mouseClick(PulsanteBarra("Preferiti"), Qt::LeftButton);
             Elabora();
             ASSERT_FALSE(vista(Vista::Canali).isVisible());
         }},
        // Activated as the window system activates it: the program gets no key and no click.
        {"another window made active",
         [&altra] {
             altra.show();
             altra.activateWindow();
             ASSERT_TRUE(QTest::qWaitFor([&altra] { return QApplication::activeWindow() == &altra; }));
             Elabora();
         }},
        // Another program made active: the window system leaves no window of the program active.
        {"the window deactivated, no window of the program active",
         [] {
             QApplication::setActiveWindow(nullptr);
             Elabora();
         }},
    };
    for (const auto& m : modi) {
        SCOPED_TRACE(m.come);
        Prova(m.conferma);
        altra.hide();
    }
}

// F2, a name, Return (or the keypad's Enter) and Ctrl+Z typed as one, all queued before the program takes the
// first: the confirming key takes the name before the Ctrl+Z comes, so the Ctrl+Z undoes the rename as a whole, not
// the typing in the field, and redo gives the name back.
TEST_F(Rinomina, CtrlZDigitatoConIlNomeAnnullaLaRinomina) {
    const Battuta conferme[] = {{Qt::Key_Return, Qt::NoModifier, "\r"}, {Qt::Key_Enter, Qt::KeypadModifier, "\r"}};
    for (const Battuta& conferma : conferme) {
        SCOPED_TRACE(conferma.tasto == Qt::Key_Return ? "Return" : "the keypad's Enter");
        ASSERT_NO_FATAL_FAILURE(Prepara());
        const std::string vecchio = Nome();
        const int livello = LivelloUndo();
        DigitaInsieme(f().windowHandle(), {{Qt::Key_F2},
                                           {Qt::Key_X, Qt::NoModifier, "x"},
                                           {Qt::Key_Y, Qt::NoModifier, "y"},
                                           {Qt::Key_Z, Qt::NoModifier, "z"},
                                           conferma,
                                           {Qt::Key_Z, Qt::ControlModifier}});
        Elabora();
        EXPECT_EQ(Nome(), vecchio);
        EXPECT_EQ(LivelloUndo(), livello);
        EXPECT_EQ(QApplication::focusWidget(), vista(Vista::Canali).Vista());
        Tasto(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Nome(), "xyz");
        EXPECT_EQ(LivelloUndo(), livello + 1);
    }
}

// Closing the window while a name is typed takes the name first: the list is modified, so the save question comes,
// and Cancel keeps the program running with the new name as one step of undo.
TEST_F(Rinomina, ChiudereLaFinestraPrendeIlNomeEChiedeDiSalvare) {
    Prepara();
    const int livello = LivelloUndo();
    Digita();
    messaggi.Rispondi(Risposta::Annulla);
    EXPECT_FALSE(f().close());
    Elabora();
    EXPECT_EQ(Nome(), "Nuovo");
    EXPECT_EQ(LivelloUndo(), livello + 1);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].pulsanti, PulsantiMessaggio::SiNoAnnulla);
    EXPECT_TRUE(f().isVisible());
}

// A name abandoned with Escape changes nothing, and going to another window afterwards takes nothing either.
TEST_F(Rinomina, EscapeNonFaLivelli) {
    Prepara();
    const std::string vecchio = Nome();
    const int livello = LivelloUndo();
    Digita();
    Tasto(Qt::Key_Escape);
    QApplication::setActiveWindow(nullptr);
    Elabora();
    EXPECT_EQ(Nome(), vecchio);
    EXPECT_EQ(LivelloUndo(), livello);
    EXPECT_FALSE(f().PulsanteToolbar("Undo")->isEnabled());
}

} // namespace
