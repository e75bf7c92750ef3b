#include "platform/qt/finestre/FinestraMessaggio.h"

#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/qt/finestre/SpazioSchermo.h"
#include "platform/qt/finestre/TestoMessaggio.h"
#include "platform/qt/finestre/TitoliFinestre.h"
#include "platform/qt/tasti/TastiDiPrima.h"
#include "platform/qt/widget/RigheAgliSpazi.h"

namespace {

// The widest a box grows for lines that read comfortably, where the screen's room is wide enough for twice as much.
constexpr int LarghezzaComoda = 500;

// What the shaped lines may differ from the sums of their words, and the cursor at a line's end: the field is wider
// by so much than the lines it was laid out for.
constexpr int Scarto = 2;

int Metrica(const QWidget& finestra, QStyle::PixelMetric metrica, int riserva) {
    const int valore = finestra.style()->pixelMetric(metrica, nullptr, &finestra);
    return valore >= 0 ? valore : riserva;
}

QStyle::StandardPixmap Icona(TipoMessaggio tipo) {
    switch (tipo) {
    case TipoMessaggio::Informazione:
        return QStyle::SP_MessageBoxInformation;
    case TipoMessaggio::Esclamazione:
        return QStyle::SP_MessageBoxWarning;
    case TipoMessaggio::Critico:
        return QStyle::SP_MessageBoxCritical;
    case TipoMessaggio::Domanda:
        return QStyle::SP_MessageBoxQuestion;
    }
    return QStyle::SP_MessageBoxInformation;
}

std::vector<Risposta> Risposte(PulsantiMessaggio pulsanti) {
    switch (pulsanti) {
    case PulsantiMessaggio::Ok:
        return {Risposta::Ok};
    case PulsantiMessaggio::OkAnnulla:
        return {Risposta::Ok, Risposta::Annulla};
    case PulsantiMessaggio::SiNo:
        return {Risposta::Si, Risposta::No};
    case PulsantiMessaggio::SiNoAnnulla:
        return {Risposta::Si, Risposta::No, Risposta::Annulla};
    }
    return {Risposta::Ok};
}

QDialogButtonBox::StandardButton Standard(Risposta risposta) {
    switch (risposta) {
    case Risposta::Ok:
        return QDialogButtonBox::Ok;
    case Risposta::Annulla:
        return QDialogButtonBox::Cancel;
    case Risposta::Si:
        return QDialogButtonBox::Yes;
    case Risposta::No:
        return QDialogButtonBox::No;
    }
    return QDialogButtonBox::Ok;
}

// Escape and the close box: a cancel where there is one, else the box's only way out. A question of Yes and No has
// none: either answer does something (No to adding to the list replaces it), and a user who presses Escape to back
// out must not find one chosen for them.
std::optional<Risposta> RispostaDiUscita(PulsantiMessaggio pulsanti) {
    switch (pulsanti) {
    case PulsantiMessaggio::OkAnnulla:
    case PulsantiMessaggio::SiNoAnnulla:
        return Risposta::Annulla;
    case PulsantiMessaggio::SiNo:
        return std::nullopt;
    case PulsantiMessaggio::Ok:
        return Risposta::Ok;
    }
    return Risposta::Ok;
}

} // namespace

