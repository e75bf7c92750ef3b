#include "platform/qt/FinestraMessaggio.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>

#include <algorithm>

#include "platform/qt/ACapoAgliSpazi.h"
#include "platform/qt/EtichettaACapo.h"
#include "platform/qt/SpazioSchermo.h"

namespace {

QLabel* EtichettaDelTesto(const QMessageBox& box) {
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// A read-only field that reads as the box's own text: same font and colours, no frame, no margin. Its lines break
// at blanks, as the box's label breaks them, beside the scroll bar, and what the user copies of it reads as given.
class CampoDelTesto : public QPlainTextEdit {
public:
    CampoDelTesto(const QLabel& etichetta, const QString& testo, QSize misura, QWidget* box) : QPlainTextEdit(box) {
        setObjectName(QStringLiteral("TestoScorrevole"));
        setReadOnly(true);
        setFrameShape(QFrame::NoFrame);
        setFont(etichetta.font());
        QPalette colori = palette();
        colori.setBrush(QPalette::Base, colori.brush(QPalette::Window));
        setPalette(colori);
        document()->setDocumentMargin(0);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setFixedSize(misura);
        testo_ = TestoACapo(testo, font(), misura.width() - verticalScrollBar()->sizeHint().width());
        setPlainText(testo_.Mostrato());
    }

protected:
    QMimeData* createMimeDataFromSelection() const override {
        const QTextCursor scelto = textCursor();
        auto* dati = new QMimeData;
        dati->setText(testo_.Copia(scelto.selectionStart(), scelto.selectionEnd()));
        return dati;
    }

private:
    TestoACapo testo_;
};

// A label that shows the text of Qt's as Qt shows it, wrapped at blanks only, on lines riga pixels wide.
EtichettaACapo* EtichettaAgliSpazi(const QLabel& etichetta, int riga, QWidget* box) {
    auto* righe = new EtichettaACapo(box);
    righe->setObjectName(QStringLiteral("TestoACapoAgliSpazi"));
    righe->setFont(etichetta.font());
    righe->setAlignment(etichetta.alignment());
    righe->setTextInteractionFlags(etichetta.textInteractionFlags());
    righe->setContentsMargins(etichetta.contentsMargins());
    righe->setIndent(etichetta.indent());
    righe->setMargin(etichetta.margin());
    righe->setSizePolicy(etichetta.sizePolicy());
    righe->Mostra(etichetta.text(), riga);
    righe->setMinimumWidth(riga + etichetta.width() - etichetta.contentsRect().width());
    return righe;
}

} // namespace

FinestraMessaggio::FinestraMessaggio(Icon icona, const QString& titolo, const QString& testo, StandardButtons pulsanti,
                                     QWidget* padre)
    : QMessageBox(icona, titolo, testo, pulsanti, padre) {}

void FinestraMessaggio::showEvent(QShowEvent* evento) {
    QMessageBox::showEvent(evento);
    const QSize comeQt = size();
    ACapoAgliSpazi();
    EntraNelloSchermo();
    if (size() != comeQt) Posiziona();
}

// The label the box shows its text in: Qt's own, or the one that breaks it at blanks.
QLabel* FinestraMessaggio::TestoMostrato() const {
    return righe_ ? righe_ : EtichettaDelTesto(*this);
}

// A text Qt wraps is shown by a label that breaks it at blanks only, in the label's place, on lines as wide as its
// widest word needs; the box then takes the size its grid needs. Qt's label stays, hidden, as the box's text.
void FinestraMessaggio::ACapoAgliSpazi() {
    QLabel* etichetta = EtichettaDelTesto(*this);
    if (righe_ || !etichetta || !etichetta->wordWrap() || !layout()) return;
    // Qt sized the box, but its grid meets the new size only with the resize event still to come.
    layout()->setGeometry(rect());
    auto* righe = EtichettaAgliSpazi(*etichetta, RigaDelTesto(*etichetta), this);
    if (!Sostituisci(*etichetta, *righe)) {
        delete righe;
        return;
    }
    righe_ = righe;
}

// The width of the text's lines: the one Qt gave them, or the widest word's, an address or a path, where that is
// wider, so that each word stays whole on one line; but never wider than leaves the box, its frame included, within
// the screen's room, where a wider word breaks.
int FinestraMessaggio::RigaDelTesto(const QLabel& etichetta) const {
    const int riga = etichetta.contentsRect().width();
    const int massima = SpazioLibero(*this).width() - (width() - riga);
    return std::min(std::max(riga, ParolaPiuLarga(etichetta.text(), etichetta.font())), massima);
}

void FinestraMessaggio::EntraNelloSchermo() {
    const QSize libero = SpazioLibero(*this);
    const int altezzaInPiu = height() - libero.height();
    QLabel* etichetta = TestoMostrato();
    if (altezzaInPiu <= 0 || scorrimento_ || !etichetta || !layout()) return;
    // Qt sized the box, but its grid meets the new size only with the resize event still to come: laid out now,
    // it tells the room the text takes.
    layout()->setGeometry(rect());
    // The text keeps its lines, and the scroll bar takes room beside them, within the screen's width; where the
    // screen has no room for the bar, the lines are narrower by it. A few lines stay in view whatever the screen.
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int larghezzaInPiu = std::max(0, width() + barra - libero.width());
    const int righeMinime = 3 * etichetta->fontMetrics().lineSpacing();
    MettiInScorrimento(*etichetta, {etichetta->width() + barra - larghezzaInPiu,
                                    std::max(etichetta->height() - altezzaInPiu, righeMinime)});
}

// The box has another size now: centred again on its window, as Qt places it. The application then brings it within
// the screen's room, on the frame it will have, once its show event is done (Applicazione).
void FinestraMessaggio::Posiziona() {
    adjustPosition(parentWidget());
}

// The field takes the label's place in the box's grid, at the given size.
void FinestraMessaggio::MettiInScorrimento(QLabel& etichetta, QSize misura) {
    auto* campo = new CampoDelTesto(etichetta, text(), misura, this);
    if (!Sostituisci(etichetta, *campo)) {
        delete campo;
        return;
    }
    scorrimento_ = campo;
}

// The new part takes the old one's place in the box's grid; the old one stays, hidden. The box then takes its size
// from the grid again, as Qt sizes it. False when the old part is not in the grid.
bool FinestraMessaggio::Sostituisci(QWidget& parte, QWidget& nuova) {
    auto* griglia = qobject_cast<QGridLayout*>(layout());
    const int indice = griglia ? griglia->indexOf(&parte) : -1;
    if (indice < 0) return false;
    int riga = 0, colonna = 0, righe = 0, colonne = 0;
    griglia->getItemPosition(indice, &riga, &colonna, &righe, &colonne);
    griglia->removeWidget(&parte);
    parte.hide();
    griglia->addWidget(&nuova, riga, colonna, righe, colonne);
    // The box is already shown: a part added to it shows only when told, and the grid counts only shown parts.
    nuova.show();

    QEvent richiesta(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &richiesta);
    return true;
}
