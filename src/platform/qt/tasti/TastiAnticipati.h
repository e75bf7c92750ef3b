// Keys typed ahead of a window's change. The window system sends a key to the window that had the keyboard when the
// key was typed: to the main window while a dialog over it is still on its way to the screen, to a dialog that a key
// before it has just closed. Qt drops a key for a window that a modal one blocks, gives a key for a closed dialog to
// that dialog's widgets, where it is lost or acts on a window the user has left, and on X11 drops one read once its
// dialog is gone. Such keys are held, in the order typed, until the change is done, and then go to the window that has
// the keyboard: the dialog once it is active, the window under it once the dialog has gone and that window is active
// again. Keys held while a window of the program was on its way to the keyboard (FinestraInArrivo.h) were typed for
// it, and go to it alone: if it goes without ever taking the keyboard, they are dropped, not typed into the window the
// keyboard comes back to. A message box and a download's progress window take none of them but the keys typed to them
// (TastiDiPrima.h): a question the user has not read yet, a window whose Annulla a key typed for the list would press.
// Held keys wait two seconds at most from the moment the first was typed, longer only while the window they were typed
// for is on its way, and never more than ten seconds; and not once Qt counts the program no longer active
// (ProgrammaAttivo.h): typed for a window that never came, they would act when the user no longer expects them. The
// wait counts from the moment the X server stamped on the key, wherever it waited before the program read it (the X
// server keeps keys while a window manager holds the keyboard, Qt's queues while the program is busy or a window's
// show waits), read against the X server's time as the X server tells it, whatever keys came before: a press read ten
// seconds or more after it was typed goes nowhere. A key another program sent stamped 0 (the X server's "current
// time") tells no moment, and counts as typed when the program reads it. A character the input method composes (a dead
// key, then a letter) keeps its place among the keys typed with it.
//
// The hold keeps only keys typed while a window opens or closes. It knows nothing of the program's waits: a key typed
// during a wait for a window shown before it goes on as any other, and the wait's rule drops it where the application
// hands events out (AttesaSenzaComandi.h), in every build alike.
//
// The hold reads Qt's own insides (its window system's queue), which change from one Qt to the next: the build has it
// only on the Qt versions it was tried on, and at run time it works only on the Qt the program was built with and
// while Qt hands the window system's events to it. Without it keys go as Qt sends them, and a key typed while a
// window opens or closes is dropped, as Qt drops it; nothing the program keeps safe rests on it.
#pragma once

#include <memory>

class QEvent;
class QObject;

class TastiAnticipati {
public:
    // Holds the keys typed ahead for as long as the object lasts; one at a time, in the application's life.
    TastiAnticipati();
    ~TastiAnticipati();
    TastiAnticipati(const TastiAnticipati&) = delete;
    TastiAnticipati& operator=(const TastiAnticipati&) = delete;

    // Takes a character the input method composed for `destinatario` among the keys typed ahead, when any is held or
    // still on its way: true then, and the event is done with.
    bool Composto(QObject& destinatario, QEvent& evento);

private:
    class Smistatore;
    std::unique_ptr<Smistatore> smistatore_;
};
