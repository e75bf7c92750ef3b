// Where the user was in each window of the program when the keyboard left it, and where the keyboard goes in that
// window when the program gives it back (Applicazione.cpp, when a modal window closes): to the widget the user was in,
// or, where the window's menu bar was left holding the focus, to the widget the bar took the keyboard from
// (TastieraDelMenu.h). When that widget takes the keyboard no more, hidden, disabled or gone since, the keyboard goes
// to the window's first widget that takes it, as a window shown afresh has it: Qt, given the window back, would put it
// on the widget after a hidden one. A widget the program itself gave the focus to while the window was away keeps it;
// not one Qt moved the focus to by itself: Qt moves a window's focus off a widget it disables to the widget after it,
// and leaves it there when the widget is enabled again, neither a widget the user chose nor one the program did. Every
// move of a window's focus is followed as the window's QWindow tells it, while another window has the keyboard too.
#pragma once

#include <QObject>
#include <QPointer>

#include <list>

#include "platform/qt/tasti/TastieraDelMenu.h"

class QWidget;

class CampoLasciato {
public:
    // Follows, for as long as the object lasts, the widget each window of the program loses the keyboard from.
    CampoLasciato();

    // Gives `finestra`, which is about to get the keyboard back, its focus where the user was in it, as above.
    void RidaiFuoco(QWidget& finestra) const;

private:
    // A window the keyboard left, the widget it left from, and the moves of its focus since.
    struct Lasciata {
        Lasciata(QWidget& finestra, QWidget& campo);
        // The window's focus went to nuovo: by Qt itself when it went off a widget disabled.
        void FuocoMosso(QWidget* nuovo);

        QPointer<QWidget> finestra;
        QPointer<QWidget> campo;
        QPointer<QWidget> fuoco;        // the window's focus as last told
        QPointer<QWidget> spostatoDaQt; // the window's focus, while it stays where Qt moved it by itself
        QObject segue;                  // the following of the window's focus goes with it
    };

    void Lascia(QWidget& finestra, QWidget& campo);
    const Lasciata* Di(const QWidget& finestra) const;

    QObject contesto_; // the connection to the application goes with it
    TastieraDelMenu menu_;
    // Each window the keyboard left; a window since gone is dropped as the next comes. A list: each following holds its
    // own.
    std::list<Lasciata> lasciati_;
};
