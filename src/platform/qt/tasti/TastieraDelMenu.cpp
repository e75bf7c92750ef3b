#include "platform/qt/tasti/TastieraDelMenu.h"

#include <QApplication>
#include <QMenuBar>
#include <QWidget>

// A bar that takes the keyboard from no widget of its window (its window had none with the keyboard) has none to give
// it back to. A bar that gets the keyboard back with its window, from no widget or another window's, took it from
// nobody: the window lost the keyboard with the bar holding the focus, to another program or for a moment only (a
// window manager that moves the keyboard away and back; Qt's X11 side, which counts the window inactive when the X
// server tells that the keyboard left it, as a menu's grab of the keyboard tells too, and not soon enough that it came
// back, as on a busy machine), and the widget the bar took it from before is still the user's.
TastieraDelMenu::TastieraDelMenu() {
    QObject::connect(qApp, &QApplication::focusChanged, &contesto_, [this](QWidget* prima, QWidget* ora) {
        auto* menu = qobject_cast<QMenuBar*>(ora);
        if (!menu || qobject_cast<QMenuBar*>(prima)) return;
        const bool dallaFinestra = prima && prima->window() == menu->window();
        if (!dallaFinestra && menu == menu_) return;
        menu_ = menu;
        presaDa_ = dallaFinestra ? prima : nullptr;
    });
}

QWidget* TastieraDelMenu::PresaDa(const QMenuBar& menu) const {
    return &menu == menu_ ? presaDa_.data() : nullptr;
}
