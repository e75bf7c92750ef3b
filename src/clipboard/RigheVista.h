// What the paste operations ask of a list view beyond its rows' contents: the selection as flags, the row the
// paste goes before, and the removal of rows that keeps the remaining rows' state.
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

// The position (from 0) where a paste at row riga of a view with righe rows puts its items: before that row, or
// after it when it is the last one, which is then deselected.
int PosizioneDiInserimento(Vista v, int riga, int righe);

// The records of the rows flagged in tolte (element r - 1 for row r) have left the table: the view is refilled
// by riempi, and every remaining row gets back its selection, check mark and current-item state. When no row stays
// selected and rows remain, the last one is selected.
void TogliRighe(Vista v, const std::vector<char>& tolte, const std::function<void()>& riempi);

// Selects rows da to a (counted from 1), then makes row da the current one again and scrolls it into view.
void SelezionaIncollati(Vista v, int da, int a);

// Selects again, by position, the rows flagged in selezione that the view still has (after a refill).
void RipristinaSelezione(Vista v, const std::vector<char>& selezione);

// Where items pasted from the clipboard go (from 0): before the current row; at the end when the last row is current
// or nothing is selected.
int PosizioneIncollaAppunti(Vista v);
