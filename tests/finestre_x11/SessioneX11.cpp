#include "SessioneX11.h"

#include "platform/qt/tasti/Applicazione.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "ConnessioneX11.h"
#include "GestoreMuto.h"
#include "editing/FrmAudioPid.h"
#include "editing/FrmModCanale.h"
#include "editing/FrmModTransponder.h"
#include "mainwindow/FrmImpostazioni.h"
#include "mainwindow/FrmInfo.h"
#include "mainwindow/FrmPrincipale.h"
#include "mainwindow/FrmSplash.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "platform/desktop/Processi.h"
#include "platform/qt/finestre/DialoghiFileQt.h"
#include "platform/qt/finestre/FinestraMessaggio.h"
#include "platform/qt/finestre/MessaggiQt.h"
#include "platform/qt/widget/VistaLista.h"
#include "selection/FrmTrova.h"
#include "support/ModelloDiProva.h"
#include "support/qt/AttesaDialogo.h"

namespace {

// Long enough for a window manager to frame a window, and the program to paint it, on a busy machine.
constexpr int LimiteCornice = 30000;
constexpr std::chrono::milliseconds LimiteDialogo{60000};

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

// Returns once the X server has dealt with every request of the program's own connection.
void SincronizzaProgramma() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    std::free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
}

// Waits until the program and the window manager have done all they will: a round in which the program answered
// every event it had, the X server dealt with its requests and the window manager with everything it had been told,
// and no frame moved. A state, not a time: what either does late, the other sees before the round ends.
bool Quiete(ConnessioneX11& x) {
    std::size_t mosse = static_cast<std::size_t>(-1);
    for (int giro = 0; giro < 100; ++giro) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        SincronizzaProgramma();
        if (!x.Barriera()) return false;
        SincronizzaProgramma();
        QCoreApplication::processEvents();
        if (x.MosseCornici().size() == mosse) return true;
        mosse = x.MosseCornici().size();
    }
    return false;
}

// What the session writes down, for the test to read.
class Esito {
public:
    explicit Esito(const std::string& file) : file_(file) {}
    void Posto(const std::string& nome, const QRect& r) {
        file_ << "posto " << nome << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height() << '\n';
    }
    void Fatto(const char* tipo, const std::string& nome, bool fatto) {
        file_ << tipo << ' ' << nome << ' ' << (fatto ? 1 : 0) << '\n';
    }

private:
    std::ofstream file_;
};

// Whether the window's frame, from the moment it was shown on, stayed where it was and as large, as far as da:
// the first of the frame's moves told after the user moved it.
bool Ferma(const std::string& nome, ConnessioneX11& x, xcb_window_t id, std::size_t da = static_cast<std::size_t>(-1)) {
    const xcb_window_t cornice = x.CorniceDi(id);
    const auto& mosse = x.MosseCornici();
    std::optional<QRect> mostrata;
    bool ferma = true;
    for (std::size_t i = 0; i < mosse.size() && i < da; ++i) {
        if (mosse[i].cornice != cornice) continue;
        if (!mostrata && mosse[i].mappata) mostrata = mosse[i].posto;
        if (mostrata && mosse[i].posto != *mostrata) {
            std::cerr << nome << ": shown as " << Testo(*mostrata) << ", then " << Testo(mosse[i].posto) << "\n";
            ferma = false;
        }
    }
    return ferma && mostrata;
}

// Whether the window shows what the program paints: much of it in the colour of a window's background, not the
// black of a window nobody painted.
bool Dipinta(ConnessioneX11& x, QWidget& finestra) {
    const auto id = static_cast<xcb_window_t>(finestra.winId());
    const std::uint32_t sfondo = finestra.palette().color(QPalette::Window).rgb() & 0xffffffu;
    return QTest::qWaitFor(
        [&] {
            const auto pixel = x.Pixel(id);
            const auto colore = static_cast<std::size_t>(std::count(pixel.begin(), pixel.end(), sfondo));
            return !pixel.empty() && colore * 10 >= pixel.size();
        },
        LimiteCornice);
}

// Waits until the window manager has framed the window and shown it where voluto says, and the program and the window
// manager are done with it; writes down where it lies.
bool Registra(Esito& esito, const std::string& nome, ConnessioneX11& x, QWidget& finestra,
              const std::function<bool(const PostoFinestra&)>& voluto = {}) {
    const auto id = static_cast<xcb_window_t>(finestra.winId());
    std::optional<PostoFinestra> posto;
    const auto mostrata = [&] {
        posto = x.Posto(id);
        return posto && (!voluto || voluto(*posto));
    };
    bool pronta = QTest::qWaitFor(mostrata, LimiteCornice) && Quiete(x) && mostrata();
    if (!pronta) std::cerr << nome << ": " << (posto ? "framed at " + Testo(posto->cornice) : "never framed") << "\n";
    if (!posto) return false;
    esito.Posto(nome, posto->cornice);
    esito.Posto(nome + ".interno", posto->interno);
    return pronta;
}

// The Motif hints' flags, and the bits of what they name: the functions the window manager may offer for the window,
// and the decorations it may draw.
constexpr std::uint32_t ConFunzioni = 1u << 0, ConDecorazioni = 1u << 1;
constexpr std::uint32_t Tutte = 1u << 0;
constexpr std::uint32_t FunzioneRiduci = 1u << 3, FunzioneIngrandisci = 1u << 4, FunzioneChiudi = 1u << 5;
constexpr std::uint32_t DecorazioneRiduci = 1u << 5, DecorazioneIngrandisci = 1u << 6;

// Whether the window's Motif hints let the window manager offer what the bit stands for, of the field given (1: the
// functions, 2: the decorations), whose flag is segnale: all where they name none; all but those named where they name
// all; else those named.
bool Consente(const std::vector<std::uint32_t>& suggerimenti, std::uint32_t segnale, std::size_t campo,
              std::uint32_t bit) {
    if (suggerimenti.size() <= campo || !(suggerimenti[0] & segnale)) return true;
    const std::uint32_t valori = suggerimenti[campo];
    return (valori & Tutte) ? !(valori & bit) : (valori & bit) != 0;
}

// Whether the window asks the window manager for title bar buttons beyond the close box: to minimise or maximise it
// (a button its Motif hints let the window manager both draw and act on), or for help on what is clicked next.
bool PulsantiInPiu(ConnessioneX11& x, xcb_window_t id) {
    const auto suggerimenti = x.Proprieta(id, "_MOTIF_WM_HINTS");
    const auto pulsante = [&](std::uint32_t decorazione, std::uint32_t funzione) {
        return Consente(suggerimenti, ConDecorazioni, 2, decorazione) &&
               Consente(suggerimenti, ConFunzioni, 1, funzione);
    };
    const auto protocolli = x.Proprieta(id, "WM_PROTOCOLS");
    return pulsante(DecorazioneRiduci, FunzioneRiduci) || pulsante(DecorazioneIngrandisci, FunzioneIngrandisci) ||
           std::find(protocolli.begin(), protocolli.end(), x.Atomo("_NET_WM_CONTEXT_HELP")) != protocolli.end();
}

// Whether the window offers the user its close: asked of the window manager by its Motif hints ("chiesta"), listed by
// the window manager among the window's allowed actions ("offerta"), a close box in the frame that the window manager
// names so ("pulsante", icewm's).
void RegistraChiusura(Esito& esito, const std::string& nome, ConnessioneX11& x, xcb_window_t id) {
    esito.Fatto("chiusura", nome + ".chiesta",
                Consente(x.Proprieta(id, "_MOTIF_WM_HINTS"), ConFunzioni, 1, FunzioneChiudi));
    const auto azioni = x.Proprieta(id, "_NET_WM_ALLOWED_ACTIONS");
    esito.Fatto("chiusura", nome + ".offerta",
                std::find(azioni.begin(), azioni.end(), x.Atomo("_NET_WM_ACTION_CLOSE")) != azioni.end());
    esito.Fatto("chiusura", nome + ".pulsante", x.PulsanteTitolo(id, "Close"));
}

