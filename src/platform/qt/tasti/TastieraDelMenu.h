// The widget a window's menu bar took the keyboard from. Qt's menu bar takes the keyboard while the user goes along it
// by keys (a menu opened by Alt and its letter, or by a click on its title, and closed by one Escape leaves the bar
// waiting for more keys) and gives it back to that widget when the user leaves the bar by keys. When its window loses
// the keyboard first (a dialog opened by its shortcut), the bar leaves that mode without giving the keyboard back: it
// stays the window's focus, out of the mode in which it takes keys, and the window, given the keyboard again, hands
// every key to a bar that does nothing with it, Return and the arrows included, until a click. The program gives the
// keyboard back to the widget the bar took it from (CampoLasciato.h).
#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

class TastieraDelMenu {
public:
    // Follows, for as long as the object lasts, the widget a menu bar takes the keyboard from.
    TastieraDelMenu();

    // The widget of its window the menu bar took the keyboard from when it last took it from one; nullptr when it took
    // it from none, or that widget is gone.
    QWidget* PresaDa(const QMenuBar& menu) const;

private:
    QObject contesto_; // the connection to the application goes with it
    // The last menu bar to take the keyboard, and the widget it took it from.
    QPointer<QMenuBar> menu_;
    QPointer<QWidget> presaDa_;
};
