#include "platform/qt/widget/RigheAgliSpazi.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

bool FineRiga(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// How many characters the line end at i takes: "\r\n" is one line end.
qsizetype LunghezzaFineRiga(const QString& testo, qsizetype i) {
    return testo[i] == u'\r' && i + 1 < testo.size() && testo[i + 1] == u'\n' ? 2 : 1;
}

// Where the line the text writes from inizio on ends: at its line end, or at the text's end.
qsizetype FineScritta(const QString& testo, qsizetype inizio) {
    while (inizio < testo.size() && !FineRiga(testo[inizio]))
        ++inizio;
    return inizio;
}

// The lines shown so far, and the one under way: it shows the text from inizio to fine, larghezza pixels wide.
class Righe {
public:
    Righe(MisuraParole& misura, qreal riga) : misura_(misura), riga_(riga) {}

    // The line the text writes from inizio to fine, broken at its blanks.
    void Spezza(qsizetype inizio, qsizetype fine);
    std::vector<RigaMostrata> Fatte() && { return std::move(righe_); }

private:
    void Nuova(qsizetype inizio) {
        righe_.push_back(corrente_);
        corrente_ = {inizio, inizio, 0};
    }
    bool Entra(qreal larghezza) const { return corrente_.larghezza + larghezza <= riga_; }
    void Aggiungi(qsizetype fine, qreal larghezza) {
        corrente_.fine = fine;
        corrente_.larghezza += larghezza;
    }
    void Posa(qsizetype inizio, qsizetype fine, QTextBoundaryFinder::BoundaryType tipo);

    MisuraParole& misura_;
    const qreal riga_;
    std::vector<RigaMostrata> righe_;
    RigaMostrata corrente_;
};

void Righe::Spezza(qsizetype inizio, qsizetype fine) {
    const QString& testo = misura_.Testo();
    corrente_ = {inizio, inizio, 0};
    // The line under way always ends where the last word placed ends; blanks before a line's first word are shown
    // only at the start of the written line.
    for (qsizetype p = inizio; p < fine;) {
        qsizetype parola = p;
        while (parola < fine && Bianco(testo[parola]))
            ++parola;
        if (parola == fine) break;
        qsizetype dopo = parola;
        while (dopo < fine && !Bianco(testo[dopo]))
            ++dopo;
        qreal larghezza = misura_.Larghezza(p, parola) + misura_.Larghezza(parola, dopo);
        if (corrente_.fine > corrente_.inizio && !Entra(larghezza)) {
            Nuova(parola);
            larghezza = misura_.Larghezza(parola, dopo);
        }
        // A word wider than the line starts a line of its own, which it may fill and more.
        if (Entra(larghezza) || riga_ <= 0)
            Aggiungi(dopo, larghezza);
        else
            Posa(corrente_.inizio, dopo, QTextBoundaryFinder::Line);
        p = dopo;
    }
    righe_.push_back(corrente_);
}

// The part of the text from inizio to fine, a word wider than the line or a piece of one, placed at the boundaries of
// the kind given: a piece that does not fit the line under way starts a new one, and a piece wider than a line
// breaks where the rules of line breaking allow, then between any two characters.
void Righe::Posa(qsizetype inizio, qsizetype fine, QTextBoundaryFinder::BoundaryType tipo) {
    QTextBoundaryFinder rottura(tipo, misura_.Testo().constData() + inizio, fine - inizio);
    qsizetype da = inizio;
    for (qsizetype p = rottura.toNextBoundary(); p > 0; p = rottura.toNextBoundary()) {
        const qsizetype a = inizio + p;
        const qreal larghezza = misura_.Larghezza(da, a);
        if (!Entra(larghezza) && corrente_.fine > corrente_.inizio) Nuova(da);
        if (Entra(larghezza) || tipo == QTextBoundaryFinder::Grapheme)
            Aggiungi(a, larghezza);
        else
            Posa(da, a, QTextBoundaryFinder::Grapheme);
        da = a;
    }
}

} // namespace

MisuraParole::MisuraParole(const QString& testo, const QFont& font) : testo_(testo), misure_(font) {}

qreal MisuraParole::Larghezza(qsizetype inizio, qsizetype fine) {
    if (fine <= inizio) return 0;
    const std::u16string_view parte(reinterpret_cast<const char16_t*>(testo_.constData()) + inizio,
                                    static_cast<std::size_t>(fine - inizio));
    const auto trovata = larghezze_.find(parte);
    if (trovata != larghezze_.end()) return trovata->second;
    const qreal larghezza = misure_.horizontalAdvance(QString::fromRawData(testo_.constData() + inizio, fine - inizio));
    larghezze_.emplace(parte, larghezza);
    return larghezza;
}

bool Bianco(QChar c) {
    return c.isSpace() && c != QChar::Nbsp && c != QChar(0x2007) && c != QChar(0x202F) && !FineRiga(c);
}

std::vector<RigaMostrata> RigheAgliSpazi(MisuraParole& misura, qreal riga) {
    const QString& testo = misura.Testo();
    Righe righe(misura, riga);
    for (qsizetype inizio = 0;;) {
        const qsizetype fine = FineScritta(testo, inizio);
        righe.Spezza(inizio, fine);
        if (fine == testo.size()) break;
        inizio = fine + LunghezzaFineRiga(testo, fine);
    }
    return std::move(righe).Fatte();
}

LarghezzeDelTesto Larghezze(MisuraParole& misura) {
    const QString& testo = misura.Testo();
    LarghezzeDelTesto larghezze;
    qreal riga = 0;
    for (qsizetype p = 0; p < testo.size();) {
        qsizetype fine = p;
        if (FineRiga(testo[p])) {
            riga = 0;
            ++p;
            continue;
        }
        const bool bianco = Bianco(testo[p]);
        while (fine < testo.size() && !FineRiga(testo[fine]) && Bianco(testo[fine]) == bianco)
            ++fine;
        const qreal larghezza = misura.Larghezza(p, fine);
        if (!bianco) larghezze.parola = std::max(larghezze.parola, larghezza);
        riga += larghezza;
        larghezze.riga = std::max(larghezze.riga, riga);
        p = fine;
    }
    return larghezze;
}

qreal RigaPiuLarga(const std::vector<RigaMostrata>& righe) {
    qreal larghezza = 0;
    for (const RigaMostrata& r : righe)
        larghezza = std::max(larghezza, r.larghezza);
    return larghezza;
}