// A dialog as the user meets it: framed where it stays, painted, and what its title bar offers.
bool RegistraDialogo(Esito& esito, const std::string& nome, ConnessioneX11& x, QWidget& dialogo) {
    bool riuscita = Registra(esito, nome, x, dialogo);
    esito.Fatto("dipinta", nome, Dipinta(x, dialogo));
    esito.Fatto("pulsanti", nome, PulsantiInPiu(x, static_cast<xcb_window_t>(dialogo.winId())));
    RegistraChiusura(esito, nome, x, static_cast<xcb_window_t>(dialogo.winId()));
    return riuscita;
}

// Whether the keyboard reaches the widget (or a part of it) again, in the active main window, once a dialog over it
// closed: for the X server as for the program.
bool TastieraTornata(ConnessioneX11& x, QWidget& finestra, QWidget* vista) {
    const auto id = static_cast<xcb_window_t>(finestra.winId());
    const bool tornata = QTest::qWaitFor(
        [&] {
            QWidget* fuoco = QApplication::focusWidget();
            return x.Fuoco() == id && QApplication::activeWindow() == &finestra && fuoco &&
                   (fuoco == vista || (vista && vista->isAncestorOf(fuoco)));
        },
        LimiteCornice);
    if (!tornata)
        std::cerr << "the keyboard is not back: X11 focus on " << x.Fuoco() << " (main window " << id
                  << "), active window " << QApplication::activeWindow() << ", focus widget "
                  << QApplication::focusWidget() << " (view " << vista << ")\n";
    return tornata;
}

// The X key symbols of the keys the user closes dialogs with, and of those typed ahead.
constexpr std::uint32_t TastoInvio = 0xff0d;
constexpr std::uint32_t TastoEsc = 0xff1b;
constexpr std::uint32_t TastoCtrl = 0xffe3;
constexpr std::uint32_t TastoP = 0x0070;
constexpr std::uint32_t TastoGiu = 0xff54;
constexpr std::uint32_t TastoF = 0x0066;
constexpr std::uint32_t TastoAlt = 0xffe9;
constexpr std::uint32_t TastoF10 = 0xffc7;
constexpr std::uint32_t TastoM = 0x006d;

// How long a person's finger stays on a key that opens or closes a window: the key comes up after the window reacted.
constexpr std::chrono::milliseconds TenutaTasto{100};

// Opens a dialog as the user does (apri) and, while it is open, writes down where it lies, whether it stays there and
// shows its contents, and where the mouse takes it when it drags it by its title bar by trascina; then closes it as
// the user does (chiudi) and, once it closed, writes down whether the keyboard came back to the main window's view.
// false when the dialog never opened or was never framed.
template <class Dialogo>
bool ProvaDialogo(Esito& esito, const std::string& nome, ConnessioneX11& x, QWidget& finestra, QWidget* vista,
                  const std::function<void()>& apri, const std::function<void(Dialogo&)>& chiudi,
                  std::optional<QPoint> trascina = {}) {
    bool riuscita = true;
    AttesaDialogo<Dialogo> attesa(
        [&](Dialogo& d) {
            const auto id = static_cast<xcb_window_t>(d.winId());
            riuscita = RegistraDialogo(esito, nome, x, d);
            esito.Fatto("ferma", nome, Ferma(nome, x, id));
            if (trascina) {
                x.TrascinaTitolo(id, *trascina);
                riuscita = Registra(esito, nome + ".trascinata", x, d) && riuscita;
            }
            chiudi(d);
        },
        LimiteDialogo);
    apri();
    esito.Fatto("tastiera", nome, TastieraTornata(x, finestra, vista));
    return riuscita && attesa.Mostrato();
}

// Waits until the window is on the screen and the window manager is done with it, as the user sees it before acting.
void AttendiSulloSchermo(ConnessioneX11& x, QWidget& finestra, const char* nome) {
    const auto id = static_cast<xcb_window_t>(finestra.winId());
    if (!QTest::qWaitFor([&] { return x.Posto(id).has_value(); }, LimiteCornice) || !Quiete(x))
        std::cerr << nome << " was never shown\n";
}

// The user goes to another program while the splash is open, and the splash then closes by itself, as a download's
// progress window does when its download ends: whether the keyboard stayed with the other program.
bool ProvaChiusaMentreAltrove(Esito& esito, ConnessioneX11& x, FrmPrincipale& finestra) {
    const xcb_window_t altra = x.MostraFinestra();
    // The window manager takes the other window in hand before the user can go to it.
    if (!QTest::qWaitFor([&] { return x.Gestita(altra); }, LimiteCornice)) return false;
    bool altrove = false;
    FrmSplash presentazione(&finestra);
    // It closes when the test is ready for it, not after its time on a machine that runs the test slowly.
    presentazione.Timer1()->setInterval(std::chrono::hours(1));
    AttesaDialogo<FrmSplash> attesa(
        [&](FrmSplash& s) {
            // The splash is on the screen, the window manager done with it, when the user goes elsewhere.
            AttendiSulloSchermo(x, s, "the splash");
            x.Attiva(altra);
            altrove = QTest::qWaitFor(
                [&] { return x.Fuoco() == altra && QGuiApplication::applicationState() != Qt::ApplicationActive; },
                LimiteCornice);
            if (!altrove)
                std::cerr << "the other program's window never took the keyboard: X11 focus on " << x.Fuoco()
                          << " (the other window " << altra << "), the program "
                          << (QGuiApplication::applicationState() == Qt::ApplicationActive ? "active" : "inactive")
                          << "\n";
            s.Timer1()->start(0);
        },
        LimiteDialogo);
    presentazione.exec();
    const bool quiete = Quiete(x);
    esito.Fatto("altrove", "altrove", altrove && x.Fuoco() == altra);
    return quiete && altrove && attesa.Mostrato();
}

// A list open with one channel on one transponder of one satellite, for the editors to show.
void ListaDiUnCanale() {
    auto& m = Lista();
    m.ListaAperta = true;
    m.TipoListaAperta = LISTA_DL4700;
    ImpostaNome(m.TabSatelliti[0], "Astra");
    m.TabTransponder = {TransponderDiProva(11778)};
    m.TabCanali = {CanaleDiProva("Rai 1", 1)};
}

// A list of three channels in the channel view, the first one current, for a key to move along.
void ApriTreCanali(FrmPrincipale& finestra) {
    auto& m = Lista();
    m.ListaAperta = true;
    m.TabTransponder = {TransponderDiProva(11778)};
    m.TabTransponder.Scrivi(0).IdTransponder = 0;
    m.TabCanali = {CanaleDiProva("Uno", 1), CanaleDiProva("Due", 2), CanaleDiProva("Tre", 3)};
    for (std::size_t i = 0; i < m.TabCanali.size(); ++i)
        m.TabCanali.Scrivi(i).IdCanale = static_cast<std::int16_t>(i);
    finestra.RiempiListaCanali();
    finestra.ListaVista(Vista::Canali)->ImpostaCorrente(1);
}

// The settings dialog's life as it happens, however short: a dialog that an Escape typed ahead closes as soon as it has
// the keyboard may be gone before any look at the screen would find it there.
class VitaImpostazioni : public QObject {
public:
    VitaImpostazioni() { qApp->installEventFilter(this); }
    ~VitaImpostazioni() override { qApp->removeEventFilter(this); }
    VitaImpostazioni(const VitaImpostazioni&) = delete;
    VitaImpostazioni& operator=(const VitaImpostazioni&) = delete;

    QPointer<FrmImpostazioni> dialogo; // the dialog once shown
    bool attivato = false;             // it had the keyboard
    bool nascosto = false;             // it closed after it was shown

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        auto* d = qobject_cast<FrmImpostazioni*>(oggetto);
        if (!d) return false;
        if (evento->type() == QEvent::Show) dialogo = d;
        if (evento->type() == QEvent::WindowActivate && dialogo == d) attivato = true;
        if (evento->type() == QEvent::Hide && dialogo == d) nascosto = true;
        return false;
    }
};

