// Where the user was in each window of the program when the keyboard left it, and where the keyboard goes in that
// window when the program gives it back (Applicazione.cpp, when a modal window closes): to the widget the user was in,
// or, where the window's menu bar was left holding the focus, to the widget the bar took the keyboard from
// (TastieraDelMenu.h). When that widget takes the keyboard no more, hidden, disabled or gone since, the keyboard goes
// to the window's first widget that takes it, as a window shown afresh has it: Qt, given the window back, would put it
// on the widget after a hidden one, and it moves it off a widget it disables to the one after that, neither a widget
// the user chose. A widget the program itself gave the focus to while the window was away keeps it.
#pragma once

#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

#include "platform/qt/tasti/TastieraDelMenu.h"

class QWidget;

class CampoLasciato {
public:
    // Follows, for as long as the object lasts, the widget each window of the program loses the keyboard from.
    CampoLasciato();

    // Gives `finestra`, which is about to get the keyboard back, its focus where the user was in it, as above.
    void RidaiFuoco(QWidget& finestra) const;

private:
    QObject contesto_; // the connection to the application goes with it
    TastieraDelMenu menu_;
    // Each window the keyboard left, with the widget it left from; a window since gone is dropped as the next comes.
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> lasciati_;
};
