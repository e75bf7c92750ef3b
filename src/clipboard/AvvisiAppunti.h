// The messages of the copy and paste commands when they refuse to go on.
#pragma once

#include "model/Testi.h"

// A clipboard text that cannot be taken apart: nothing was pasted.
void AvvisaTestoNonValido();

struct ElementiTralasciati;

// Buffered items that a paste left out because what they were linked to has gone from the list: how many of each
// kind, when there are any.
void AvvisaNonIncollati(const ElementiTralasciati& esclusi);