// Ctrl+P and Escape typed at once, before the settings dialog is on the screen: whether the Escape closed the dialog
// once it had the keyboard. false also when no dialog opened.
bool EscConCtrlP(ConnessioneX11& x) {
    VitaImpostazioni vita;
    // The dialog runs its own event loop: one the Escape never reached is closed by this timer, so the test goes on.
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [&vita] {
        if (vita.dialogo && vita.dialogo->isVisible()) vita.dialogo->reject();
    });
    limite.start(LimiteDialogo);
    x.Digita({{TastoCtrl, TastoP}, {TastoEsc}});
    const bool chiuso = QTest::qWaitFor([&] { return vita.nascosto || !limite.isActive(); }, LimiteCornice * 3) &&
                        limite.isActive() && vita.nascosto;
    if (!vita.dialogo)
        std::cerr << "no settings dialog opened after Ctrl+P\n";
    else if (!chiuso)
        std::cerr << "the Escape typed with Ctrl+P never reached the settings dialog\n";
    else if (!vita.attivato)
        std::cerr << "the settings dialog closed before it had the keyboard\n";
    return chiuso && vita.attivato;
}

// Types Down as the program takes a Return pressed in the settings dialog, before any widget acts on it: the user
// typing on while the program is busy closing the dialog. The X server sends the Down to the dialog, still shown, and
// the program reads it once the dialog is gone.
class GiuAlPrimoInvio : public QObject {
public:
    explicit GiuAlPrimoInvio(ConnessioneX11& x) : x_(x) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (fatto_ || evento->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(evento)->key() != Qt::Key_Return)
            return false;
        auto* w = qobject_cast<QWidget*>(oggetto);
        if (!w || !qobject_cast<FrmImpostazioni*>(w->window())) return false;
        fatto_ = true;
        x_.Tasto(TastoGiu);
        return false;
    }

private:
    ConnessioneX11& x_;
    bool fatto_ = false;
};

// Return on the settings dialog's Ok and Down typed at once, while the dialog is still on the screen, or Down typed
// while the program handles the Return (durante): whether the Down moved the channel view's current row down once,
// after the dialog had gone.
bool GiuConInvio(ConnessioneX11& x, VistaLista& canali, bool durante) {
    const int riga = canali.Corrente();
    bool pronto = false;
    std::optional<GiuAlPrimoInvio> giu;
    AttesaDialogo<FrmImpostazioni> attesa(
        [&](FrmImpostazioni& d) {
            auto* tipo = d.findChild<QComboBox*>("CTipoListaDefault");
            const int prima = tipo->currentIndex();
            // The dialog has the keyboard, for the X server as for the program, before the user types in it; Ok
            // waits for a change, which Down in the first field makes.
            pronto = QTest::qWaitFor(
                [&] {
                    return x.Fuoco() == static_cast<xcb_window_t>(d.winId()) && QApplication::focusWidget() == tipo;
                },
                LimiteCornice);
            x.Tasto(TastoGiu);
            pronto = QTest::qWaitFor([&] { return tipo->currentIndex() == prima + 1; }, LimiteCornice) && pronto;
            if (!pronto) std::cerr << "the settings dialog never took the keyboard\n";
            if (durante) {
                giu.emplace(x);
                x.Tasto(TastoInvio);
            } else {
                x.Digita({{TastoInvio}, {TastoGiu}});
            }
        },
        LimiteDialogo);
    x.Digita({{TastoCtrl, TastoP}});
    if (!attesa.Attendi() || !pronto) return false;
    const bool mossa = QTest::qWaitFor([&] { return canali.Corrente() != riga; }, LimiteCornice);
    if (!mossa) std::cerr << "the Down typed with Return on Ok never reached the channel view\n";
    return mossa && Quiete(x) && canali.Corrente() == riga + 1;
}

// The user types ahead of the settings dialog's opening, then of its closing; each time the keyboard comes back to
// the view.
void ProvaTastiAnticipati(Esito& esito, ConnessioneX11& x, FrmPrincipale& finestra, QWidget* vista) {
    const bool apertura = EscConCtrlP(x);
    esito.Fatto("anticipo", "apertura", apertura && TastieraTornata(x, finestra, vista));
    const bool chiusura = GiuConInvio(x, *finestra.ListaVista(Vista::Canali), false);
    esito.Fatto("anticipo", "chiusura", chiusura && TastieraTornata(x, finestra, vista));
    const bool durante = GiuConInvio(x, *finestra.ListaVista(Vista::Canali), true);
    esito.Fatto("anticipo", "durante", durante && TastieraTornata(x, finestra, vista));
}

// Handles events until quanto has passed since da: a finger still on its key.
void TieniFinoA(const QElapsedTimer& da, std::chrono::milliseconds quanto) {
    const qint64 resto = quanto.count() - da.elapsed();
    if (resto > 0) QTest::qWait(static_cast<int>(resto));
}

// A dialog the user opens by its keys in the channel view, and what the user does in it before Return closes it.
struct DialogoTenuto {
    const char* nome;
    std::vector<std::uint32_t> apre;
    const QMetaObject& classe;
    std::function<void(QWidget&)> primaDiInvio;
};

// The user opens the dialog by its keys, held until it has the keyboard and for TenutaTasto at least, and closes it by
// the key chiude, held until the dialog has gone and for TenutaTasto at least: whether a Down typed then, with the
// keyboard back in the view, moved the channel view's current row down once. What the user does first in the view
// (prima) is done, or the dialog is never opened.
bool ProvaTenuto(ConnessioneX11& x, FrmPrincipale& finestra, QWidget* vista, const DialogoTenuto& dialogo,
                 std::uint32_t chiude, const std::function<bool()>& prima = {}) {
    VistaLista& canali = *finestra.ListaVista(Vista::Canali);
    canali.ImpostaCorrente(1);
    finestra.FuocoVista(Vista::Canali);
    if (!TastieraTornata(x, finestra, vista)) return false;
    if (prima && !prima()) return false;
    QPointer<QWidget> aperto;
    QElapsedTimer pressione;
    AttesaModale attesa(
        dialogo.classe,
        [&](QWidget& d) {
            aperto = &d;
            TieniFinoA(pressione, TenutaTasto);
            x.Rilascia(dialogo.apre);
            if (chiude == TastoInvio && dialogo.primaDiInvio) dialogo.primaDiInvio(d);
            pressione.start();
            x.Premi({chiude});
        },
        LimiteDialogo);
    pressione.start();
    x.Premi(dialogo.apre);
    const bool chiuso = attesa.Attendi() && QTest::qWaitFor([&] { return aperto.isNull(); }, LimiteCornice);
    TieniFinoA(pressione, TenutaTasto);
    x.Rilascia({chiude});
    if (!chiuso) {
        std::cerr << dialogo.nome << ": the dialog never opened, or never went\n";
        return false;
    }
    if (!TastieraTornata(x, finestra, vista)) return false;
    const int riga = canali.Corrente();
    x.Tasto(TastoGiu);
    const bool mossa = QTest::qWaitFor([&] { return canali.Corrente() != riga; }, LimiteCornice);
    if (!mossa) std::cerr << dialogo.nome << ": the Down after the dialog went never reached the channel view\n";
    return mossa && Quiete(x) && canali.Corrente() == riga + 1;
}

// The settings dialog, Find and the channel editor, as the user opens them by their keys in the channel view.
const std::vector<DialogoTenuto>& DialoghiPerTasto() {
    static const std::vector<DialogoTenuto> dialoghi = {
        {"impostazioni",
         {TastoCtrl, TastoP},
         FrmImpostazioni::staticMetaObject,
         // Ok waits for a change.
         [](QWidget& d) {
             auto* tipo = d.findChild<QComboBox*>("CTipoListaDefault");
             tipo->setCurrentIndex((tipo->currentIndex() + 1) % tipo->count());
         }},
        {"trova",
         {TastoCtrl, TastoF},
         FrmTrova::staticMetaObject,
         [](QWidget& d) { static_cast<FrmTrova&>(d).TTesto->setText(QStringLiteral("Uno")); }},
        {"canale", {TastoInvio}, FrmModCanale::staticMetaObject, {}},
    };
    return dialoghi;
}

