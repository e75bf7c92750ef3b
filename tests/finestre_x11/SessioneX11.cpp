#include "SessioneX11.h"

#include "platform/qt/Applicazione.h"

#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>

#include "ConnessioneX11.h"
#include "mainwindow/FrmImpostazioni.h"
#include "mainwindow/FrmPrincipale.h"
#include "platform/Processi.h"
#include "support/qt/AttesaDialogo.h"

namespace {

// Long enough for a window manager to frame a window on a busy machine.
constexpr int LimiteCornice = 20000;

std::string QuestoProgramma() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

std::string FileEsito(const std::string& fileIni) {
    return (std::filesystem::path(fileIni).parent_path() / "esito.txt").string();
}

std::string Testo(const QRect& r) {
    std::ostringstream s;
    s << r.width() << "x" << r.height() << " at (" << r.x() << ", " << r.y() << ")";
    return s.str();
}

// Waits until the window manager has framed the window and shown it where voluto says, and Qt knows the frame where
// the window manager put it (the placement the program writes back is Qt's); writes down where it lies.
bool Registra(std::ostream& esito, const std::string& nome, ConnessioneX11& x, QWidget& finestra,
              const std::function<bool(const QRect&)>& voluto = {}) {
    const auto id = static_cast<xcb_window_t>(finestra.winId());
    std::optional<PostoFinestra> posto;
    const bool pronta = QTest::qWaitFor(
        [&] {
            posto = x.Posto(id);
            return posto && finestra.frameGeometry() == posto->cornice && (!voluto || voluto(posto->cornice));
        },
        LimiteCornice);
    if (!pronta) {
        const QRect qt = finestra.frameGeometry();
        std::cerr << nome << ": " << (posto ? "framed" : "never framed") << ", frame by X11 "
                  << (posto ? Testo(posto->cornice) : "-") << ", by Qt " << Testo(qt) << "\n";
    }
    if (!posto) return false;
    for (const auto& [chiave, r] : {std::pair{nome, posto->cornice}, std::pair{nome + ".interno", posto->interno}})
        esito << chiave << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height() << '\n';
    return pronta;
}

AzioneSessione LeggiAzione(int argc, char** argv) {
    AzioneSessione azione;
    for (int i = 4; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--dialogo") azione.apreDialogo = true;
        int x = 0, y = 0;
        if (std::sscanf(a.c_str(), "--sposta=%d,%d", &x, &y) == 2) azione.spostaCornice = QPoint(x, y);
    }
    return azione;
}

} // namespace

EsitoSessione EseguiSessione(const std::string& fileIni, const AzioneSessione& azione) {
    const std::string fileEsito = FileEsito(fileIni);
    std::filesystem::remove(fileEsito);
    std::vector<std::string> argomenti{"--ruolo=sessione", fileIni, fileEsito};
    if (azione.apreDialogo) argomenti.emplace_back("--dialogo");
    if (const auto& p = azione.spostaCornice)
        argomenti.push_back("--sposta=" + std::to_string(p->x()) + "," + std::to_string(p->y()));
    EsitoSessione esito;
    esito.riuscita = EseguiEAttendi(QuestoProgramma(), argomenti, std::chrono::minutes(2));
    std::ifstream righe(fileEsito);
    std::string nome;
    int x = 0, y = 0, w = 0, h = 0;
    while (righe >> nome >> x >> y >> w >> h)
        esito.posti[nome] = QRect(x, y, w, h);
    return esito;
}

int RuoloSessione(int argc, char** argv) {
    if (argc < 4) return 2;
    const std::string fileIni = argv[2];
    const AzioneSessione azione = LeggiAzione(argc, argv);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    Applicazione app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vestrelle"));
    ConnessioneX11 x;
    if (!x.Aperta()) return 1;
    std::ofstream esito(argv[3]);

    FrmPrincipale finestra(fileIni);
    finestra.show();
    bool riuscita = Registra(esito, "principale", x, finestra);
    if (azione.apreDialogo) {
        AttesaDialogo<FrmImpostazioni> attesa([&](FrmImpostazioni& d) {
            riuscita = Registra(esito, "dialogo", x, d) && riuscita;
            d.reject();
        });
        finestra.Mnu_Impostazioni_Click();
        riuscita = riuscita && attesa.Mostrato();
    }
    if (const auto& punto = azione.spostaCornice) {
        x.SpostaCornice(static_cast<xcb_window_t>(finestra.winId()), *punto);
        riuscita =
            Registra(esito, "spostata", x, finestra, [&](const QRect& c) { return c.topLeft() == *punto; }) && riuscita;
    }
    // Closing the window writes its placement to the settings file.
    finestra.close();
    return riuscita ? 0 : 1;
}
