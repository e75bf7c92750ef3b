/*
 * Plays a user who works while the clipboard's holder keeps silent, then pastes what it answers
 * late. EseguiSessioneAppunti starts the process; inside it, RuoloSessioneAppunti reads the
 * command line and runs Sessione. The holder lives in the same process as the program under test,
 * so the session decides when it answers and counts what it was asked.
 */
#include "SessioneAppunti.h"

#include "platform/qt/tasti/Applicazione.h"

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
#include "PassiSessioneAppunti.h"
#include "clipboard/ScambioCanali.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "platform/appunti/Istanza.h"
#include "platform/codici/CodePage1252.h"
#include "platform/qt/appunti/AppuntiQt.h"
#include "selection/FrmTrova.h"
#include "support/ModelloDiProva.h"
#include "support/qt/AttesaDialogo.h"
#include "support/qt/ProprietarioAppunti.h"

namespace {

constexpr int Limite = LimiteSessioneAppunti;
constexpr std::chrono::milliseconds LimiteDialogo{60000};

constexpr std::uint32_t TastoF = TastoDi('f');
constexpr std::uint32_t TastoV = TastoDi('v');

// The channel of another running copy's list, as that copy's Copy puts it on the clipboard.
std::string CanaleDiUnAltraCopia() {
    ListaDiUnCanale("Altra copia", 9);
    // The id after this process's own marks the text as another copy's. The text is made in code
    // page 1252 and turned into UTF-8, the form the holder gives.
    return Cp1252AUtf8(TestoCanaliAppunti({0}, IdIstanza() + 1));
}

// Ctrl+F, held until Find has the keyboard and as long as a person holds it; Escape closes Find. Whether Find opened
// and went.
bool ApreEChiudeTrova(ConnessioneX11& x) {
    QElapsedTimer pressione;
    QPointer<QWidget> aperto;
    AttesaDialogo<FrmTrova> attesa(
        [&](FrmTrova& trova) {
            aperto = &trova;
            // A Find that shows 30 ms after the press leaves 70 ms to wait; one that shows after
            // 250 ms leaves a negative rest, and the keys come up at once.
            const qint64 resto = TenutaTasto.count() - pressione.elapsed();
            if (resto > 0) QTest::qWait(static_cast<int>(resto));
            x.Rilascia({TastoCtrl, TastoF});
            x.Tasto(TastoEsc);
        },
        LimiteDialogo);
    pressione.start();
    x.Premi({TastoCtrl, TastoF});
    // aperto is null before Find shows as well as after it is destroyed, so only after Attendi
    // does a null mean that Find went.
    const bool andato = attesa.Attendi() && QTest::qWaitFor([&] { return aperto.isNull(); }, Limite);
    // The handler that releases the keys never ran: left down, Ctrl would change the keys typed
    // later.
    if (!attesa.Mostrato()) x.Rilascia({TastoCtrl, TastoF});
    return Verifica(andato, "Find never opened by Ctrl+F, or never went by Escape");
}

int Sessione(PresaAppunti presa, const std::string& fileIni, int argc, char** argv) {
    ProprietarioAppunti muto;
    // Made before SessioneAccanto, which puts its own channel "Uno" in the same global list.
    const std::string testo = CanaleDiUnAltraCopia();
    if (!Verifica(testo.find("Altra copia") != std::string::npos, "no text of another copy")) return 1;
    return SessioneAccanto(presa, fileIni, argc, argv, {&muto}, [&](ConnessioneX11& x, FrmPrincipale& finestra) {
        // Typed at once, while the holder keeps the program's question unanswered.
        bool riuscita = ApreEChiudeTrova(x);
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
        // Two channels alone could be "Uno" doubled; the name tells whose channel came.
        riuscita = Verifica(std::any_of(canali.begin(), canali.end(),
                                        [](const DatiCanale& c) { return c.Nome == "Altra copia"; }),
                            "the channel pasted is not the other copy's") &&
                   riuscita;
        // Read after the paste, so the count covers it too: one question must serve both the
        // menu's state and Ctrl+V.
        return Verifica(muto.Domande() == 1, "the holder was asked more than once") && riuscita;
    });
}

} // namespace

const char* NomePresa(PresaAppunti presa) {
    return presa == PresaAppunti::PrimaDellAvvio ? "prima-dell-avvio" : "con-la-finestra-mostrata";
}

// Any name but "prima-dell-avvio" gives the other moment.
PresaAppunti PresaDalNome(const char* nome) {
    return std::strcmp(nome, NomePresa(PresaAppunti::PrimaDellAvvio)) == 0 ? PresaAppunti::PrimaDellAvvio
                                                                           : PresaAppunti::ConLaFinestraMostrata;
}

bool EseguiSessioneAppunti(PresaAppunti presa, const std::string& fileIni) {
    return EseguiSessione("--ruolo=sessione-appunti", NomePresa(presa), fileIni);
}

int RuoloSessioneAppunti(int argc, char** argv) {
    // argv[1] is the role, argv[2] the moment, argv[3] the settings file; 2 tells a short command
    // line from a failed step's 1.
    if (argc < 4) return 2;
    return Sessione(PresaDalNome(argv[2]), argv[3], argc, argv);
}
