// Every way the user changes the list keeps the place the user had when acting: each input reaches the program as an
// action of the user, which keeps every view's place before any handler runs, so undo gives it back and redo gives
// back the place after the action. The keys, clicks, menus and buttons below go through the application as a user's
// do.
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "DialogoModale.h"
#include "PostoDiProva.h"
#include "model/GruppoPreferitiCorrente.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/Undo.h"
#include "selection/FrmModDatiCanali.h"

void PrintTo(const PostoVista& p, std::ostream* os) {
    *os << "{current " << p.corrente << ", selected";
    for (int r : p.selezione.Righe())
        *os << ' ' << r;
    if (p.ancora) *os << ", anchor " << p.ancora;
    *os << '}';
}

namespace {

class PostoAzioni : public PostoDiProva {
protected:
    void SetUp() override {
        PostoDiProva::SetUp();
        ListaConTerzoGruppo();
    }

    // A command chosen with the mouse from the menu bar, through its submenus: each name is an entry of the one
    // before it.
    void DalMenu(std::initializer_list<const char*> percorso) {
        QMenuBar* barra = f().menuBar();
        QWidget* dove = barra;
        for (const char* nome : percorso) {
            QAction* voce = f().Menu(nome) ? f().Menu(nome)->menuAction() : f().Azione(nome);
            ASSERT_NE(voce, nullptr) << nome;
            const QRect r =
                dove == barra ? barra->actionGeometry(voce) : static_cast<QMenu*>(dove)->actionGeometry(voce);
            ASSERT_TRUE(r.isValid()) << nome << " is not shown";
            Clicca(dove, r.center());
            if (QMenu* sotto = f().Menu(nome)) {
                ASSERT_TRUE(QTest::qWaitFor([sotto] { return sotto->isVisible(); })) << nome << " did not open";
                dove = sotto;
            }
        }
    }
    QWidget* PulsanteBarra(const char* chiave) {
        return f().findChild<QToolBar*>("Toolbar1")->widgetForAction(f().PulsanteToolbar(chiave));
    }
    QPoint Centro(Vista v, int riga) { return vista(v).RettangoloRiga(riga).center(); }
    // Row da to row a selected as Shift with the arrow keys selects them, the keyboard on the view.
    void ShiftGiu(Vista v, int da, int a) {
        Clic(v, da);
        for (int r = da; r < a; ++r)
            Tasto(Qt::Key_Down, Qt::ShiftModifier);
    }
    // The bulk channel editor sets the volume of the channels, and its Ok is clicked.
    static void VolumeEOk(FrmModDatiCanali& d) {
        d.CkVolume->setChecked(true);
        d.CVolume->setCurrentIndex(40);
        Clicca(d.BOk);
    }
};

struct Azione {
    const char* nome;
    std::function<void()> prepara; // puts the user somewhere, by clicks and keys
    std::function<void()> agisci;  // acts as a user does: the input that changes the list
};

class OgniAzione : public PostoAzioni {
protected:
    // Each action changes the list once; Ctrl+Z then gives back every view's place as the user had it when acting,
    // Ctrl+Y every view's place as the action left it.
    void Prova(const std::vector<Azione>& azioni) {
        for (const auto& a : azioni) {
            SCOPED_TRACE(a.nome);
            ListaConTerzoGruppo();
            a.prepara();
            Elabora();
            const PostiViste quandoAgisce = PostiAttuali();
            const int livello = LivelloUndo();
            a.agisci();
            Elabora();
            ASSERT_EQ(LivelloUndo(), livello + 1) << "the action did not change the list once";
            const PostiViste dopo = PostiAttuali();
            QApplication::setActiveWindow(finestra.get());
            Tasto(Qt::Key_Z, Qt::ControlModifier);
            ASSERT_EQ(LivelloUndo(), livello);
            EXPECT_EQ(PostiAttuali(), quandoAgisce);
            Tasto(Qt::Key_Y, Qt::ControlModifier);
            ASSERT_EQ(LivelloUndo(), livello + 1);
            EXPECT_EQ(PostiAttuali(), dopo);
        }
    }
};

// The keys each view handles itself, and the editors they open, confirmed with their Ok button.
TEST_F(OgniAzione, ITastiDelleViste) {
    auto nuovoNome = [] { NelDialogo<QDialog>(NuovoNomeEOk); };
    Prova({
        {"Delete on a channel", [this] { Clic(Vista::Canali, 3); }, [] { Tasto(Qt::Key_Delete); }},
        {"Insert on a channel, the editor's Ok", [this] { Clic(Vista::Canali, 2); },
         [&] {
             nuovoNome();
             Tasto(Qt::Key_Insert);
         }},
        {"F2 on a channel, a name and Return", [this] { Clic(Vista::Canali, 4); },
         [] {
             Tasto(Qt::Key_F2);
             QTest::keyClicks(QApplication::focusWidget(), "Nuovo");
             Tasto(Qt::Key_Return);
         }},
        {"Return on a channel, the editor's Ok", [this] { Clic(Vista::Canali, 6); },
         [&] {
             nuovoNome();
             Tasto(Qt::Key_Return);
         }},
        {"F8 on channels selected with Shift+Down, the bulk editor's Ok", [this] { ShiftGiu(Vista::Canali, 2, 4); },
         [] {
             NelDialogo<FrmModDatiCanali>(VolumeEOk);
             Tasto(Qt::Key_F8);
         }},
        {"Delete on a transponder", [this] { Clic(Vista::Transponder, 5); }, [] { Tasto(Qt::Key_Delete); }},
        {"Delete on a satellite", [this] { Clic(Vista::Satelliti, 2); },
         [this] {
             messaggi.Rispondi(Risposta::Si);
             Tasto(Qt::Key_Delete);
         }},
        {"Insert on the groups, a name and Ok", [this] { Clic(Vista::Preferiti, 1); },
         [&] {
             nuovoNome();
             Tasto(Qt::Key_Insert);
         }},
        {"Return on a group, a name and Ok", [this] { Clic(Vista::Preferiti, 2); },
         [&] {
             nuovoNome();
             Tasto(Qt::Key_Return);
         }},
        {"Delete on a group", [this] { Clic(Vista::Preferiti, 2); },
         [this] {
             messaggi.Rispondi(Risposta::Si);
             Tasto(Qt::Key_Delete);
         }},
        {"Insert on the entries, a channel ticked and Ok",
         [this] {
             Clic(Vista::Preferiti, 3);
             Clic(Vista::CanaliPre, 2);
         },
         [] {
             NelDialogo<QDialog>([](QDialog& d) {
                 Tasto(Qt::Key_End);
                 Tasto(Qt::Key_Return);
                 Clicca(d.findChild<QPushButton*>("BOk"));
             });
             Tasto(Qt::Key_Insert);
         }},
        {"Delete on entries", [this] { ShiftGiu(Vista::CanaliPre, 3, 4); }, [] { Tasto(Qt::Key_Delete); }},
    });
}

// Menus of the menu bar and the context menu, the toolbar, the buttons beside the groups, a double click, drags.
TEST_F(OgniAzione, MenuPulsantiMouseETrascinamenti) {
    Prova({
        {"Modifica > Elimina > Non selezionati", [this] { ShiftGiu(Vista::Canali, 2, 3); },
         [this] {
             DalMenu({"Mnu_Modifica", "Mnu_Elimina", "Mnu_EliminaNonSelezionati"});
         }},
        {"Modifica > Ordina > per nome", [this] { Clic(Vista::Canali, 6); },
         [this] {
             DalMenu({"Mnu_Modifica", "Mnu_Ordina", "Mnu_OrdinaChNome"});
         }},
        {"Modifica > Aggiusta nomi > MAIUSCOLO", [this] { ShiftGiu(Vista::Canali, 1, 3); },
         [this] {
             DalMenu({"Mnu_Modifica", "Mnu_AggiustaNomi", "Mnu_AggiustaNomiMaiuscolo"});
         }},
        {"the right button on a row, then Elimina > Selezionati",
         [this] {
             Clic(Vista::Canali, 2);
             QTest::mouseClick(vista(Vista::Canali).Vista()->viewport(), Qt::RightButton, {}, Centro(Vista::Canali, 4));
             Elabora();
         },
         [this] {
             QMenu* modifica = f().Menu("Mnu_Modifica");
             ASSERT_TRUE(modifica->isVisible());
             Clicca(modifica, modifica->actionGeometry(f().Menu("Mnu_Elimina")->menuAction()).center());
             QMenu* elimina = f().Menu("Mnu_Elimina");
             ASSERT_TRUE(QTest::qWaitFor([elimina] { return elimina->isVisible(); }));
             Clicca(elimina, elimina->actionGeometry(f().Azione("Mnu_EliminaSelezionati")).center());
         }},
        {"a drag of channels dropped on another row", [this] { ShiftGiu(Vista::Canali, 2, 3); },
         [this] { Trascina(Vista::Canali, 6); }},
        {"a drag of a group dropped on another row", [this] { Clic(Vista::Preferiti, 3); },
         [this] { Trascina(Vista::Preferiti, 1); }},
        {"the toolbar's Elimina", [this] { Clic(Vista::Canali, 2); }, [this] { Clicca(PulsanteBarra("Elimina")); }},
        {"a double click on a channel, the editor's Ok", [this] { Clic(Vista::Canali, 5); },
         [this] {
             NelDialogo<QDialog>(NuovoNomeEOk);
             // The press of the first click, then the second: the item view opens what both pressed.
             QWidget* righe = vista(Vista::Canali).Vista()->viewport();
             QTest::mouseClick(righe, Qt::LeftButton, {}, Centro(Vista::Canali, 5));
             QTest::mouseDClick(righe, Qt::LeftButton, {}, Centro(Vista::Canali, 5));
             Elabora();
         }},
        {"the button that adds a group, a name and Ok", [this] { Clic(Vista::Preferiti, 2); },
         [this] {
             NelDialogo<QDialog>(NuovoNomeEOk);
             Clicca(f().findChild<QPushButton*>("BPreferitiAdd"));
         }},
        {"the button that renames a group, a name and Ok", [this] { Clic(Vista::Preferiti, 3); },
         [this] {
             NelDialogo<QDialog>(NuovoNomeEOk);
             Clicca(f().findChild<QPushButton*>("BPreferitiMod"));
         }},
        {"Shift+Ins moves the channels Ctrl+X cut",
         [this] {
             ShiftGiu(Vista::Canali, 3, 4);
             Tasto(Qt::Key_X, Qt::ControlModifier);
             Clic(Vista::Canali, 7);
         },
         [] { Tasto(Qt::Key_Insert, Qt::ShiftModifier); }},
        {"Shift+Ins pastes the channel Ctrl+Ins copied",
         [this] {
             Clic(Vista::Canali, 1);
             Tasto(Qt::Key_Insert, Qt::ControlModifier);
             Clic(Vista::Canali, 5);
         },
         [] { Tasto(Qt::Key_Insert, Qt::ShiftModifier); }},
    });
}

// A level saved where no action of the user began would keep no place for the level it leaves: while the window
// takes the user's input, the tests fail on it, so that no path can save one unnoticed.
TEST_F(PostoAzioni, UnLivelloSalvatoFuoriDaUnAzioneFallisce) {
    Lista().TabCanali.Scrivi(0).SID = 4321;
    EXPECT_THROW(ListaModificata(), std::logic_error);
    const AzioneUtente azione;
    EXPECT_NO_THROW(ListaModificata());
    EXPECT_EQ(LivelloUndo(), 1);
}

// A command on the channels leaves the favourites where the user was: the same group current, its entries' marks on
// the same entries, and the model's current group the one the view shows.
TEST_F(PostoAzioni, IComandiSuiCanaliLascianoIPreferitiDoveSono) {
    struct Caso {
        const char* nome;
        std::function<void()> comando;
        std::pair<int, Righe> voci; // the entries' place after it
    };
    const Caso casi[] = {
        {"a rename",
         [this] {
             Clic(Vista::Canali, 2);
             Tasto(Qt::Key_F2);
             QTest::keyClicks(QApplication::focusWidget(), "Nuovo");
             Tasto(Qt::Key_Return);
         },
         {6, {5, 6}}},
        {"the channel editor",
         [this] {
             Clic(Vista::Canali, 6);
             NelDialogo<QDialog>(NuovoNomeEOk);
             Tasto(Qt::Key_Return);
         },
         {6, {5, 6}}},
        {"an insert",
         [this] {
             Clic(Vista::Canali, 7);
             NelDialogo<QDialog>(NuovoNomeEOk);
             Tasto(Qt::Key_Insert);
         },
         {6, {5, 6}}},
        {"the bulk editor",
         [this] {
             ShiftGiu(Vista::Canali, 1, 2);
             NelDialogo<FrmModDatiCanali>(VolumeEOk);
             Tasto(Qt::Key_F8);
         },
         {6, {5, 6}}},
        // The group's first entry goes with its channel: the other entries keep their marks, a row up.
        {"a delete",
         [this] {
             Clic(Vista::Canali, 1);
             Tasto(Qt::Key_Delete);
         },
         {5, {4, 5}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ListaConTerzoGruppo();
        Clic(Vista::Preferiti, 3);
        ShiftGiu(Vista::CanaliPre, 5, 6);
        const int livello = LivelloUndo();
        c.comando();
        ASSERT_EQ(LivelloUndo(), livello + 1);
        EXPECT_EQ(Posto(Vista::Preferiti), (std::pair{3, Righe{3}}));
        EXPECT_EQ(Posto(Vista::CanaliPre), c.voci);
        EXPECT_EQ(GruppoPreferitiCorrente(), 2);
        EXPECT_EQ(vista(Vista::CanaliPre).NumeroRighe(), Lista().TabPreferiti[2].NumVoci);
    }
}

// Undo gives back a selection made with Shift and the row it was extended from: Shift+Down then goes on extending
// it. A place the program sets extends from its current row.
TEST_F(PostoAzioni, UndoERedoRidannoLaRigaDaCuiShiftEstende) {
    ListaLunga(30);
    ShiftGiu(Vista::Canali, 6, 10);
    NelDialogo<FrmModDatiCanali>(VolumeEOk);
    Tasto(Qt::Key_F8);
    ASSERT_EQ(LivelloUndo(), 1);
    QApplication::setActiveWindow(finestra.get());
    Tasto(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Posto(Vista::Canali), (std::pair{10, Righe{6, 7, 8, 9, 10}}));
    Tasto(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Posto(Vista::Canali), (std::pair{11, Righe{6, 7, 8, 9, 10, 11}}));
    Tasto(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Posto(Vista::Canali), (std::pair{10, Righe{6, 7, 8, 9, 10}}));
    Tasto(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Posto(Vista::Canali), (std::pair{9, Righe{6, 7, 8, 9}}));
    // A delete makes the row after the deleted ones current: Shift extends from there.
    Tasto(Qt::Key_Delete);
    Tasto(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Posto(Vista::Canali), (std::pair{7, Righe{6, 7}}));
}

// A change of what a save writes ends the redo branch, though no level holds it: after a new list date, Redo has
// nothing left to redo and the toolbar says so.
TEST_F(PostoAzioni, UnaNuovaDataChiudeIlRedo) {
    Clic(Vista::Canali, 1);
    messaggi.Rispondi(Risposta::Si);
    DalMenu({"Mnu_Modifica", "Mnu_Elimina", "Mnu_EliminaTutto"});
    ASSERT_EQ(Lista().NumCanali(), 0);
    QApplication::setActiveWindow(finestra.get());
    Fuoco(Vista::Canali);
    Tasto(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Lista().NumCanali(), 7);
    ASSERT_TRUE(f().PulsanteToolbar("Redo")->isEnabled());
    const auto dataPrima = Lista().HeaderLista;
    NelDialogo<QDialog>([](QDialog& d) {
        auto* calendario = d.findChild<QCalendarWidget*>("Calendar1");
        calendario->setSelectedDate(calendario->selectedDate().addDays(-3));
        Clicca(d.findChild<QPushButton*>("BOk"));
    });
    Clicca(PulsanteBarra("DataLista"));
    ASSERT_NE(Lista().HeaderLista, dataPrima);
    EXPECT_FALSE(f().PulsanteToolbar("Redo")->isEnabled());
    EXPECT_FALSE(f().PulsanteToolbar("Undo")->isEnabled());
    Fuoco(Vista::Canali);
    Tasto(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Lista().NumCanali(), 7);
}

} // namespace
