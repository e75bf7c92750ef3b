// The room a window has on its screen. A window larger than the room of the screen it appears on puts its frame, and
// the buttons along its lower or right edge, out of a mouse user's reach: the application brings every window it shows
// within that room, whatever opened it, as it is about to show it.
#pragma once

#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// The frame the window system draws around a top-level window: the known one once the window has it; before, the
// frame of the window it belongs to; without one, a frame as large as any window manager in use draws.
QSize CorniceStimata(const QWidget& finestra);

// The largest size the window may take on its screen, its frame left out.
QSize SpazioLibero(const QWidget& finestra);

// A window, dialog or main window, about to be shown takes the size it asks for (the program's, or else its natural
// size) as far as its room allows: a larger one takes the room's size (a fixed size, a minimum size give way; a window
// whose parts then lack room scrolls them) and keeps its centre where it was; then, where its frame crosses an edge of
// the room, it moves inside. A window that fits keeps its size and place. Its place is that of its frame, title bar
// included, and the frame is the one the window manager says it will draw (CorniceGestore.h), so that the window is
// placed once, before the window system shows it. A window already shown is left where it is: the user may have moved
// it. Popups, menus and tool tips are Qt's to place.
void PortaNelloSchermo(QWidget& finestra);

// Whether a window manager could draw a frame of that size, in the window's own pixels, around a window on a screen of
// that scale: borders of up to ten pixels a side and a title bar of up to some forty in the screen's pixels (the
// largest of the themes window managers ship, made for large fonts), with room to spare. A frame of 64 of the
// screen's pixels or more is none a window manager drew; the window's own pixels are that many divided by the scale.
bool CorniceDisegnabile(QSize cornice, double scala);

// The frame the window had when its placement was stored, for a window manager that does not say before the window
// is shown which frame it will draw: the stored placement, which fitted the room with that frame, is kept as it is
// rather than moved to make room for a larger frame guessed. An invalid size forgets it, and so does a frame larger
// than any window manager draws on the window's screen. interno, when known, is where the window's own area lay within
// the frame: a main window shown maximised is placed by it when the window manager does not tell its frame in time.
// A corner outside the frame stored with it was not stored by the program: no corner is known then.
void RicordaCornice(QWidget& finestra, QSize cornice, std::optional<QPoint> interno = std::nullopt);

// The window takes the size it has with the part at misura, its size by design; on a screen without that room the
// part is what gives way, down to its own minimum, and the rest of the window keeps its size. Called once the window
// holds its texts.
void ParteCedevole(QWidget& finestra, QWidget& parte, QSize misura);
