/*
 * Clears the keypad and group-switch bits from a pressed key's modifiers, and pairs a one-key
 * shortcut with its group-switch form.
 */
#include "mainwindow/CombinazioneTasto.h"

#include <QKeyEvent>

QKeyCombination CombinazioneDelTasto(const QKeyEvent& evento) {
    return QKeyCombination(evento.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier), Qt::Key(evento.key()));
}

QList<QKeySequence> TastiDellaVoce(const QKeySequence& tasto) {
    // An empty sequence, or one of several keys, is returned unchanged.
    if (tasto.count() != 1) return {tasto};
    const QKeyCombination c = tasto[0];
    return {tasto, QKeySequence(QKeyCombination(c.keyboardModifiers() | Qt::GroupSwitchModifier, c.key()))};
}