// The settings dialog, Find and the channel editor, each closed by Escape and by Return.
void ProvaTastiTenuti(Esito& esito, ConnessioneX11& x, FrmPrincipale& finestra, QWidget* vista) {
    for (const DialogoTenuto& dialogo : DialoghiPerTasto())
        for (const auto& [chiude, nome] : {std::pair{TastoEsc, ".esc"}, std::pair{TastoInvio, ".invio"}})
            esito.Fatto("tenuto", dialogo.nome + std::string(nome), ProvaTenuto(x, finestra, vista, dialogo, chiude));
}

// The user opens the Edit menu, by Alt+M or by a click on its title in the menu bar, and closes it by one Escape, each
// key and the mouse's button held until the menu reacted and for TenutaTasto at least: the menu bar, its Edit menu
// highlighted, then has the keyboard and waits for more keys. false when the menu never opened, or never closed so.
bool LasciaIlMenu(ConnessioneX11& x, FrmPrincipale& finestra, bool colMouse) {
    const auto aperto = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; };
    const auto sullaBarra = [&] { return !aperto() && qobject_cast<QMenuBar*>(QApplication::focusWidget()); };
    QElapsedTimer pressione;
    pressione.start();
    if (colMouse) {
        QMenuBar* barra = finestra.menuBar();
        const QRect titolo = barra->actionGeometry(finestra.Menu("Mnu_Modifica")->menuAction());
        x.Clic(barra->mapToGlobal(titolo.center()), 1, static_cast<std::uint32_t>(TenutaTasto.count()));
    } else {
        x.Premi({TastoAlt, TastoM});
    }
    const bool apertoDallUtente = QTest::qWaitFor(aperto, LimiteCornice);
    TieniFinoA(pressione, TenutaTasto);
    if (!colMouse) x.Rilascia({TastoAlt, TastoM});
    pressione.start();
    x.Premi({TastoEsc});
    const bool lasciato = apertoDallUtente && QTest::qWaitFor(sullaBarra, LimiteCornice);
    TieniFinoA(pressione, TenutaTasto);
    x.Rilascia({TastoEsc});
    if (!lasciato)
        std::cerr << (apertoDallUtente ? "Escape did not leave the menu bar waiting for keys"
                                       : (colMouse ? "the click opened no menu" : "Alt+M opened no menu"))
                  << "\n";
    return lasciato && Quiete(x) && sullaBarra();
}

// The keyboard goes from the main window to a window of another program a moment and comes back, as a window manager
// on a busy machine moves it, and as Qt's X11 side counts it when the keyboard's return comes later than it waits for:
// the program counts none of its windows active, then the main window has the keyboard again, its menu bar holding
// the focus. false when it did not go, or did not come back so.
bool TastieraViaUnMomento(ConnessioneX11& x, FrmPrincipale& finestra) {
    x.DaiTastiera(x.MostraFinestraNonGestita());
    const bool andata = QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, LimiteCornice);
    x.DaiTastiera(static_cast<xcb_window_t>(finestra.winId()));
    const bool tornata = andata && QTest::qWaitFor(
                                       [&] {
                                           return QApplication::activeWindow() == &finestra &&
                                                  qobject_cast<QMenuBar*>(QApplication::focusWidget());
                                       },
                                       LimiteCornice);
    if (!tornata)
        std::cerr << (andata ? "the keyboard did not come back to the menu bar" : "the keyboard did not go elsewhere")
                  << "\n";
    return tornata && Quiete(x);
}

// Find and the settings dialog, each opened by its keys once the user has left the menu bar by one Escape, the menu
// opened by Alt+M ("menu.") and by the mouse ("mouse."), with the keyboard away a moment after that ("altrove.") or
// not, and closed by Escape. (Return, which opens the channel editor, would open the highlighted menu.)
void ProvaDopoIlMenu(Esito& esito, ConnessioneX11& x, FrmPrincipale& finestra, QWidget* vista) {
    for (const auto& [colMouse, via] : {std::pair{false, "menu."}, std::pair{true, "mouse."}})
        for (const auto& [altrove, dove] : {std::pair{false, ""}, std::pair{true, "altrove."}})
            for (const DialogoTenuto& dialogo : DialoghiPerTasto()) {
                if (dialogo.nome == std::string("canale")) continue;
                const auto lascia = [&, colMouse = colMouse, altrove = altrove] {
                    return LasciaIlMenu(x, finestra, colMouse) && (!altrove || TastieraViaUnMomento(x, finestra));
                };
                esito.Fatto("tenuto", via + std::string(dove) + dialogo.nome,
                            ProvaTenuto(x, finestra, vista, dialogo, TastoEsc, lascia));
            }
}

// The X key symbols of the rename: F2 starts it, the letters type the name, and the keypad's Enter confirms it as
// Return does.
constexpr std::uint32_t TastoF2 = 0xffbf;
constexpr std::uint32_t TastoEnter = 0xff8d;
constexpr std::uint32_t TastoX = 0x0078;
constexpr std::uint32_t TastoY = 0x0079;
constexpr std::uint32_t TastoZ = 0x007a;

// How long each key of a rename stays down: a quick hand's.
constexpr std::uint32_t TenutaBattuta = 80;

// Whether the program has handled the release of Ctrl, the last key of a combination with it.
class CtrlRilasciato : public QObject {
public:
    CtrlRilasciato() { qApp->installEventFilter(this); }
    ~CtrlRilasciato() override { qApp->removeEventFilter(this); }
    CtrlRilasciato(const CtrlRilasciato&) = delete;
    CtrlRilasciato& operator=(const CtrlRilasciato&) = delete;

    bool fatto = false;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Control)
            fatto = true;
        return false;
    }
};

// Types the combinations, each key held as a person holds it, the last one with Ctrl, and waits until the program
// has handled them all.
bool DigitaFinoACtrl(ConnessioneX11& x, const std::vector<std::vector<std::uint32_t>>& combinazioni) {
    CtrlRilasciato rilasciato;
    x.Digita(combinazioni, TenutaBattuta);
    return QTest::qWaitFor([&] { return rilasciato.fatto; }, LimiteCornice) && Quiete(x);
}

// F2, a name, the confirming key and Ctrl+Z typed as one in the channel view: whether the Ctrl+Z undid the rename as
// a whole and left the keyboard in the view, and whether Ctrl+Y then gave the name back.
void ProvaRinomina(Esito& esito, ConnessioneX11& x, FrmPrincipale& finestra, QWidget* vista, const std::string& nome,
                   std::uint32_t conferma) {
    ApriTreCanali(finestra);
    RicominciaUndo();
    finestra.FuocoVista(Vista::Canali);
    const auto nomeCanale = [] { return Lista().TabCanali[0].Nome; };
    const std::string vecchio = nomeCanale();
    const int livello = LivelloUndo();
    bool annullata = TastieraTornata(x, finestra, vista) &&
                     DigitaFinoACtrl(x, {{TastoF2}, {TastoX}, {TastoY}, {TastoZ}, {conferma}, {TastoCtrl, TastoZ}});
    annullata = annullata && nomeCanale() == vecchio && LivelloUndo() == livello && QApplication::focusWidget() &&
                vista->isAncestorOf(QApplication::focusWidget());
    if (!annullata)
        std::cerr << nome << ": after Ctrl+Z the channel is named \"" << nomeCanale() << "\" at undo level "
                  << LivelloUndo() << " (before: \"" << vecchio << "\" at " << livello << "), focus widget "
                  << QApplication::focusWidget() << "\n";
    esito.Fatto("rinomina", nome + ".annullata", annullata);
    const bool rifatta =
        annullata && DigitaFinoACtrl(x, {{TastoCtrl, TastoY}}) && nomeCanale() == "xyz" && LivelloUndo() == livello + 1;
    esito.Fatto("rinomina", nome + ".rifatta", rifatta);
    // The list is left as it was opened: closing the window asks nothing.
    Lista().FlagModificata = false;
}

