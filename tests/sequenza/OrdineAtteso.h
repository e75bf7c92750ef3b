// The orders of the Sort menu, set down plainly: a sort must leave the records it sorted in this order, those of
// equal keys in the order they had, every other record in its place, and each record whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/ControlliLista.h"

// What one sort worked on: the mode, the table positions that took part (ascending) and, for the entries of a
// favourite group, the group.
struct SortFatto {
    std::int16_t modo = 0;
    std::vector<int> posizioni;
    int gruppo = -1;
};

// The first way in which dopo is not prima sorted as fatto says by a plain stable sort; empty when it is.
std::string DifferenzaOrdine(const Istantanea& prima, const Istantanea& dopo, const SortFatto& fatto);
