#include "platform/qt/AttesaScaricamento.h"

AttesaScaricamento::AttesaScaricamento(QWidget* finestra, bool conProgresso, const std::string& testo,
                                       std::function<bool()> interrotto)
    : interrotto_(std::move(interrotto)) {
    QObject::connect(&controllo_, &QTimer::timeout, [this] {
        if (interrotto_ && interrotto_()) Annulla();
    });
    if (!conProgresso) return;
    progresso_ =
        std::make_unique<QProgressDialog>(QString::fromStdString(testo), QObject::tr("&Annulla"), 0, 0, finestra);
    progresso_->setObjectName("ProgressoScaricamento");
    progresso_->setWindowModality(Qt::ApplicationModal);
    progresso_->setMinimumDuration(300);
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
    bool scaduta = false;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [&] {
        scaduta = true;
        ciclo_.quit();
    });
    limite.start(limiteMs);
    controllo_.start(50);
    while (!annullata_ && !scaduta && !fatta())
        ciclo_.exec();
    controllo_.stop();
    if (annullata_) return Esito::Annullata;
    return fatta() ? Esito::Fatta : Esito::Scaduta;
}
