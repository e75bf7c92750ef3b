// The way of a key, from the window system to the widget, in the order the program meets it, and why each step is
// there. Clicks, drops and the calls an input queues take the same way from step 4 on.
//
// 1. Read from the X server (TastiAnticipati.cpp, `Riindirizzo`). The server addresses a key to the window that had
//    the keyboard when it was typed. One addressed to a dialog already destroyed, typed while the program was closing
//    it, would be dropped by Qt's X11 side: it is readdressed to a window of the program still there and goes on.
// 2. The window system's queue (TastiAnticipati.cpp, `Smistatore`). Every key is delivered, held or dropped, before
//    Qt hands it out:
//    - held, when its window takes no keys (a modal window blocks it and is not yet active, the dialog it was typed
//      to has closed and the window under it is not yet active, or the program waits for a download whose window is
//      not shown), and every key after a held one, so that none overtakes another;
//    - dropped, when it is the release of a press that went to a window since gone, or of a press that was dropped:
//      a widget never sees the release of a key pressed elsewhere;
//    - otherwise delivered; a release goes where its press went.
//    Held keys go on, in the order typed and to its window, once a window has the keyboard, from the event loop once
//    the step that gave it the keyboard is over. A message box takes none of them: it is a question the user has not
//    read yet, and only keys typed to it answer it. Held keys are dropped after two seconds, and when the user goes
//    to another program: typed for a window that never came, they would act when the user no longer expects them.
//    This step reads Qt's insides and runs only on the Qt it was built with (QtDellaCompilazione.h); elsewhere keys
//    go from step 1 to step 3 as Qt sends them.
// 3. Qt's own handing out. The window with the keyboard gives the key to its focus widget: a shortcut the key makes
//    is asked first (ShortcutOverride: a field keeps the keys it types), then Qt's shortcut map runs the menu item
//    whose key it is. A key that names a disabled item has the main window decide its items' states again first
//    (FrmPrincipale::TastoInArrivo): an item's state may rest on what changed outside the program since (the
//    clipboard). Each item's key is registered as typed and with AltGr's group switch (CombinazioneTasto.h),
//    since some layouts report AltGr so and the user means the command.
// 4. The application (`ViaDelTasto::Notifica`, called by Applicazione::notify for every event Qt hands out):
//    a. a character the input method composed (a dead key, then a letter) takes its place among the keys held or
//       still on their way, instead of overtaking them (TastiAnticipati::Composto);
//    b. only input on the program's own thread counts: Qt's network and file threads pass through here too;
//    c. Alt with a key that would type a character types nothing, unless a label or button carries it as its access
//       key (AltNonScrive.h): a field would otherwise take the letter the user meant as a command;
//    d. the input becomes an action of the user (`AzioneUtente`, model/Undo.h), begun before any handler sees it:
//       the refresh a change of selection queued is completed first, so the key acts on what its view shows, and the
//       undo level it makes keeps the place the user had;
//    e. a button's access key clicks it at once (MnemonicoSubito.h): the next key finds its work done.
// 5. The widget. The main window's views read the key through CombinazioneDelTasto (CombinazioneTasto.h), the same
//    rule of modifiers as the menu items', so a key is either an item's or a view's, never neither.
#pragma once

#include "platform/qt/TastiAnticipati.h"

class QApplication;
class QEvent;
class QObject;

class ViaDelTasto {
public:
    // Installs steps 1 and 2 for as long as the object lasts; one at a time, in the application's life.
    ViaDelTasto() = default;

    // Step 4 for an event Qt hands out to `destinatario`, then Qt's own handing out through `applicazione`.
    bool Notifica(QApplication& applicazione, QObject& destinatario, QEvent& evento);

private:
    TastiAnticipati tastiAnticipati_;
};
