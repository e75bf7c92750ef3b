// What the benchmarks that drive the real windows add to Banco.h: the windows run offscreen on a screen of their
// own unless a display is asked for, the main window is measured at one size everywhere, and the platform plug-in's
// chatter stays out of the table.
#pragma once

#include <QApplication>
#include <QLoggingCategory>
#include <QSize>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Banco.h"

// The size of the main window every window benchmark times: what it paints, and so its figures, depend on it.
inline constexpr QSize FinestraBanco(1200, 800);

// The screen the benchmarks show their windows on: room for the main window and its frame. The offscreen platform's
// own screen is smaller, and the application fits every window it shows to its screen, which would measure a smaller
// window than the one asked for (and another one on each platform).
inline constexpr QSize SchermoBanco(1920, 1200);

// The platform the windows run on: offscreen on SchermoBanco when the environment names no platform, or names
// offscreen without a screen of its own; any other choice (a display, an offscreen screen file) is the user's, and
// MostraFinestraBanco then checks that it has room. The offscreen platform reads its screens from a file once, while
// the application starts; the file goes when the benchmark ends.
inline void ScegliSchermoBanco() {
    const char* scelta = std::getenv("QT_QPA_PLATFORM");
    if (scelta && *scelta && std::string(scelta) != "offscreen") return;
    static const std::string file =
        (std::filesystem::temp_directory_path() / ("vestrelle-banco-schermo-" + std::to_string(::getpid()) + ".json"))
            .string();
    std::ofstream(file) << "{\"screens\": [{\"name\": \"banco\", \"x\": 0, \"y\": 0, \"width\": "
                        << SchermoBanco.width() << ", \"height\": " << SchermoBanco.height() << "}]}\n";
    std::atexit([] { std::filesystem::remove(file); });
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).c_str(), 1);
}

// Call before the QApplication is built: chooses the screen, and drops the offscreen plug-in's warnings of what it
// cannot do (size hints, no runtime folder), Qt's plain warnings, while critical messages still reach standard error.
inline void PreparaQtBanco() {
    ScegliSchermoBanco();
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.*=false"));
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& testo) {
        if (tipo == QtCriticalMsg || tipo == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(testo));
    });
}

// A folder of the benchmark's own for the files its windows write (the main window's settings), gone when it ends.
class CartellaBanco {
public:
    explicit CartellaBanco(const std::string& nome)
        : percorso_(std::filesystem::temp_directory_path() /
                    ("vestrelle-bench-" + nome + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(percorso_);
    }
    ~CartellaBanco() { std::filesystem::remove_all(percorso_); }
    CartellaBanco(const CartellaBanco&) = delete;
    CartellaBanco& operator=(const CartellaBanco&) = delete;

    std::string File(const std::string& nome) const { return (percorso_ / nome).string(); }

private:
    std::filesystem::path percorso_;
};

// Runs the event loop until the views have drawn what the last command asked of them.
inline void ElaboraEventi() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Shows the main window at FinestraBanco. A window the screen gave less room paints fewer rows, and its figures
// would not compare with any other run's: the benchmark then says so and must stop (false).
inline bool MostraFinestraBanco(QWidget& finestra) {
    finestra.resize(FinestraBanco);
    finestra.show();
    ElaboraEventi();
    if (finestra.size() == FinestraBanco) return true;
    std::printf("FAILED: the main window shows at %dx%d, not at the %dx%d it asked for: its screen is too small\n",
                finestra.width(), finestra.height(), FinestraBanco.width(), FinestraBanco.height());
    std::fflush(stdout);
    return false;
}
