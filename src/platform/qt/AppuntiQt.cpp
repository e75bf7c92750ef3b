#include "platform/qt/AppuntiQt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

AppuntiQt::AppuntiQt() {
    cambiamento_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [this] { noto_.reset(); });
}

AppuntiQt::~AppuntiQt() {
    QObject::disconnect(cambiamento_);
}

const std::optional<QString>& AppuntiQt::Leggi() const {
    if (!noto_) {
        const QMimeData* dati = QGuiApplication::clipboard()->mimeData();
        if (dati && dati->hasText())
            noto_.emplace(dati->text());
        else
            noto_.emplace(std::nullopt);
    }
    return *noto_;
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

void AppuntiQt::ImpostaTesto(const std::string& testo) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(testo));
    noto_.reset();
}

void AppuntiQt::Svuota() {
    QGuiApplication::clipboard()->clear();
    noto_.reset();
}
