// Reordering by drag and drop: the selected rows of a view dropped on one of its rows move there as one block,
// with their records, and the links between the tables follow them.
#pragma once

#include <cstdint>
#include <vector>

#include "model/ServiziVista.h"

// Where a block of rows lands. righeSpostate: the moved rows, ascending, from 1; destinazione: the row dropped
// on; righe: the rows of the view. The block goes before the target row, or after it when it is the last row.
struct Spostamento {
    bool nullo = true;       // dropped on one of the moved rows, or nothing to move
    int posizione = 0;       // p: the block's first row afterwards
    bool ultimaRiga = false; // dropped on the last row
    int primaRidisegnata = 0, ultimaRidisegnata = 0;
    std::vector<int> ordine; // the old index (0-based) of each new position
};
Spostamento CalcolaSpostamento(const std::vector<int>& righeSpostate, int destinazione, int righe);

// Moves the selected rows of the view onto row destinazione (0: no row under the drop point): the table is
// rebuilt in the new order, relinked, the changed rows redrawn, the moved rows selected at their new place and
// the change recorded. In the favourites view, vista names the group list or the entries list. False when nothing
// moved.
bool TrascinaElementi(Vista vista, int destinazione);
// The drop handlers of the main window: the move, then what it changed beyond its own rows.
void RilasciaSuVista(Vista vista, int destinazione);

// One element of parallel arrays moved from index da to index a (0-based), the others closing up.
template <class T> void SpostaElemento(std::vector<T>& v, int da, int a) {
    if (da == a || da < 0 || a < 0 || da >= static_cast<int>(v.size()) || a >= static_cast<int>(v.size())) return;
    T x = std::move(v[static_cast<std::size_t>(da)]);
    v.erase(v.begin() + da);
    v.insert(v.begin() + a, std::move(x));
}
