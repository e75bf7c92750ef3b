// Follows a modal window of a class through its own events, as they come in whatever event loop runs: shown, made
// the active window, closed. For a test that does nothing in the window, such as keys typed ahead that open and
// close it: a window shown and closed between two looks of a waiter that looks every few milliseconds is seen all
// the same. The bound keeps a test from hanging: a window still open once it has passed is closed, and the test
// fails.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>

class VitaDelModale final : public QObject {
public:
    VitaDelModale(const QMetaObject& classe, std::chrono::milliseconds limite);
    ~VitaDelModale() override;
    VitaDelModale(const VitaDelModale&) = delete;
    VitaDelModale& operator=(const VitaDelModale&) = delete;

    // Runs the event loop until a window of the class has been shown and has closed, or the bound has passed; true
    // when it closed before.
    bool AttendiChiusura();

    bool mostrato = false;
    bool attivato = false; // it was the active window, with the keyboard
    bool chiuso = false;
    int esito = -1; // a dialog's result as it closed

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Scaduto();

    const QMetaObject& classe_;
    std::chrono::milliseconds limite_;
    QPointer<QWidget> finestra_;
    QTimer scadenza_;
    bool scaduto_ = false;
};