// The letters the user types for a dialog.
constexpr std::uint32_t TastoR = 0x0072;
constexpr std::uint32_t TastoA = 0x0061;
constexpr std::uint32_t TastoI = 0x0069;

// How long the keys typed are kept from the program, after the last was typed: past the ten seconds that keys typed
// ahead wait at the very most.
constexpr std::chrono::milliseconds OltreIlLimite{10500};

// The texts of a dialog's fields as it showed: a key that reached one since changed its text.
class TestiAllaMostra : public QObject {
public:
    explicit TestiAllaMostra(const QMetaObject& classe) : classe_(classe) { qApp->installEventFilter(this); }
    ~TestiAllaMostra() override { qApp->removeEventFilter(this); }
    TestiAllaMostra(const TestiAllaMostra&) = delete;
    TestiAllaMostra& operator=(const TestiAllaMostra&) = delete;

    // Whether every field of the dialog shows what it showed as the dialog opened.
    bool Intatti() const {
        bool intatti = true;
        for (const auto& [campo, testo] : testi_)
            if (campo && campo->text() != testo) {
                std::cerr << "a field that showed \"" << testo.toStdString() << "\" as the dialog opened shows \""
                          << campo->text().toStdString() << "\"\n";
                intatti = false;
            }
        return intatti;
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::Show || !testi_.empty() || !oggetto->isWidgetType() || !classe_.cast(oggetto))
            return false;
        for (QLineEdit* campo : static_cast<QWidget*>(oggetto)->findChildren<QLineEdit*>())
            testi_.emplace_back(campo, campo->text());
        return false;
    }

private:
    const QMetaObject& classe_;
    std::vector<std::pair<QPointer<QLineEdit>, QString>> testi_;
};

// Ways the keys typed for a dialog are kept from the program past the bound: the window manager stopped, as on a
// machine too busy to run it, before the keys that open the dialog, so that it shows the dialog and gives it the
// keyboard only once it goes on (the keys wait in Qt's queues while the dialog's show waits for the window manager's
// answer, then in the program's hold); or the keyboard held by a grab once the dialog has it, as a window manager holds
// it while it deals with a key (the keys wait in the X server).
enum class Trattenuta { GestoreFermo, TastieraPresa };

// The user, on a connection of its own while the program runs: opens the dialog by its keys, held as a person holds
// them, and types three letters at once, kept from the program as `trattenuta` says until OltreIlLimite has passed.
// false when the keyboard could not be held.
bool ApreEDigita(const DialogoTenuto& dialogo, Trattenuta trattenuta, pid_t gestore) {
    ConnessioneX11 mano;
    const auto digita = [&] {
        mano.Digita({{TastoR}, {TastoA}, {TastoI}}, TenutaBattuta);
        std::this_thread::sleep_for(OltreIlLimite);
    };
    if (trattenuta == Trattenuta::TastieraPresa) {
        if (!mano.PrendiTastiera()) {
            std::cerr << "the keyboard could not be held\n";
            return false;
        }
        digita();
        mano.LasciaTastiera();
        return true;
    }
    mano.FermaGestore(gestore);
    mano.Premi(dialogo.apre);
    std::this_thread::sleep_for(TenutaTasto);
    mano.Rilascia(dialogo.apre);
    digita();
    mano.RiprendiGestore();
    return true;
}

// The user types three letters for the dialog opened by its keys, which the window manager keeps from the program past
// the bound (trattenuta); once the dialog has the keyboard and the program has taken all it will: whether the dialog's
// fields show what they showed as it opened.
bool ProvaTrattenuti(ConnessioneX11& x, FrmPrincipale& finestra, QWidget* vista, const DialogoTenuto& dialogo,
                     Trattenuta trattenuta, pid_t gestore) {
    finestra.ListaVista(Vista::Canali)->ImpostaCorrente(1);
    finestra.FuocoVista(Vista::Canali);
    if (!TastieraTornata(x, finestra, vista)) return false;
    const TestiAllaMostra testi(dialogo.classe);
    std::thread utente;
    std::atomic<bool> digitato{false};
    std::atomic<bool> trattenuti{false};
    const auto digita = [&] {
        utente = std::thread([&] {
            trattenuti = ApreEDigita(dialogo, trattenuta, gestore);
            digitato = true;
        });
    };
    bool intatti = false;
    AttesaModale attesa(
        dialogo.classe,
        [&](QWidget&) {
            if (trattenuta == Trattenuta::TastieraPresa) digita();
            // The letters have come, or will never come, once the user's thread is done.
            intatti = QTest::qWaitFor([&] { return digitato.load(); }, static_cast<int>(LimiteDialogo.count())) &&
                      trattenuti && Quiete(x) && testi.Intatti();
            x.Tasto(TastoEsc);
        },
        LimiteDialogo + OltreIlLimite);
    if (trattenuta == Trattenuta::GestoreFermo)
        digita();
    else
        x.Digita({dialogo.apre}, static_cast<std::uint32_t>(TenutaTasto.count()));
    const bool chiuso =
        attesa.Attendi() && QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }, LimiteCornice);
    if (utente.joinable()) utente.join();
    if (!chiuso) std::cerr << dialogo.nome << ": the dialog never opened, or never went\n";
    return chiuso && intatti && TastieraTornata(x, finestra, vista);
}

// How long the program is busy while the user types: past the ten seconds after which a key acts no more, and well
// within them.
constexpr std::chrono::seconds OccupatoOltre{12};
constexpr std::chrono::seconds OccupatoEntro{2};

// How long before the keys typed while the program is busy the user typed a key the program took at once.
std::chrono::seconds PausaPrima(PrimaDeiTardivi prima) {
    return prima == PrimaDeiTardivi::TastoPronto ? std::chrono::seconds(7) : std::chrono::seconds(60);
}

// Once the program has taken all it will of a Down typed when the channel view's current row was riga: whether the
// Down acted as `agisce` says, the row moved down once, or it did not act, the row where it was. Where it acts, the
// move is awaited before.
bool GiuHaAgito(ConnessioneX11& x, VistaLista& canali, int riga, bool agisce, const char* come) {
    const bool mosso = QTest::qWaitFor([&] { return !agisce || canali.Corrente() != riga; }, LimiteCornice);
    const bool quiete = Quiete(x);
    const int mossa = canali.Corrente() - riga;
    if (mossa != (agisce ? 1 : 0))
        std::cerr << "a Down typed " << come << " moved the channel view's current row by " << mossa << "\n";
    return mosso && quiete && mossa == (agisce ? 1 : 0);
}

// The user types Down in the channel view, as a person types it, while the program does a step of its own for
// `occupato` and reads nothing meanwhile: the X server has stamped the key before the step begins, so the key waits
// all of it at least. Whether it acted as `agisce` says.
bool GiuMentreOccupato(ConnessioneX11& x, VistaLista& canali, std::chrono::milliseconds occupato, bool agisce) {
    const int riga = canali.Corrente();
    x.Digita({{TastoGiu}}, TenutaBattuta);
    std::this_thread::sleep_for(occupato);
    const std::string come = "while the program was busy " + std::to_string(occupato.count()) + " ms";
    return GiuHaAgito(x, canali, riga, agisce, come.c_str());
}

// Keys typed while the program is busy, after what `prima` says came before: the one read over ten seconds after it
// was typed goes nowhere, the one read two seconds after it acts.
void ProvaTardivi(Esito& esito, ConnessioneX11& x, FrmPrincipale& finestra, QWidget* vista, PrimaDeiTardivi prima) {
    VistaLista& canali = *finestra.ListaVista(Vista::Canali);
    if (prima != PrimaDeiTardivi::Avvio) {
        if (!GiuMentreOccupato(x, canali, std::chrono::milliseconds(0), true)) return;
        // The program idle meanwhile, with the keyboard in the view.
        QTest::qWait(static_cast<int>(std::chrono::milliseconds(PausaPrima(prima)).count()));
        canali.ImpostaCorrente(1);
        if (!TastieraTornata(x, finestra, vista)) return;
    }
    esito.Fatto("tardivo", "occupato.oltre", GiuMentreOccupato(x, canali, OccupatoOltre, false));
    esito.Fatto("tardivo", "occupato.entro", GiuMentreOccupato(x, canali, OccupatoEntro, true));
}

