// A text laid out on lines of a given width by the program itself, in one pass over the text. A line breaks at blanks
// only, so that an address or a path ("[::1]:3128", "proxy.example:8080", "/home/utente/astra.qvs") stays on one line
// as far as it fits one: the rules of line breaking would break it inside, and the user would read, or copy, half of
// it. A word wider than the line breaks where those rules allow, and a part of it wider still breaks between any two
// characters, so that none of it is cut off at the line's end. Blanks at a break are not shown; a line end of the
// text ("\r\n", "\n", "\r", the Unicode line and paragraph separators) always breaks.
#pragma once

#include <QFontMetricsF>
#include <QString>

#include <string_view>
#include <unordered_map>
#include <vector>

// The widths of the parts of one text in one font: each distinct word is shaped once, however often it recurs.
class MisuraParole {
public:
    // The text must outlive the measure, which keeps views of its words.
    MisuraParole(const QString& testo, const QFont& font);

    // The width in pixels of the part of the text from inizio to fine.
    qreal Larghezza(qsizetype inizio, qsizetype fine);
    const QString& Testo() const { return testo_; }

private:
    const QString& testo_;
    QFontMetricsF misure_;
    std::unordered_map<std::u16string_view, qreal> larghezze_;
};

// A line as shown: the part of the text it shows, from inizio to fine. What lies between one line's end and the
// next one's start (the blanks of a break, a line end) is not shown.
struct RigaMostrata {
    qsizetype inizio = 0;
    qsizetype fine = 0;
    qreal larghezza = 0; // in pixels
};

// Whether c is a blank a line may break at: the no-break spaces hold the words on either side together.
bool Bianco(QChar c);

// The text on lines of riga pixels, in the order they are shown; at least one line, an empty one for an empty text.
std::vector<RigaMostrata> RigheAgliSpazi(MisuraParole& misura, qreal riga);

// The width of the widest word of the text (of what lies between two blanks or line ends), and of its widest line as
// the text writes it, unbroken.
struct LarghezzeDelTesto {
    qreal parola = 0;
    qreal riga = 0;
};
LarghezzeDelTesto Larghezze(MisuraParole& misura);

// The widest of the lines shown.
qreal RigaPiuLarga(const std::vector<RigaMostrata>& righe);
