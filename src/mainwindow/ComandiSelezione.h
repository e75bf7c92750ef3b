// The main window's commands that open the selection dialogs: find, modify together, the provider manager, the
// symbol-rate list, and adding channels to a favourite group with the Insert key; and what those dialogs ask of
// the window.
#pragma once

class FrmPrincipale;

void CollegaComandiSelezione(FrmPrincipale& finestra);
