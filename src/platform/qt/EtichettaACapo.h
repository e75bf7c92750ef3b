// A label whose lines break at blanks only (ACapoAgliSpazi.h), on lines as wide as it is told, and whose text, copied
// by the user (the keyboard, its menu or a selection), reads as it was given: without what the label put in to
// break its lines, with whatever the text itself holds.
#pragma once

#include <QClipboard>
#include <QLabel>

#include "platform/qt/ACapoAgliSpazi.h"

class EtichettaACapo : public QLabel {
public:
    explicit EtichettaACapo(QWidget* padre = nullptr);

    // Shows testo on lines of riga pixels in the label's font.
    void Mostra(const QString& testo, int riga);
    // The text as given.
    const QString& Testo() const { return testo_.Testo(); }

    bool event(QEvent* evento) override;

private:
    void Copiato(QClipboard::Mode modo);

    TestoACapo testo_;
    int inEvento_ = 0; // events of the label under way
};
