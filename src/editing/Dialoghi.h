// The modal dialogs the editing commands open, reached by name: each is connected by the window layer (the
// editors of this folder, the dialogs of the selection subsystem) and tests connect stand-ins. A command whose
// dialog is not connected does nothing where it would open it.
#pragma once

#include <functional>

enum class Dialogo {
    ModCanale,      // channel editor: ModoEditor, CanaleCorrente in; OkCanale, TmpCanale out
    ModTransponder, // transponder editor: ModoEditor, TransponderCorrente in; OkTransponder, TmpTransponder out
    ModSatellite,   // satellite editor: SatelliteCorrente in; OkSatellite out
    ModificaData,   // list-date dialog
    LenNome,        // name length: LunghezzaNomi out (0 when cancelled)
    ModPreferito,   // favourite-group name: ModoEditor, PreferitoCorrente in; OkPreferito out
    InsPreferiti,   // channels to add to the group current in the group list
    ModSelezionati, // the selected items, each opened in its editor
};

void CollegaDialogo(Dialogo dialogo, std::function<void()> mostra);
bool DialogoDisponibile(Dialogo dialogo);
// Shows the dialog modally and returns when it closed; nothing happens when it is not connected.
void MostraDialogo(Dialogo dialogo);
void ScollegaDialoghi();
