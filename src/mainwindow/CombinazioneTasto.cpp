#include "mainwindow/CombinazioneTasto.h"

#include <QKeyEvent>

QKeyCombination CombinazioneDelTasto(const QKeyEvent& evento) {
    return QKeyCombination(evento.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier), Qt::Key(evento.key()));
}
