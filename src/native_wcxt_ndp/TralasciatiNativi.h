// What a writer of the brand's own lists cannot hold of the open list: the user is told before the file is
// written (AvvisaElementiTralasciati); the file itself is what the format holds.
#pragma once

#include "formatcore/ElementiTralasciati.h"

// A native format's room for what the list may hold beyond its limit messages.
struct CapienzaNativa {
    bool terrestri = true; // false: terrestrial transponders and their channels are not written
    int gruppi = 255;      // favourite groups written, the first ones
    int vociPerGenere = 0; // entries a written group holds of each kind (TV, radio) of its channels; 0: all
};

// Counted over the whole list, or over the selected channels: terrestrial transponders and the channels on them
// when the format has none, the groups past its number, and in the groups it writes the entries of written
// channels past its places.
ElementiTralasciati TralasciatiNativi(bool soloSelezionati, const CapienzaNativa& capienza);
