// The small translation tables of binary lists: a field's code in the file and the value the model keeps for it.
#pragma once

#include <initializer_list>
#include <utility>

// The value the table pairs with codice; altrimenti for a code the table does not name.
template <class Valore>
Valore CodiceTradotto(std::initializer_list<std::pair<int, Valore>> tabella, int codice, Valore altrimenti = Valore{}) {
    for (const auto& [c, v] : tabella)
        if (c == codice) return v;
    return altrimenti;
}
