/*
 * Runs Qt's pending events without waiting for new ones.
 */
#include "platform/qt/attese/PompaEventiQt.h"

#include <QCoreApplication>
#include <QEventLoop>

void PompaEventiQt::Elabora() {
    // Excluded input stays queued for later.
    QCoreApplication::processEvents(senzaInputUtente_ ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}
