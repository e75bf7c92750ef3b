#include "platform/qt/tasti/TastieraDelMenu.h"

#include <QApplication>
#include <QMenuBar>
#include <QWidget>

// A bar that takes the keyboard from no widget of its window (its window had none with the keyboard) has none to give
// it back to.
TastieraDelMenu::TastieraDelMenu() {
    QObject::connect(qApp, &QApplication::focusChanged, &contesto_, [this](QWidget* prima, QWidget* ora) {
        auto* menu = qobject_cast<QMenuBar*>(ora);
        if (!menu || qobject_cast<QMenuBar*>(prima)) return;
        menu_ = menu;
        presaDa_ = prima && prima->window() == menu->window() ? prima : nullptr;
    });
}

QWidget* TastieraDelMenu::PresaDa(const QMenuBar& menu) const {
    return &menu == menu_ ? presaDa_.data() : nullptr;
}
