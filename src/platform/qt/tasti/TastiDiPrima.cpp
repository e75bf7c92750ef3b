/*
 * Keeps the mark on the widget itself, so it can be set before its QWindow exists.
 */
#include "platform/qt/tasti/TastiDiPrima.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

constexpr const char* Proprieta = "vestrelleNessunTastoDiPrima";

} // namespace

void NessunTastoDiPrima(QWidget& finestra) {
    finestra.setProperty(Proprieta, true);
}

bool PrendeTastiDiPrima(const QWindow& finestra) {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == &finestra) return !w->property(Proprieta).toBool();
    // A window that belongs to no top-level widget carries no mark.
    return true;
}