// How long after it was typed the program reads a key typed for a window that went: past the two seconds such keys
// wait from the moment they were typed, well within the ten after which no key acts.
constexpr std::chrono::milliseconds LettoTardi{2500};

// The user types Down to another window of the program, which the program hides before it reads the key, and the
// keyboard goes to the main window, as a window manager gives it once the other has gone: the program reads the key
// `letto` after it was typed, once the main window has the keyboard for the X server. The key was typed for a window
// that went, and none is on its way: it waits for the window that has the keyboard next two seconds from the moment
// it was typed, and acts there as `agisce` says.
bool GiuPerUnaFinestraAndata(ConnessioneX11& x, FrmPrincipale& finestra, QWidget* vista,
                             std::chrono::milliseconds letto, bool agisce) {
    VistaLista& canali = *finestra.ListaVista(Vista::Canali);
    canali.ImpostaCorrente(1);
    finestra.FuocoVista(Vista::Canali);
    if (!TastieraTornata(x, finestra, vista)) return false;
    QWidget altra;
    altra.resize(300, 200);
    altra.show();
    altra.activateWindow();
    const auto idAltra = static_cast<xcb_window_t>(altra.winId());
    if (!QTest::qWaitFor([&] { return x.Fuoco() == idAltra && QApplication::activeWindow() == &altra; },
                         LimiteCornice) ||
        !Quiete(x)) {
        std::cerr << "the other window of the program never had the keyboard\n";
        return false;
    }
    const int riga = canali.Corrente();
    x.Digita({{TastoGiu}}, TenutaBattuta);
    const auto battuto = std::chrono::steady_clock::now();
    altra.hide();
    x.DaiTastiera(static_cast<xcb_window_t>(finestra.winId()));
    std::this_thread::sleep_until(battuto + letto);
    const std::string come = "to a window that went, read " + std::to_string(letto.count()) + " ms after at least,";
    return GiuHaAgito(x, canali, riga, agisce, come.c_str()) && TastieraTornata(x, finestra, vista);
}

// The user chooses a file in the open dialog (the one it proposes) and confirms it by Return; the program asks its
// question as soon as the dialog gave the file, as the import asks whether to add to the current list, and the user
// answers it by Return.
bool ProvaDomandaDopoFile(Esito& esito, ConnessioneX11& x, FrmPrincipale& finestra, QWidget* vista,
                          const std::string& file) {
    AttesaDialogo<QFileDialog> scelta(
        [&](QFileDialog& d) {
            AttendiSulloSchermo(x, d, "the file dialog");
            x.Tasto(TastoInvio);
        },
        LimiteDialogo);
    bool scelto = false;
    bool rimasta = false;
    std::optional<Risposta> risposta;
    const bool riuscita = ProvaDialogo<FinestraMessaggio>(
        esito, "domanda", x, finestra, vista,
        [&] {
            RichiestaDialogoFile richiesta;
            richiesta.titolo = "Importa";
            richiesta.filtro = "Tutti i File (*.*)|*.*";
            richiesta.fileDeveEsistere = true;
            richiesta.nomeFile = file; // the file the user picks, which the dialog shows chosen
            scelto = !DialoghiFileQt().Mostra(richiesta).annullato;
            risposta = MessaggiQt().Mostra("Aggiungere alla lista corrente?", TipoMessaggio::Domanda,
                                           PulsantiMessaggio::SiNo, Risposta::No, {});
        },
        [&](FinestraMessaggio& domanda) {
            // Escape, and the close a pager asks of the window manager, where the frame has no close box.
            x.Tasto(TastoEsc);
            x.ChiudiFinestra(static_cast<xcb_window_t>(domanda.winId()));
            rimasta = Quiete(x) && domanda.isVisible();
            x.Tasto(TastoInvio);
        });
    if (!scelto) std::cerr << "the file dialog gave no file\n";
    esito.Fatto("rimasta", "domanda", rimasta && risposta == Risposta::No);
    return riuscita && scelto && scelta.Mostrato();
}

// The test's own window manager starts again in its own place; true once it has.
bool RiavviaIlGestore(ConnessioneX11& x) {
    xcb_client_message_event_t messaggio{};
    messaggio.response_type = XCB_CLIENT_MESSAGE;
    messaggio.format = 32;
    messaggio.window = x.Radice();
    messaggio.type = x.Atomo(RiavviaGestore);
    xcb_send_event(x.Connessione(), 0, x.Radice(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&messaggio));
    xcb_flush(x.Connessione());
    // It answers the barrier's question only after it dealt with the message.
    const bool riavviato = x.Barriera() && x.GestoreAttivo();
    if (!riavviato) std::cerr << "the window manager did not start again\n";
    return riavviato;
}

// The user makes the main window as large as the room, its frame in the room's corner: by the window manager's own
// move and resize, or by moving it there and dragging its frame's lower right corner with the mouse.
bool Stira(Esito& esito, ConnessioneX11& x, QWidget& finestra, bool colMouse) {
    const auto id = static_cast<xcb_window_t>(finestra.winId());
    const auto stanza = x.AreaDiLavoro();
    if (!stanza) return false;
    if (colMouse) {
        x.SpostaCornice(id, stanza->topLeft());
        if (!Registra(esito, "stirata.angolo", x, finestra,
                      [&](const PostoFinestra& p) { return p.cornice.topLeft() == stanza->topLeft(); }))
            return false;
        x.TrascinaAngolo(id, stanza->bottomRight());
    } else {
        x.PosaCornice(id, *stanza);
    }
    return Registra(esito, "stirata", x, finestra, [&](const PostoFinestra& p) { return p.cornice == *stanza; });
}

AzioneSessione LeggiAzione(int argc, char** argv) {
    AzioneSessione azione;
    for (int i = 4; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--dialogo") azione.apreDialogo = true;
        if (a == "--riavvia-gestore") azione.riavviaGestore = true;
        if (a == "--massimizza") azione.massimizza = true;
        if (a == "--ripristina") azione.ripristina = true;
        if (a == "--stira") azione.stira = true;
        if (a == "--stira-col-mouse") azione.stiraColMouse = true;
        if (a == "--massimizza-e-ripristina") azione.massimizzaERipristina = true;
        if (a == "--ripristina-col-tasto") azione.ripristinaColTasto = true;
        if (a == "--ripristina-col-pulsante") azione.ripristinaColPulsante = true;
        if (a == "--massimizza-in-altezza") azione.massimizzaInUnSenso = true;
        if (a == "--massimizza-in-larghezza") azione.massimizzaInUnSenso = false;
        if (a == "--presentazione") azione.presentazione = true;
        if (a == "--editori") azione.ripeteEditori = true;
        if (a == "--annidati") azione.annidati = true;
        if (a == "--messaggio") azione.apreMessaggio = true;
        if (a == "--domanda-dopo-file") azione.domandaDopoFile = true;
        if (a == "--altro-programma") azione.altroProgramma = true;
        if (a == "--anticipa") azione.anticipa = true;
        if (a == "--tiene-tasti") azione.tieneTasti = true;
        if (a == "--dopo-il-menu") azione.dopoIlMenu = true;
        if (a == "--rinomina") azione.rinomina = true;
        if (a == "--per-una-finestra-andata") azione.perUnaFinestraAndata = true;
        int x = 0, y = 0;
        if (std::sscanf(a.c_str(), "--tardivi=%d", &x) == 1) azione.tardivi = static_cast<PrimaDeiTardivi>(x);
        if (std::sscanf(a.c_str(), "--gestore-fermo=%d", &x) == 1) azione.gestoreFermo = x;
        if (std::sscanf(a.c_str(), "--sposta=%d,%d", &x, &y) == 2) azione.spostaCornice = QPoint(x, y);
        if (std::sscanf(a.c_str(), "--trascina=%d,%d", &x, &y) == 2) azione.trascinaDialogo = QPoint(x, y);
        if (std::sscanf(a.c_str(), "--ripristina-trascinando=%d,%d", &x, &y) == 2)
            azione.ripristinaTrascinando = QPoint(x, y);
        int l = 0, h = 0;
        if (std::sscanf(a.c_str(), "--posa=%d,%d,%d,%d", &x, &y, &l, &h) == 4) azione.posaFinestra = QRect(x, y, l, h);
    }
    return azione;
}

