// The command states decided again when something outside the list may have moved them, in the real main window with
// the desktop's clipboard: every channel of a list of n copied by this window, so the clipboard holds its text of n
// channels. Times a key whose item is disabled, which has the menus' rules decide again before it is looked up
// (Ctrl+V with nothing another copy wrote, Ctrl+Z with nothing to undo), and a change of the clipboard while the
// window is active. None of them has work that grows with the clipboard's text. Offscreen (as CTest and
// tools/benchmark.sh run it) the program has no connection of its own to an X server and reads the clipboard through
// Qt: a change drops what it knew, and the window's rules read the text again through Qt. On an X server
// (xvfb-run -s '-screen 0 1920x1200x24' env QT_QPA_PLATFORM=xcb) the change comes while the program holds the
// clipboard, and what it holds is its own text.
//
// Each work is a function of its own, so that a count of instructions can take one of them alone: e.g.
//   VESTRELLE_BANCO_BREVE=1 tools/benchmark.sh --istruzioni stati_comandi PremiCtrlV
// counts the instructions of one Ctrl+V at the smallest size (CambiaAppunti: a change of the clipboard).
#include <QClipboard>
#include <QGuiApplication>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "BancoQt.h"
#include "ListaAlLimite.h"
#include "clipboard/MenuAppunti.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "platform/appunti/Appunti.h"
#include "platform/qt/appunti/AppuntiQt.h"
#include "platform/qt/tasti/Applicazione.h"

// Qt's own entry for simulated key presses: the press goes through the shortcut map first, as a real key does.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace {

FrmPrincipale* finestra = nullptr;

void Premi(int tasto, Qt::KeyboardModifiers modificatori) {
    QWindow* w = finestra->windowHandle();
    qt_handleKeyEvent(w, QEvent::KeyPress, tasto, modificatori);
    qt_handleKeyEvent(w, QEvent::KeyRelease, tasto, modificatori);
}

[[gnu::noinline]] void PremiCtrlV() {
    Premi(Qt::Key_V, Qt::ControlModifier);
}

[[gnu::noinline]] void PremiCtrlZ() {
    Premi(Qt::Key_Z, Qt::ControlModifier);
}

[[gnu::noinline]] void CambiaAppunti() {
    emit QGuiApplication::clipboard()->dataChanged();
}

// A list of n channels in the window, every one of them copied: the clipboard holds this window's own text, which
// Paste from clipboard does not offer, and no undo level is there to undo.
bool Prepara(int n) {
    ListaAlLimite(n / 8, n, 100);
    auto& m = Lista();
    m.ListaAperta = true;
    AzzeraUndo();
    SalvaStatoIniziale();
    finestra->RiempiListaCanali();
    finestra->RiempiListaTransponder();
    finestra->RiempiListaSatelliti();
    finestra->RiempiListaPreferiti();
    finestra->MostraVista(Vista::Canali);
    for (int r = 1; r <= n; ++r)
        finestra->ListaVista(Vista::Canali)->Seleziona(r, true);
    Mnu_Copia_Click();
    finestra->AbilitaComandi();
    ElaboraEventi();
    return Appunti().Testo().size() > static_cast<std::size_t>(n) * 50 &&
           !finestra->Azione("Mnu_IncollaDaClipboard")->isEnabled() && !finestra->Azione("Mnu_Undo")->isEnabled();
}

// The best of ten runs of lavoro on a list of n channels; the key with nothing to do must leave the list as it was.
double Misura(int n, void (*lavoro)(), bool& riuscito) {
    riuscito = Prepara(n) && riuscito;
    const int canali = Lista().NumCanali();
    const double ms = MiglioreDi(
        10, [] {}, lavoro);
    riuscito = riuscito && Lista().NumCanali() == canali && LivelloUndo() == 0;
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    PreparaQtBanco();
    Applicazione app(argc, argv);
    MessaggiMuti muti;
    AppuntiQt appunti;
    ImpostaAppunti(&appunti);
    const std::string cartella =
        std::filesystem::temp_directory_path() / ("vestrelle-bench-stati-" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    FrmPrincipale f(cartella + "/bench.ini");
    finestra = &f;
    const bool mostrata = MostraFinestraBanco(f);
    if (mostrata) {
        QApplication::setActiveWindow(&f);
        TabellaBanco tabella("Command states: n channels, all copied by this window to the desktop's clipboard");
        struct Lavoro {
            const char* nome;
            void (*fai)();
        };
        const Lavoro lavori[] = {{"Ctrl+V with nothing another copy wrote to paste", PremiCtrlV},
                                 {"Ctrl+Z with nothing to undo", PremiCtrlZ},
                                 {"a change of the clipboard, the window active", CambiaAppunti}};
        for (const Lavoro& lavoro : lavori) {
            bool riuscito = true;
            const Punti p = MisuraCrescita(DimensioniBanco, [&](int n) { return Misura(n, lavoro.fai, riuscito); });
            tabella.Riga(lavoro.nome, p, 0.5, riuscito);
        }
    }
    ImpostaAppunti(nullptr);
    std::filesystem::remove_all(cartella);
    return mostrata ? EXIT_SUCCESS : EXIT_FAILURE;
}
