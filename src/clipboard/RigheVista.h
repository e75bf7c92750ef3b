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

// The position (from 0) where a paste at row riga of a view with righe rows puts its items: before that row, or
// after it when it is the last one, which then leaves selezione (the view's selected rows).
int PosizioneDiInserimento(int riga, int righe, RigheScelte& selezione);

// The rows flagged in tolte (element r - 1 for row r) leave a view with their records: taken before the records
// leave, the state of every other row (selected, checked, current) is given back once the view is refilled. When no
// row stays selected and rows remain, the last one is selected; when the current row left, the first selected row
// takes its place.
class RigheCheRestano {
public:
    RigheCheRestano(Vista v, const std::vector<char>& tolte);
    // The records have left: riempi refills the view, whose rows then take their state back.
    void Ridai(const std::function<void()>& riempi) const;

private:
    struct Stato {
        bool selezionata, spuntata;
    };
    Vista vista_;
    std::vector<Stato> restanti_;
    int nuovaCorrente_ = 0;
};

// The place after rows da to a (counted from 1) were pasted into a refilled view whose rows were selected as prima
// before the paste: those records stay selected where they now stand, the pasted rows join them, and the first pasted
// row is the current one.
void PostoDopoIncolla(Vista v, const RigheScelte& prima, int da, int a);

// The place after a paste from the clipboard at position p (from 0) that added n rows there and met the existing
// items riusati (positions from 0 before the paste): those rows alone are selected, the first added one current;
// with none, the row at the paste position.
void PostoDopoIncollaAppunti(Vista v, int p, int n, const std::vector<int>& riusati);

// Where items pasted from the clipboard go (from 0): before the current row; at the end when the last row is current
// or nothing is selected.
int PosizioneIncollaAppunti(Vista v);
