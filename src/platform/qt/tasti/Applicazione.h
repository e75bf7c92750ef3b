// The application object of the program and of the tests that show its windows. Every input of the user, a key, a
// click, a drop or a call it queues, takes the way ViaDelTasto.h describes, and becomes an action of the user before
// any handler sees it. Every window it shows, whatever opened it, is brought within the room of its screen
// (SpazioSchermo.h) before the window system shows it; when a modal window closes, the keyboard goes back to the
// window the user returns to, where the user was in it (CampoLasciato.h). A window the window manager brings back
// from maximised is known normal again, however the window manager says so (StatiTolti.h).
#pragma once

#include <QApplication>

#include "platform/qt/tasti/CampoLasciato.h"
#include "platform/qt/tasti/ViaDelTasto.h"
#include "platform/qt/x11/StatiTolti.h"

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

    ViaDelTasto viaDelTasto_;
    CampoLasciato campoLasciato_;
    StatiTolti statiTolti_;
};
