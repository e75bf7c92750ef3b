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

// A menu bar has the focus only in its keyboard mode, which ends whenever its window loses the keyboard: one that is
// the focus of a window without the keyboard was left there.
void TastieraDelMenu::RidaiFuoco(QWidget& finestra) const {
    auto* menu = qobject_cast<QMenuBar*>(finestra.focusWidget());
    if (!menu) return;
    QWidget* presa = menu == menu_ ? presaDa_.data() : nullptr;
    if (presa && presa->window() == &finestra && presa->isVisible() && presa->isEnabled())
        presa->setFocus(Qt::ActiveWindowFocusReason);
    else
        menu->clearFocus();
}
