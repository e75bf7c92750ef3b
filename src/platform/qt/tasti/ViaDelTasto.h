// The way of a key, from the window system to the widget, in the order the program meets it, and why each step is
// there. Clicks, drops, the text of an input method, a window manager's close and the calls an input queues take the
// same way from step 4 on.
//
// Steps 1 and 2 are the hold of keys typed ahead (TastiAnticipati.h, tenuta/TenutaTasti.cpp). It reads Qt's insides
// and is built only on the Qt versions it was tried on, and used only on the Qt the program was built with
// (tenuta/QtDellaCompilazione.h); elsewhere keys go from the X server to step 3 as Qt sends them, and Qt drops a key
// for a window a modal one blocks. Nothing the program keeps safe rests on these two steps: they only keep keys typed
// while a window opens or closes, which Qt drops.
// 1. Read from the X server (`Riindirizzo`). The server addresses a key to the window that had the keyboard when it
//    was typed. One addressed to a dialog already destroyed, typed while the program was closing it, would be dropped
//    by Qt's X11 side: it is readdressed to a window of the program still there (the active one) and goes on.
// 2. The window system's queue (`Smistatore`). Every key is delivered, held or dropped, before Qt hands it out:
//    - held, when its window takes no keys (a modal window blocks it and is not yet active, or the dialog it was typed
//      to has closed and the window under it is not yet active), and every press after a held one, so that none
//      overtakes another;
//    - a release goes where its press went: at once when its press was delivered, even past keys held since; held
//      while its press is held; dropped when its press went to a window since gone or was dropped, so that a widget
//      never sees the release of a key pressed elsewhere;
//    - otherwise delivered, a key for a window a wait keeps from input too: step 4 drops it, as it drops a click.
//    Held keys go on, in the order typed, to the window that has the keyboard once the change is done, from the event
//    loop once the step that gave it the keyboard is over; keys held while a window of the program was on its way to
//    the keyboard (FinestraInArrivo.h: a modal window shown and not yet active, or the window the program gave the
//    keyboard back to when a modal window closed, `RestituisciTastiera` in Applicazione.cpp) go to that window alone,
//    and are dropped if it goes without taking the keyboard. A message box and a download's progress window take none
//    of them but the keys typed to them (TastiDiPrima.h). Held keys are dropped two seconds after the first was
//    typed, unless the window they were typed for is still on its way, and ten seconds after it in any case; and when
//    Qt counts the program no longer active (ProgrammaAttivo.h): typed for a window that never came, they would act
//    when the user no longer expects them. A key may wait before the program reads it (in the X server while a window
//    manager holds the keyboard, in Qt's queues while the program is busy or a window's show waits for the window
//    manager's answer): its wait counts from the moment the X server stamped on it, read against the X server's time
//    as the X server tells it, whatever keys came before (tenuta/OrarioDelServer.h; asked on a connection of the
//    program's own, at most once a minute, reading nothing of Qt's meanwhile: tenuta/OrologioServerX11.h), and a press
//    read ten seconds or more after it was typed goes nowhere, whichever window has the keyboard, its release with it.
// 3. Qt's own handing out. The window with the keyboard gives the key to its focus widget: a shortcut the key makes
//    is asked first (ShortcutOverride: a field keeps the keys it types), then Qt's shortcut map runs the menu item
//    whose key it is. A key that names a disabled item has the main window decide its items' states again first
//    (FrmPrincipale::TastoInArrivo): an item's state may rest on what changed outside the program since (the
//    clipboard). Each item's key is registered as typed and with AltGr's group switch (CombinazioneTasto.h),
//    since some layouts report AltGr so and the user means the command. A window the program gave the keyboard back
//    to has its focus on the widget the user was in, not on a menu bar left holding it nor on a widget hidden or
//    disabled since (CampoLasciato.h).
// 4. The application (`ViaDelTasto::Notifica`, called by Applicazione::notify for every event Qt hands out). Qt hands
//    one key out more than once: to the window, then to its focus widget, and its shortcut check before both; each
//    passes here, and each step below holds for all of them:
//    a. only input on the program's own thread counts: Qt's network and file threads pass through here too;
//    b. during a wait of the program (a download), the user's input for a window the wait found shown reaches
//       nothing: a key, a shortcut, the text of an input method, the context menu the keyboard's Menu key asks (Qt's
//       X11 side hands it to the window beside the key), a click, a double click, a drop and the window manager's
//       close are dropped, while every window shown since, the wait's own or a message box, takes its input; a
//       release whose press came before the wait ends that press and clicks nothing
//       (AttesaSenzaComandi.h). This is the one rule of the waits: it holds on any Qt and in every build, with or
//       without the hold, which keeps no key for a wait. A key typed during a wait for a window shown before it is
//       lost, as are the keys typed for it before the wait's own window had the keyboard, Escape among them
//       (TastiDiPrima.h);
//    c. a character the input method composed (a dead key, then a letter) takes its place among the keys held or
//       still on their way, instead of overtaking them (TastiAnticipati::Composto; only with the hold);
//    d. Alt with a key that would type a character types nothing, unless a label or button carries it as its access
//       key (AltNonScrive.h): a field would otherwise take the letter the user meant as a command;
//    e. the input becomes an action of the user (`AzioneUtente`, model/Undo.h), begun before any handler sees it:
//       the refresh a change of selection queued is completed first, so the key acts on what its view shows, and the
//       undo level it makes keeps the place the user had;
//    f. a paste into a text field (its paste keys, its context menu's Paste, the middle click of the X11 selection)
//       reads no other program's clipboard on the program's thread, and a paste that waits for its text is dropped by
//       the next input (IncollaNeiCampi.h);
//    g. a button's access key clicks it at once (MnemonicoSubito.h): the next key finds its work done.
// 5. The widget. The main window's views read the key through CombinazioneDelTasto (CombinazioneTasto.h), the same
//    rule of modifiers as the menu items', so a key is either an item's or a view's, never neither.
#pragma once

#include "platform/qt/appunti/IncollaNeiCampi.h"
#include "platform/qt/tasti/TastiAnticipati.h"

class QApplication;
class QEvent;
class QObject;

class ViaDelTasto {
public:
    // Installs steps 1 and 2, where the build has them, for as long as the object lasts; one at a time, in the
    // application's life.
    ViaDelTasto() = default;

    // Step 4 for an event Qt hands out to `destinatario`, then Qt's own handing out through `applicazione`.
    bool Notifica(QApplication& applicazione, QObject& destinatario, QEvent& evento);

private:
    TastiAnticipati tastiAnticipati_;
    IncollaNeiCampi incollaNeiCampi_;
};
