// The one rule of which modifiers a key of the main window carries, for the items' keys and the views' keys alike:
// the keypad's mark is none (its Enter, and its Insert and Delete with Num Lock off, are the same keys), nor is the
// group switch some layouts report for AltGr. A rule apart for each would let a key be no item's key and so a view's.
#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>

class QKeyEvent;

QKeyCombination CombinazioneDelTasto(const QKeyEvent& evento);
// The keys an item's key is given to Qt as: the key, and the same key with the group switch, which Qt's own matching
// of shortcuts would count.
QList<QKeySequence> TastiDellaVoce(const QKeySequence& tasto);
