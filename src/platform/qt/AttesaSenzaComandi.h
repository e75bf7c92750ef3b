// The program's waits (a download) during which the user's input reaches no command. Whatever the user does then,
// a key, a click, a shortcut, a drop or the window manager's close of a window, is dropped when it is for a window
// that was already shown when the wait began: the main window, a dialog under the wait. The windows shown since, the
// wait's own progress window or a message box, take the input typed or clicked to them as at any time: no window of
// the program is ever deaf. The rule sits where the application hands out every event (ViaDelTasto.h, step 4), so no
// command can pass it by, whatever Qt the program runs on. Where the program also holds keys typed ahead
// (TastiAnticipati.h), a key typed during the wait waits instead of being dropped, for the wait's window or its end.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QEvent;
class QObject;
class QWindow;

class AttesaSenzaComandi {
public:
    // The windows shown now take no input until the object goes; one wait may lie inside another.
    AttesaSenzaComandi();
    ~AttesaSenzaComandi();
    AttesaSenzaComandi(const AttesaSenzaComandi&) = delete;
    AttesaSenzaComandi& operator=(const AttesaSenzaComandi&) = delete;

    // Whether the window was shown when the wait began.
    bool GiaMostrata(const QWidget& finestra) const;

    // Called whenever a wait ends, for whatever waited for it (the keys held for the windows it kept).
    static void AllaFine(std::function<void()> chiamata);

private:
    std::vector<QPointer<QWidget>> giaMostrate_;
};

// Whether the event is the user's input that could reach a command: a key, a shortcut, a click, a context menu, a
// drop, or the window manager's close of a window (a spontaneous close; the program's own closes are not input).
// Moves of the pointer and the wheel change nothing in the list.
bool InputCheAgisce(const QEvent& evento);

// Whether a wait is under way.
bool InAttesa();

// Whether the user's input may reach the window now: always outside a wait; during one, only a window that the
// innermost wait did not find shown.
bool InputAmmesso(const QWindow* finestra);

// Whether the event is the user's input for a window that takes none during a wait: the event is then done with, and
// nothing acted on it. A shortcut's check is answered "the widget keeps the key", so no command runs for it.
bool FermatoDallAttesa(QObject& destinatario, QEvent& evento);
