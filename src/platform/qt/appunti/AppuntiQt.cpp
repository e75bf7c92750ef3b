#include "platform/qt/appunti/AppuntiQt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <string_view>
#include <utility>

#include "platform/qt/appunti/AvvisoOltreIlLimite.h"
#include "platform/qt/x11/DomandaAppunti.h"
#include "platform/qt/x11/TestoInByte.h"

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
std::shared_ptr<const TestoInByte> TestoDiQt() {
    const QMimeData* dati = QGuiApplication::clipboard()->mimeData();
    if (!dati || !dati->hasText()) return nullptr;
    const QByteArray utf8 = dati->text().toUtf8();
    return TestoInByte::DaUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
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

void AppuntiQt::Posto(std::shared_ptr<const TestoInByte> testo) {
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
const TestoInByte* AppuntiQt::Leggi() const {
    if (domanda_ && domanda_->Passata()) {
        noto_.reset();
        avvisato_ = false;
        domanda_->Chiedi();
    }
    if (!noto_)
        noto_.emplace(Noto{domanda_ && (domanda_->Aperta() || domanda_->Chiedi()) ? nullptr : TestoDiQt(), false});
    return noto_->testo.get();
}

bool AppuntiQt::HaTesto() const {
    return Leggi() != nullptr;
}

std::string AppuntiQt::Testo() const {
    const TestoInByte* testo = Leggi();
    return testo ? testo->Utf8() : std::string();
}

std::string AppuntiQt::Inizio(std::size_t byte) const {
    const TestoInByte* testo = Leggi();
    return testo ? testo->InizioUtf8(byte) : std::string();
}

// The change Qt tells of the program's own text is this one: it is known, and nobody is asked.
void AppuntiQt::ImpostaTesto(const std::string& testo) {
    ponendo_ = true;
    QGuiApplication::clipboard()->setText(QString::fromStdString(testo));
    ponendo_ = false;
    Posto(TestoInByte::DaUtf8(testo));
}

void AppuntiQt::Svuota() {
    ponendo_ = true;
    QGuiApplication::clipboard()->clear();
    ponendo_ = false;
    Posto(nullptr);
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
