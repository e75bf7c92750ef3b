// Where a shown text's lines may break. Qt wraps a text wherever the rules of line breaking allow, inside an address
// too ("[::" and "1]:3128", "proxy.example:" and "8080", a path at each "/"), and the user then reads, or copies, half
// of it. The program's labels break their lines at blanks only, as far as a word fits a line: a word wider than the
// line breaks where Qt would break it, and a part of it wider still breaks anywhere, so that none of it is cut off at
// the line's end.
#pragma once

#include <QString>

#include <vector>

class QFont;

// The word joiner: it keeps the characters on either side on one line and shows nothing.
inline constexpr QChar GiuntaParole{0x2060};
// The zero width space: a line may break after it; it shows nothing.
inline constexpr QChar SpazioNullo{0x200B};

// The width in the font, in whole pixels, of the widest word of the text: of what lies between two blanks or line
// ends.
int ParolaPiuLarga(const QString& testo, const QFont& font);

// A text as shown on lines of a given width, and what a copy of a part of it gives back.
class TestoACapo {
public:
    TestoACapo() = default;
    // The text on lines of riga pixels in the font.
    TestoACapo(const QString& testo, const QFont& font, int riga);

    // The text as given.
    const QString& Testo() const { return testo_; }
    // The text with what decides where its lines break: a word joiner wherever a line could break inside a word
    // that fits the line, and a zero width space after each character of a part of a word that does not fit it.
    const QString& Mostrato() const { return mostrato_; }
    // The part of the text as given that the shown text holds from one position to another of a text document
    // that holds it (where a line end, "\r\n" too, is one position): what a copy of that part gives back, its line
    // ends written "\n" as copies write them.
    QString Copia(int da, int a) const;

private:
    QString testo_;
    QString mostrato_;
    // For each position of such a document, and for its end, where it stands in the text as given; a character
    // put in stands where the character after it does.
    std::vector<qsizetype> origine_;
};
