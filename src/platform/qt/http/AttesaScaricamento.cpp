#include "platform/qt/http/AttesaScaricamento.h"

#include <QFontMetricsF>
#include <QStyle>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/attese/Attesa.h"
#include "platform/programma/Orologio.h"
#include "platform/qt/finestre/SpazioSchermo.h"
#include "platform/qt/tasti/TastiDiPrima.h"
#include "platform/qt/widget/EtichettaACapo.h"

namespace {

// How often the wait asks whether the user stopped it and looks at the clock.
constexpr int PassoControlloMs = 50;

// The window's lines are at least as wide as a line of this many characters: a download's address, most often
// shorter, does not leave the window too narrow to read.
constexpr int CaratteriPerRiga = 60;

std::vector<QString> Testi(const std::vector<std::string>& testi) {
    std::vector<QString> qt;
    for (const auto& t : testi)
        qt.push_back(QString::fromStdString(t));
    return qt;
}

} // namespace

AttesaScaricamento::AttesaScaricamento(QWidget* finestra, bool conProgresso, const std::vector<std::string>& testi,
                                       std::function<bool()> interrotto)
    : interrotto_(std::move(interrotto)) {
    QObject::connect(&controllo_, &QTimer::timeout, [this] {
        if (interrotto_ && interrotto_()) Annulla();
        // The wait looks at the clock again.
        ciclo_.quit();
    });
    if (!conProgresso) return;
    progresso_ = std::make_unique<QProgressDialog>(QString(), QObject::tr("&Annulla"), 0, 0, finestra);
    progresso_->setObjectName("ProgressoScaricamento");
    // Keys typed for the list before the window showed are not the user's answer to it: an Escape among them would
    // stop a download the user had not yet seen begin, a Return or a Space press Annulla.
    NessunTastoDiPrima(*progresso_);
    etichetta_ = new EtichettaACapo;
    etichetta_->setAlignment(Qt::Alignment(
        progresso_->style()->styleHint(QStyle::SH_ProgressDialog_TextLabelAlignment, nullptr, progresso_.get())));
    progresso_->setLabel(etichetta_);
    progresso_->setWindowModality(Qt::ApplicationModal);
    progresso_->setMinimumDuration(300);
    Dimensiona(testi);
    // The window shows itself once its value was set and the minimum duration has passed; without a value it never
    // would, and the download could not be stopped.
    progresso_->setValue(0);
    QObject::connect(progresso_.get(), &QProgressDialog::canceled, [this] { Annulla(); });
}

// The window takes, once and before it shows, the size its longest text needs on one line, as far as the screen's
// room allows it and its frame; a text wider than that goes on as many lines, broken at blanks, as the window then
// has for the tallest. Qt would widen the window to each new text, and Annulla, at its right edge, would move away
// from a click aimed at it.
void AttesaScaricamento::Dimensiona(const std::vector<std::string>& testi) {
    QProgressDialog& p = *progresso_;
    const std::vector<QString> qt = Testi(testi);
    const QFontMetricsF misure(etichetta_->font());
    const int margini = p.style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &p) +
                        p.style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &p);
    double piuLunga = misure.averageCharWidth() * CaratteriPerRiga;
    for (const QString& t : qt)
        piuLunga = std::max(piuLunga, misure.horizontalAdvance(t));
    riga_ = std::min(static_cast<int>(std::ceil(piuLunga)), SpazioLibero(p).width() - margini);
    int altezza = 0;
    for (const QString& t : qt) {
        etichetta_->Mostra(t, riga_);
        altezza = std::max(altezza, etichetta_->heightForWidth(riga_));
    }
    etichetta_->Mostra(qt.empty() ? QString() : qt.front(), riga_);
    p.setFixedSize(riga_ + margini, p.sizeHint().height() - etichetta_->sizeHint().height() + altezza);
}

AttesaScaricamento::~AttesaScaricamento() {
    if (progresso_) progresso_->reset();
}

void AttesaScaricamento::Testo(const std::string& testo) {
    if (etichetta_) etichetta_->Mostra(QString::fromStdString(testo), riga_);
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
