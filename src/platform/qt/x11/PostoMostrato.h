// Where the window manager shows a top-level window now, as the X server tells it: what a window's placement is once
// the window manager has it, rather than what the program asked for or guessed before.
#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

class QWidget;

struct PostoMostrato {
    QRect posto;                  // the frame's top-left corner and the window's own size, as a placement is kept
    QRect cornice;                // the frame, title bar included
    std::optional<QMargins> lati; // the frame's sides, where the window manager tells them
};

// Where the window manager shows the window, its frame the one it tells it draws (CorniceGestore.h). Where it tells no
// frame (twm tells none), the frame is the window the X server holds the window in under the screen's root: the frame
// the window manager reparented it into, border included, or the window itself where none did, its sides unknown; a
// few pixels off where a window manager draws less than that window, but the user's move and size are kept. Where the
// window system is not X11, or Qt scales the window's pixels, Qt's own account of a window on the screen, the frame's
// sides unknown.
//
// Nothing while the window is not shown framed: until then Qt's account, and the X server's, hold only the place the
// program asked for, on a frame it may have guessed. On X11 a window is shown framed once it is viewable, whether or
// not the window manager tells its frame: a window manager takes every top-level window's map for itself and maps the
// window only once it has framed and placed it, so a viewable window stands where the window manager put it; without
// any window manager the window stands, frameless, where the program put its corner. Neither the window manager's
// check window nor a reparenting is the sign: twm sets no check window, and one that draws no frame reparents nothing.
std::optional<PostoMostrato> PostoMostratoDi(const QWidget& finestra);
