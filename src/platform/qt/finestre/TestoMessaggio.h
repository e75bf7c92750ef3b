// The text of a message box: read-only, on the lines the box laid out for it (RigheAgliSpazi.h), one line of the
// field for each, so that the field breaks no line itself. It reads as the box's own text (the window's colours, no
// frame, no margin), and scrolls when the box has no room for all of it. The user selects in it with the mouse or
// the keyboard (Tab reaches it, Ctrl+A selects all); what the user copies is the text as it was given, every
// character of it (no-break spaces, word joiners), the blanks of a break included, with its line ends written "\n".
// Ctrl+C with nothing selected copies the whole text.
#pragma once

#include <QPlainTextEdit>

#include <vector>

#include "platform/qt/widget/RigheAgliSpazi.h"

class TestoMessaggio : public QPlainTextEdit {
public:
    TestoMessaggio(const QString& testo, QWidget* padre);

    // Shows the text on these lines of it.
    void Mostra(const std::vector<RigaMostrata>& righe);
    const QString& Testo() const { return testo_; }
    // The height of a shown line, in pixels.
    qreal AltezzaRiga() const;
    // What the user selected, as given; the whole text when nothing is selected.
    QString Scelto() const;
    // Puts Scelto() on the clipboard.
    void Copia() const;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // Where a position of the field's document stands in the text as given.
    qsizetype Originale(int posizione) const;
    QString Parte(qsizetype inizio, qsizetype fine) const;

    QString testo_;
    std::vector<RigaMostrata> righe_;
    std::vector<int> posizioni_; // where each line starts in the field's document
};
