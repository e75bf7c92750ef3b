// What the benchmarks that drive the real windows add to Banco.h: the windows run offscreen unless a display is
// asked for, and the platform plug-in's chatter stays out of the table.
#pragma once

#include <QApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>

#include "Banco.h"

// Call before the QApplication is built. The offscreen plug-in warns of what it cannot do (size hints, no runtime
// folder) through Qt's plain warnings: those are dropped, while critical messages still reach standard error.
inline void PreparaQtMuto() {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.*=false"));
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& testo) {
        if (tipo == QtCriticalMsg || tipo == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(testo));
    });
}

// Runs the event loop until the views have drawn what the last command asked of them.
inline void ElaboraEventi() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}
