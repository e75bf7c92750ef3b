// Channel and transponder keys held outside the open list's tables (cut or copied records waiting to be pasted,
// their links, the channels of cut favourite entries). The key counters count them as used, so that a key never
// comes to name another record while something still refers to it by that key.
#pragma once

#include <functional>

#include "model/ContatoreChiavi.h"

enum class GenereChiave { Canale, Transponder };

struct TenutaChiavi {
    // Marks the keys of a kind that the holder uses.
    std::function<void(GenereChiave, ChiaviUsate&)> segna;
    // Forgets the keys of a kind that are not marked (those no record of the tables holds any more): what referred
    // to a gone record by such a key refers to none afterwards.
    std::function<void(GenereChiave, const ChiaviUsate&)> dimentica;
};

// Registers a holder.
void TieniChiavi(TenutaChiavi tenuta);
// Every holder marks, or forgets, the keys of a kind.
void SegnaChiaviTenute(GenereChiave genere, ChiaviUsate& usate);
void DimenticaChiaviTenute(GenereChiave genere, const ChiaviUsate& usateDalleTabelle);
