// Cut, Copy and Paste within the open list, through the internal copy buffers: filling a buffer from the focused
// view's selected rows, and pasting it at the view's current row, which for a cut first takes the originals from
// their old place. Moved records keep their keys, and every link to them is rebuilt from the keys; every pasted
// copy takes a key of its own, also when the same copy is pasted again.
#pragma once

// Fill the buffer of a view from its selected rows. Channels and transponders take copies or a cut as the buffer's
// mode flag says; satellite slots and favourite entries are only ever cut. While a cut waits, the views show the
// records it holds in grey (TaglioInAttesa).
void CopiaCanali();
void CopiaTransponder();
void CopiaSatelliti();
void CopiaCanaliPreferiti();

// Paste a view's buffer at its current row (after the last row when that one is current; the whole table when the
// view is empty). A paste is one undo step; one that cannot be done whole (the table would overflow, no selected
// row to paste at) changes nothing, keeps the buffer and, for an overflow, says so. The buffered records find their
// transponder, provider, satellite slot or channel by key in the list as it is at paste time; those whose
// transponder, slot or channel has gone stay out and one message counts them (a cut leaves their originals where
// they are), and a buffer with nothing left to paste is emptied.
void IncollaCanali();
void IncollaTransponder();
void IncollaSatelliti();
void IncollaCanaliPreferiti();
