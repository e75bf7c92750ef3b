#include "SessioneAppunti.h"

#include "platform/qt/Applicazione.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "ConnessioneX11.h"
#include "clipboard/ScambioCanali.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "platform/CodePage1252.h"
#include "platform/Istanza.h"
#include "platform/Processi.h"
#include "platform/qt/AppuntiQt.h"
#include "selection/FrmTrova.h"
#include "support/ModelloDiProva.h"
#include "support/qt/AttesaDialogo.h"
#include "support/qt/ProprietarioAppunti.h"

namespace {

// Long enough for a window manager to frame a window, and two programs to pass a text, on a busy machine.
constexpr int Limite = 30000;
constexpr std::chrono::milliseconds LimiteDialogo{60000};

// How long a person's finger stays on a key that opens or closes a window.
constexpr std::chrono::milliseconds TenutaTasto{100};

constexpr std::uint32_t TastoCtrl = 0xffe3;
constexpr std::uint32_t TastoF = 0x0066;
constexpr std::uint32_t TastoV = 0x0076;
constexpr std::uint32_t TastoEsc = 0xff1b;

// An open list of one channel, on one transponder of one satellite.
void ListaDiUnCanale(const char* nome, std::int16_t sid) {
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

// The channel of another running copy's list, as that copy's Copy puts it on the clipboard.
std::string CanaleDiUnAltraCopia() {
    ListaDiUnCanale("Altra copia", 9);
    return Cp1252AUtf8(TestoCanaliAppunti({0}, IdIstanza() + 1));
}

// Whether the keyboard reaches the channel view in the active main window, for the X server as for the program.
bool TastieraNellaVista(ConnessioneX11& x, FrmPrincipale& finestra) {
    QWidget* vista = finestra.ListaVista(Vista::Canali);
    const auto id = static_cast<xcb_window_t>(finestra.winId());
    const bool pronta = QTest::qWaitFor(
        [&] {
            QWidget* fuoco = QApplication::focusWidget();
            return x.Fuoco() == id && QApplication::activeWindow() == &finestra && fuoco &&
                   (fuoco == vista || vista->isAncestorOf(fuoco));
        },
        Limite);
    if (!pronta) std::cerr << "the keyboard never reached the channel view\n";
    return pronta;
}

// Ctrl+F, held until Find has the keyboard and as long as a person holds it; Escape closes Find. Whether Find opened
// and went.
bool ApreEChiudeTrova(ConnessioneX11& x) {
    QElapsedTimer pressione;
    QPointer<QWidget> aperto;
    AttesaDialogo<FrmTrova> attesa(
        [&](FrmTrova& trova) {
            aperto = &trova;
            const qint64 resto = TenutaTasto.count() - pressione.elapsed();
            if (resto > 0) QTest::qWait(static_cast<int>(resto));
            x.Rilascia({TastoCtrl, TastoF});
            x.Tasto(TastoEsc);
        },
        LimiteDialogo);
    pressione.start();
    x.Premi({TastoCtrl, TastoF});
    const bool andato = attesa.Attendi() && QTest::qWaitFor([&] { return aperto.isNull(); }, Limite);
    if (!attesa.Mostrato()) x.Rilascia({TastoCtrl, TastoF});
    if (!andato) std::cerr << "Find never opened by Ctrl+F, or never went by Escape\n";
    return andato;
}

bool Verifica(bool condizione, const char* cosa) {
    if (!condizione) std::cerr << "clipboard session: " << cosa << "\n";
    return condizione;
}

int Sessione(PresaAppunti presa, const std::string& fileIni, int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    ProprietarioAppunti muto;
    if (!Verifica(muto.Aperto(), "the holder could not reach the X server")) return 1;
    const std::string testo = CanaleDiUnAltraCopia();
    if (!Verifica(testo.find("Altra copia") != std::string::npos, "no text of another copy")) return 1;
    if (presa == PresaAppunti::PrimaDellAvvio && !Verifica(muto.Prendi(), "the holder could not take the clipboard"))
        return 1;

    Applicazione app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vestrelle"));
    ConnessioneX11 x;
    if (!x.Aperta()) return 1;
    AppuntiQt appunti;
    ImpostaAppunti(&appunti);
    bool riuscita = true;
    {
        FrmPrincipale finestra(fileIni);
        ListaDiUnCanale("Uno", 1);
        finestra.RiempiListaCanali();
        finestra.RiempiListaTransponder();
        finestra.RiempiListaSatelliti();
        finestra.show();
        finestra.FuocoVista(Vista::Canali);
        riuscita = TastieraNellaVista(x, finestra);
        if (presa == PresaAppunti::ConLaFinestraMostrata)
            riuscita = Verifica(muto.Prendi(), "the holder could not take the clipboard") && riuscita;
        // Typed at once, while the holder keeps the program's question unanswered.
        riuscita = ApreEChiudeTrova(x) && riuscita;
        riuscita =
            Verifica(QTest::qWaitFor([&] { return muto.Domande() > 0; }, Limite), "the holder was never asked") &&
            riuscita;
        muto.Rispondi({testo, std::nullopt, 0});
        QAction* incolla = finestra.Azione("Mnu_IncollaDaClipboard");
        riuscita = Verifica(QTest::qWaitFor(
                                [&] {
                                    muto.Servi();
                                    return incolla->isEnabled();
                                },
                                Limite),
                            "the holder's late answer never enabled \"Incolla da Clipboard\"") &&
                   riuscita;
        riuscita = TastieraNellaVista(x, finestra) && riuscita;
        x.Digita({{TastoCtrl, TastoV}}, static_cast<std::uint32_t>(TenutaTasto.count()));
        riuscita = Verifica(QTest::qWaitFor([] { return Lista().NumCanali() == 2; }, Limite),
                            "Ctrl+V did not paste the other copy's channel") &&
                   riuscita;
        const auto& canali = Lista().TabCanali;
        riuscita = Verifica(std::any_of(canali.begin(), canali.end(),
                                        [](const DatiCanale& c) { return c.Nome == "Altra copia"; }),
                            "the channel pasted is not the other copy's") &&
                   riuscita;
        riuscita = Verifica(muto.Domande() == 1, "the holder was asked more than once") && riuscita;
        // The list is left as it was opened: closing the window asks nothing.
        Lista().FlagModificata = false;
        finestra.close();
    }
    ImpostaAppunti(nullptr);
    return riuscita ? 0 : 1;
}

std::string QuestoProgramma() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

} // namespace

bool EseguiSessioneAppunti(PresaAppunti presa, const std::string& fileIni) {
    return EseguiEAttendi(QuestoProgramma(),
                          {"--ruolo=sessione-appunti",
                           presa == PresaAppunti::PrimaDellAvvio ? "prima-dell-avvio" : "con-la-finestra-mostrata",
                           fileIni},
                          std::chrono::minutes(4));
}

int RuoloSessioneAppunti(int argc, char** argv) {
    if (argc < 4) return 2;
    const PresaAppunti presa = std::strcmp(argv[2], "prima-dell-avvio") == 0 ? PresaAppunti::PrimaDellAvvio
                                                                             : PresaAppunti::ConLaFinestraMostrata;
    return Sessione(presa, argv[3], argc, argv);
}
