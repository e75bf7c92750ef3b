/*
 * Measures a text in the label's font, has it cut at blanks to a given width and gives QLabel the
 * lines joined by newlines, while the text as given stays in testo_.
 */
#include "platform/qt/widget/EtichettaACapo.h"

#include <QStringList>

#include "platform/qt/widget/RigheAgliSpazi.h"

EtichettaACapo::EtichettaACapo(QWidget* padre) : QLabel(padre) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void EtichettaACapo::Mostra(const QString& testo, int riga) {
    testo_ = testo;
    // The font is read at this call: after a change of font the breaks stay as they were until
    // Mostra runs again.
    MisuraParole misura(testo_, font());
    QStringList righe;
    for (const RigaMostrata& r : RigheAgliSpazi(misura, riga))
        righe.push_back(testo_.sliced(r.inizio, r.fine - r.inizio));
    setText(righe.join(u'\n'));
}
