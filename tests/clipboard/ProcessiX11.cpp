#include "ProcessiX11.h"

#include "platform/qt/tasti/Applicazione.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "ListaDiProva.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "platform/desktop/Processi.h"
#include "platform/qt/appunti/AppuntiQt.h"
#include "support/ComeUtente.h"

extern char** environ;

namespace {

// The kinds of items, and a text field's text.
const char* const Tipi[] = {"canali", "transponder", "satelliti", "preferiti", "campo"};

std::string QuestoProgramma() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// The copy that writes the clipboard: started with its standard output on a pipe, it says "PRONTO" once the
// clipboard holds its text.
struct Scrittore {
    pid_t pid = 0;
    int uscita = -1;
};

bool AvviaScrittore(const std::string& tipo, Scrittore& s) {
    int tubo[2];
    if (::pipe(tubo) != 0) return false;
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&azioni, tubo[0]);
    const std::string programma = QuestoProgramma();
    std::string ruolo = "--ruolo=copia", t = tipo;
    char* argv[] = {const_cast<char*>(programma.c_str()), ruolo.data(), t.data(), nullptr};
    const int esito = posix_spawn(&s.pid, programma.c_str(), &azioni, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&azioni);
    ::close(tubo[1]);
    s.uscita = tubo[0];
    return esito == 0;
}

