#include "support/qt/TastiInsieme.h"

#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

void DigitaInsieme(QWindow* finestra, std::initializer_list<Battuta> battute) {
    using Interfaccia = QWindowSystemInterface;
    for (const Battuta& b : battute)
        for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
            Interfaccia::handleKeyEvent<Interfaccia::AsynchronousDelivery>(finestra, tipo, b.tasto, b.modificatori,
                                                                           b.testo);
}
