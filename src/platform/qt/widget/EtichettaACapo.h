// A label whose text the program lays out itself on lines as wide as it is told, breaking them at blanks only
// (RigheAgliSpazi.h): the label shows those lines as they are, and breaks none itself.
#pragma once

#include <QLabel>

class EtichettaACapo : public QLabel {
public:
    explicit EtichettaACapo(QWidget* padre = nullptr);

    // Shows testo on lines of riga pixels in the label's font.
    void Mostra(const QString& testo, int riga);
    // The text as given.
    const QString& Testo() const { return testo_; }

    // As tall as its lines, at any width: the label breaks none itself.
    int heightForWidth(int) const override { return sizeHint().height(); }

private:
    QString testo_;
};
