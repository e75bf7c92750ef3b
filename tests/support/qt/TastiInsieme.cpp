#include "support/qt/TastiInsieme.h"

#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

void Metti(QWindow* finestra, QEvent::Type tipo, const Battuta& b) {
    using Interfaccia = QWindowSystemInterface;
    Interfaccia::handleKeyEvent<Interfaccia::AsynchronousDelivery>(finestra, tipo, b.tasto, b.modificatori, b.testo);
}

} // namespace

void DigitaInsieme(QWindow* finestra, std::initializer_list<Battuta> battute) {
    for (const Battuta& b : battute) {
        PremiSoltanto(finestra, b);
        RilasciaSoltanto(finestra, b);
    }
}

void PremiSoltanto(QWindow* finestra, const Battuta& battuta) {
    Metti(finestra, QEvent::KeyPress, battuta);
}

void RilasciaSoltanto(QWindow* finestra, const Battuta& battuta) {
    Metti(finestra, QEvent::KeyRelease, battuta);
}

void ClicInCoda(QWindow* finestra, const QPoint& punto) {
    using Interfaccia = QWindowSystemInterface;
    const QPoint globale = finestra->mapToGlobal(punto);
    Interfaccia::handleMouseEvent<Interfaccia::AsynchronousDelivery>(finestra, punto, globale, Qt::LeftButton,
                                                                     Qt::LeftButton, QEvent::MouseButtonPress);
    Interfaccia::handleMouseEvent<Interfaccia::AsynchronousDelivery>(finestra, punto, globale, Qt::NoButton,
                                                                     Qt::LeftButton, QEvent::MouseButtonRelease);
}

void ChiusuraInCoda(QWindow* finestra) {
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(finestra);
}

void ConsegnaInCoda() {
    QWindowSystemInterface::flushWindowSystemEvents();
}

void ProgrammaAttivoPerLUtente(bool attiva) {
    QWindowSystemInterface::handleApplicationStateChanged(attiva ? Qt::ApplicationActive : Qt::ApplicationInactive);
    ConsegnaInCoda();
}
