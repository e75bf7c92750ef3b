// Drives a modal window in a GUI test. A command that opens a modal window stays inside the window's own event
// loop until the window closes, so a test cannot act on the window after the call: it arms a waiter first, and
// the waiter acts from inside that loop.
//
//     AttesaDialogo<QFileDialog> attesa([](QFileDialog& d) { d.reject(); });
//     f().EseguiComando("Mnu_ApriLista"); // the dialog opens, the action closes it, the command ends
//     EXPECT_TRUE(attesa.Mostrato());
//
// While any event loop runs, the waiter looks for the active modal window every few milliseconds and acts, once,
// on the first one of class T (or of a class derived from it) once that window has the keyboard, as the user acts
// in a window only once it is in front: a key sent before would reach the window under it. The action should close
// the window (accept, reject, close). The time limit, counted from arming, keeps a test from hanging: when no such
// window has appeared, or taken the keyboard, by then, or the one acted on is still open, the test fails and that
// window (or whatever modal window is open) is closed, so the command ends. A waiter destroyed before its window
// appeared fails the test too. To wait for a window that opens later, from an event, call Attendi().
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>

// Long enough for a file dialog to read a folder on a busy machine, short enough to fail long before CTest's
// own time limit would.
constexpr std::chrono::milliseconds LimiteAttesaDialogo{10000};

// Closes a modal window a test has waited for too long: rejected, or ended outright when it refuses to go (a question
// that cannot be cancelled), so that the test goes on and fails.
void ChiudiModale(QWidget& finestra);

// The active modal window when it is of the class (or of a class derived from it) and has the keyboard, the window
// system having made it the active window; nothing otherwise.
QWidget* ModaleConLaTastiera(const QMetaObject& classe);

class AttesaModale {
public:
    AttesaModale(const QMetaObject& classe, std::function<void(QWidget&)> azione,
                 std::chrono::milliseconds limite = LimiteAttesaDialogo);
    ~AttesaModale();
    AttesaModale(const AttesaModale&) = delete;
    AttesaModale& operator=(const AttesaModale&) = delete;

    // Whether the window appeared and the action ran.
    bool Mostrato() const { return mostrato_; }
    // Runs the event loop until the action has run or the time limit has passed; true when the action ran.
    bool Attendi();

private:
    void Controlla();
    void Scaduto();
    void Finisci();

    const QMetaObject& classe_;
    std::function<void(QWidget&)> azione_;
    std::chrono::milliseconds limite_;
    QElapsedTimer tempo_;
    QTimer controllo_;
    QPointer<QWidget> finestra_; // the window acted on
    bool mostrato_ = false;
    bool finito_ = false;
};

// The waiter for a window of class T: the action receives the window as a T.
template <class T> class AttesaDialogo : public AttesaModale {
public:
    explicit AttesaDialogo(std::function<void(T&)> azione, std::chrono::milliseconds limite = LimiteAttesaDialogo)
        : AttesaModale(
              T::staticMetaObject, [azione = std::move(azione)](QWidget& w) { azione(static_cast<T&>(w)); }, limite) {}
};