std::vector<std::string> Argomenti(const std::string& fileIni, const std::string& fileEsito,
                                   const AzioneSessione& azione) {
    std::vector<std::string> argomenti{"--ruolo=sessione", fileIni, fileEsito};
    if (azione.apreDialogo) argomenti.emplace_back("--dialogo");
    if (azione.riavviaGestore) argomenti.emplace_back("--riavvia-gestore");
    if (azione.massimizza) argomenti.emplace_back("--massimizza");
    if (azione.ripristina) argomenti.emplace_back("--ripristina");
    if (azione.stira) argomenti.emplace_back("--stira");
    if (azione.stiraColMouse) argomenti.emplace_back("--stira-col-mouse");
    if (azione.massimizzaERipristina) argomenti.emplace_back("--massimizza-e-ripristina");
    if (azione.ripristinaColTasto) argomenti.emplace_back("--ripristina-col-tasto");
    if (azione.ripristinaColPulsante) argomenti.emplace_back("--ripristina-col-pulsante");
    if (const auto& verticale = azione.massimizzaInUnSenso)
        argomenti.emplace_back(*verticale ? "--massimizza-in-altezza" : "--massimizza-in-larghezza");
    if (azione.presentazione) argomenti.emplace_back("--presentazione");
    if (azione.ripeteEditori) argomenti.emplace_back("--editori");
    if (azione.annidati) argomenti.emplace_back("--annidati");
    if (azione.apreMessaggio) argomenti.emplace_back("--messaggio");
    if (azione.domandaDopoFile) argomenti.emplace_back("--domanda-dopo-file");
    if (azione.altroProgramma) argomenti.emplace_back("--altro-programma");
    if (azione.anticipa) argomenti.emplace_back("--anticipa");
    if (azione.tieneTasti) argomenti.emplace_back("--tiene-tasti");
    if (azione.dopoIlMenu) argomenti.emplace_back("--dopo-il-menu");
    if (azione.rinomina) argomenti.emplace_back("--rinomina");
    if (azione.perUnaFinestraAndata) argomenti.emplace_back("--per-una-finestra-andata");
    if (azione.tardivi) argomenti.push_back("--tardivi=" + std::to_string(static_cast<int>(*azione.tardivi)));
    if (azione.gestoreFermo) argomenti.push_back("--gestore-fermo=" + std::to_string(azione.gestoreFermo));
    if (const auto& p = azione.spostaCornice)
        argomenti.push_back("--sposta=" + std::to_string(p->x()) + "," + std::to_string(p->y()));
    if (const auto& p = azione.trascinaDialogo)
        argomenti.push_back("--trascina=" + std::to_string(p->x()) + "," + std::to_string(p->y()));
    if (const auto& p = azione.ripristinaTrascinando)
        argomenti.push_back("--ripristina-trascinando=" + std::to_string(p->x()) + "," + std::to_string(p->y()));
    if (const auto& p = azione.posaFinestra)
        argomenti.push_back("--posa=" + std::to_string(p->x()) + "," + std::to_string(p->y()) + "," +
                            std::to_string(p->width()) + "," + std::to_string(p->height()));
    return argomenti;
}

} // namespace

