// The editing commands in the main window: the item editors connected as dialogs, the menu items, toolbar
// buttons and favourite-group buttons registered with their handlers, and the list views' events handled.
#pragma once

#include "model/Testi.h"
#include "platform/programma/ErroreRuntime.h"

class FrmPrincipale;
enum class FuocoPreferiti;

void CollegaComandiEditing(FrmPrincipale& finestra);
// Where the keyboard focus is in the favourites view.
FuocoPreferiti FuocoNeiPreferiti(const FrmPrincipale& finestra);

// Runs a command the user began; a runtime error it raises is reported instead of ending the program.
template <class F> void EseguiComandoEditing(F&& comando) {
    try {
        comando();
    } catch (const ErroreRuntime& errore) {
        MostraErroreRuntime(errore);
    }
}
