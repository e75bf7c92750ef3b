/*
 * Rules out other events one test at a time until only Alt with printable text, outside menus,
 * remains.
 */
#include "platform/qt/tasti/AltNonScrive.h"

#include <QKeyEvent>
#include <QMenu>

bool AltCheScriverebbe(const QObject& destinatario, const QEvent& evento) {
    if (evento.type() != QEvent::KeyPress) return false;
    const auto& tasto = static_cast<const QKeyEvent&>(evento);
    const auto modificatori = tasto.modifiers();
    if (!(modificatori & Qt::AltModifier) || (modificatori & (Qt::ControlModifier | Qt::GroupSwitchModifier)))
        return false;
    // Alt+F4 has empty text and Alt+Enter a control character, so neither counts.
    if (tasto.text().isEmpty() || !tasto.text().at(0).isPrint()) return false;
    return !qobject_cast<const QMenu*>(&destinatario);
}
