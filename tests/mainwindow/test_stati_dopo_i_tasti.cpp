// Keys typed as one leave every command in the state the same keys typed one at a time leave it: the window decides
// the command states once the keys stop, not at every key, and that catch-up misses nothing a key changed.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <map>
#include <string>
#include <vector>

#include "PostoDiProva.h"
#include "support/qt/TastiInsieme.h"

namespace {

using StatiDopoITasti = PostoDiProva;

// Every toolbar button and every menu item (its submenus' too), by where it stands, enabled or not.
using Stati = std::map<std::string, bool>;

void AggiungiMenu(const QMenu& menu, const std::string& dove, Stati& stati) {
    for (const QAction* a : menu.actions()) {
        if (a->isSeparator()) continue;
        const std::string nome = dove + " > " + a->text().toStdString();
        stati[nome] = a->isEnabled();
        if (a->menu()) AggiungiMenu(*a->menu(), nome, stati);
    }
}

Stati StatiComandi(FrmPrincipale& f) {
    Stati stati;
    const auto* barra = f.findChild<QToolBar*>("Toolbar1");
    for (const QAction* a : barra->actions())
        if (!a->isSeparator()) stati["toolbar " + a->objectName().toStdString()] = a->isEnabled();
    for (const QAction* a : f.menuBar()->actions())
        if (a->menu()) AggiungiMenu(*a->menu(), a->text().toStdString(), stati);
    return stati;
}

struct Caso {
    const char* nome;
    Vista vista;
    int riga; // where the keys start, the keyboard on its view
    std::vector<Battuta> tasti;
};

// Each case's keys typed once as one, all queued before the event loop takes the first, and once one at a time,
// the event loop run after each; once the keys stop, every command has the same state.
TEST_F(StatiDopoITasti, ITastiInsiemeLascianoIComandiComeITastiUnoAllaVolta) {
    const Caso casi[] = {
        {"groups, Down Down Tab Delete",
         Vista::Preferiti,
         1,
         {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Tab}, {Qt::Key_Delete}}},
        {"groups, Down Tab", Vista::Preferiti, 1, {{Qt::Key_Down}, {Qt::Key_Tab}}},
        {"groups, Down Up Tab Down",
         Vista::Preferiti,
         1,
         {{Qt::Key_Down}, {Qt::Key_Up}, {Qt::Key_Tab}, {Qt::Key_Down}}},
        {"entries, Shift+Tab Down", Vista::CanaliPre, 1, {{Qt::Key_Tab, Qt::ShiftModifier}, {Qt::Key_Down}}},
        {"channels, Down Delete Ctrl+Z",
         Vista::Canali,
         2,
         {{Qt::Key_Down}, {Qt::Key_Delete}, {Qt::Key_Z, Qt::ControlModifier}}},
        {"channels, Shift+Down Ctrl+X",
         Vista::Canali,
         1,
         {{Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_X, Qt::ControlModifier}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<Stati> dopo;
        for (const bool insieme : {true, false}) {
            ApriListaDiProva();
            if (c.vista == Vista::CanaliPre) Clic(Vista::Preferiti, 1);
            Clic(c.vista, c.riga);
            if (insieme) {
                for (const Battuta& b : c.tasti)
                    DigitaInsieme(f().windowHandle(), {b});
                Elabora();
            } else {
                for (const Battuta& b : c.tasti) {
                    DigitaInsieme(f().windowHandle(), {b});
                    Elabora();
                }
            }
            const Stati stati = StatiComandi(f());
            // The rules decided again now, on what the window shows: nothing was left behind.
            f().AbilitaComandi();
            for (const auto& [comando, abilitato] : StatiComandi(f()))
                EXPECT_EQ(stati.at(comando), abilitato)
                    << comando << " left " << (abilitato ? "disabled" : "enabled") << " by the keys typed "
                    << (insieme ? "as one" : "one at a time");
            dopo.push_back(stati);
        }
        for (const auto& [comando, abilitato] : dopo[1])
            EXPECT_EQ(dopo[0].at(comando), abilitato) << comando << (abilitato ? " enabled" : " disabled")
                                                      << " after the keys typed one at a time, not as one";
    }
}

} // namespace
