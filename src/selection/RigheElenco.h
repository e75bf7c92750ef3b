// The rows of the selection dialogs' lists, as texts and an element colour: the channel row (shared by the
// selected-items list and the dialog that adds channels to a group), the transponder row and the satellite row.
// Cell 0 is the row's own text; cell k its sub-item k. Texts are Windows-1252 bytes.
#pragma once

#include <string>
#include <vector>

struct RigaElenco {
    std::vector<std::string> celle;
    int colore = 0; // ColoreElemento index
    bool grassetto = false;
};

// Which of the two channel rows: the selected-items list gives DVB-S2 channels a class of their own and leaves
// the transponder number of a terrestrial channel empty; the adding dialog does neither.
enum class TipoRigaCanale { Selezionati, InserimentoPreferiti };

// Cells 1 to 11, colour and weight of channel indice; cell 0 is left to the caller.
void CelleCanale(int indice, RigaElenco& riga, TipoRigaCanale tipo);
// Cells 1 to 7 and colour of transponder indice; conCanali tells whether a channel uses it.
void CelleTransponder(int indice, bool conCanali, RigaElenco& riga);
// Cells 0 to 11 and colour of satellite slot.
void CelleSatellite(int slot, RigaElenco& riga);
