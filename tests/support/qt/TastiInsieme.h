// Keys typed faster than the program takes them: each pressed and released, all waiting in the window system's queue,
// addressed to the window that had the keyboard as they were typed, before the event loop hands out the first.
#pragma once

#include <QPoint>
#include <QString>

#include <initializer_list>
#include <utility>

class QWindow;

struct Battuta {
    Battuta(int t, Qt::KeyboardModifiers m = Qt::NoModifier, QString s = {})
        : tasto(t), modificatori(m), testo(std::move(s)) {}
    int tasto;
    Qt::KeyboardModifiers modificatori;
    QString testo; // what the key types, if anything
};

void DigitaInsieme(QWindow* finestra, std::initializer_list<Battuta> battute);

// A key's press alone, or its release alone, queued as DigitaInsieme queues them: a person holds a key down for
// 50-150 ms, so its release may come after the window its press opened or closed has changed.
void PremiSoltanto(QWindow* finestra, const Battuta& battuta);
void RilasciaSoltanto(QWindow* finestra, const Battuta& battuta);

// The keyboard's Menu key as Qt's X11 side hands it out, queued as the keys are: a context menu the keyboard asks for
// the window, and the key itself.
void MenuDaTastiera(QWindow* finestra);

// A click of the left button at punto in the window, queued as the keys are; or its press alone, or its release.
void ClicInCoda(QWindow* finestra, const QPoint& punto);
void PremiInCoda(QWindow* finestra, const QPoint& punto);
void RilasciaInCoda(QWindow* finestra, const QPoint& punto);

// Two clicks of the left button at punto, close enough in time for a double click, queued as the keys are.
void DoppioClicInCoda(QWindow* finestra, const QPoint& punto);

// Text dragged from another program over punto in the window and dropped there, handed out at once.
void TrascinaERilascia(QWindow* finestra, const QPoint& punto, const QString& testo);

// The window manager's close of the window (its close box, Alt+F4), queued as the keys are.
void ChiusuraInCoda(QWindow* finestra);

// Hands out at once, in this call, what the window system has queued, as the event loop would.
void ConsegnaInCoda();

// The user goes to another program (attiva false) or comes back, as the window system tells it, handed out at once.
void ProgrammaAttivoPerLUtente(bool attiva);

// The window loses the keyboard a moment and gets it back, as the window system tells it, handed out at once: as Qt's
// X11 side tells it when the keyboard comes back to the window later than it waits for (a window manager slow to give
// it back, or a busy machine that keeps the program from reading the X server's answer in time).
void TastieraViaUnMomento(QWindow* finestra);

// Qt's keyboard on no window of the program while Qt counts the program active, as when the window system's keyboard
// has gone to no window of any program (its root window, none) a moment ago; handed out at once.
void TastieraSuNessunaFinestra();
