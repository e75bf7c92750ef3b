/*
 * Reads Qt's state afresh at each call; inactive, hidden or suspended gives false.
 */
#include "platform/qt/tasti/ProgrammaAttivo.h"

#include <QGuiApplication>

bool ProgrammaAttivo() {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}
