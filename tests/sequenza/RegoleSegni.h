// What each command's own rule lets it do to the marks of the views, for the check by record (SegniPerRecord.h):
// which views it keeps the user's marks in, which it places itself, and the records it picks. Every view a step
// says nothing of is passive: its marks stay on their records.
#pragma once

#include <cstdint>
#include <vector>

#include "IncollaAtteso.h"
#include "Sessione.h"
#include "UnioneAttesa.h"

// The command places view v itself (a delete: the row after the deleted ones).
void SegniPropri(Sessione& s, Vista v);
// A delete in view v that keeps the rows righe it was told to take (transponders that carry channels), selected.
void SegniPropriConRifiutate(Sessione& s, Vista v, const std::vector<int>& righe);
// The command keeps the user's marks in view v and marks the rows it adds (an insert).
void SegniTenuti(Sessione& s, Vista v);

// An internal paste into the view of fatto: the user's marks stay, the pasted records are selected, and the last row
// leaves the selection when the paste goes after it.
void SegniIncolla(Sessione& s, const IncollaFatto& fatto);
// A paste from the clipboard in view v: it selects what it pasted and the records it met, which are read from the
// clipboard loosely (any record that an item of it could meet); the slots it takes are selected, the satellite view
// placed by it.
void SegniIncollaAppunti(Sessione& s, Vista v);
// A merge: the user's channels and transponders stay selected beside the records it met (the last channel leaves
// the selection when the new ones go after it); it places the satellite view, whose slots it took.
void SegniUnione(Sessione& s, const IncontriUnione& incontri, bool dopoLUltimo);
// A merge of a file that holds the list itself: any record of the list may be met.
void SegniUnioneDellaLista(Sessione& s);
// Merging equal satellites selects the doubles it empties.
void SegniSatellitiUniti(Sessione& s);
// A delete of the groups at the table positions gruppi (ascending).
void SegniGruppiTolti(Sessione& s, const std::vector<int>& gruppi);
