// The modal dialogs the editing commands open, reached by name: each is connected by the window layer (the
// editors of this folder, the dialogs of the selection subsystem) and tests connect stand-ins. A command whose
// dialog is not connected does nothing where it would open it.
#pragma once

#include <functional>

enum class Dialogo {
    ModCanale,      // channel editor: ModoEditor and the channel in; OkCanale, TmpCanale out
    ModTransponder, // transponder editor: ModoEditor and the transponder in; OkTransponder, TmpTransponder out
    ModSatellite,   // satellite editor: the slot in; OkSatellite out
    ModificaData,   // list-date dialog
    LenNome,        // name length: LunghezzaNomi out (0 when cancelled)
    ModPreferito,   // favourite-group name: ModoEditor and the group in; OkPreferito out
    InsPreferiti,   // channels to add to a group: the group whose entries the entries view shows in
    ModSelezionati, // the selected items, each opened in its editor: in the favourites, the entries' group in
};

// The editors of a record are shown with its index in its table (the slot, for a satellite): the record they edit,
// or, when ModoEditor is MODO_INSERISCI, the index the new record will take. The other dialogs take none.
void CollegaDialogo(Dialogo dialogo, std::function<void(int elemento)> mostra);
void CollegaDialogo(Dialogo dialogo, std::function<void()> mostra);
bool DialogoDisponibile(Dialogo dialogo);
// Shows the dialog modally and returns when it closed; nothing happens when it is not connected.
void MostraDialogo(Dialogo dialogo, int elemento);
void MostraDialogo(Dialogo dialogo);
void ScollegaDialoghi();
