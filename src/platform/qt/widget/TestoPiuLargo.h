// The width of the widest of many texts in one font, without shaping every one of them: a list of thousands of
// rows fits its columns in a few milliseconds. A text of plain Latin, Greek or Cyrillic letters is first reckoned as
// the sum of its characters' own widths, which differs from its shaped width only by kerning and rounding; only
// the texts that this sum leaves in the running are shaped. Texts that differ only in their digits count as one
// when the font gives every digit the same width. Any other text (combining marks, other scripts, control
// characters) is shaped as it comes.
#pragma once

#include <QFontMetrics>
#include <QSet>
#include <QString>

#include <vector>

class TestoPiuLargo {
public:
    explicit TestoPiuLargo(const QFont& font);

    void Aggiungi(const QString& testo);
    // The shaped width of the widest text added, in pixels; 0 when none was added or all were empty.
    int Larghezza();

private:
    struct Stima {
        int somma; // the characters' own widths added up
        QString testo;
    };

    // The sum of the characters' own widths; -1 when the text holds a character whose width depends on its
    // neighbours beyond kerning.
    int Somma(const QString& testo);
    int LarghezzaCarattere(char16_t c);
    // The text with every digit written as 0, when every digit is as wide as 0.
    QString Forma(const QString& testo);
    void Misura(const QString& testo);

    QFontMetrics fm_;
    std::vector<int> caratteri_; // the width of each plain character, -1 until first asked
    int cifreUguali_ = -1;       // 1 when the ten digits share one width, -1 until first asked
    std::vector<Stima> stime_;
    int lunghezzaMassima_ = 0; // of the texts reckoned by their sums
    int massima_ = 0;          // the widest shaped width so far
    QSet<QString> misurati_;
};
