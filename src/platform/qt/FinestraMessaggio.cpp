#include "platform/qt/FinestraMessaggio.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>

#include <algorithm>

#include "platform/qt/SpazioSchermo.h"

namespace {

QLabel* EtichettaDelTesto(const QMessageBox& box) {
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// A read-only field that reads as the box's own text: same font and colours, no frame, no margin.
QPlainTextEdit* CampoDelTesto(const QLabel& etichetta, QWidget* box) {
    auto* campo = new QPlainTextEdit(box);
    campo->setObjectName(QStringLiteral("TestoScorrevole"));
    campo->setReadOnly(true);
    campo->setFrameShape(QFrame::NoFrame);
    campo->setFont(etichetta.font());
    QPalette colori = campo->palette();
    colori.setBrush(QPalette::Base, colori.brush(QPalette::Window));
    campo->setPalette(colori);
    campo->document()->setDocumentMargin(0);
    campo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Each line of the text is one line of the field: a line break is one break, "\r\n" included.
    QString testo = etichetta.text();
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    campo->setPlainText(testo);
    return campo;
}

} // namespace

FinestraMessaggio::FinestraMessaggio(Icon icona, const QString& titolo, const QString& testo, StandardButtons pulsanti,
                                     QWidget* padre)
    : QMessageBox(icona, titolo, testo, pulsanti, padre) {}

void FinestraMessaggio::showEvent(QShowEvent* evento) {
    QMessageBox::showEvent(evento);
    EntraNelloSchermo();
}

void FinestraMessaggio::EntraNelloSchermo() {
    const QSize libero = SpazioLibero(*this);
    const int altezzaInPiu = height() - libero.height();
    QLabel* etichetta = EtichettaDelTesto(*this);
    if (altezzaInPiu <= 0 || scorrimento_ || !etichetta || !layout()) return;
    // Qt sized the box, but its grid meets the new size only with the resize event still to come: laid out now,
    // it tells the room the text takes.
    layout()->setGeometry(rect());
    // The text keeps the width Qt gave it. Wrapped to the box's width, it wraps beside the scroll bar; narrower,
    // it keeps its lines and the scroll bar takes room beside it, within the screen's width. A few lines stay in
    // view whatever the screen.
    const int barra = etichetta->wordWrap() ? 0 : style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int larghezzaInPiu = std::max(0, width() + barra - libero.width());
    const int righeMinime = 3 * etichetta->fontMetrics().lineSpacing();
    MettiInScorrimento(*etichetta, {etichetta->width() + barra - larghezzaInPiu,
                                    std::max(etichetta->height() - altezzaInPiu, righeMinime)});
    Posiziona();
}

// The box is smaller now: centred again on its window, as Qt places it, and then moved where needed so that its
// frame, as far as it is known, lies within the screen's room.
void FinestraMessaggio::Posiziona() {
    adjustPosition(parentWidget());
    PortaNelloSchermo(*this);
}

// The field takes the label's place in the box's grid, at the given size; the label stays, hidden, as the box's
// text. The box then takes its size from the grid again, as Qt sizes it.
void FinestraMessaggio::MettiInScorrimento(QLabel& etichetta, QSize misura) {
    auto* griglia = qobject_cast<QGridLayout*>(layout());
    const int indice = griglia ? griglia->indexOf(&etichetta) : -1;
    if (indice < 0) return;
    int riga = 0, colonna = 0, righe = 0, colonne = 0;
    griglia->getItemPosition(indice, &riga, &colonna, &righe, &colonne);
    griglia->removeWidget(&etichetta);
    etichetta.hide();
    scorrimento_ = CampoDelTesto(etichetta, this);
    scorrimento_->setFixedSize(misura);
    griglia->addWidget(scorrimento_, riga, colonna, righe, colonne);
    // The box is already shown: a part added to it shows only when told, and the grid counts only shown parts.
    scorrimento_->show();

    QEvent richiesta(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &richiesta);
}
