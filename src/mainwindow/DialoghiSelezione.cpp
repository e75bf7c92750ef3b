// The dialogs of the selection subsystem, connected by name for the editing commands: one line each, as
//   CollegaDialogo(Dialogo::ModPreferito, [&finestra] { ... show the dialog modally ... });
// for Dialogo::ModPreferito, InsPreferiti, ModSelezionati, ModDatiCanali, ModDatiTransponder, ModDatiSatelliti and
// Trova. Until a dialog is connected, the commands that only open it stay disabled and the others skip it.
#include "editing/Dialoghi.h"
#include "mainwindow/ComandiEditing.h"
#include "mainwindow/FrmPrincipale.h"

void CollegaDialoghiSelezione(FrmPrincipale&) {}
