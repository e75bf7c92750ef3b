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

// Where the window manager shows the window, its frame the one it tells it draws (CorniceGestore.h). Where the window
// system is not X11, or Qt scales the window's pixels, Qt's own account of a window on the screen, the frame's sides
// unknown. Nothing while the window is not shown framed: Qt's account then holds only the place the program asked for,
// on a frame it may have guessed.
std::optional<PostoMostrato> PostoMostratoDi(const QWidget& finestra);
