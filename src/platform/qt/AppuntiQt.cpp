#include "platform/qt/AppuntiQt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

AppuntiQt::AppuntiQt() {
    cambiamento_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [this] { noto_.reset(); });
}

AppuntiQt::~AppuntiQt() {
    QObject::disconnect(cambiamento_);
}

const std::optional<std::string>& AppuntiQt::Leggi() const {
    if (!noto_) {
        const QMimeData* dati = QGuiApplication::clipboard()->mimeData();
        if (dati && dati->hasText())
            noto_.emplace(dati->text().toStdString());
        else
            noto_.emplace(std::nullopt);
    }
    return *noto_;
}

bool AppuntiQt::HaTesto() const {
    return Leggi().has_value();
}

std::string AppuntiQt::Testo() const {
    return Leggi().value_or(std::string());
}

void AppuntiQt::ImpostaTesto(const std::string& testo) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(testo));
    noto_.reset();
}

void AppuntiQt::Svuota() {
    QGuiApplication::clipboard()->clear();
    noto_.reset();
}
