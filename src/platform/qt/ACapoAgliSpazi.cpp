#include "platform/qt/ACapoAgliSpazi.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace {

// A blank a line may break after: no-break spaces keep the words on either side together.
bool Bianco(QChar c) {
    return c.isSpace() && c != QChar::Nbsp && c != QChar(0x2007) && c != QChar(0x202F);
}

// A word: what lies between two blanks or line ends, and the places within it where Qt would break a line.
struct Parola {
    qsizetype inizio = 0;
    qsizetype fine = 0;
    std::vector<qsizetype> rotture;
};

std::vector<Parola> Parole(const QString& testo) {
    std::vector<Parola> parole;
    QTextBoundaryFinder rottura(QTextBoundaryFinder::Line, testo);
    qsizetype p = rottura.toNextBoundary();
    for (qsizetype i = 0; i < testo.size();) {
        if (Bianco(testo[i])) {
            ++i;
            continue;
        }
        Parola parola{i, i, {}};
        while (parola.fine < testo.size() && !Bianco(testo[parola.fine]))
            ++parola.fine;
        for (; p >= 0 && p < parola.fine; p = rottura.toNextBoundary())
            if (p > parola.inizio) parola.rotture.push_back(p);
        i = parola.fine;
        parole.push_back(std::move(parola));
    }
    return parole;
}

int Larghezza(const QFontMetricsF& misure, const QString& testo, qsizetype inizio, qsizetype fine) {
    return static_cast<int>(std::ceil(misure.horizontalAdvance(testo.sliced(inizio, fine - inizio))));
}

// A character to put in before a place of the text.
struct Aggiunta {
    qsizetype posto;
    QChar carattere;
};

// A zero width space after each character, but the last, of a part wider than the line.
void SpezzaOvunque(const QString& testo, qsizetype inizio, qsizetype fine, std::vector<Aggiunta>& aggiunte) {
    QTextBoundaryFinder carattere(QTextBoundaryFinder::Grapheme, testo.sliced(inizio, fine - inizio));
    for (qsizetype p = carattere.toNextBoundary(); p > 0 && p < fine - inizio; p = carattere.toNextBoundary())
        aggiunte.push_back({inizio + p, SpazioNullo});
}

// What to put in the words of the text, in the order of their places, so that its lines break at blanks only, as far
// as each word fits a line of riga pixels.
std::vector<Aggiunta> Aggiunte(const QString& testo, const QFont& font, int riga) {
    const QFontMetricsF misure(font);
    std::vector<Aggiunta> aggiunte;
    for (const Parola& parola : Parole(testo)) {
        if (riga <= 0 || Larghezza(misure, testo, parola.inizio, parola.fine) <= riga) {
            for (qsizetype p : parola.rotture)
                aggiunte.push_back({p, GiuntaParole});
            continue;
        }
        qsizetype inizio = parola.inizio;
        for (std::size_t i = 0; i <= parola.rotture.size(); ++i) {
            const qsizetype fine = i < parola.rotture.size() ? parola.rotture[i] : parola.fine;
            if (Larghezza(misure, testo, inizio, fine) > riga) SpezzaOvunque(testo, inizio, fine, aggiunte);
            inizio = fine;
        }
    }
    return aggiunte;
}

} // namespace

int ParolaPiuLarga(const QString& testo, const QFont& font) {
    const QFontMetricsF misure(font);
    int larghezza = 0;
    for (const Parola& parola : Parole(testo))
        larghezza = std::max(larghezza, Larghezza(misure, testo, parola.inizio, parola.fine));
    return larghezza;
}

TestoACapo::TestoACapo(const QString& testo, const QFont& font, int riga) : testo_(testo) {
    const std::vector<Aggiunta> aggiunte = Aggiunte(testo, font, riga);
    mostrato_.reserve(testo.size() + static_cast<qsizetype>(aggiunte.size()));
    origine_.reserve(static_cast<std::size_t>(mostrato_.capacity()) + 1);
    auto aggiunta = aggiunte.begin();
    for (qsizetype i = 0; i < testo.size();) {
        for (; aggiunta != aggiunte.end() && aggiunta->posto == i; ++aggiunta) {
            mostrato_ += aggiunta->carattere;
            origine_.push_back(i);
        }
        // A document holds "\r\n" as one line end, at one position.
        const qsizetype lunghezza = testo.sliced(i).startsWith(QStringLiteral("\r\n")) ? 2 : 1;
        mostrato_ += testo.sliced(i, lunghezza);
        origine_.push_back(i);
        i += lunghezza;
    }
    origine_.push_back(testo.size());
}

QString TestoACapo::Copia(int da, int a) const {
    const auto ultima = static_cast<int>(origine_.size()) - 1;
    if (ultima < 0) return {};
    da = std::clamp(da, 0, ultima);
    a = std::clamp(a, da, ultima);
    const auto inizio = origine_[static_cast<std::size_t>(da)];
    QString copia = testo_.sliced(inizio, origine_[static_cast<std::size_t>(a)] - inizio);
    copia.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    copia.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return copia;
}
