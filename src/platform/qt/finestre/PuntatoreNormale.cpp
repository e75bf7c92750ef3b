/*
 * Pushes an arrow onto Qt's override cursor stack and pops it on destruction, uncovering the
 * cursor beneath.
 */
#include "platform/qt/finestre/PuntatoreNormale.h"

#include <QApplication>

PuntatoreNormale::PuntatoreNormale() {
    QApplication::setOverrideCursor(Qt::ArrowCursor);
}

PuntatoreNormale::~PuntatoreNormale() {
    QApplication::restoreOverrideCursor();
}
