// Whether the program is the one the user works in: the one a window of the program may take the keyboard for.
#pragma once

// Whether Qt counts the program the active application (QGuiApplication::applicationState): a window of its own has
// the keyboard, or had it a moment ago (on X11 Qt waits a little before it calls a program that lost the keyboard
// inactive, so that a change between two windows of its own keeps it active). A moment when the window system's
// keyboard is on no window of any program (its root window, none, the window under the pointer) is not the program's:
// a user typing there reaches no window of it. A user typing in another program keeps the keyboard there, whatever
// the program closes or opens meanwhile.
bool ProgrammaAttivo();
