#include "platform/qt/AppuntiQt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool AppuntiQt::HaTesto() const {
    const QMimeData* dati = QGuiApplication::clipboard()->mimeData();
    return dati && dati->hasText();
}

std::string AppuntiQt::Testo() const { return QGuiApplication::clipboard()->text().toStdString(); }

void AppuntiQt::ImpostaTesto(const std::string& testo) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(testo));
}

void AppuntiQt::Svuota() { QGuiApplication::clipboard()->clear(); }
