#include "platform/qt/tasti/MnemonicoSubito.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcutEvent>

bool MnemonicoSubito(QObject& destinatario, QEvent& evento) {
    if (evento.type() != QEvent::Shortcut) return false;
    auto* pulsante = qobject_cast<QAbstractButton*>(&destinatario);
    if (!pulsante || static_cast<QShortcutEvent&>(evento).isAmbiguous()) return false;
    // A disabled button takes its access key and does nothing, as Qt has it.
    if (!pulsante->isEnabled()) return true;
    // The keyboard goes to it as a click of the mouse would take it there.
    if (pulsante->focusPolicy() & Qt::ClickFocus) pulsante->setFocus(Qt::ShortcutFocusReason);
    pulsante->click();
    return true;
}
