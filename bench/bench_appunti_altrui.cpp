// Another program's text on the desktop's clipboard, beside the real main window with a list of 16,384 channels open
// in its channel view: a plain text of 64 MB, the most the program takes, and what it costs the program as it comes
// (as one answer, and in the chunks of an incremental transfer), at each paste of it into a line (Ctrl+V, as the user
// types it), at Ctrl+V in the channel view (which pastes only another copy's channels, so nothing here), and once its
// holder has gone; a text one byte past the bound, which the program drops; and another copy of the program's text of
// the 16,383 channels of its own list, written by the program's own copy code and sent in chunks as Qt sends it, as
// it comes, at each Ctrl+V in the channel view, which pastes it and fills the list to the model's limit (undone before
// the next), and once its holder has gone. Each row gives the work's time ("ms", on the benchmarks' clock), the
// longest turn of the event loop meanwhile ("turn ms", the longest any window was frozen, always by the wall clock: a
// turn that waits on the X server or on the holder freezes the windows as much as one that works), the most memory
// the program held during it and what it held after it, both above what it held before the holder came. Goals: no
// turn over 100 ms; never more than the text's size above before; nothing of the text kept once it was dropped or its
// holder has gone. A paste of another copy's channels has no goal for memory: it reads them whole, adds them to the
// list and keeps an undo level.
//
// The turns are seen where the event loop waits (GiroPiuLungo.h), so no timer of the benchmark's own keeps the loop
// busy: a work's time is the program's work and its waits on the holder and the X server, not the benchmark's.
//
// The holder is a process of the benchmark's own; the windows run on an X server of their own (xvfb-run), or on the
// one they run on already when started with QT_QPA_PLATFORM=xcb. Each work is a function of its own, so that a count
// of instructions can take each one alone: ArrivoIntero (the arrival as one answer), ArrivoAPezzi (in chunks),
// ArrivoOltreIlLimite, ArrivoAltraCopia, IncollaNellaRiga (every paste into the line), IncollaNellaVista (every
// Ctrl+V in the channel view), ChiLoTieneVa (every holder going). E.g.
//   tools/benchmark.sh --istruzioni appunti_altrui ArrivoIntero IncollaNellaRiga IncollaNellaVista
// prints the instructions of each call of them (docs/benchmark.md).
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcutEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <unistd.h>
#include <vector>

#include "BancoQt.h"
#include "GiroPiuLungo.h"
#include "ListaAlLimite.h"
#include "clipboard/ScambioCanali.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/Undo.h"
#include "platform/appunti/Appunti.h"
#include "platform/appunti/Istanza.h"
#include "platform/codici/CodePage1252.h"
#include "platform/desktop/Processi.h"
#include "platform/qt/appunti/AppuntiQt.h"
#include "platform/qt/tasti/Applicazione.h"
#include "platform/qt/x11/DomandaAppunti.h"
#include "support/qt/ProprietarioAppunti.h"
#include "support/qt/TastiInsieme.h"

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

// The channels of the list open in the main window: half the model's limit (half the smallest size in a quick
// check); and those the other copy pastes into it, which fill it to that limit.
int CanaliCopiati() {
    return DimensioniBanco.back() / 2;
}

int CanaliAperti() {
    return DimensioniBanco.back() - CanaliCopiati();
}

// A list of n channels, with as many transponders for them as the window benchmarks give it.
void ListaDi(int canali) {
    ListaAlLimite(canali / 8, canali, 100);
}

// A count of channels as the tables write it, its thousands apart.
std::string Migliaia(int n) {
    const std::string cifre = std::to_string(n);
    std::string scritto;
    for (std::size_t k = 0; k < cifre.size(); ++k) {
        if (k > 0 && (cifre.size() - k) % 3 == 0) scritto += ',';
        scritto += cifre[k];
    }
    return scritto;
}

// What the holder process is told, a byte each.
enum Comando : char {
    Intero = 'i',        // take the clipboard, and give the text as one answer
    APezzi = 'p',        // take it, and give the text in chunks
    OltreIlLimite = 'o', // take it, and give a text one byte past the bound in chunks
    AltraCopia = 'c',    // take it, and give another copy's text of every channel in chunks, as Qt sends it
    Lascia = 'l',        // go: the clipboard holds nothing
};

// What the holder gives for each command that takes the clipboard.
struct TestiDelProprietario {
    std::string testo;
    std::string oltre;
    std::string copia;

    const std::string& Per(char comando) const {
        return comando == OltreIlLimite ? oltre : comando == AltraCopia ? copia : testo;
    }
};

