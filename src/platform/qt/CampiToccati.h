// What the user changed in a window: the value of each of its fields (a text, a choice, a tick, a date) as the
// window showed it at first, compared with the value it has now. Every field of the window counts, whether or not
// its owner remembers it; a list or a composite control the toolkit builds is read by its value, never through its
// own children.
#pragma once

#include <QString>

#include <map>

class QWidget;

class CampiToccati {
public:
    // Remembers what every field of finestra shows now: the values the user starts from.
    void Ricorda(const QWidget& finestra);
    bool Ricordati() const { return ricordati_; }
    // Whether some field shows another value than it did, or finestra has a field it did not have.
    bool Toccati(const QWidget& finestra) const;
    // Whether this field shows another value than it did; a field not remembered counts as changed.
    bool Toccato(const QWidget* campo) const;

private:
    std::map<const QWidget*, QString> valori_;
    bool ricordati_ = false;
};
