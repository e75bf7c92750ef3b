// Another program's text of 64 MB on the desktop's clipboard, the most the program takes, beside the real main window
// with a list open: what the text costs the program as it comes (as one answer, and in the chunks of an incremental
// transfer), at each paste of it into a line (Ctrl+V, as the user types it), and once its holder has gone; and a text
// one byte past the bound, which the program drops. Each row gives the work's time, the longest turn of the event loop
// meanwhile (the longest any window was frozen), the most memory the program held during it and what it held after
// it, both above what it held before the holder came. Goals: no turn over 100 ms; never more than the text's size
// above before; nothing of the text kept once it was dropped or its holder has gone.
//
// The holder is a process of the benchmark's own; the windows run on an X server of their own (xvfb-run), or on the
// one they run on already when started with QT_QPA_PLATFORM=xcb. Each work is a function of its own, so that a count
// of instructions can take one of them alone, on an X server: e.g.
//   xvfb-run -a env QT_QPA_PLATFORM=xcb valgrind --tool=callgrind --collect-atstart=no
//     --toggle-collect='*ArrivoIntero*' build/bin/bench_appunti_altrui
// counts the instructions of the arrival as one answer (ArrivoAPezzi: in chunks; IncollaNellaRiga: every paste).
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "BancoQt.h"
#include "ListaAlLimite.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/Undo.h"
#include "platform/appunti/Appunti.h"
#include "platform/desktop/Processi.h"
#include "platform/qt/appunti/AppuntiQt.h"
#include "platform/qt/tasti/Applicazione.h"
#include "platform/qt/x11/DomandaAppunti.h"
#include "support/qt/ProprietarioAppunti.h"

namespace {

constexpr double Mega = 1024.0 * 1024.0;

// What the holder's text is made of: a line of a receiver's list with accented letters.
const std::string RigaDelTesto = "Canale \xC3\xA9 \xE2\x82\xAC 12345\r\n";

// The chunks of the incremental transfer: a quarter of a megabyte, as a toolkit's holder sends them.
constexpr std::size_t PezzoIncrementale = std::size_t{256} << 10;

// The text's length: the bound, or a sixteenth of it in a quick check.
std::size_t Lunghezza() {
    return ProvaBreve() ? LimiteTestoAltrui / 16 : LimiteTestoAltrui;
}

// What the holder process is told, a byte each.
enum Comando : char {
    Intero = 'i',        // take the clipboard, and give the text as one answer
    APezzi = 'p',        // take it, and give the text in chunks
    OltreIlLimite = 'o', // take it, and give a text one byte past the bound in chunks
    Lascia = 'l',        // go: the clipboard holds nothing
};

// The holder: a process of its own, which holds the clipboard as it is told until its commands end.
[[noreturn]] void Proprietario(int comandi) {
    std::string testo;
    while (testo.size() + RigaDelTesto.size() <= Lunghezza())
        testo += RigaDelTesto;
    testo.resize(Lunghezza(), 'x');
    std::unique_ptr<ProprietarioAppunti> proprietario;
    char comando = 0;
    while (::read(comandi, &comando, 1) == 1) {
        proprietario.reset();
        if (comando == Lascia) continue;
        proprietario = std::make_unique<ProprietarioAppunti>();
        const bool oltre = comando == OltreIlLimite;
        proprietario->Rispondi({oltre ? std::string(LimiteTestoAltrui + 1, 'x') : testo, std::nullopt,
                                comando == Intero ? 0 : PezzoIncrementale});
        if (!proprietario->Prendi()) std::_Exit(EXIT_FAILURE);
        proprietario->ServiDaSolo();
    }
    proprietario.reset();
    std::_Exit(EXIT_SUCCESS);
}

// The program's memory, as the system counts it: what it holds now, and the most it held since the last Azzera.
class Memoria {
public:
    static std::size_t Ora() { return Voce("VmRSS:"); }
    static std::size_t Picco() { return Voce("VmHWM:"); }
    static void Azzera() { std::ofstream("/proc/self/clear_refs") << "5"; }

private:
    static std::size_t Voce(const char* nome) {
        std::ifstream stato("/proc/self/status");
        std::string voce;
        while (stato >> voce)
            if (voce == nome) {
                std::size_t kb = 0;
                stato >> kb;
                return kb * 1024;
            }
        return 0;
    }
};

// The longest turn of the event loop while it runs: a timer that fires at every turn notes the time between two.
class Battito {
public:
    Battito() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const double ora = AdessoMs();
            massimo = std::max(massimo, ora - ultimo_);
            ultimo_ = ora;
        });
    }
    void Avvia() {
        massimo = 0;
        ultimo_ = AdessoMs();
        timer_.start();
    }
    void Ferma() {
        massimo = std::max(massimo, AdessoMs() - ultimo_);
        timer_.stop();
    }
    double massimo = 0;