EsitoSessione EseguiSessione(const std::string& fileIni, const AzioneSessione& azione) {
    const std::string fileEsito = FileEsito(fileIni);
    std::filesystem::remove(fileEsito);
    EsitoSessione esito;
    esito.riuscita = EseguiEAttendi(QuestoProgramma(), Argomenti(fileIni, fileEsito, azione), std::chrono::minutes(4));
    std::ifstream righe(fileEsito);
    std::string tipo, nome;
    while (righe >> tipo >> nome) {
        if (tipo == "posto") {
            int x = 0, y = 0, w = 0, h = 0;
            righe >> x >> y >> w >> h;
            esito.posti[nome] = QRect(x, y, w, h);
        } else {
            int fatto = 0;
            righe >> fatto;
            std::map<std::string, std::map<std::string, bool>*> mappe{
                {"ferma", &esito.ferme},       {"dipinta", &esito.dipinte},   {"pulsanti", &esito.pulsantiInPiu},
                {"tastiera", &esito.tastiere}, {"altrove", &esito.altrove},   {"attesa", &esito.attese},
                {"anticipo", &esito.anticipi}, {"tenuto", &esito.tenuti},     {"rinomina", &esito.rinomine},
                {"fermo", &esito.fermi},       {"chiusura", &esito.chiusure}, {"rimasta", &esito.rimaste},
                {"tardivo", &esito.tardivi}};
            if (mappe.count(tipo)) (*mappe[tipo])[nome] = fatto != 0;
        }
    }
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
    x.SeguiCornici();
    Esito esito(argv[3]);

    FrmPrincipale finestra(fileIni);
    // A call queued and a timer due while the window is being shown: neither may run before the show is done.
    bool girato = false;
    QMetaObject::invokeMethod(
        qApp, [&girato] { girato = true; }, Qt::QueuedConnection);
    QTimer dovuto;
    dovuto.setSingleShot(true);
    QObject::connect(&dovuto, &QTimer::timeout, [&girato] { girato = true; });
    dovuto.start(1);
    finestra.show();
    esito.Fatto("attesa", "eventi", girato);
    const auto id = static_cast<xcb_window_t>(finestra.winId());
    bool riuscita = Registra(esito, "principale", x, finestra);
    // Under the test's own window manager that answers late, the user goes on once the late answer came.
    if (x.NumeroDelGestore(RisposteTarde))
        riuscita = QTest::qWaitFor([&] { return x.NumeroDelGestore(RisposteTarde).value_or(0) > 0; }, LimiteCornice) &&
                   riuscita;
    if (azione.stira) riuscita = Stira(esito, x, finestra, azione.stiraColMouse) && riuscita;
    if (azione.massimizzaERipristina) {
        if (!azione.ripristinaColPulsante)
            x.Massimizza(id);
        else if (!x.ClicPulsanteTitolo(id, "Maximize"))
            std::cerr << "the main window's frame has no button to maximise it\n";
        riuscita = QTest::qWaitFor([&] { return finestra.isMaximized(); }, LimiteCornice) &&
                   Registra(esito, "massimizzata", x, finestra) && riuscita;
    }
    if (azione.ripristinaColTasto) {
        // The window manager's key acts on the window with the keyboard.
        if (!QTest::qWaitFor([&] { return x.Fuoco() == id; }, LimiteCornice))
            std::cerr << "the main window never had the keyboard for the window manager's key\n";
        x.Digita({{TastoAlt, TastoF10}});
    } else if (const auto& via = azione.ripristinaTrascinando) {
        x.TrascinaTitolo(id, *via);
    } else if (azione.ripristinaColPulsante) {
        if (!x.ClicPulsanteTitolo(id, "Restore")) std::cerr << "the main window's frame has no button to restore it\n";
    } else if (azione.ripristina || azione.massimizzaERipristina) {
        x.Ripristina(id);
    }
    if (azione.ripristina || azione.massimizzaERipristina) {
        riuscita = QTest::qWaitFor([&] { return !finestra.isMaximized(); }, LimiteCornice) &&
                   Registra(esito, "ripristinata", x, finestra) && riuscita;
    }
    if (azione.presentazione) {
        // As at the program's start: the splash comes with the main window's first activation, and goes by itself.
        finestra.Form_Activate("");
        QWidget* vista = finestra.ListaVista(Vista::Canali);
        esito.Fatto("tastiera", "presentazione", TastieraTornata(x, finestra, vista));
    }
    if (azione.anticipa || azione.tieneTasti || azione.dopoIlMenu || azione.gestoreFermo || azione.tardivi ||
        azione.perUnaFinestraAndata)
        ApriTreCanali(finestra);
    // The user works in the channel view. Its keyboard focus, set while the window is not yet active (as on a busy
    // machine), becomes the application's only once the window is: the view is awaited, not read off the application.
    finestra.FuocoVista(Vista::Canali);
    QWidget* vista = finestra.ListaVista(Vista::Canali);
    esito.Fatto("tastiera", "principale", TastieraTornata(x, finestra, vista));
    if (azione.anticipa) ProvaTastiAnticipati(esito, x, finestra, vista);
    if (azione.tieneTasti) ProvaTastiTenuti(esito, x, finestra, vista);
    if (azione.dopoIlMenu) ProvaDopoIlMenu(esito, x, finestra, vista);
    if (azione.gestoreFermo)
        for (const DialogoTenuto& dialogo : DialoghiPerTasto()) {
            if (dialogo.nome == std::string("impostazioni")) continue;
            for (const auto& [trattenuta, nome] :
                 {std::pair{Trattenuta::GestoreFermo, ".fermo"}, std::pair{Trattenuta::TastieraPresa, ".presa"}})
                esito.Fatto("fermo", dialogo.nome + std::string(nome),
                            ProvaTrattenuti(x, finestra, vista, dialogo, trattenuta, azione.gestoreFermo));
        }
    if (azione.tardivi) ProvaTardivi(esito, x, finestra, vista, *azione.tardivi);
    if (azione.perUnaFinestraAndata) {
        esito.Fatto("tardivo", "andata.subito",
                    GiuPerUnaFinestraAndata(x, finestra, vista, std::chrono::milliseconds(0), true));
        esito.Fatto("tardivo", "andata.tardi", GiuPerUnaFinestraAndata(x, finestra, vista, LettoTardi, false));
    }
    if (azione.rinomina)
        for (const auto& [conferma, nome] : {std::pair{TastoInvio, "invio"}, std::pair{TastoEnter, "enter"}})
            ProvaRinomina(esito, x, finestra, vista, nome, conferma);
    if (azione.riavviaGestore) riuscita = RiavviaIlGestore(x) && riuscita;
    if (azione.apreDialogo) {
        // A setting changed by a click, and Ok by Return.
        const auto cambiaEConferma = [&](FrmImpostazioni& d) {
            auto* casella = d.findChild<QCheckBox*>("CControllaCanaliDoppi");
            const bool prima = casella->isChecked();
            x.Clic(casella->mapToGlobal(casella->rect().center()));
            if (!QTest::qWaitFor([&] { return casella->isChecked() != prima; }, LimiteCornice))
                std::cerr << "the click did not reach the settings dialog\n";
            x.Tasto(TastoInvio);
        };
        riuscita =
            ProvaDialogo<FrmImpostazioni>(
                esito, "dialogo", x, finestra, vista, [&] { finestra.Mnu_Impostazioni_Click(); }, cambiaEConferma) &&
            riuscita;
        // Opened over the main window here, over the channel editor as the user opens it; closed by Escape.
        riuscita = ProvaDialogo<FrmAudioPid>(
                       esito, "audiopid", x, finestra, vista, [&] { FrmAudioPid(-1, &finestra).exec(); },
                       [&](FrmAudioPid&) { x.Tasto(TastoEsc); }) &&
                   riuscita;
    }
    if (azione.ripeteEditori) {
        ListaDiUnCanale();
        // Opened on the list's channel and transponder, over the main window; closed by Escape.
        for (int volta = 1; volta <= 10; ++volta) {
            const std::string n = std::to_string(volta);
            riuscita = ProvaDialogo<FrmModCanale>(
                           esito, "canale." + n, x, finestra, vista, [&] { FrmModCanale(0, &finestra).exec(); },
                           [&](FrmModCanale&) { x.Tasto(TastoEsc); }) &&
                       riuscita;
            riuscita =
                ProvaDialogo<FrmModTransponder>(
                    esito, "transponder." + n, x, finestra, vista, [&] { FrmModTransponder(0, &finestra).exec(); },
                    [&](FrmModTransponder&) { x.Tasto(TastoEsc); }) &&
                riuscita;
        }
    }
    if (azione.annidati) {
        ListaDiUnCanale();
        // The audio PID editor by the channel editor's button, which opens it over the channel editor.
        const auto audioPid = [&](FrmModCanale& canale) {
            auto* aggiungi = canale.findChild<QPushButton*>("BAPidAdd");
            riuscita = ProvaDialogo<FrmAudioPid>(
                           esito, "canale.audiopid", x, canale, &canale, [&] { aggiungi->click(); },
                           [&](FrmAudioPid&) { x.Tasto(TastoEsc); }) &&
                       riuscita;
            x.Tasto(TastoEsc);
        };
        riuscita = ProvaDialogo<FrmModCanale>(
                       esito, "canale", x, finestra, vista, [&] { FrmModCanale(0, &finestra).exec(); }, audioPid) &&
                   riuscita;
    }
    if (azione.apreMessaggio) {
        // Lines as long as a comfortable box is wide, many of them: a box as wide as it grows.
        QString testo;
        for (int riga = 0; riga < 12; ++riga)
            testo +=
                QStringLiteral("Canale %1 del gruppo senza nome, fuori dal transponder che lo ospitava.\n").arg(riga);
        riuscita = ProvaDialogo<FinestraMessaggio>(
                       esito, "messaggio", x, finestra, vista,
                       [&] {
                           FinestraMessaggio(testo, TipoMessaggio::Informazione, PulsantiMessaggio::Ok, Risposta::Ok,
                                             QStringLiteral("Vestrelle"), &finestra)
                               .exec();
                       },
                       [&](FinestraMessaggio&) { x.Tasto(TastoInvio); }) &&
                   riuscita;
    }
    if (azione.domandaDopoFile) riuscita = ProvaDomandaDopoFile(esito, x, finestra, vista, fileIni) && riuscita;
    if (azione.trascinaDialogo)
        riuscita = ProvaDialogo<FrmInfo>(
                       esito, "info", x, finestra, vista, [&] { finestra.Mnu_Info_Click(); },
                       [&](FrmInfo&) { x.Tasto(TastoInvio); }, azione.trascinaDialogo) &&
                   riuscita;
    // The main window stayed as shown through everything before the user moved it.
    esito.Fatto("ferma", "principale", Ferma("principale", x, id, x.MosseCornici().size()));
    if (azione.altroProgramma) riuscita = ProvaChiusaMentreAltrove(esito, x, finestra) && riuscita;
    if (const auto& punto = azione.spostaCornice) {
        x.SpostaCornice(id, *punto);
        riuscita = Registra(esito, "spostata", x, finestra,
                            [&](const PostoFinestra& p) { return p.cornice.topLeft() == *punto; }) &&
                   riuscita;
    }
    if (const auto& posto = azione.posaFinestra) {
        x.PosaFinestra(id, *posto);
        riuscita = Registra(esito, "posata", x, finestra,
                            [&](const PostoFinestra& p) {
                                return p.cornice.topLeft() == posto->topLeft() && p.interno.size() == posto->size();
                            }) &&
                   riuscita;
    }
    if (azione.massimizza) {
        x.Massimizza(id);
        riuscita = QTest::qWaitFor([&] { return finestra.isMaximized(); }, LimiteCornice) &&
                   Registra(esito, "massimizzata", x, finestra) && riuscita;
    }
    if (const auto& verticale = azione.massimizzaInUnSenso) {
        const xcb_atom_t stato = x.Atomo(*verticale ? "_NET_WM_STATE_MAXIMIZED_VERT" : "_NET_WM_STATE_MAXIMIZED_HORZ");
        x.MassimizzaInUnSenso(id, *verticale);
        riuscita = QTest::qWaitFor(
                       [&] {
                           const auto stati = x.Proprieta(id, "_NET_WM_STATE");
                           return std::find(stati.begin(), stati.end(), stato) != stati.end();
                       },
                       LimiteCornice) &&
                   Registra(esito, "massimizzata", x, finestra) && riuscita;
    }
    // Closing the window writes its placement to the settings file.
    finestra.close();
    return riuscita ? 0 : 1;
}
