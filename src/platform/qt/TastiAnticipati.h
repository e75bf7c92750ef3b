// Keys typed ahead of a window's change. The window system sends a key to the window that had the keyboard when the
// key was typed: to the main window while a dialog over it is still on its way to the screen, to a dialog that a key
// before it has just closed. Qt drops a key for a window that a modal one blocks, gives a key for a closed dialog to
// that dialog's widgets, where it is lost or acts on a window the user has left, and on X11 drops one read once its
// dialog is gone. Such keys are held, in the order typed, until the change is done, and then go to the window that has
// the keyboard: the dialog once it is active, the window under it once the dialog has gone and that window is active
// again. A message box takes none of them: it is a question the user has not read yet, which a key typed for
// something else would answer (a Return typed after Delete would say yes to the deletion); the keys typed to the box
// itself, once it shows, answer it. Held keys wait a short while only, and not once the user has gone to another
// program: typed for a window that never came, they would act when the user no longer expects them. A character the
// input method composes (a dead key, then a letter) keeps its place among the keys typed with it.
//
// While the program waits for something (a download) the user's input reaches no command: keys wait for the wait's
// window, shown and active, or else for the wait's end, and a click on another window of the program does nothing.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class QEvent;

class TastiAnticipati {
public:
    // Holds the keys typed ahead for as long as the object lasts; one at a time, in the application's life.
    TastiAnticipati();
    ~TastiAnticipati();
    TastiAnticipati(const TastiAnticipati&) = delete;
    TastiAnticipati& operator=(const TastiAnticipati&) = delete;

    // Takes a character the input method composed among the keys typed ahead, when any is held or still on its
    // way: true then, and the event is done with.
    bool Composto(QEvent& evento);

private:
    friend class AttesaSenzaComandi;
    class Smistatore;
    std::unique_ptr<Smistatore> smistatore_;
};

// A wait of the program's under way for as long as the object lasts: the user's input reaches the wait's window only
// (none until it is given one), and the keys typed meanwhile go on, in the order typed, once that window is shown and
// active or once the wait is over.
class AttesaSenzaComandi {
public:
    AttesaSenzaComandi();
    ~AttesaSenzaComandi();
    AttesaSenzaComandi(const AttesaSenzaComandi&) = delete;
    AttesaSenzaComandi& operator=(const AttesaSenzaComandi&) = delete;

    // The window of the wait, which the user may act in once it shows.
    void Finestra(const QWidget* finestra);
    const QWidget* Finestra() const;

private:
    QPointer<const QWidget> finestra_;
};
