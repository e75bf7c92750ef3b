// Where the user's place must be after a command, set down plainly and read from the views row by row: what every
// command leaves, what a delete leaves in its view, and what an opened list starts from.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/ServiziVista.h"

// The rows selected in each view, its current row and the row Shift extends from (0 when it is the current row).
struct SelezioneViste {
    std::array<std::vector<int>, NumViste> righe;
    std::array<int, NumViste> corrente{};
    std::array<int, NumViste> ancora{};

    static SelezioneViste Attuale();
    bool operator==(const SelezioneViste&) const = default;
};

// The first view whose place differs, in words; empty when none does.
std::string DifferenzaSelezione(const SelezioneViste& attesa, const SelezioneViste& vista);

// What every command leaves: each view's current row one of its rows, or none, and in view; the group view with a
// current row whenever there are groups, and the entries view showing that group's entries; the model's current
// channel, transponder, satellite and group a row of its table (0 for an empty one).
std::string PostoNonSano(const VisteInMemoria& viste);

// Select all and Invert in view v, as the view's place says before they run: every row selected, or every row that
// was not; the current row stays (the first selected one when there was none) and Shift extends from it, and every
// other view keeps its place.
enum class CambioSegni { Tutti, Inverti };
SelezioneViste PostoDopoSegni(Vista v, CambioSegni cambio);

// How a delete leaves the row after the deleted ones: selected, or only current (the rows not selected deleted).
enum class DopoCancella { Selezionata, SoloCorrente };

// The rows a delete takes from a view and the rows it keeps selected (transponders it refuses, which still carry
// channels), as the view's selection says before it runs; for DopoCancella::SoloCorrente the rows not selected.
struct CancellazioneAttesa {
    Vista vista = Vista::Canali;
    int righe = 0;
    std::vector<int> tolte, tenute;
    DopoCancella dopo = DopoCancella::Selezionata;
};
CancellazioneAttesa PrimaDiCancellare(Vista v, DopoCancella dopo);
// Delete All in a view: every channel; every transponder without channels (none stays selected); in another view
// nothing this check looks at.
CancellazioneAttesa PrimaDiCancellareTutto(Vista v);

// After a delete that took its rows: the row now where the first of them was (the new last row when none followed)
// is current, selected unless the delete kept others selected or was told only to make it current; the kept rows
// selected at their new numbers, nothing else. Empty when the view does not hold that place, or the delete took
// nothing (a No, a refusal).
std::string DifferenzaPostoCancellazione(const CancellazioneAttesa& c);

// An opened list, or one that took the place of the open one, starts at the first row of each of the channel,
// transponder and satellite views that has rows: row 1 current and the only one selected.
std::string PostoDopoApertura();
