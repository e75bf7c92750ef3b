// The frame a window manager draws around a top-level window, as the window manager itself tells it on an X11 desktop.
// Knowing it before the window is mapped lets a window be sized and placed once, on the frame it will really have:
// the program never has to move a shown window because its frame turned out larger than guessed.
#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

class QWidget;

// The frame the window manager will draw around the window, asked of it before the window is mapped, as the desktop
// conventions let a program ask (DomandaCornice.h). Nothing where the window system is not X11, where the window
// manager does not offer the question, or where it does not answer in time (a moment; longer for one that has answered
// before in the session, which a busy machine may only delay); a window manager that left it unanswered is asked no
// more until that answer comes, late, on the window or on the screen, wherever it answers: it is then asked again. Asks
// once per showing: a window shown again after it was hidden asks again. While it waits for the answer nothing else
// of the program runs: the wait reads only the answer.
std::optional<QMargins> CorniceAnnunciata(QWidget& finestra);

// The frame the window manager drew around the window, as it tells it: nothing where the window system is not X11, or
// the window is not shown framed.
std::optional<QMargins> CorniceRiportata(const QWidget& finestra);

// Where the window manager shows the window: its frame's top-left corner and the window's own size, read from the X
// server. Nothing where the window system is not X11, or the window is not shown framed.
std::optional<QRect> PosizioneRiportata(const QWidget& finestra);

// Where the window stands on the screen as the X server itself tells it, whatever the window manager tells: the window
// that holds it under the screen's root, border included (the frame a window manager reparented it into, or the window
// itself where none did), and the window's own area.
struct PostoNelServer {
    QRect contenitore;
    QRect propria;
};

// Nothing where the window system is not X11, or the window is not viewable.
std::optional<PostoNelServer> PostoNelServerDi(const QWidget& finestra);

// The window's frame as the window manager shows it now, as the X server tells it; Qt's own account where the window
// system is not X11 or the window is not shown framed. Qt's account may lag behind a move, or hold the place a window
// manager told for a dialog where it does not show it (icewm tells a dialog's place off by the sides of its frame).
QRect CorniceMostrata(const QWidget& finestra);

// Whether the window manager has the window maximised, in either direction or both, or full screen, as it tells it on
// the X server now: a window manager may maximise a window one direction at a time, and tell its state last, so that
// a window between the steps, and the frame around it, look like a normal window's that Qt has not yet seen change.
// false where the window system is not X11, or the window is not shown.
bool IngranditaDalGestore(const QWidget& finestra);
