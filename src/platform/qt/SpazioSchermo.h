// The room a window has on its screen. A window larger than the room of the screen it appears on puts its frame, and
// the buttons along its lower or right edge, out of a mouse user's reach: the application brings every window it shows
// within that room, whatever opened it.
#pragma once

#include <QSize>

class QWidget;

// The frame the window system draws around a top-level window: the known one once the window has it; before, the
// frame of the window it belongs to; without one, room for a title bar and borders.
QSize CorniceStimata(const QWidget& finestra);

// The largest size the window may take on its screen, its frame left out.
QSize SpazioLibero(const QWidget& finestra);

// A window, dialog or main window, takes the size it asks for (the program's, or else its natural size) as far as its
// room allows: a larger one takes the room's size (a fixed size, a minimum size give way; a window whose parts then
// lack room scrolls them) and keeps its centre where it was; then, where its frame crosses an edge of the room, it
// moves inside. A window that fits keeps its size and place. Its place is that of its frame, title bar included, also
// when it is placed before the window manager framed it. Popups, menus and tool tips are Qt's to place.
void PortaNelloSchermo(QWidget& finestra);

// A window placed before the window manager framed it was placed on an estimate of its frame: once framed, it is
// placed again as PortaNelloSchermo does, from where it asked to be, on the frame it really has. A frame smaller than
// the estimate so leaves a window the user left near an edge where it was, and a larger one never crosses the room.
// Does nothing for any other window, or before the frame is known.
void PortaNellaCornice(QWidget& finestra);

// The window takes the size it has with the part at misura, its size by design; on a screen without that room the
// part is what gives way, down to its own minimum, and the rest of the window keeps its size. Called once the window
// holds its texts.
void ParteCedevole(QWidget& finestra, QWidget& parte, QSize misura);
