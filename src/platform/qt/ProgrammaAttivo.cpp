/*
 * Asks Qt for the application's state afresh at each call.
 */
#include "platform/qt/ProgrammaAttivo.h"

#include <QGuiApplication>

bool ProgrammaAttivo() {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}
