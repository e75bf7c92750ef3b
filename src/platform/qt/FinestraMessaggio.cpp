#include "platform/qt/FinestraMessaggio.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>

#include "platform/qt/ACapoAgliSpazi.h"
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

// What the user copies of the shown text, by the keyboard, a menu or a selection, reaches the clipboard without the
// joiners that keep its words on one line: pasted, an address must read as it was given.
void CopiaSenzaGiunture(QClipboard::Mode modo) {
    QClipboard* appunti = QGuiApplication::clipboard();
    const QString testo = appunti->text(modo);
    if (testo.contains(GiuntaParole)) appunti->setText(SenzaGiunture(testo), modo);
}

// A label that shows the text of Qt's as Qt shows it, wrapped at blanks only, at the width Qt gave it.
QLabel* EtichettaAgliSpazi(const QLabel& etichetta, QWidget* box) {
    auto* righe = new QLabel(ACapoSoloAgliSpazi(etichetta.text()), box);
    righe->setObjectName(QStringLiteral("TestoACapoAgliSpazi"));
    righe->setTextFormat(Qt::PlainText);
    righe->setFont(etichetta.font());
    righe->setAlignment(etichetta.alignment());
    righe->setTextInteractionFlags(etichetta.textInteractionFlags());
    righe->setContentsMargins(etichetta.contentsMargins());
    righe->setIndent(etichetta.indent());
    righe->setMargin(etichetta.margin());
    righe->setSizePolicy(etichetta.sizePolicy());
    righe->setWordWrap(true);
    righe->setMinimumWidth(etichetta.width());
    return righe;
}

// Whether each run of the text between blanks fits a line of the label: Qt breaks a longer one anywhere.
bool ParoleNellaRiga(const QLabel& etichetta) {
    const QFontMetrics misure(etichetta.font());
    const int riga = etichetta.contentsRect().width();
    const auto parole = etichetta.text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return std::all_of(parole.begin(), parole.end(),
                       [&](const QString& parola) { return misure.horizontalAdvance(parola) <= riga; });
}

} // namespace

FinestraMessaggio::FinestraMessaggio(Icon icona, const QString& titolo, const QString& testo, StandardButtons pulsanti,
                                     QWidget* padre)
    : QMessageBox(icona, titolo, testo, pulsanti, padre) {
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, CopiaSenzaGiunture);
}

void FinestraMessaggio::showEvent(QShowEvent* evento) {
    QMessageBox::showEvent(evento);
    ACapoAgliSpazi();
    EntraNelloSchermo();
}

// The label the box shows its text in: Qt's own, or the one that breaks it at blanks.
QLabel* FinestraMessaggio::TestoMostrato() const {
    return righe_ ? righe_ : EtichettaDelTesto(*this);
}

// A text Qt wraps is shown by a label that breaks it at blanks only, in the label's place and at its width; the box
// then takes the height the lines need. Qt's label stays, hidden, as the box's text.
void FinestraMessaggio::ACapoAgliSpazi() {
    QLabel* etichetta = EtichettaDelTesto(*this);
    if (righe_ || !etichetta || !etichetta->wordWrap() || !layout()) return;
    if (ACapoSoloAgliSpazi(etichetta->text()) == etichetta->text()) return;
    // Qt sized the box, but its grid meets the new size only with the resize event still to come.
    layout()->setGeometry(rect());
    if (!ParoleNellaRiga(*etichetta)) return;
    auto* righe = EtichettaAgliSpazi(*etichetta, this);
    if (!Sostituisci(*etichetta, *righe)) {
        delete righe;
        return;
    }
    righe_ = righe;
}

void FinestraMessaggio::EntraNelloSchermo() {
    const QSize libero = SpazioLibero(*this);
    const int altezzaInPiu = height() - libero.height();
    QLabel* etichetta = TestoMostrato();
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

// The field takes the label's place in the box's grid, at the given size.
void FinestraMessaggio::MettiInScorrimento(QLabel& etichetta, QSize misura) {
    auto* campo = CampoDelTesto(etichetta, this);
    campo->setFixedSize(misura);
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
