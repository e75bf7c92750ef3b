// Keys typed faster than the program takes them: each pressed and released, all waiting in the window system's queue,
// addressed to the window that had the keyboard as they were typed, before the event loop hands out the first.
#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QWindow;

struct Battuta {
    Battuta(int t, Qt::KeyboardModifiers m = Qt::NoModifier, QString s = {})
        : tasto(t), modificatori(m), testo(std::move(s)) {}
    int tasto;
    Qt::KeyboardModifiers modificatori;
    QString testo; // what the key types, if anything
};

void DigitaInsieme(QWindow* finestra, std::initializer_list<Battuta> battute);

// A key's press alone, or its release alone, queued as DigitaInsieme queues them: a person holds a key down for
// 50-150 ms, so its release may come after the window its press opened or closed has changed.
void PremiSoltanto(QWindow* finestra, const Battuta& battuta);
void RilasciaSoltanto(QWindow* finestra, const Battuta& battuta);
