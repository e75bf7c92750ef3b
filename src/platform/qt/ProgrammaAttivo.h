// Whether the program is the one the user works in: the one a window of the program may take the keyboard for.
#pragma once

// Whether the program may give the keyboard to a window of its own: it holds the keyboard, or, on X11, no window of
// another program holds it (as when the window that had it has just gone). A user typing in another program keeps
// the keyboard there, whatever the program closes or opens meanwhile.
bool ProgrammaAttivo();
