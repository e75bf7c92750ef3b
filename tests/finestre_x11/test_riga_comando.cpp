// The program itself, started as the user starts it, on a desktop of the test's own that only Qt's -display option
// names (DISPLAY names none): whatever Qt options the command line holds, and wherever they stand, before the list
// file or after it, the window opens on that desktop and the list file named opens in it.
#include <gtest/gtest.h>

#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "ConnessioneX11.h"
#include "DesktopX11.h"
#include "exchange/ComandiFile.h"
#include "model/Modello.h"
#include "platform/desktop/Processi.h"
#include "support/ModelloDiProva.h"

namespace {

// Long enough for the program to start, show its splash and open a small list on a busy machine; it only fails a
// test that would otherwise hang.
constexpr int LimiteFinestra = 120000;
constexpr auto LimiteProgramma = std::chrono::minutes(4);

// The program beside the test program, as the build makes it.
std::filesystem::path Programma() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vestrelle";
}

class RigaComandoX11 : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string mancanti = DesktopX11::ProgrammiMancanti(GestoreFinestre::Openbox); !mancanti.empty())
            GTEST_SKIP() << "not installed: " << mancanti << " (./tools/prepara.sh installs them)";
        ASSERT_TRUE(std::filesystem::exists(Programma())) << Programma() << " is not built";
        desktop_ = std::make_unique<DesktopX11>(GestoreFinestre::Openbox, QSize(800, 600), 0);
        ASSERT_EQ(desktop_->Errore(), "");
        std::string modello = (std::filesystem::temp_directory_path() / "vestrelle-riga-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modello.data()), nullptr);
        cartella_ = modello;
        // The program in a folder of its own, where it keeps its settings beside itself, none of the build's.
        programma_ = cartella_ + "/vestrelle";
        std::error_code ec;
        std::filesystem::create_hard_link(Programma(), programma_, ec);
        if (ec) {
            ASSERT_TRUE(std::filesystem::copy_file(Programma(), programma_, ec)) << ec.message();
        }
    }
    void TearDown() override {
        std::error_code ec;
        if (!cartella_.empty()) std::filesystem::remove_all(cartella_, ec);
        desktop_.reset();
    }

    // A list of one channel in a .bin file, whose type the program knows by its header.
    std::string ScriviLista() {
        auto& m = Lista();
        m.ListaAperta = true;
        m.TabTransponder = {TransponderDiProva(11778)};
        m.TabCanali = {CanaleDiProva("Rai 1", 1)};
        const std::string percorso = cartella_ + "/lista.bin";
        EXPECT_TRUE(ScriviListaTipo(percorso, LISTA_RECQB8));
        return percorso;
    }

    std::unique_ptr<DesktopX11> desktop_;
    std::string cartella_;
    std::string programma_;
};

// Whether the window's title names the list file, as the main window's does once the list is open.
bool TitoloDellaLista(const std::string& titolo) {
    return titolo.rfind("lista.bin - [REC-QB8] - Vestrelle", 0) == 0;
}

TEST_F(RigaComandoX11, LaListaSiApreConLeOpzioniDiQtInOgniPosto) {
    const char* display = std::getenv("DISPLAY");
    ASSERT_NE(display, nullptr);
    const std::string D = display;
    const std::string L = ScriviLista();
    const std::vector<std::vector<std::string>> righe = {
        {"-display", D, L},
        {L, "-display", D},
        {"--display", D, L},
        {"-platform", "xcb", "-display", D, "-style", "Fusion", L},
        {"-style=Fusion", L, "--display", D, "-platform", "xcb"},
        {"-geometry", "640x480+20+20", "-display", D, L},
    };
    ConnessioneX11 x;
    ASSERT_TRUE(x.Aperta());
    for (const auto& riga : righe) {
        std::string testo;
        for (const auto& a : riga)
            testo += " " + a;
        SCOPED_TRACE("vestrelle" + testo);
        // The desktop is reached by the option alone, as the program reaches any X server the user names.
        std::vector<std::string> argomenti{"-u", "DISPLAY", "QT_QPA_PLATFORM=xcb", programma_};
        argomenti.insert(argomenti.end(), riga.begin(), riga.end());
        std::atomic<bool> finito{false};
        bool riuscito = false;
        std::thread programma([&] {
            riuscito = EseguiEAttendi("/usr/bin/env", argomenti, LimiteProgramma, cartella_);
            finito = true;
        });
        xcb_window_t finestra = XCB_WINDOW_NONE;
        const bool mostrata = QTest::qWaitFor(
            [&] {
                for (const auto& [id, titolo] : x.Titoli())
                    if (TitoloDellaLista(titolo)) finestra = id;
                return finestra != XCB_WINDOW_NONE || finito;
            },
            LimiteFinestra);
        if (mostrata && finestra != XCB_WINDOW_NONE) {
            x.ChiudiFinestra(finestra);
        } else {
            std::string titoli;
            for (const auto& [id, titolo] : x.Titoli())
                titoli += " \"" + titolo + "\"";
            ADD_FAILURE() << "no window of the program shows the list; the windows' titles:" << titoli;
            // The user closes whatever the program shows instead (a message over the main window, then the window).
            while (!QTest::qWaitFor([&] { return finito.load(); }, 2000))
                for (const auto& [id, titolo] : x.Titoli())
                    if (titolo.find("Vestrelle") != std::string::npos) x.ChiudiFinestra(id);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return finito.load(); }, LimiteFinestra))
            << "the program did not end once its window was closed";
        programma.join();
        EXPECT_TRUE(riuscito) << "the program did not end well once its window was closed";
        if (HasFailure()) return;
    }
}

} // namespace