// Another running copy of the program copies every channel of its own list: the program's own copy code, under the
// number of that copy (drawn in the holder's process, so another than the benchmark's).
std::string TestoCopiatoDaUnAltraCopia() {
    ListaDi(CanaliCopiati());
    std::vector<int> tutti(static_cast<std::size_t>(CanaliCopiati()));
    std::iota(tutti.begin(), tutti.end(), 0);
    return Cp1252AUtf8(TestoCanaliAppunti(tutti, IdIstanza()));
}

// The holder: a process of its own, which holds the clipboard as it is told until its commands end. It tells the
// benchmark the length of the other copy's text, once it has it.
[[noreturn]] void Proprietario(int comandi, int risposte) {
    TestiDelProprietario testi;
    while (testi.testo.size() + RigaDelTesto.size() <= Lunghezza())
        testi.testo += RigaDelTesto;
    testi.testo.resize(Lunghezza(), 'x');
    testi.oltre.assign(LimiteTestoAltrui + 1, 'x');
    testi.copia = TestoCopiatoDaUnAltraCopia();
    const std::uint64_t lunghezzaCopia = testi.copia.size();
    if (::write(risposte, &lunghezzaCopia, sizeof lunghezzaCopia) != sizeof lunghezzaCopia) std::_Exit(EXIT_FAILURE);
    ::close(risposte);
    std::unique_ptr<ProprietarioAppunti> proprietario;
    char comando = 0;
    while (::read(comandi, &comando, 1) == 1) {
        proprietario.reset();
        if (comando == Lascia) continue;
        proprietario = std::make_unique<ProprietarioAppunti>();
        proprietario->Rispondi({testi.Per(comando), std::nullopt, comando == Intero ? 0 : PezzoIncrementale});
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

// What of Ctrl+V reached the program's windows: its press (the key, or the shortcut it is) and its release.
class CtrlVGiunto : public QObject {
public:
    void Azzera() { premuto = rilasciato = false; }
    bool premuto = false;
    bool rilasciato = false;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        switch (evento->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            premuto = premuto || static_cast<QKeyEvent*>(evento)->key() == Qt::Key_V;
            break;
        case QEvent::Shortcut:
            premuto = premuto || static_cast<QShortcutEvent*>(evento)->key() == QKeySequence(Qt::CTRL | Qt::Key_V);
            break;
        case QEvent::KeyRelease:
            rilasciato = rilasciato || static_cast<QKeyEvent*>(evento)->key() == Qt::Key_V;
            break;
        default:
            break;
        }
        return false;
    }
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
    FrmPrincipale* finestra = nullptr;
    QLineEdit* riga = nullptr;
    CtrlVGiunto ctrlV;
    GiroPiuLungo giro;
    std::size_t prima = 0; // the memory the program held before the holder came
};

Ambiente* banco = nullptr;

// Runs the event loop until fatto, two minutes by the wall clock at most: turn after turn, each waiting for the next
// event (a tenth of a second at most, to look at the clock).
bool FinoA(const std::function<bool()>& fatto) {
    QTimer sveglia;
    sveglia.start(100);
    const double limite = OrologioMs() + 120'000;
    while (!fatto()) {
        if (OrologioMs() > limite) return false;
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

[[gnu::noinline]] bool ArrivoAltraCopia() {
    return ArrivoDelTesto(AltraCopia);
}

[[gnu::noinline]] bool IncollaNellaRiga() {
    for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent tasto(tipo, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QCoreApplication::sendEvent(banco->riga, &tasto);
    }
    return banco->riga->text().size() == banco->riga->maxLength();
}

// Ctrl+V as the user types it in the channel view: its press comes from the window system's queue and is taken by
// the event loop, and so does its release, once the press has been answered.
[[gnu::noinline]] bool IncollaNellaVista() {
    const Battuta ctrlV(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QWindow* finestra = banco->finestra->windowHandle();
    banco->ctrlV.Azzera();
    PremiSoltanto(finestra, ctrlV);
    if (!FinoA([] { return banco->ctrlV.premuto; })) return false;
    RilasciaSoltanto(finestra, ctrlV);
    return FinoA([] { return banco->ctrlV.rilasciato; });
}

// Ctrl+V in the channel view, and what it must have done: another copy's channels pasted (the list full, one undo
// level more), or nothing at all.
bool CtrlVNellaVista(bool incolla) {
    const int canali = Lista().NumCanali();
    const std::int32_t livello = LivelloUndo();
    return IncollaNellaVista() && Lista().NumCanali() == canali + (incolla ? CanaliCopiati() : 0) &&
           LivelloUndo() == livello + (incolla ? 1 : 0);
}

// The paste undone, as the user undoes it, so that the next one finds the list as the first did.
bool PastaAnnullata() {
    {
        const AzioneUtente azione;
        banco->finestra->Azione("Mnu_Undo")->trigger();
    }
    ElaboraEventi();
    return Lista().NumCanali() == CanaliAperti();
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
    banco->giro.Avvia();
    const double t0 = AdessoMs();
    f.riuscito = lavoro();
    f.ms = AdessoMs() - t0;
    f.turno = banco->giro.Ferma();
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

// A goal of memory, in MB; none where a row has no goal for it.
constexpr double SenzaObiettivo = -1;

std::string Obiettivo(double mb) {
    char testo[16];
    std::snprintf(testo, sizeof testo, "<=%.0f", mb);
    return mb == SenzaObiettivo ? "-" : testo;
}

// A row: the figures against the goals (the longest turn, the most memory above before, and what may stay after).
void Riga(const std::string& lavoro, const Figura& f, double picco, double dopo) {
    std::string verdetto;
    const auto aggiungi = [&verdetto](bool oltre, const char* cosa) {
        if (oltre) verdetto += std::string(verdetto.empty() ? "" : ", ") + cosa;
    };
    aggiungi(f.turno >= 100, "window frozen");
    aggiungi(picco != SenzaObiettivo && f.picco > picco, "peak over goal");
    aggiungi(dopo != SenzaObiettivo && f.dopo > dopo, "kept over goal");
    if (!Riuscito(f.riuscito)) verdetto = "FAILED";
    const std::string obiettivo = "<100 " + Obiettivo(picco) + " " + Obiettivo(dopo);
    std::printf("%-44s %9.1f %9.1f %9.1f %9.1f  %-18s %s\n", lavoro.c_str(), f.ms, f.turno, f.picco, f.dopo,
                obiettivo.c_str(), verdetto.empty() ? "ok" : verdetto.c_str());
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

// The keys go to the line, or to the main window's channel view.
void AllaRiga() {
    QApplication::setActiveWindow(banco->riga);
    ElaboraEventi();
}

void AllaVistaCanali() {
    QApplication::setActiveWindow(banco->finestra);
    banco->finestra->ListaVista(Vista::Canali)->setFocus();
    ElaboraEventi();
}

// Room for what the program's own parts take meanwhile, beside the text: Qt's and the X server's answers.
constexpr double Margine = 4;

// How many times each paste is timed: the first may differ from the next.
int Incolla() {
    return ProvaBreve() ? 1 : 3;
}

// A plain text, as one answer or in chunks, pasted into a line and, once, typed Ctrl+V for in the channel view.
void TestoSemplice(bool intero) {
    const double testo = static_cast<double>(Lunghezza()) / Mega;
    PrimaDelProprietario();
    Riga(intero ? "its arrival, as one answer" : "its arrival, in chunks of 256 KB",
         Misura(intero ? ArrivoIntero : ArrivoAPezzi), testo + Margine, testo + Margine);
    for (int volta = 1; volta <= Incolla(); ++volta) {
        banco->riga->setText(QString());
        Riga("a paste into a line (Ctrl+V)", Misura(IncollaNellaRiga), testo + Margine, testo + Margine);
    }
    banco->riga->setText(QString());
    if (intero) {
        AllaVistaCanali();
        for (int volta = 1; volta <= Incolla(); ++volta)
            Riga("Ctrl+V in the channel view: pastes nothing", Misura([] { return CtrlVNellaVista(false); }),
                 testo + Margine, testo + Margine);
        AllaRiga();
    }
    Riga("its holder goes", Misura(ChiLoTieneVa), testo + Margine, Margine);
}

// Another copy's text of every channel of its list, of lunghezza bytes, pasted into the channel view; each paste is
// undone before the next.
void CanaliDiUnAltraCopia(std::size_t lunghezza) {
    const double copia = static_cast<double>(lunghezza) / Mega;
    char titolo[64];
    std::snprintf(titolo, sizeof titolo, "another copy's %s channels (%.1f MB)", Migliaia(CanaliCopiati()).c_str(),
                  copia);
    PrimaDelProprietario();
    Riga(titolo, Misura(ArrivoAltraCopia), copia + Margine, copia + Margine);
    AllaVistaCanali();
    for (int volta = 1; volta <= Incolla(); ++volta) {
        Figura f = Misura([] { return CtrlVNellaVista(true); });
        f.riuscito = PastaAnnullata() && f.riuscito;
        Riga("Ctrl+V in the channel view: pastes them", f, SenzaObiettivo, SenzaObiettivo);
    }
    AllaRiga();
    Riga("its holder goes", Misura(ChiLoTieneVa), SenzaObiettivo, SenzaObiettivo);
}

void Tabella(std::size_t lunghezzaCopia) {
    DisegnaLaRiga();
    std::printf("Another program's text of %.0f MB on the clipboard, beside the main window with %s channels%s%s\n",
                static_cast<double>(Lunghezza()) / Mega, Migliaia(CanaliAperti()).c_str(),
                TempoProcessore() ? " [ms: processor time; turn ms: wall clock]" : "",
                ProvaBreve() ? " [quick check: a sixteenth of the bound, one paste]" : "");
    std::printf("%-44s %9s %9s %9s %9s  %-18s %s\n", "work", "ms", "turn ms", "peak MB", "after MB", "goal", "verdict");
    for (const bool intero : {true, false})
        TestoSemplice(intero);
    const double oltre = static_cast<double>(LimiteTestoAltrui) / Mega;
    PrimaDelProprietario();
    Riga("a text 1 byte past the bound, in chunks", Misura(ArrivoOltreIlLimite), oltre + Margine, Margine);
    Riga("its holder goes", Misura(ChiLoTieneVa), Margine, Margine);
    CanaliDiUnAltraCopia(lunghezzaCopia);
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

// The length of the other copy's text, as the holder tells it once it has written it; 0 where it did not.
std::size_t LunghezzaDellaCopia(int risposte) {
    std::uint64_t lunghezza = 0;
    const bool letta = ::read(risposte, &lunghezza, sizeof lunghezza) == sizeof lunghezza;
    ::close(risposte);
    return letta ? static_cast<std::size_t>(lunghezza) : 0;
}

// The main window with the list open in its channel view, at the window benchmarks' size, and a line beside it that
// has the keyboard; false, after a message, where the table cannot be made.
bool Finestre(FrmPrincipale& finestra, QLineEdit& riga) {
    ListaDi(CanaliAperti());
    Lista().ListaAperta = true;
    AzzeraUndo();
    SalvaStatoIniziale();
    RiempiTutteLeViste();
    finestra.MostraVista(Vista::Canali);
    if (!MostraFinestraBanco(finestra)) return false;
    riga.show();
    QApplication::setActiveWindow(&riga);
    if (GiroPiuLungo::Visibile()) return true;
    std::printf("FAILED: the event loop is not glib's (is QT_NO_GLIB set?): its turns cannot be seen\n");
    std::fflush(stdout);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (int esito = EXIT_FAILURE; !SuUnServerX11(esito)) return esito;
    // The holder starts before any thread of the benchmark's own.
    int comandi[2];
    int risposte[2];
    if (::pipe(comandi) != 0 || ::pipe(risposte) != 0) return EXIT_FAILURE;
    if (::fork() == 0) {
        ::close(comandi[1]);
        ::close(risposte[0]);
        Proprietario(comandi[0], risposte[1]);
    }
    ::close(comandi[0]);
    ::close(risposte[1]);
    Applicazione app(argc, argv);
    MessaggiMuti muti;
    AppuntiQt appunti;
    ImpostaAppunti(&appunti);
    StatoAppunti stato(appunti);
    CartellaBanco cartella("appunti-altrui");
    bool riuscito = false;
    {
        FrmPrincipale finestra(cartella.File("bench.ini"));
        QLineEdit riga;
        Ambiente b;
        b.comandi = comandi[1];
        b.appunti = &appunti;
        b.stato = &stato;
        b.finestra = &finestra;
        b.riga = &riga;
        banco = &b;
        app.installEventFilter(&b.ctrlV);
        const std::size_t lunghezzaCopia = LunghezzaDellaCopia(risposte[0]);
        riuscito = lunghezzaCopia > 0 && Finestre(finestra, riga) &&
                   FinoA([&] { return riga.windowHandle()->isExposed() && !appunti.TestoInArrivo(); });
        if (riuscito) Tabella(lunghezzaCopia);
        app.removeEventFilter(&b.ctrlV);
        banco = nullptr;
    }
    ::close(comandi[1]);
    ImpostaAppunti(nullptr);
    return riuscito ? EXIT_SUCCESS : EXIT_FAILURE;
}
