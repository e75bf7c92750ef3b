// The distinct symbol rates of the satellite transponders, in the order they first appear, and the searches of
// the symbol-rate list: rows by value or range, and the transponders that use chosen rates.
#pragma once

#include <cstdint>
#include <vector>

// TabSR: each distinct stored rate of a satellite transponder once, in order of first appearance.
std::vector<std::int16_t> CostruisciTabSR();

// The rows (1-based, ascending) whose rate r, read unsigned, equals da when a is 0 or less, else lies in
// [da, a]. da greater than a finds nothing.
std::vector<int> RigheSRCercate(const std::vector<std::int16_t>& tabSR, std::int64_t da, std::int64_t a);

// Selects in the main window's transponder view every transponder, terrestrial ones included, whose stored rate
// is one of the rates of the chosen rows (1-based, in list order), and deselects the others; the current item
// becomes the first such transponder of the last chosen rate, as a walk over the rows would leave it. Then the
// view's current item is scrolled into view and shown in the transponder panel (or the panel cleared), and the status
// bar and the command states are refreshed.
void SelezionaTransponderDelSR(const std::vector<std::int16_t>& tabSR, const std::vector<int>& righe);
