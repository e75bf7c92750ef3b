// Whether the window manager brought the main window back from maximised without its normal place, the one case where
// the program moves a shown window by itself: the decision alone, on what the window and the window manager show.
#pragma once

#include <QRect>

#include <optional>

// What the decision looks at.
struct VistaDelPosto {
    bool postoVisto = false;                // a normal placement was taken from the window shown in this session
    std::optional<QRect> corniceIngrandita; // the frame the window was shown in when last maximised, until shown normal
    QRect cornice;                          // the frame the window manager shows the window in now
    std::optional<QRect> stanza;            // the room of the window's screen; none without a screen
    bool ridotta = false;                   // minimised
    bool ingrandita = false;                // maximised, in either direction or both, or full screen
    QRect posto;                            // where it shows the window now: the frame's corner and the window's size
    QRect normale;                          // the normal placement
};

// The window was shown maximised from the start and never normal since, and comes back, elsewhere than its normal
// placement, with the very frame it had maximised, which reaches beyond the room of its screen, where the program
// never places a window. icewm takes the frame of a window shown maximised from the start, its borders off the screen,
// for its normal one, though the program gave it the normal placement before the window was shown. No place or size of
// the user's is then on the screen: the user never had the window normal in this session. A window manager that tells
// a restore's state before its frame (xfwm4 so brings a window dragged out of maximised to where the user drags it)
// shows it in between in its maximised frame, within the room.
bool PostoNormalePerso(const VistaDelPosto& vista);
