// The program's waits (a download) during which nothing the user does acts in the windows shown before the wait
// began. Their input is dropped: a key, a shortcut, the text an input method gives (a character composed from a dead
// key and a letter, a composition), a click, a double click, a context menu, a drop and the window manager's close.
// The windows shown since, the wait's own progress window or a message box, take theirs as at any time: no window of
// the program is ever deaf. The rule sits where the application hands out every event (ViaDelTasto.h, step 4), so no
// command can pass it by, on any Qt and in every build, with the hold of keys typed ahead or without it; the hold
// keeps no key for a wait's end. A key typed during a wait for a window shown before it is lost, as a click is: it
// was typed while the program showed it was busy, and would act, later, on whatever the window shows then.
//
// A press begun before the wait ends inside it, so that nothing stays held down or repeats after the wait (a button
// drawn down, a scroll bar's arrow scrolling on by itself): the release of a key or of a mouse button whose press was
// delivered before the wait goes where the press went. It clicks nothing, since a button clicks on its release: a
// button held down is let up first, and the mouse's release reaches its widget outside the widget's area, where it
// ends the press and picks nothing. A popup open when a wait begins (a menu, a list dropped down) is closed: it takes
// every click, Annulla's in the progress window too, and would keep the user from stopping the wait.
#pragma once

#include <QPointer>
#include <QWidget>

#include <set>
#include <utility>
#include <vector>

class QEvent;
class QObject;

class AttesaSenzaComandi {
public:
    // The windows shown now take no input until the object goes; one wait may lie inside another.
    AttesaSenzaComandi();
    ~AttesaSenzaComandi();
    AttesaSenzaComandi(const AttesaSenzaComandi&) = delete;
    AttesaSenzaComandi& operator=(const AttesaSenzaComandi&) = delete;

    // Whether the window was shown when the wait began.
    bool GiaMostrata(const QWidget& finestra) const;

    // Whether the event for a window the wait found shown ends a press begun before the wait: true for such a
    // release. It notes a press that comes during the wait, whose own release then goes nowhere.
    bool FinisceUnaPressione(const QEvent& evento);

    // A key as its press and its release share it: the keyboard's own code, where the window system tells it.
    using Tasto = std::pair<quint32, int>;

private:
    std::vector<QPointer<QWidget>> giaMostrate_;
    std::set<Tasto> tastiPremuti_; // keys pressed before the wait and not yet let go
    Qt::MouseButtons pulsantiPremuti_;
};

// Whether the event is the user's input that could reach a command: a key, a shortcut, the text of an input method, a
// click, a context menu, a drop, or the window manager's close of a window (a spontaneous close; the program's own
// closes are not input). Moves of the pointer and the wheel change nothing in the list.
bool InputCheAgisce(const QEvent& evento);

// Whether the window takes the user's input now: no wait under way found it shown. What the user asked of it before a
// wait, and comes only later (the text a middle click pastes), acts in it only then.
bool PrendeInput(const QWidget& finestra);

// Whether the event is the user's input for a window that takes none during a wait: the event is then done with, and
// nothing acted on it. A shortcut's check is answered "the widget keeps the key", so no command runs for it. The
// release that ends a press begun before the wait is not: it goes on, and clicks nothing.
bool FermatoDallAttesa(QObject& destinatario, QEvent& evento);
