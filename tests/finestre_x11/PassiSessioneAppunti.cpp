/*
 * Starts a session of the program in a process of its own and, inside that process, runs it beside
 * other clipboard holders up to its exit status. SessioneAccanto makes the holders take the
 * selections, builds the application, shows the window over a one-channel list and hands
 * connection and window to the caller's work. From the showing of the window on, a failed step is
 * remembered but does not stop the later ones.
 */
#include "PassiSessioneAppunti.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "platform/desktop/Processi.h"
#include "support/ModelloDiProva.h"
#include "support/qt/ProprietarioAppunti.h"

void ListaDiUnCanale(const char* nome, std::int16_t sid) {
    // The list is global, and one process may fill it twice, as Sessione does for the other copy's
    // text and then for its own window: each call starts from an emptied one.
    SvuotaLista();
    auto& m = Lista();
    m.ListaAperta = true;
    m.ModalitaUnione = true;
    ImpostaNome(m.TabSatelliti[0], "Astra");
    m.TabTransponder = {TransponderDiProva(11778)};
    m.TabTransponder.Scrivi(0).IdTransponder = 0;
    m.TabCanali = {CanaleDiProva(nome, sid)};
    m.TabCanali.Scrivi(0).IdCanale = 0;
}

ProgrammaSulDesktop::ProgrammaSulDesktop(int& argc, char** argv) : app(argc, argv) {
    QApplication::setApplicationDisplayName(QStringLiteral("Vestrelle"));
    ImpostaAppunti(&appunti);
}

ProgrammaSulDesktop::~ProgrammaSulDesktop() {
    // Runs before the members are destroyed, so the registered pointer is withdrawn while appunti
    // still exists.
    ImpostaAppunti(nullptr);
}

bool MostraConUnCanale(ConnessioneX11& x, FrmPrincipale& finestra) {
    ListaDiUnCanale("Uno", 1);
    finestra.RiempiListaCanali();
    finestra.RiempiListaTransponder();
    finestra.RiempiListaSatelliti();
    finestra.show();
    finestra.FuocoVista(Vista::Canali);
    return TastieraNellaVista(x, finestra);
}

bool TastieraNellaVista(ConnessioneX11& x, FrmPrincipale& finestra) {
    QWidget* vista = finestra.ListaVista(Vista::Canali);
    const auto id = static_cast<xcb_window_t>(finestra.winId());
    const bool pronta = QTest::qWaitFor(
        [&] {
            QWidget* fuoco = QApplication::focusWidget();
            return x.Fuoco() == id && QApplication::activeWindow() == &finestra && fuoco &&
                   (fuoco == vista || vista->isAncestorOf(fuoco));
        },
        LimiteSessioneAppunti);
    return Verifica(pronta, "the keyboard never reached the channel view");
}

int SessioneAccanto(PresaAppunti presa, const std::string& fileIni, int argc, char** argv,
                    std::initializer_list<ProprietarioAppunti*> proprietari,
                    const std::function<bool(ConnessioneX11& x, FrmPrincipale& finestra)>& lavoro) {
    // Qt picks its platform as the application is built, so this must come before
    // ProgrammaSulDesktop.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const bool aperti = std::all_of(proprietari.begin(), proprietari.end(), [](auto* p) { return p->Aperto(); });
    if (!Verifica(aperti, "the holders could not reach the X server")) return 1;
    const auto prendono = [&] {
        const bool presi = std::all_of(proprietari.begin(), proprietari.end(), [](auto* p) { return p->Prendi(); });
        return Verifica(presi, "the holders could not take the selections");
    };
    if (presa == PresaAppunti::PrimaDellAvvio && !prendono()) return 1;
    ProgrammaSulDesktop programma(argc, argv);
    if (!programma.x.Aperta()) return 1;
    bool riuscita = true;
    {
        FrmPrincipale finestra(fileIni);
        riuscita = MostraConUnCanale(programma.x, finestra);
        // prendono() stands on the left so that the holders take the selections even when the
        // keyboard never reached the view.
        if (presa == PresaAppunti::ConLaFinestraMostrata) riuscita = prendono() && riuscita;
        riuscita = lavoro(programma.x, finestra) && riuscita;
        // The work may have changed the list; with the flag cleared, closing the window asks
        // nothing.
        Lista().FlagModificata = false;
        finestra.close();
    }
    return riuscita ? 0 : 1;
}

bool Verifica(bool condizione, const std::string& cosa) {
    if (!condizione) std::cerr << "clipboard session: " << cosa << "\n";
    return condizione;
}

bool EseguiSessione(const char* ruolo, const char* presa, const std::string& fileIni) {
    return EseguiEAttendi(std::filesystem::read_symlink("/proc/self/exe").string(), {ruolo, presa, fileIni},
                          std::chrono::minutes(4));
}
