#include "platform/qt/appunti/AppuntiQt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <utility>

#include "platform/qt/appunti/AvvisoNienteIncollato.h"
#include "platform/qt/x11/DomandaAppunti.h"
#include "platform/qt/x11/TestoInByte.h"

NotizieAppunti& NotizieDegliAppunti() {
    static auto* notizie = new NotizieAppunti;
    return *notizie;
}

// The first question goes from the event loop, in a turn of its own: made as the program starts, it would share the
// bound of the start's one turn with every wait before it (ServerX11.h).
AppuntiQt::AppuntiQt()
    : domanda_(DomandaAppunti::Apri("CLIPBOARD", [this](TestoAltrui t) { Risposta(std::move(t)); })) {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &AppuntiQt::Cambiamento);
    if (domanda_)
        QMetaObject::invokeMethod(
            this, [this] { Leggi(); }, Qt::QueuedConnection);
}

AppuntiQt::~AppuntiQt() = default;

namespace {

// Qt's reading, where it does not wait on another program: elsewhere than on X11, and of Qt's own text. The text is
// Qt's, shared: nothing of it is copied or converted here.
std::optional<QString> TestoDiQt() {
    const QMimeData* dati = QGuiApplication::clipboard()->mimeData();
    if (!dati || !dati->hasText()) return std::nullopt;
    return dati->text();
}

// The first `byte` bytes of the text's UTF-8 (all of it when shorter), converting no more of it than they need: each
// unit of the text makes one byte or more. A character of two units is never cut in two, so the head is the whole's.
std::string InizioUtf8(const QString& testo, std::size_t byte) {
    qsizetype unita = byte >= static_cast<std::size_t>(testo.size()) ? testo.size() : static_cast<qsizetype>(byte);
    if (unita > 0 && unita < testo.size() && testo.at(unita - 1).isHighSurrogate()) ++unita;
    std::string utf8 = QStringView(testo).first(unita).toUtf8().toStdString();
    if (utf8.size() > byte) utf8.resize(byte);
    return utf8;
}

} // namespace

// The clipboard changed hands: whatever was known of it is gone, and the new holder is asked. A text a widget of the
// program copied there through Qt is Qt's own, known at once: a paste right after the copy finds it.
void AppuntiQt::Cambiamento() {
    if (ponendo_) return;
    if (domanda_ && QGuiApplication::clipboard()->ownsClipboard()) return Posto(TestoDiQt());
    noto_.reset();
    if (domanda_) Chiedi();
    emit NotizieDegliAppunti().Cambiate();
}

// A question the program's connection to the X server ended unanswered is asked again, on the connection opened
// again: the holder has not changed.
void AppuntiQt::Risposta(TestoAltrui testo) {
    if (testo.mancanza == Mancanza::Connessione) {
        noto_.reset();
        Chiedi();
    } else {
        const std::optional<Mancanza> mancanza =
            testo.mancanza == Mancanza::Nessuna ? std::nullopt : std::optional(testo.mancanza);
        Sapere({std::move(testo.testo), std::nullopt, testo.oltreIlLimite, mancanza, false});
    }
    emit NotizieDegliAppunti().Cambiate();
}

void AppuntiQt::Posto(std::optional<QString> testo) {
    if (domanda_) domanda_->Nota();
    Sapere({nullptr, std::move(testo), false, std::nullopt, false});
    emit NotizieDegliAppunti().Cambiate();
}

void AppuntiQt::Sapere(Noto noto) const {
    noto_.emplace(std::move(noto));
    avvisato_ = false;
}

void AppuntiQt::Chiedi() const {
    if (domanda_->Chiedi()) {
        noto_.emplace(Noto{});
        return;
    }
    Sapere({nullptr, std::nullopt, false, Mancanza::Server, true});
}

// The text known is the present holder's: one of another holder is dropped, and the present one asked; until its
// answer comes, the clipboard holds no text the program knows of. Nobody is told here (the windows hear of it with the
// answer): whoever reads may be deciding what its own items show. Where nothing is known and nothing is asked (the
// clipboard changed hands while the program was putting its own text there), the holder is asked; so is it where its
// question could not go: no holder was asked, and the X server may answer by now.
const AppuntiQt::Noto& AppuntiQt::Leggi() const {
    if ((domanda_ && domanda_->Passata()) || (noto_ && noto_->nonPartita)) Chiedi();
    if (!noto_) {
        if (!domanda_)
            noto_.emplace(Noto{nullptr, TestoDiQt(), false, std::nullopt, false});
        else if (domanda_->Aperta())
            noto_.emplace(Noto{});
        else
            Chiedi();
    }
    return *noto_;
}

bool AppuntiQt::HaTesto() const {
    return Leggi().HaTesto();
}

std::string AppuntiQt::Testo() const {
    const Noto& noto = Leggi();
    if (noto.altrui) return noto.altrui->Utf8();
    return noto.diQt ? noto.diQt->toStdString() : std::string();
}

std::string AppuntiQt::Inizio(std::size_t byte) const {
    const Noto& noto = Leggi();
    if (noto.altrui) return noto.altrui->InizioUtf8(byte);
    return noto.diQt ? InizioUtf8(*noto.diQt, byte) : std::string();
}

// The change Qt tells of the program's own text is this one: it is known, and nobody is asked.
void AppuntiQt::ImpostaTesto(const std::string& testo) {
    const QString diQt = QString::fromStdString(testo);
    ponendo_ = true;
    QGuiApplication::clipboard()->setText(diQt);
    ponendo_ = false;
    Posto(diQt);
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

// A question that could not go was made again as the text was read.
void AppuntiQt::PrimaDiIncollare() {
    if (const Noto& noto = Leggi(); noto.mancanza && !noto.nonPartita) Chiedi();
}

bool AppuntiQt::TestoMancato() const {
    return Leggi().mancanza.has_value();
}

// Once for what became known: the user who pastes again has been told already, unless the paste asked again.
void AppuntiQt::NienteIncollato() {
    const Noto& noto = Leggi();
    if (avvisato_ || !(noto.mancanza || noto.oltreIlLimite)) return;
    avvisato_ = true;
    if (noto.mancanza)
        AvvisaTestoMancato(TestoDa::Appunti, *noto.mancanza);
    else
        AvvisaOltreIlLimite(TestoDa::Appunti);
}
