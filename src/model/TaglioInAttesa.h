// The cut grey: a row of a view is in the cut grey exactly when the cut of that view that waits to be pasted holds the
// record the row shows: a channel or a transponder by its key, a satellite by its slot's key, an entry by its channel's
// key within the group the entries were cut from. So the grey shows what the paste will move. A cut waits from the
// Cut that filled its view's buffer until the buffer's count goes back to 0 (its paste, an undo or redo, the list
// emptied) or a Cut or Copy of the same view fills it again; a Copy of channels or transponders holds copies, which
// take no record along. Every view reads it where it draws a row, as the channel view reads its boxes: nothing carries
// the grey from row to row, so it follows its records through every write, sort, drag and refill.
#pragma once

#include <array>
#include <cstdint>

#include "model/ServiziVista.h"

// Whether the waiting cut of view v holds the record row riga (from 1) of the view shows; false for a row past the
// records of its table, and in the group view, which is never cut.
bool RigaTagliata(Vista v, int riga);

// What the grey reads besides the records of the rows: the copy buffers as they stand and their counts. It changes
// whenever a cut begins or stops waiting; a view that draws the grey draws its rows again when it did.
struct StatoTagli {
    std::uint64_t versioneBuffer = 0;
    std::array<std::int16_t, 4> conteggi{};
    bool operator==(const StatoTagli&) const = default;
};
StatoTagli StatoDeiTagli();
