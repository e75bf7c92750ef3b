/*
 * Pushes a single wait cursor and pops it, ignoring repeated calls so that Qt's override cursor
 * stack stays balanced.
 */
#include "platform/qt/finestre/ClessidraQt.h"

#include <QApplication>

void ClessidraQt::Mostra(bool attiva) {
    if (attiva == attiva_) return;
    attiva_ = attiva;
    if (attiva)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
