#include "platform/qt/AttesaScaricamento.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <chrono>

#include "platform/Attesa.h"
#include "platform/Orologio.h"

namespace {

// How often the wait asks whether the user stopped it and looks at the clock.
constexpr int PassoControlloMs = 50;

// The window's text on one line: a text longer than the line loses its middle to an ellipsis, so that the window
// keeps its size whatever it says.
class TestoSuUnaRiga : public QLabel {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pittore(this);
        const QRect area = contentsRect();
        style()->drawItemText(&pittore, area, static_cast<int>(alignment()), palette(), isEnabled(),
                              fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()), foregroundRole());
    }
};

// The window is as wide as a line of this many characters, or as its first text when that is longer: the steps of
// a download (its address, the check of a proxy) then read whole, and no step moves Annulla.
constexpr int CaratteriPerRiga = 60;

} // namespace

AttesaScaricamento::AttesaScaricamento(QWidget* finestra, bool conProgresso, const std::string& testo,
                                       std::function<bool()> interrotto)
    : interrotto_(std::move(interrotto)) {
    QObject::connect(&controllo_, &QTimer::timeout, [this] {
        if (interrotto_ && interrotto_()) Annulla();
        // The wait looks at the clock again.
        ciclo_.quit();
    });
    if (!conProgresso) return;
    progresso_ =
        std::make_unique<QProgressDialog>(QString::fromStdString(testo), QObject::tr("&Annulla"), 0, 0, finestra);
    progresso_->setObjectName("ProgressoScaricamento");
    auto* etichetta = new TestoSuUnaRiga;
    etichetta->setAlignment(Qt::Alignment(
        progresso_->style()->styleHint(QStyle::SH_ProgressDialog_TextLabelAlignment, nullptr, progresso_.get())));
    etichetta->setText(QString::fromStdString(testo));
    progresso_->setLabel(etichetta);
    progresso_->setWindowModality(Qt::ApplicationModal);
    progresso_->setMinimumDuration(300);
    // Qt widens the window to each new text, and Annulla, at its right edge, moved away from a click aimed at it.
    const int riga = progresso_->fontMetrics().averageCharWidth() * CaratteriPerRiga;
    const QSize misura = progresso_->sizeHint();
    progresso_->setFixedSize(std::max(misura.width(), riga), misura.height());
    // The window shows itself once its value was set and the minimum duration has passed; without a value it never
    // would, and the download could not be stopped.
    progresso_->setValue(0);
    QObject::connect(progresso_.get(), &QProgressDialog::canceled, [this] { Annulla(); });
}

AttesaScaricamento::~AttesaScaricamento() {
    if (progresso_) progresso_->reset();
}

void AttesaScaricamento::Testo(const std::string& testo) {
    if (progresso_) progresso_->setLabelText(QString::fromStdString(testo));
}

void AttesaScaricamento::Sveglia() {
    ciclo_.quit();
}

void AttesaScaricamento::Annulla() {
    annullata_ = true;
    ciclo_.quit();
}

AttesaScaricamento::Esito AttesaScaricamento::Attendi(int limiteMs, const std::function<bool()>& fatta) {
    // The limit runs on the program's clock; the timer only wakes the wait when it should be over.
    const Istante scadenza = Ora() + std::chrono::milliseconds(limiteMs);
    QTimer limite;
    limite.setSingleShot(true);
    limite.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limite, &QTimer::timeout, [this] { ciclo_.quit(); });
    limite.start(static_cast<int>(TempoRimasto(scadenza).count()));
    controllo_.start(PassoControlloMs);
    while (!annullata_ && !fatta() && Ora() < scadenza)
        ciclo_.exec();
    controllo_.stop();
    if (annullata_) return Esito::Annullata;
    return fatta() ? Esito::Fatta : Esito::Scaduta;
}
