#include "DesktopX11.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "ConnessioneX11.h"
#include "GestoreMuto.h"

extern char** environ;

namespace {

// Long enough for a server and a window manager to start on a busy machine.
constexpr std::chrono::seconds LimiteAvvio{30};

// The program's full path, found in PATH (or given); empty when it is not installed.
std::string NelPercorso(const std::string& programma) {
    if (programma.find('/') != std::string::npos) return ::access(programma.c_str(), X_OK) == 0 ? programma : "";
    const char* percorso = std::getenv("PATH");
    std::string cartelle = percorso ? percorso : "/usr/bin:/bin";
    for (std::size_t inizio = 0; inizio <= cartelle.size();) {
        std::size_t fine = cartelle.find(':', inizio);
        if (fine == std::string::npos) fine = cartelle.size();
        const std::string file = cartelle.substr(inizio, fine - inizio) + "/" + programma;
        if (::access(file.c_str(), X_OK) == 0) return file;
        inizio = fine + 1;
    }
    return {};
}

// Polls until the condition holds, the process it depends on ended (it is then reaped), or the limit passed.
bool AttendiFinche(const std::function<bool()>& condizione, pid_t& processo) {
    const auto limite = std::chrono::steady_clock::now() + LimiteAvvio;
    while (!condizione()) {
        int stato = 0;
        if (::waitpid(processo, &stato, WNOHANG) == processo) {
            processo = 0;
            return false;
        }
        if (std::chrono::steady_clock::now() > limite) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The descriptor on which the X server writes its display number.
constexpr int DescrittoreServer = 9;

// Starts the program, found in PATH, with its output dropped, as the first of a process group of its own, so that
// what it starts in turn ends with it; it ends with the test program, however that ends, so that no server outlives a
// test killed by its time limit. descrittore, when given, it gets as DescrittoreServer.
pid_t AvviaProgramma(const std::vector<std::string>& argomenti, char** ambiente, int descrittore = -1) {
    const std::string percorso = NelPercorso(argomenti[0]);
    if (percorso.empty()) return 0;
    std::vector<char*> argv;
    for (const auto& a : argomenti)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t genitore = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0) return std::max<pid_t>(pid, 0);
    // The child: only calls that are safe between fork and exec.
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != genitore) ::_exit(127);
    const int nulla = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    for (int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        ::dup2(nulla, standard);
    if (descrittore == DescrittoreServer)
        ::fcntl(descrittore, F_SETFD, 0);
    else if (descrittore >= 0)
        ::dup2(descrittore, DescrittoreServer);
    ::execve(percorso.c_str(), argv.data(), ambiente);
    ::_exit(127);
}

// Ends the program and whatever it started, by the signal given: a window manager keeps nothing the test needs, and
// fluxbox may linger on a request to end.
void Ferma(pid_t& pid, int segnale = SIGTERM) {
    if (pid <= 0) return;
    ::kill(-pid, segnale);
    ::kill(pid, segnale);
    int stato = 0;
    while (::waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
    }
    pid = 0;
}

// The line the server writes on the descriptor once it listens: its display number.
std::string LeggiRiga(int descrittore) {
    std::string riga;
    const auto limite = std::chrono::steady_clock::now() + LimiteAvvio;
    char c = 0;
    while (riga.empty() || riga.back() != '\n') {
        const auto resto =
            std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
        pollfd attesa{descrittore, POLLIN, 0};
        const int pronti = ::poll(&attesa, 1, static_cast<int>(std::max<long long>(resto.count(), 0)));
        if (pronti < 0 && errno == EINTR) continue;
        if (pronti <= 0) return {};
        const ssize_t n = ::read(descrittore, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return {};
        riga += c;
    }
    riga.pop_back();
    return riga;
}

// fluxbox's settings in its home folder: its own style, but no wallpaper. A wallpaper helper that finds no program to
// set one with shows a message window of its own, which takes the keyboard from the program's windows; the overlay's
// "unset" keeps fluxbox from starting the helper at all ("none" still starts it once, to bring back the last one).
bool ImpostazioniFluxbox(const std::string& casa) {
    const std::filesystem::path cartella = std::filesystem::path(casa) / ".fluxbox";
    std::error_code ec;
    std::filesystem::create_directories(cartella, ec);
    const std::filesystem::path sovrapposto = cartella / "overlay";
    std::ofstream(sovrapposto) << "background: unset\n";
    std::ofstream(cartella / "init") << "session.styleOverlay: " << sovrapposto.string()
                                     << "\nsession.screen0.rootCommand:\n";
    return std::filesystem::exists(cartella / "init") && std::filesystem::exists(sovrapposto);
}

// icewm's settings in its home folder: no task bar, which would reserve room along the screen's bottom edge and hold a
// tray for other programs' windows. icewm alone starts no wallpaper helper: that is its session's.
bool ImpostazioniIcewm(const std::string& casa) {
    const std::filesystem::path cartella = std::filesystem::path(casa) / ".icewm";
    std::error_code ec;
    std::filesystem::create_directories(cartella, ec);
    std::ofstream(cartella / "preferences") << "ShowTaskBar=0\n";
    return std::filesystem::exists(cartella / "preferences");
}

// The option of the test program that makes it the test's own window manager of that kind; nothing for a window
// manager of another program.
std::optional<std::string> OpzioneDelTest(GestoreFinestre gestore) {
    switch (gestore) {
    case GestoreFinestre::Muto:
        return "";
    case GestoreFinestre::Tardo:
        return "--tardo";
    case GestoreFinestre::Lento:
        return "--lento";
    case GestoreFinestre::SchermoTardo:
        return "--schermo-tardo";
    case GestoreFinestre::FinestraPoiSchermo:
        return "--finestra-poi-schermo";
    case GestoreFinestre::SchermoPoiFinestra:
        return "--schermo-poi-finestra";
    case GestoreFinestre::CorniceTaciuta:
        return "--cornice-taciuta";
    default:
        return std::nullopt;
    }
}

} // namespace

// The programs a desktop with the window manager needs.
std::vector<const char*> Programmi(GestoreFinestre gestore) {
    if (gestore == GestoreFinestre::Xfwm4) return {"Xvfb", "xfwm4", "dbus-run-session"};
    if (gestore == GestoreFinestre::Fluxbox) return {"Xvfb", "fluxbox"};
    if (gestore == GestoreFinestre::Icewm) return {"Xvfb", "icewm"};
    if (OpzioneDelTest(gestore)) return {"Xvfb"};
    return {"Xvfb", "openbox"};
}

std::string DesktopX11::ProgrammiMancanti(GestoreFinestre gestore) {
    std::string mancanti;
    for (const char* programma : Programmi(gestore))
        if (NelPercorso(programma).empty()) mancanti += std::string(mancanti.empty() ? "" : ", ") + programma;
    return mancanti;
}

DesktopX11::DesktopX11(GestoreFinestre gestore, QSize schermo, int altezzaPannello) : tipoGestore_(gestore) {
    if (const char* d = std::getenv("DISPLAY")) {
        conDisplayPrima_ = true;
        displayPrima_ = d;
    }
    std::string modello = (std::filesystem::temp_directory_path() / "vestrelle-desktop-XXXXXX").string();
    if (::mkdtemp(modello.data())) cartella_ = modello;
    Avvia(schermo, altezzaPannello);
}

DesktopX11::~DesktopX11() {
    x_.reset();
    Ferma(gestore_, SIGKILL);
    Ferma(server_);
    std::error_code ec;
    if (!cartella_.empty()) std::filesystem::remove_all(cartella_, ec);
    if (conDisplayPrima_)
        setenv("DISPLAY", displayPrima_.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

void DesktopX11::Avvia(QSize schermo, int altezzaPannello) {
    if (cartella_.empty()) {
        errore_ = "no temporary folder";
        return;
    }
    if (!AvviaServer(schermo)) return;
    // The panel is there before the window manager: it takes every window on the screen in hand as it starts, and
    // once it holds the panel it also takes in hand every window shown after (one shown while it starts may be lost).
    const xcb_window_t pannello = x_->MostraPannello(schermo.width(), altezzaPannello);
    if (!AvviaGestore()) return;
    const bool pronto = AttendiFinche(
        [&] {
            const auto area = x_->AreaDiLavoro();
            return x_->GestoreAttivo() && x_->Gestita(pannello) && area && area->top() == altezzaPannello;
        },
        gestore_);
    if (!pronto) {
        errore_ = "the window manager did not start, or did not reserve the panel's room";
        return;
    }
    area_ = *x_->AreaDiLavoro();
}

std::optional<std::uint32_t> DesktopX11::DomandeSenzaRisposta() {
    return NumeroDelMuto(::DomandeSenzaRisposta);
}

std::optional<std::uint32_t> DesktopX11::AttesaPiuLunga() {
    return NumeroDelMuto(::AttesaPiuLunga);
}

std::optional<std::uint32_t> DesktopX11::AtteseLunghe() {
    return NumeroDelMuto(::AtteseLunghe);
}

std::optional<std::uint32_t> DesktopX11::NumeroDelMuto(const char* nome) {
    if (!OpzioneDelTest(tipoGestore_) || !x_) return std::nullopt;
    return x_->NumeroDelGestore(nome);
}

bool DesktopX11::AvviaServer(QSize schermo) {
    // The server picks a free display itself and writes its number on a descriptor: tests running side by side
    // never meet on one display.
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0) {
        errore_ = "no pipe";
        return false;
    }
    const std::string misura = std::to_string(schermo.width()) + "x" + std::to_string(schermo.height()) + "x24";
    // The server repeats no key held down ("-r"). A test holds a key until the program has reacted to it, as a person
    // lets go once the window changed; on a busy machine that outlasts the delay after which the server repeats a
    // key, and the repeats are keys the person never typed: a second Escape, after the one that closed a menu, takes
    // the menu bar out of the wait for keys the user left it in.
    server_ = AvviaProgramma(
        {"Xvfb", "-displayfd", std::to_string(DescrittoreServer), "-screen", "0", misura, "-nolisten", "tcp", "-r"},
        environ, tubo[1]);
    ::close(tubo[1]);
    const std::string numero = server_ ? LeggiRiga(tubo[0]) : std::string();
    ::close(tubo[0]);
    if (numero.empty()) {
        errore_ = "the X server did not start";
        return false;
    }
    const std::string display = ":" + numero;
    setenv("DISPLAY", display.c_str(), 1);
    x_ = std::make_unique<ConnessioneX11>(display);
    if (!x_->Aperta()) {
        errore_ = "no connection to the X server " + display;
        return false;
    }
    return true;
}

bool DesktopX11::AvviaGestore() {
    // The window manager reads its settings from the system's folder, never from the user's, and speaks to no
    // accessibility bus.
    const std::vector<std::string> proprie{"XDG_CONFIG_HOME=" + cartella_, "XDG_CACHE_HOME=" + cartella_,
                                           "XDG_DATA_HOME=" + cartella_, "HOME=" + cartella_, "NO_AT_BRIDGE=1"};
    std::vector<std::string> variabili;
    for (char** v = environ; *v; ++v) {
        const std::string variabile(*v);
        const auto nome = variabile.substr(0, variabile.find('=') + 1);
        if (std::none_of(proprie.begin(), proprie.end(), [&](const std::string& p) { return p.rfind(nome, 0) == 0; }) &&
            nome != "DBUS_SESSION_BUS_ADDRESS=")
            variabili.push_back(variabile);
    }
    variabili.insert(variabili.end(), proprie.begin(), proprie.end());
    std::vector<char*> ambiente;
    for (auto& v : variabili)
        ambiente.push_back(v.data());
    ambiente.push_back(nullptr);
    // xfwm4 takes its settings from a message bus, here one of its own that ends with it; the test's own window
    // manager is this very program.
    if (const auto opzione = OpzioneDelTest(tipoGestore_)) {
        std::vector<std::string> argomenti{std::filesystem::read_symlink("/proc/self/exe").string(),
                                           "--ruolo=gestore-muto"};
        if (!opzione->empty()) argomenti.push_back(*opzione);
        gestore_ = AvviaProgramma(argomenti, ambiente.data());
    }
    switch (tipoGestore_) {
    case GestoreFinestre::Xfwm4:
        gestore_ = AvviaProgramma({"dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable"},
                                  ambiente.data());
        break;
    case GestoreFinestre::Openbox:
        gestore_ = AvviaProgramma({"openbox", "--sm-disable"}, ambiente.data());
        break;
    case GestoreFinestre::Fluxbox:
    case GestoreFinestre::Icewm: {
        // Each from its own settings in its home folder.
        const bool fluxbox = tipoGestore_ == GestoreFinestre::Fluxbox;
        const std::string programma = fluxbox ? "fluxbox" : "icewm";
        if (!(fluxbox ? ImpostazioniFluxbox(cartella_) : ImpostazioniIcewm(cartella_))) {
            errore_ = "no settings for " + programma;
            return false;
        }
        gestore_ = AvviaProgramma({programma}, ambiente.data());
        break;
    }
    default:
        break;
    }
    if (!gestore_) errore_ = "the window manager did not start";
    return gestore_ != 0;
}
