#include "platform/qt/EtichettaACapo.h"

#include <QGuiApplication>
#include <QTextDocumentFragment>

EtichettaACapo::EtichettaACapo(QWidget* padre) : QLabel(padre) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &EtichettaACapo::Copiato);
}

void EtichettaACapo::Mostra(const QString& testo, int riga) {
    testo_ = TestoACapo(testo, font(), riga);
    setText(testo_.Mostrato());
}

// Qt's label copies its selection while it handles the user's input (a key, its menu, the mouse that selects).
bool EtichettaACapo::event(QEvent* evento) {
    ++inEvento_;
    const bool esito = QLabel::event(evento);
    --inEvento_;
    return esito;
}

// Only the copy the label itself made, of what the user selected in it, is mended: whatever else reaches the
// clipboard, from another program or another part of this one, is left as it came.
void EtichettaACapo::Copiato(QClipboard::Mode modo) {
    if (!inEvento_ || !hasSelectedText()) return;
    QClipboard* appunti = QGuiApplication::clipboard();
    const QString scelto = selectedText();
    const QString copiato = appunti->text(modo);
    // Qt copies a selection as a document fragment's text.
    if (copiato != QTextDocumentFragment::fromPlainText(scelto).toPlainText()) return;
    const QString copia = testo_.Copia(selectionStart(), selectionStart() + static_cast<int>(scelto.size()));
    if (copia != copiato) appunti->setText(copia, modo);
}
