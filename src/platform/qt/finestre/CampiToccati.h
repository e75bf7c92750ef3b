// What the user changed in a window: the value of each of its fields (a text, a choice, a tick, a number, a date, the
// ticks and edited texts of a list) as the window showed it at first, compared with the value it has now. Every field
// of the window counts, whether or not its owner remembers it and wherever the layout put it (in a frame, a scrolling
// body, on a tab, a stacked page, a splitter's pane or a tool box's page); a list or a composite control the toolkit
// builds is read by its value, never through its own children. The rule fails closed: a field whose value it cannot
// read counts as changed, so that an Ok never drops what the user did there.
#pragma once

#include <QString>

#include <map>
#include <optional>
#include <set>

class QWidget;

class CampiToccati {
public:
    // Remembers what every field of finestra shows now: the values the user starts from.
    void Ricorda(const QWidget& finestra);
    bool Ricordati() const { return ricordati_; }
    // Whether some field shows another value than it did, or finestra has a field it did not have or cannot read.
    bool Toccati(const QWidget& finestra) const;
    // Whether this field shows another value than it did; a field not remembered or not readable counts as changed.
    bool Toccato(const QWidget* campo) const;
    // The user picked a value in this field, which counts as changed from now on whatever it shows: a field that
    // shows the record's value brought within its choices shows the same when the user picks that very value.
    void Scelto(const QWidget* campo);

private:
    // The value of each field; none for a field the rule cannot read.
    std::map<const QWidget*, std::optional<QString>> valori_;
    std::set<const QWidget*> scelti_;
    bool ricordati_ = false;
};
