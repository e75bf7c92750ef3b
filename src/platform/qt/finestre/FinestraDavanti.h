// The window a message box or a file dialog of the program belongs to, and stands centred on.
#pragma once

class QWidget;

// The window in front of the user: the active one; when none is (a dialog has just closed and the window manager has
// not yet given the keyboard back, or the user works in another program), the modal window still open, or else the
// main window shown. Nothing when the program shows no window.
QWidget* FinestraDavanti();
