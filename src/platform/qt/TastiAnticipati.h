// Keys typed ahead of a window's change. The window system sends a key to the window that had the keyboard when the
// key was typed: to the main window while a dialog over it is still on its way to the screen, to a dialog that a key
// before it has just closed. Qt drops a key for a window that a modal one blocks, gives a key for a closed dialog to
// that dialog's widgets, where it is lost or acts on a window the user has left, and on X11 drops one read once its
// dialog is gone. Such keys are held, in the order typed, until the change is done, and then go to the window that has
// the keyboard: the dialog once it is active, the window under it once the dialog has gone and that window is active
// again.
#pragma once

#include <memory>

class TastiAnticipati {
public:
    // Holds the keys typed ahead for as long as the object lasts; one at a time, in the application's life.
    TastiAnticipati();
    ~TastiAnticipati();
    TastiAnticipati(const TastiAnticipati&) = delete;
    TastiAnticipati& operator=(const TastiAnticipati&) = delete;

private:
    class Smistatore;
    std::unique_ptr<Smistatore> smistatore_;
};