private:
    QTimer timer_;
    double ultimo_ = 0;
};

// What the program knows of the clipboard and how often it told its windows of a change.
class StatoAppunti {
public:
    explicit StatoAppunti(const AppuntiQt& appunti) : appunti_(appunti) {
        QObject::connect(&NotizieDegliAppunti(), &NotizieAppunti::Cambiate, [this] { ++notizie; });
    }
    // Whether the program took the holder's answer: the change of hands and the answer told, nothing on its way.
    bool Risposto() const { return notizie >= 2 && !appunti_.TestoInArrivo(); }
    int notizie = 0;

private:
    const AppuntiQt& appunti_;
};

struct Figura {
    double ms = 0;
    double turno = 0; // the longest turn of the event loop
    double picco = 0; // MB above before, at the most
    double dopo = 0;  // MB above before, after
    bool riuscito = false;
};

struct Ambiente {
    int comandi = -1;
    AppuntiQt* appunti = nullptr;
    StatoAppunti* stato = nullptr;
    QLineEdit* riga = nullptr;
    Battito battito;
    std::size_t prima = 0; // the memory the program held before the holder came
};

Ambiente* banco = nullptr;

// Runs the event loop until fatto, two minutes at most: turn after turn, waiting for nothing else meanwhile. A turn
// waits for the next event, a tenth of a second at most.
bool FinoA(const std::function<bool()>& fatto) {
    QTimer sveglia;
    sveglia.start(100);
    const double limite = AdessoMs() + 120'000;
    while (!fatto()) {
        if (AdessoMs() > limite) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void Dici(Comando comando) {
    banco->stato->notizie = 0;
    const char c = comando;
    if (::write(banco->comandi, &c, 1) != 1) std::_Exit(EXIT_FAILURE);
}

bool ArrivoDelTesto(Comando comando) {
    Dici(comando);
    return FinoA([] { return banco->stato->Risposto(); });
}

[[gnu::noinline]] bool ArrivoIntero() {
    return ArrivoDelTesto(Intero);
}

[[gnu::noinline]] bool ArrivoAPezzi() {
    return ArrivoDelTesto(APezzi);
}

[[gnu::noinline]] bool ArrivoOltreIlLimite() {
    return ArrivoDelTesto(OltreIlLimite);
}

[[gnu::noinline]] bool IncollaNellaRiga() {
    for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent tasto(tipo, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QCoreApplication::sendEvent(banco->riga, &tasto);
    }
    return banco->riga->text().size() == banco->riga->maxLength();
}

[[gnu::noinline]] bool ChiLoTieneVa() {
    Dici(Lascia);
    return FinoA([] { return banco->stato->Risposto(); });
}

// One work, timed, with the longest turn of the event loop and the memory during and after it.
Figura Misura(const std::function<bool()>& lavoro) {
    Figura f;
    ElaboraEventi();
    Memoria::Azzera();
    banco->battito.Avvia();
    const double t0 = AdessoMs();
    f.riuscito = lavoro();
    f.ms = AdessoMs() - t0;
    banco->battito.Ferma();
    f.turno = banco->battito.massimo;
    ElaboraEventi();
    f.picco = (static_cast<double>(Memoria::Picco()) - static_cast<double>(banco->prima)) / Mega;
    f.dopo = (static_cast<double>(Memoria::Ora()) - static_cast<double>(banco->prima)) / Mega;
    return f;
}

// What the program holds before a holder comes: what each row's memory is measured from.
void PrimaDelProprietario() {
    ElaboraEventi();
    banco->prima = Memoria::Ora();
}

// A row: the figures against the goals (the longest turn, the most memory above before, and what may stay after).
void Riga(const char* lavoro, const Figura& f, double picco, double dopo) {
    std::string verdetto;
    const auto aggiungi = [&verdetto](bool oltre, const char* cosa) {
        if (oltre) verdetto += std::string(verdetto.empty() ? "" : ", ") + cosa;
    };
    aggiungi(f.turno >= 100, "window frozen");
    aggiungi(f.picco > picco, "peak over goal");
    aggiungi(f.dopo > dopo, "kept over goal");
    if (!Riuscito(f.riuscito)) verdetto = "FAILED";
    char obiettivo[64];
    std::snprintf(obiettivo, sizeof obiettivo, "<100 <=%.0f <=%.0f", picco, dopo);
    std::printf("%-44s %9.1f %9.1f %9.1f %9.1f  %-18s %s\n", lavoro, f.ms, f.turno, f.picco, f.dopo, obiettivo,
                verdetto.empty() ? "ok" : verdetto.c_str());
    std::fflush(stdout);
}

// The line drawn once full of the text's characters: what the first drawing of its letters leaves (the fonts' own
// caches) is no part of what the text costs.
void DisegnaLaRiga() {
    QString piena;
    while (piena.size() < banco->riga->maxLength())
        piena += QString::fromStdString(RigaDelTesto);
    banco->riga->setText(piena);
    ElaboraEventi();
    banco->riga->setText(QString());
    ElaboraEventi();
}

void Tabella() {
    DisegnaLaRiga();
    const double testo = static_cast<double>(Lunghezza()) / Mega;
    // Room for what the program's own parts take meanwhile, beside the text: Qt's and the X server's answers.
    constexpr double Margine = 4;
    std::printf("Another program's text of %.0f MB on the clipboard, beside the main window%s\n", testo,
                ProvaBreve() ? " [quick check: a sixteenth of the bound, one paste]" : "");
    std::printf("%-44s %9s %9s %9s %9s  %-18s %s\n", "work", "ms", "turn ms", "peak MB", "after MB", "goal", "verdict");
    const int incolla = ProvaBreve() ? 1 : 3;
    for (const bool intero : {true, false}) {
        PrimaDelProprietario();
        Riga(intero ? "its arrival, as one answer" : "its arrival, in chunks of 256 KB",
             Misura(intero ? ArrivoIntero : ArrivoAPezzi), testo + Margine, testo + Margine);
        for (int volta = 1; volta <= incolla; ++volta) {
            banco->riga->setText(QString());
            Riga("a paste into a line (Ctrl+V)", Misura(IncollaNellaRiga), testo + Margine, testo + Margine);
        }
        banco->riga->setText(QString());
        Riga("its holder goes", Misura(ChiLoTieneVa), testo + Margine, Margine);
    }
    const double oltre = static_cast<double>(LimiteTestoAltrui) / Mega;
    PrimaDelProprietario();
    Riga("a text 1 byte past the bound, in chunks", Misura(ArrivoOltreIlLimite), oltre + Margine, Margine);
    Riga("its holder goes", Misura(ChiLoTieneVa), Margine, Margine);
}

// The benchmark runs on an X server: on one of its own, unless it runs on one already. The outcome is that run's.
bool SuUnServerX11(int& esito) {
    const char* piattaforma = std::getenv("QT_QPA_PLATFORM");
    if (piattaforma && std::strcmp(piattaforma, "xcb") == 0) return true;
    const std::string questo = std::filesystem::read_symlink("/proc/self/exe").string();
    esito = EseguiEAttendi("/usr/bin/xvfb-run", {"-a", "/usr/bin/env", "QT_QPA_PLATFORM=xcb", questo},
                           std::chrono::minutes(20))
                ? EXIT_SUCCESS
                : EXIT_FAILURE;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (int esito = EXIT_FAILURE; !SuUnServerX11(esito)) return esito;
    // The holder starts before any thread of the benchmark's own.
    int tubo[2];
    if (::pipe(tubo) != 0) return EXIT_FAILURE;
    if (::fork() == 0) {
        ::close(tubo[1]);
        Proprietario(tubo[0]);
    }
    ::close(tubo[0]);
    Applicazione app(argc, argv);
    MessaggiMuti muti;
    AppuntiQt appunti;
    ImpostaAppunti(&appunti);
    StatoAppunti stato(appunti);
    CartellaBanco cartella("appunti-altrui");
    bool riuscito = false;
    {
        FrmPrincipale finestra(cartella.File("bench.ini"));
        ListaAlLimite(100, 1000, 10);
        Lista().ListaAperta = true;
        AzzeraUndo();
        SalvaStatoIniziale();
        RiempiTutteLeViste();
        finestra.MostraVista(Vista::Canali);
        finestra.show();
        QLineEdit riga;
        riga.show();
        QApplication::setActiveWindow(&riga);
        Ambiente b;
        b.comandi = tubo[1];
        b.appunti = &appunti;
        b.stato = &stato;
        b.riga = &riga;
        banco = &b;
        riuscito = FinoA([&] { return riga.windowHandle()->isExposed() && !appunti.TestoInArrivo(); });
        if (riuscito) Tabella();
        banco = nullptr;
    }
    ::close(tubo[1]);
    ImpostaAppunti(nullptr);
    return riuscito ? EXIT_SUCCESS : EXIT_FAILURE;
}
