// A placement asked of the window manager for a window it shows: the frame's top-left corner and the window's own size,
// which the window manager keeps to whatever frame it draws. Qt moves a shown window by the frame it last knew, which
// for a window just brought back from maximised may be the maximised window's, not the one drawn around it now.
#pragma once

#include <QRect>

class QWidget;

// Asks the window manager to show the top-level window with its frame's corner at posizione's and its own size
// posizione's, as a program asks it on an X11 desktop. Nothing where the window system is not X11 or the window is not
// shown; a window manager that does not take the request leaves the window where it is.
void ChiediPosizione(const QWidget& finestra, const QRect& posizione);
