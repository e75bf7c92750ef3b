// The messages of the copy and paste commands when they refuse to go on.
#pragma once

#include "model/Testi.h"

// A clipboard text that cannot be taken apart: nothing was pasted.
void AvvisaTestoNonValido();
// A paste that would take a table beyond what it can hold: the language message indiceMsg (the largest number of
// satellites, transponders or channels passed), nothing was pasted.
void AvvisaLimite(int indiceMsg);

struct ElementiTralasciati;

// Buffered items that a paste left out because what they were linked to has gone from the list: how many of each
// kind, when there are any.
void AvvisaNonIncollati(const ElementiTralasciati& esclusi);

// Raised inside a paste that would take a table beyond what it can hold; the paste undoes what it did and shows the
// language message.
struct LimiteAppunti {
    int messaggio;
};
