// What the paste operations ask of a list view beyond its rows' contents: the selection as flags, the row the
// paste goes before, and the place a removal or an insertion of rows leaves.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "model/ServiziVista.h"

// Element r - 1 tells whether row r is selected.
std::vector<char> SelezioneVista(Vista v);

// The row the user pastes at: the view's current item; when the view reports none while rows are selected, the
// first selected row. 0 when no row is selected.
int RigaDiInserimento(Vista v);

// After the originals of a cut left a view (their rows' marks with them): when no row stays selected and rows
// remain, the last one alone is selected and current, the row a paste then goes after.
void UltimaSeNessunaSelezionata(Vista v);

// The place after a paste from the clipboard at position p (from 0) that added n rows there and met the existing
// items riusati (positions from 0 before the paste): those rows alone are selected, the first added one current;
// with none, the row at the paste position.
void PostoDopoIncollaAppunti(Vista v, int p, int n, const std::vector<int>& riusati);

// Where items pasted from the clipboard go (from 0): before the current row; at the end when the last row is current
// or nothing is selected.
int PosizioneIncollaAppunti(Vista v);
