/*
 * Shows slices of a given text as the lines of a field and maps selections back to that text, so
 * that a copy regains what lies between the slices. Mostra joins the slices and records where each
 * starts; Originale searches that record, and Scelto calls it for the ends of a selection. The
 * copy key and Qt's own request for the selection both take their text from Scelto.
 */
#include "platform/qt/finestre/TestoMessaggio.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

#include <algorithm>

TestoMessaggio::TestoMessaggio(const QString& testo, QWidget* padre) : QPlainTextEdit(padre), testo_(testo) {
    setObjectName(QStringLiteral("TestoMessaggio"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(0);
    QPalette colori = palette();
    colori.setBrush(QPalette::Base, colori.brush(QPalette::Window));
    setPalette(colori);
}

void TestoMessaggio::Mostra(const std::vector<RigaMostrata>& righe) {
    righe_ = righe;
    posizioni_.clear();
    posizioni_.reserve(righe.size());
    qsizetype lunghezza = 0;
    for (const RigaMostrata& r : righe)
        lunghezza += r.fine - r.inizio + 1;
    QString mostrato;
    mostrato.reserve(lunghezza);
    for (const RigaMostrata& r : righe) {
        // The test is on the recorded starts, not on the text so far: an empty first line still
        // gets its line feed.
        if (!posizioni_.empty()) mostrato += u'\n';
        posizioni_.push_back(static_cast<int>(mostrato.size()));
        mostrato += QStringView(testo_).sliced(r.inizio, r.fine - r.inizio);
    }
    setPlainText(mostrato);
}

qreal TestoMessaggio::AltezzaRiga() const {
    return document()->documentLayout()->blockBoundingRect(document()->firstBlock()).height();
}

// The last start not past the position gives the line. With slices 0-4 and 6-11 of "Ciao  mondo"
// the starts are 0 and 5: position 7 is 6 + 2 = 8, and position 4 stays 4.
qsizetype TestoMessaggio::Originale(int posizione) const {
    if (posizioni_.empty()) return 0;
    const auto dopo = std::upper_bound(posizioni_.begin(), posizioni_.end(), posizione);
    const auto indice = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, dopo - posizioni_.begin() - 1));
    const RigaMostrata& riga = righe_[indice];
    // The line end after a line stands for the break: for the blanks, or the line end, between it and the next.
    return std::min(riga.inizio + std::max(0, posizione - posizioni_[indice]), riga.fine);
}

QString TestoMessaggio::Parte(qsizetype inizio, qsizetype fine) const {
    QString parte = testo_.sliced(inizio, fine - inizio);
    // The pair goes first: replaced singly, its "\r" would leave two line ends for one.
    parte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    parte.replace(u'\r', u'\n');
    return parte;
}

// The document's character count includes its closing separator: 11 for "Ciao\nmondo", whose last
// position is 10.
QString TestoMessaggio::Scelto() const {
    const QTextCursor cursore = textCursor();
    if (!cursore.hasSelection()) return Parte(0, testo_.size());
    const qsizetype inizio = Originale(cursore.selectionStart());
    // A selection to the end holds whatever the text has after its last shown line: blanks, a line end.
    const bool finoAllaFine = cursore.selectionEnd() >= document()->characterCount() - 1;
    const qsizetype fine = finoAllaFine ? testo_.size() : Originale(cursore.selectionEnd());
    return Parte(inizio, std::max(inizio, fine));
}

void TestoMessaggio::Copia() const {
    QGuiApplication::clipboard()->setText(Scelto());
}

QMimeData* TestoMessaggio::createMimeDataFromSelection() const {
    auto* dati = new QMimeData;
    dati->setText(Scelto());
    return dati;
}

void TestoMessaggio::keyPressEvent(QKeyEvent* evento) {
    // Caught before the base class, which copies nothing when nothing is selected.
    if (evento->matches(QKeySequence::Copy)) {
        Copia();
        evento->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(evento);
}
