#include "platform/qt/appunti/AppuntiQt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <utility>

#include "platform/qt/appunti/AvvisoOltreIlLimite.h"
#include "platform/qt/x11/DomandaAppunti.h"

NotizieAppunti& NotizieDegliAppunti() {
    static auto* notizie = new NotizieAppunti;
    return *notizie;
}

AppuntiQt::AppuntiQt()
    : domanda_(DomandaAppunti::Apri("CLIPBOARD", [this](TestoAltrui t) { Risposta(std::move(t)); })) {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &AppuntiQt::Cambiamento);
    if (domanda_) domanda_->Chiedi();
}

AppuntiQt::~AppuntiQt() = default;

namespace {

// Qt's reading, where it does not wait on another program: elsewhere than on X11, and of Qt's own text.
std::optional<QString> TestoDiQt() {
    const QMimeData* dati = QGuiApplication::clipboard()->mimeData();
    if (dati && dati->hasText()) return dati->text();
    return std::nullopt;
}

} // namespace

// The clipboard changed hands: whatever was known of it is gone, and the new holder is asked. A text a widget of the
// program copied there through Qt is Qt's own, known at once: a paste right after the copy finds it.
void AppuntiQt::Cambiamento() {
    if (ponendo_) return;
    if (domanda_ && QGuiApplication::clipboard()->ownsClipboard()) return Posto(TestoDiQt());
    noto_.reset();
    avvisato_ = false;
    if (domanda_) domanda_->Chiedi();
    emit NotizieDegliAppunti().Cambiate();
}

// A question the program's connection to the X server ended unanswered is asked again, on the connection opened
// again: the holder has not changed.
void AppuntiQt::Risposta(TestoAltrui testo) {
    if (testo.interrotta) {
        noto_.reset();
        Leggi();
    } else {
        noto_.emplace(Noto{std::move(testo.testo), testo.oltreIlLimite});
    }
    emit NotizieDegliAppunti().Cambiate();
}

void AppuntiQt::Posto(std::optional<QString> testo) {
    if (domanda_) domanda_->Nota();
    noto_.emplace(Noto{std::move(testo), false});
    avvisato_ = false;
    emit NotizieDegliAppunti().Cambiate();
}

// The text known is the present holder's: one of another holder is dropped, and the present one asked; until its
// answer comes, the clipboard holds no text the program knows of. Nobody is told here (the windows hear of it with the
// answer): whoever reads may be deciding what its own items show. Where nothing is known and nothing is asked (the
// question went unanswered with the connection it was asked on), the holder is asked again; where the program's
// connection cannot be opened again now, Qt reads the text, as elsewhere than on X11.
const std::optional<QString>& AppuntiQt::Leggi() const {
    if (domanda_ && domanda_->Passata()) {
        noto_.reset();
        avvisato_ = false;
        domanda_->Chiedi();
    }
    if (!noto_)
        noto_.emplace(Noto{domanda_ && (domanda_->Aperta() || domanda_->Chiedi()) ? std::nullopt : TestoDiQt(), false});
    return noto_->testo;
}

bool AppuntiQt::HaTesto() const {
    return Leggi().has_value();
}

std::string AppuntiQt::Testo() const {
    const auto& testo = Leggi();
    return testo ? testo->toStdString() : std::string();
}

// Every character gives at least one byte of UTF-8, so that many characters hold the bytes asked for; a pair of
// surrogates is converted whole, as in the whole text, before the bytes are cut.
std::string AppuntiQt::Inizio(std::size_t byte) const {
    const auto& testo = Leggi();
    if (!testo) return {};
    qsizetype caratteri = static_cast<qsizetype>(std::min<std::size_t>(byte, static_cast<std::size_t>(testo->size())));
    if (caratteri > 0 && caratteri < testo->size() && testo->at(caratteri - 1).isHighSurrogate()) ++caratteri;
    const QByteArray utf8 = QStringView(*testo).first(caratteri).toUtf8();
    return std::string(utf8.constData(), std::min<std::size_t>(byte, static_cast<std::size_t>(utf8.size())));
}

// The change Qt tells of the program's own text is this one: it is known, and nobody is asked.
void AppuntiQt::ImpostaTesto(const std::string& testo) {
    const QString qtesto = QString::fromStdString(testo);
    ponendo_ = true;
    QGuiApplication::clipboard()->setText(qtesto);
    ponendo_ = false;
    Posto(qtesto);
}

void AppuntiQt::Svuota() {
    ponendo_ = true;
    QGuiApplication::clipboard()->clear();
    ponendo_ = false;
    Posto(std::nullopt);
}

// The present holder has been asked, and its answer has not come.
bool AppuntiQt::TestoInArrivo() const {
    Leggi();
    return domanda_ && domanda_->Aperta();
}

// Once for each text too long: the user who pastes again has been told already.
void AppuntiQt::NienteIncollato() {
    Leggi();
    if (!noto_->oltreIlLimite || avvisato_) return;
    avvisato_ = true;
    AvvisaOltreIlLimite(TestoDa::Appunti);
}
