// The window manager's close of the main window (its close box, Alt+F4) while a download waits, before its progress
// window shows: the close reaches no command, with the list modified or not. No save question shows inside the wait,
// and the program does not go on without a window.
#include <gtest/gtest.h>

#include "FinestraDiProva.h"
#include "model/Modello.h"
#include "platform/qt/http/AttesaScaricamento.h"
#include "support/qt/TastiInsieme.h"

namespace {

class ChiusuraInAttesa : public FinestraDiProva {};

} // namespace

TEST_F(ChiusuraInAttesa, LaChiusuraDelGestoreDuranteUnoScaricamentoNonAgisce) {
    for (const bool modificata : {false, true}) {
        SCOPED_TRACE(modificata ? "the list modified" : "the list unmodified");
        ApriListaDiProva();
        Lista().FlagModificata = modificata;
        messaggi.mostrati.clear();
        {
            const AttesaScaricamento attesa(finestra.get(), true, {"https://it.kingofsat.net/pos-19.2E.php"}, {});
            ChiusuraInCoda(f().windowHandle());
            ConsegnaInCoda();
            EXPECT_TRUE(messaggi.mostrati.empty()) << "a question showed inside the wait";
            EXPECT_TRUE(f().isVisible()) << "the main window went during the wait";
        }
        Elabora();
        EXPECT_TRUE(messaggi.mostrati.empty());
        EXPECT_TRUE(f().isVisible());
        EXPECT_EQ(Lista().FlagModificata, modificata);
    }
}
