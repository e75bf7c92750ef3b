// The window of the program on its way to the keyboard: the one the window system is about to give the keyboard,
// because the program showed it or asked for it. That is a modal window shown and not yet active, or the window the
// program gave the keyboard back to when a modal window over it closed (Applicazione.cpp), not yet active again; and
// either only while the program is the active application (ProgrammaAttivo.h). Nothing else is: a moment when Qt has
// no window with the keyboard, whoever holds the window system's keyboard then, brings no window of the program.
#pragma once

class QWidget;
class QWindow;

// The program asked the window system to give the keyboard back to `finestra`.
void TastieraChiesta(QWidget& finestra);

// The window on its way to the keyboard; none when no window is.
QWindow* FinestraInArrivo();