// Up to a minute: a copy that never gets ready fails the test instead of holding it.
bool AttendiPronto(const Scrittore& s) {
    std::string letto;
    char c;
    while (letto.find("PRONTO") == std::string::npos) {
        pollfd attesa{s.uscita, POLLIN, 0};
        const int pronti = ::poll(&attesa, 1, 60000);
        if (pronti < 0 && errno == EINTR) continue;
        if (pronti <= 0) return false;
        ssize_t n = ::read(s.uscita, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        letto += c;
    }
    return true;
}

void FermaScrittore(Scrittore& s) {
    if (s.pid > 0) {
        ::kill(s.pid, SIGTERM);
        int stato = 0;
        while (::waitpid(s.pid, &stato, 0) < 0 && errno == EINTR) {
        }
    }
    if (s.uscita >= 0) ::close(s.uscita);
}

int Scenario() {
    int falliti = 0;
    for (const char* tipo : Tipi) {
        Scrittore scrittore;
        bool ok = AvviaScrittore(tipo, scrittore) && AttendiPronto(scrittore);
        ok = ok && EseguiEAttendi(QuestoProgramma(), {"--ruolo=incolla", tipo}, std::chrono::seconds(60));
        FermaScrittore(scrittore);
        std::cerr << "clipboard between two copies, " << tipo << ": " << (ok ? "ok" : "FAILED") << "\n";
        falliti += ok ? 0 : 1;
    }
    return falliti == 0 ? 0 : 1;
}

Vista VistaDelTipo(const std::string& tipo) {
    if (tipo == "transponder") return Vista::Transponder;
    if (tipo == "satelliti") return Vista::Satelliti;
    if (tipo == "preferiti") return Vista::Preferiti;
    return Vista::Canali;
}

// A window of its own, with its settings in a fresh folder, on the real X11 clipboard.
struct CopiaDelProgramma {
    CopiaDelProgramma(int& argc, char** argv) : app(argc, argv) {
        std::string cartella = (std::filesystem::temp_directory_path() / "vestrelle-x11-XXXXXX").string();
        if (::mkdtemp(cartella.data())) ini = cartella + "/Vestrelle.ini";
        ImpostaAppunti(&appunti);
        finestra = std::make_unique<FrmPrincipale>(ini);
        finestra->show();
    }
    ~CopiaDelProgramma() {
        finestra.reset();
        ImpostaAppunti(nullptr);
        std::error_code ec;
        if (!ini.empty()) std::filesystem::remove_all(std::filesystem::path(ini).parent_path(), ec);
    }
    void MostraVista(Vista v) {
        finestra->MostraVista(v);
        QApplication::processEvents();
    }

    Applicazione app;
    std::string ini;
    AppuntiQt appunti;
    std::unique_ptr<FrmPrincipale> finestra;
};

void Seleziona(Vista v, std::initializer_list<int> righe) {
    ServiziVista().DeselezionaTutto(v);
    for (int r : righe)
        ServiziVista().SelezionaRiga(v, r, true);
}

void Pronto() {
    std::printf("PRONTO\n");
    std::fflush(stdout);
}

// A field's text, as the user copies it in one copy, and selects it, which on X11 makes it the text a middle click
// pastes.
const QString TestoDelCampo = QStringLiteral("Rai 1 \u00e9 \u20ac \U0001F600");

int RuoloCopiaCampo(int argc, char** argv) {
    CopiaDelProgramma copia(argc, argv);
    QLineEdit campo(TestoDelCampo);
    campo.show();
    campo.selectAll();
    campo.copy();
    QGuiApplication::clipboard()->setText(campo.selectedText(), QClipboard::Selection);
    Pronto();
    return QApplication::exec();
}

int RuoloCopia(int argc, char** argv, const std::string& tipo) {
    if (tipo == "campo") return RuoloCopiaCampo(argc, argv);
    CopiaDelProgramma copia(argc, argv);
    CreaListaDiProva();
    auto& m = Lista();
    // A name with a byte above 127 travels through the clipboard's Unicode text and comes back the same.
    ImpostaNome(m.TabCanali.Scrivi(1), "Beta \xE8\x80");
    ImpostaNome(m.TabSatelliti[1], "Astra \xE9");
    RiempiTutteLeViste();
    copia.MostraVista(VistaDelTipo(tipo));
    if (tipo == "canali")
        Seleziona(Vista::Canali, {2, 3});
    else if (tipo == "transponder")
        Seleziona(Vista::Transponder, {1, 4});
    else if (tipo == "satelliti")
        Seleziona(Vista::Satelliti, {1, 2});
    else
        Seleziona(Vista::CanaliPre, {1, 2, 3});
    QApplication::processEvents();
    if (!ComeUtente([&] { return copia.finestra->EseguiComando("Mnu_Copia"); })) {
        std::cerr << "copy not run\n";
        return 1;
    }
    Pronto();
    // Alive until stopped: on X11 the text lives as long as the copy that wrote it.
    return QApplication::exec();
}

// Runs the event loop until the condition holds: the other copy's text comes from it as the event loop runs. Up to a
// minute, for a copy on a busy machine.
template <class Condizione> bool Finche(Condizione condizione) {
    QDeadlineTimer limite(std::chrono::minutes(1));
    while (!condizione()) {
        if (limite.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    return true;
}

// The other copy's items are known, and their item enabled: the user pastes once it is.
bool VoceAbilitata(FrmPrincipale& finestra, const char* voce) {
    return Finche([&] { return finestra.Azione(voce)->isEnabled(); });
}

#define VERIFICA(condizione)                                                                                           \
    do {                                                                                                               \
        if (!(condizione)) {                                                                                           \
            std::cerr << "paste check failed: " #condizione "\n";                                                      \
            return 1;                                                                                                  \
        }                                                                                                              \
    } while (false)

// The user pastes the other copy's text into a field by Ctrl+V, once the program knows it, and by a middle click.
int RuoloIncollaCampo(int argc, char** argv) {
    CopiaDelProgramma copia(argc, argv);
    QLineEdit campo;
    campo.show();
    VERIFICA(Finche([&] { return copia.appunti.HaTesto(); }));
    QKeyEvent premi(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QCoreApplication::sendEvent(&campo, &premi);
    VERIFICA(campo.text() == TestoDelCampo);
    const QPoint fondo(campo.width() - 3, campo.height() / 2);
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent clic(tipo, fondo, campo.mapToGlobal(fondo), Qt::MiddleButton,
                         tipo == QEvent::MouseButtonPress ? Qt::MiddleButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&campo, &clic);
    }
    VERIFICA(Finche([&] { return campo.text() == TestoDelCampo + TestoDelCampo; }));
    return 0;
}

int RuoloIncolla(int argc, char** argv, const std::string& tipo) {
    if (tipo == "campo") return RuoloIncollaCampo(argc, argv);
    CopiaDelProgramma copia(argc, argv);
    auto& m = Lista();
    if (tipo == "preferiti") {
        CreaListaDiProva();
    } else {
        SvuotaLista();
        m.ListaAperta = true;
        m.ModalitaUnione = true;
        RiempiTutteLeViste();
    }
    copia.MostraVista(VistaDelTipo(tipo));
    if (tipo == "preferiti") Seleziona(Vista::Preferiti, {2});
    QApplication::processEvents();
    VERIFICA(VoceAbilitata(*copia.finestra, "Mnu_IncollaDaClipboard"));
    VERIFICA(ComeUtente([&] { return copia.finestra->EseguiComando("Mnu_IncollaDaClipboard"); }));
    if (tipo == "canali") {
        VERIFICA(m.NumCanali() == 2);
        VERIFICA(m.TabCanali[0].Nome == "Beta \xE8\x80");
        VERIFICA(m.TabCanali[1].Nome == "Gamma");
        VERIFICA(m.NumTransponder() == 1 && m.TabTransponder[0].Frequenza == 11766);
        VERIFICA(m.TabSatelliti[0].Nome == "Hotbird" && m.TabSatelliti[0].Gradi == 130);
    } else if (tipo == "transponder") {
        VERIFICA(m.NumTransponder() == 2);
        VERIFICA(m.TabTransponder[0].Frequenza == 11766 && m.TabTransponder[0].IndiceSatellite == 0);
        VERIFICA(m.TabTransponder[1].Terrestre() && m.TabTransponder[1].IdSatellite == -1);
        VERIFICA(m.TabSatelliti[0].Nome == "Hotbird");
    } else if (tipo == "satelliti") {
        VERIFICA(m.TabSatelliti[0].Nome == "Hotbird" && m.TabLNB[0].LNBFreqH == 10600);
        VERIFICA(m.TabSatelliti[1].Nome == "Astra \xE9" && m.TabSatelliti[1].Gradi == 192);
    } else {
        const auto& news = m.TabPreferiti[1];
        VERIFICA(news.NumVoci == 3);
        VERIFICA((news.IndiciCanali == std::vector<std::int16_t>{1, 2, 3}));
    }
    VERIFICA(m.FlagModificata);
    return 0;
}

} // namespace

int EseguiRuolo(int argc, char** argv) {
    const std::string ruolo = argv[1] + 8;
    if (ruolo == "scenario") return Scenario();
    if (argc < 3) return 2;
    // The two copies share the desktop's clipboard, not an in-process stand-in.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (ruolo == "copia") return RuoloCopia(argc, argv, argv[2]);
    if (ruolo == "incolla") return RuoloIncolla(argc, argv, argv[2]);
    return 2;
}