FinestraMessaggio::FinestraMessaggio(const QString& testo, TipoMessaggio tipo, PulsantiMessaggio pulsanti,
                                     Risposta predefinita, const QString& titolo, QWidget* padre)
    : QDialog(padre), tipoPulsanti_(pulsanti), esito_(RispostaDiUscita(pulsanti).value_or(predefinita)) {
    // The title bar of the program's other dialogs.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A box without a way out has no close box either, which would do nothing, so that a user of the mouse sees that
    // only its buttons answer it. Its title bar keeps its title and menu: on X11 Qt tells the window manager which
    // functions the window allows, the close among them, only for flags it is told are chosen one by one.
    if (!RispostaDiUscita(pulsanti))
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    setWindowTitle(titolo);
    // A question the user has not read yet.
    NessunTastoDiPrima(*this);
    // The box is laid out for the room of the screen it will appear on: its window's.
    if (padre) setScreen(padre->screen());
    icona_ = new QLabel(this);
    const int lato = Metrica(*this, QStyle::PM_MessageBoxIconSize, 32);
    icona_->setPixmap(style()->standardIcon(Icona(tipo), nullptr, this).pixmap(lato, lato));
    campo_ = new TestoMessaggio(testo, this);
    pulsanti_ = new QDialogButtonBox(this);
    for (Risposta risposta : Risposte(pulsanti))
        connect(pulsanti_->addButton(Standard(risposta)), &QPushButton::clicked, this,
                [this, risposta] { Rispondi(risposta); });
    QPushButton* predefinito = Pulsante(predefinita);
    if (!predefinito) predefinito = Pulsante(Risposte(pulsanti).front());
    predefinito->setDefault(true);
    predefinito->setFocus();

    auto* griglia = new QGridLayout(this);
    griglia->setHorizontalSpacing(2 * Metrica(*this, QStyle::PM_LayoutHorizontalSpacing, 6));
    griglia->setVerticalSpacing(2 * Metrica(*this, QStyle::PM_LayoutVerticalSpacing, 6));
    griglia->addWidget(icona_, 0, 0, Qt::AlignTop);
    griglia->addWidget(campo_, 0, 1, Qt::AlignLeft | Qt::AlignTop);
    griglia->addWidget(pulsanti_, 1, 0, 1, 2);
    griglia->setSizeConstraint(QLayout::SetFixedSize);
    // Room the title asks beyond the text goes after the text, which stays beside its icon.
    griglia->setColumnStretch(1, 1);
    // A short text would leave the box too narrow for its title.
    AllargaPerIlTitolo(*this);
    Disponi();
    // The box takes its size now, before it shows: a size taken as it shows would tell the window system a place for
    // the window's own area over the one the application gave its frame.
    adjustSize();
}

const QString& FinestraMessaggio::Testo() const {
    return campo_->Testo();
}

QPushButton* FinestraMessaggio::Pulsante(Risposta risposta) const {
    return pulsanti_->button(Standard(risposta));
}

void FinestraMessaggio::Rispondi(Risposta risposta) {
    esito_ = risposta;
    accept();
}

// Escape and the close box; a box without a way out stays open, and the close box's close is refused with it.
void FinestraMessaggio::reject() {
    const std::optional<Risposta> uscita = RispostaDiUscita(tipoPulsanti_);
    if (!uscita) return;
    esito_ = *uscita;
    QDialog::reject();
}

void FinestraMessaggio::keyPressEvent(QKeyEvent* evento) {
    if (evento->matches(QKeySequence::Copy)) {
        campo_->Copia();
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

// The text's lines, laid out once for the room the box has beside its icon: as wide as the text writes them where
// they read comfortably, else as wide as a comfortable line or the widest word, within the room; the field takes
// their size, or, where they are taller than the room, the room's height and a scroll bar beside them. A text as wide
// as the room gives it up for the bar.
void FinestraMessaggio::Disponi() {
    const auto& griglia = static_cast<const QGridLayout&>(*layout());
    const QSize libero = SpazioLibero(*this);
    const QMargins margini = griglia.contentsMargins();
    const int accanto =
        margini.left() + margini.right() + icona_->sizeHint().width() + griglia.horizontalSpacing() + Scarto;
    const int sopraSotto =
        margini.top() + margini.bottom() + griglia.verticalSpacing() + pulsanti_->sizeHint().height();
    const qreal massima = libero.width() - accanto;
    const qreal comoda = std::min(libero.width() / 2, LarghezzaComoda) - accanto;

    MisuraParole misura(campo_->Testo(), campo_->font());
    const LarghezzeDelTesto larghezze = Larghezze(misura);
    qreal riga = std::min(larghezze.riga <= comoda ? larghezze.riga : std::max(comoda, larghezze.parola), massima);
    std::vector<RigaMostrata> righe = RigheAgliSpazi(misura, riga);
    const qreal altezza = QFontMetricsF(campo_->font()).lineSpacing();
    const bool scorre = sopraSotto + static_cast<qreal>(righe.size()) * altezza + 1 > libero.height();
    const int barra = Metrica(*campo_, QStyle::PM_ScrollBarExtent, 16);
    if (scorre && riga > massima - barra) {
        riga = massima - barra;
        righe = RigheAgliSpazi(misura, riga);
    }
    campo_->Mostra(righe);

    const int larghezza = static_cast<int>(std::ceil(RigaPiuLarga(righe))) + Scarto;
    if (!scorre) {
        campo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The field shows its last line whole only with a pixel to spare.
        campo_->setFixedSize(larghezza,
                             static_cast<int>(std::ceil(static_cast<qreal>(righe.size()) * campo_->AltezzaRiga())) + 1);
        return;
    }
    campo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int righeMinime = static_cast<int>(std::ceil(3 * altezza));
    campo_->setFixedSize(larghezza + barra, std::max(libero.height() - sopraSotto, righeMinime));
}
