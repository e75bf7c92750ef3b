// The application object of the program and of the tests that show its windows. Every input of the user (a key, a
// click, a shortcut, a drop, the keyboard leaving a widget, also for another window), and every call queued for the
// program's event loop (not those of Qt's own threads), is an action of the user for as long as the program answers it,
// begun before any handler sees it: each undo level so keeps the place the user had when acting, whichever handler
// acts. Every window it shows, whatever opened it, is brought within the room of its screen (SpazioSchermo.h) before
// the window system shows it; when a modal window closes, the keyboard goes back to the window the user returns to,
// and the keys typed while a window opened or closed go there in the order typed (TastiAnticipati.h). Alt with a key
// that would type a character types nothing, in every window (AltNonScrive.h), and a button's access key clicks it at
// once (MnemonicoSubito.h).
#pragma once

#include <QApplication>

#include "platform/qt/TastiAnticipati.h"

class Applicazione : public QApplication {
    Q_OBJECT
public:
    Applicazione(int& argc, char** argv);

    bool notify(QObject* destinatario, QEvent* evento) override;

    // Whether the application running is this one: the main window needs it.
    static bool InUso();

private:
    bool Mostra(QObject* destinatario, QEvent* evento);
    bool Nascosta(QObject* destinatario, QEvent* evento);

    TastiAnticipati tastiAnticipati_;
};
