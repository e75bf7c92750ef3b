// The program's own connection to the X server: a wait reads only the event it waits for, and what it reads besides
// goes, once the event loop turns, to the window it is for, in the order the X server sent it, one event for each turn
// of the loop however many came; a wait for what never comes ends at its bound, and all the waits of a turn together
// at the turn's, also while the X server is stopped, its requests' writing and the opening of the connection included,
// one opening at a time; a property's long value, written in pieces, reaches its window whole; a connection another
// client ends is told to its windows and opened again at the next question, checked again, its old windows' numbers
// naming none of the new one's. The cases run on an X server of their own.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

#include "platform/programma/Orologio.h"
#include "platform/qt/x11/DomandaAppunti.h"
#include "platform/qt/x11/ServerX11.h"
#include "platform/qt/x11/X11Qt.h"
#include "support/OrologioScriptato.h"
#include "support/qt/AltroClienteX11.h"
#include "support/qt/DesktopX11Proprio.h"
#include "support/qt/ProprietarioAppunti.h"
#include "support/qt/ServerX11Fermo.h"

namespace {

using namespace std::chrono_literals;

// Long enough for two programs to pass a text on a busy machine.
constexpr int Limite = 30000;
// The test's own bound on a stopped X server, for a program that would wait on it without one: far past any bound of
// the program's, so that a program that keeps to its own is never let go by it.
constexpr std::chrono::seconds LimiteFermo{60};

// The changes of property the program heard of, each as the window it came for and the property's atom.
using Cambi = std::vector<std::pair<char, xcb_atom_t>>;

// A window of the program's own, that notes the changes of its properties.
xcb_window_t Finestra(ServerX11& server, char nome, Cambi& cambi) {
    return server.NuovaFinestra(XCB_EVENT_MASK_PROPERTY_CHANGE, [nome, &cambi](const xcb_generic_event_t* evento) {
        if (evento && (evento->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
            cambi.emplace_back(nome, reinterpret_cast<const xcb_property_notify_event_t*>(evento)->atom);
    });
}

bool CambioDi(const xcb_generic_event_t& evento, xcb_window_t finestra, xcb_atom_t atomo) {
    const auto& cambio = reinterpret_cast<const xcb_property_notify_event_t&>(evento);
    return (evento.response_type & 0x7f) == XCB_PROPERTY_NOTIFY && cambio.window == finestra && cambio.atom == atomo;
}

TEST(ServerX11, UnAttesaLeggeSoloCioCheAttendeEIlRestoVienePoiUnoAGiro) {
    if (!SulDesktopX11()) return;
    ServerX11* server = ServerX11::DelProgramma();
    ASSERT_TRUE(server) << "the program's connection did not open";
    Cambi cambi;
    const xcb_window_t a = Finestra(*server, 'a', cambi);
    const xcb_window_t b = Finestra(*server, 'b', cambi);
    xcb_flush(server->Connessione());
    // Another program changes properties of both, in turn, and last the one the wait is for.
    xcb_connection_t* altro = xcb_connect(nullptr, nullptr);
    std::free(xcb_get_input_focus_reply(server->Connessione(), xcb_get_input_focus(server->Connessione()), nullptr));
    Cambi attesi;
    for (xcb_atom_t atomo = XCB_ATOM_PRIMARY; atomo <= XCB_ATOM_CUT_BUFFER7; ++atomo) {
        const bool diA = atomo % 2 == 0;
        xcb_change_property(altro, XCB_PROP_MODE_REPLACE, diA ? a : b, atomo, XCB_ATOM_STRING, 8, 1, "x");
        attesi.emplace_back(diA ? 'a' : 'b', atomo);
    }
    xcb_change_property(altro, XCB_PROP_MODE_REPLACE, b, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, 1, "x");
    std::free(xcb_get_input_focus_reply(altro, xcb_get_input_focus(altro), nullptr));

    const auto evento = server->Attendi([b](const xcb_generic_event_t& e) { return CambioDi(e, b, XCB_ATOM_WM_CLASS); },
                                        Ora() + std::chrono::seconds(2));
    EXPECT_TRUE(evento) << "the wait did not read the event it waited for";
    EXPECT_TRUE(cambi.empty()) << "an event reached a window inside the wait";
    QAbstractEventDispatcher* ciclo = QAbstractEventDispatcher::instance();
    for (std::size_t giro = 0; cambi.size() < attesi.size() && giro < 100 * attesi.size(); ++giro) {
        const std::size_t prima = cambi.size();
        ciclo->processEvents(QEventLoop::AllEvents);
        // Its descriptor and the next turn of the dispatch are two of the loop's sources.
        EXPECT_LE(cambi.size() - prima, 2u) << "one turn of the event loop dispatched many events";
    }
    EXPECT_EQ(cambi, attesi);
    xcb_disconnect(altro);
    server->DistruggiFinestra(a);
    server->DistruggiFinestra(b);
}

TEST(ServerX11, UnAttesaDiCioCheNonVieneFinisceAlSuoLimite) {
    if (!SulDesktopX11()) return;
    ServerX11* server = ServerX11::DelProgramma();
    ASSERT_TRUE(server) << "the program's connection did not open";
    const Istante limite = Ora() + std::chrono::milliseconds(100);
    EXPECT_FALSE(server->Attendi([](const xcb_generic_event_t&) { return false; }, limite));
    EXPECT_GE(Ora(), limite) << "the wait ended before its bound";
}

// A property's value longer than what one request of the program's carries reaches the window whole, in each of the
// formats a property has, and so does an empty one.
TEST(ServerX11, UnValoreLungoArrivaInteroAllaFinestra) {
    if (!SulDesktopX11()) return;
    ServerX11* server = ServerX11::DelProgramma();
    ASSERT_TRUE(server && server->Pronto()) << "the program's connection did not open";
    const std::pair<std::uint8_t, std::size_t> casi[] = {{8, 0}, {8, 100'003}, {16, 20'001}, {32, 30'000}};
    Cambi cambi;
    const xcb_window_t finestra = Finestra(*server, 'f', cambi);
    for (const auto& [formato, elementi] : casi) {
        SCOPED_TRACE(std::to_string(elementi) + " of " + std::to_string(formato) + " bits");
        std::string valore(elementi * formato / 8, '\0');
        for (std::size_t i = 0; i < valore.size(); ++i)
            valore[i] = static_cast<char>(i * 7 + i / 256);
        ASSERT_TRUE(server->MettiProprieta(finestra, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, formato,
                                           static_cast<std::uint32_t>(elementi), valore.data()));
        const auto letto = server->Risposta<xcb_get_property_reply_t>(
            xcb_get_property(server->Connessione(), 0, finestra, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 1u << 20)
                .sequence);
        ASSERT_TRUE(letto);
        EXPECT_EQ(letto->format, formato);
        EXPECT_TRUE(std::string(static_cast<const char*>(xcb_get_property_value(letto.get())),
                                static_cast<std::size_t>(xcb_get_property_value_length(letto.get()))) == valore);
    }
    server->DistruggiFinestra(finestra);
}

} // namespace

namespace {

// The event loop turns once: what follows waits in a turn of its own.
void NuovoGiro() {
    QCoreApplication::processEvents();
}

std::chrono::milliseconds Trascorso(Istante da) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Ora() - da);
}

// The waits of one turn of the event loop for what never comes: each ends at its caller's bound, exactly, on the
// program's clock, however busy the machine is, or sooner where the turn has waited as long as it may: for an event,
// LimiteEventiNelGiro, every wait of the turn together; for the X server's answer too, LimiteGiro.
struct GiroDiAttese {
    const char* nome;
    std::vector<std::chrono::milliseconds> eventi; // the bounds of the waits for an event, one after the other
    bool risposta;                                 // then an answer of the X server, stopped
    std::chrono::milliseconds costo;               // what the turn waits, on the program's clock
};

TEST(ServerX11, LeAtteseDiUnGiroFinisconoAlLimiteDelChiamanteEDelGiroSulTempoDelProgramma) {
    if (!SulDesktopX11()) return;
    ServerX11* server = ServerX11::DelProgramma();
    ASSERT_TRUE(server && server->Pronto()) << "the program's connection did not open";
    const GiroDiAttese giri[] = {
        {"a wait", {100ms}, false, 100ms},
        {"a longer wait", {250ms}, false, 250ms},
        {"a wait longer than a turn waits for events", {5000ms}, false, ServerX11::LimiteEventiNelGiro},
        {"three waits, longer together", {600ms, 600ms, 600ms}, false, ServerX11::LimiteEventiNelGiro},
        {"three waits and an answer", {600ms, 600ms, 600ms}, true, ServerX11::LimiteGiro},
    };
    UsaOrologioScriptato();
    for (const GiroDiAttese& giro : giri) {
        SCOPED_TRACE(giro.nome);
        std::optional<ServerX11Fermo> fermo;
        if (giro.risposta) {
            fermo.emplace(ProcessoDelServerX11(ConnessioneX11Qt()), LimiteFermo);
            ASSERT_TRUE(fermo->Fermo()) << "the X server could not be stopped";
        }
        NuovoGiro();
        const Istante inizio = Ora();
        for (const std::chrono::milliseconds limite : giro.eventi)
            EXPECT_FALSE(server->Attendi([](const xcb_generic_event_t&) { return false; }, Ora() + limite));
        if (giro.risposta) {
            EXPECT_FALSE(
                server->Risposta<xcb_get_input_focus_reply_t>(xcb_get_input_focus(server->Connessione()).sequence))
                << "a stopped X server answered";
        }
        EXPECT_EQ(Trascorso(inizio), giro.costo);
        if (fermo) {
            EXPECT_FALSE(fermo->RipresoAlLimite());
        }
    }
}

bool CambioPer(const xcb_generic_event_t& evento, xcb_window_t finestra, unsigned int richiesta) {
    const auto& cambio = reinterpret_cast<const xcb_property_notify_event_t&>(evento);
    return (evento.response_type & 0x7f) == XCB_PROPERTY_NOTIFY && cambio.window == finestra &&
           cambio.sequence == static_cast<std::uint16_t>(richiesta);
}

// The change of a window of the program's own that a request of nothing appended makes, awaited as the X server's
// time is asked, a second at most.
ServerX11::Evento Tocca(ServerX11& server, xcb_window_t finestra) {
    const unsigned int richiesta = xcb_change_property(server.Connessione(), XCB_PROP_MODE_APPEND, finestra,
                                                       XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr)
                                       .sequence;
    return server.Attendi([&](const xcb_generic_event_t& e) { return CambioPer(e, finestra, richiesta); }, Ora() + 1s);
}

// A holder of the selection that answers its text, from a thread of its own.
std::unique_ptr<ProprietarioAppunti> Titolare(const char* selezione, const char* testo) {
    auto titolare = std::make_unique<ProprietarioAppunti>(selezione);
    titolare->Rispondi({testo, std::nullopt, 0});
    if (!titolare->Prendi()) return nullptr;
    titolare->ServiDaSolo();
    return titolare;
}

struct CasoFermo {
    const char* nome;
    bool orologio;                   // the X server's time is asked first
    bool piena;                      // the socket to the X server takes nothing more
    std::chrono::milliseconds costo; // what the turn waits, on the program's clock
};

// The X server stops while one turn of the event loop asks it what a turn may ask together: the X server's time, and
// who holds the clipboard and the selection, whose texts it asks for; or these alone, whose holders' answers are not
// awaited; or all of them while the program's socket to the X server is full, so that not even a request goes. The
// turn waits its bound at most, on the program's clock; once the X server goes on, each question has its answer.
TEST(ServerX11, UnServerFermoCostaAlGiroAlPiuIlSuoLimite) {
    if (!SulDesktopX11()) return;
    ServerX11* server = ServerX11::DelProgramma();
    ASSERT_TRUE(server && server->Pronto()) << "the program's connection did not open";
    const CasoFermo casi[] = {
        {"the time and the selections", true, false, ServerX11::LimiteEventiNelGiro},
        {"the selections alone", false, false, 0ms},
        {"the time and the selections, the socket full", true, true, ServerX11::LimiteGiro},
    };
    Cambi cambi;
    const xcb_window_t orologio = Finestra(*server, 'o', cambi);
    UsaOrologioScriptato();
    for (const CasoFermo& caso : casi) {
        SCOPED_TRACE(caso.nome);
        std::vector<std::string> testi;
        const auto risposta = [&](TestoAltrui t) { testi.push_back(t.testo ? t.testo->Utf8() : std::string()); };
        const auto appunti = DomandaAppunti::Apri("CLIPBOARD", risposta);
        const auto selezione = DomandaAppunti::Apri("PRIMARY", risposta);
        const auto delleAppunti = Titolare("CLIPBOARD", "appunti");
        const auto dellaSelezione = Titolare("PRIMARY", "selezione");
        ASSERT_TRUE(appunti && selezione && delleAppunti && dellaSelezione);
        // A question asks the X server the names it uses as it first goes: one of each goes, and is dropped at once.
        ASSERT_TRUE(appunti->Chiedi() && selezione->Chiedi());
        appunti->Lascia();
        selezione->Lascia();
        NuovoGiro();
        {
            const ServerX11Fermo fermo(ProcessoDelServerX11(ConnessioneX11Qt()), LimiteFermo);
            ASSERT_TRUE(fermo.Fermo()) << "the X server could not be stopped";
            if (caso.piena) {
                ASSERT_TRUE(RiempiLaConnessione(server->Connessione())) << "the socket took no end";
            }
            const Istante inizio = Ora();
            if (caso.orologio) {
                EXPECT_FALSE(Tocca(*server, orologio)) << "a stopped X server answered";
            }
            EXPECT_TRUE(appunti->Chiedi());
            EXPECT_TRUE(selezione->Chiedi());
            EXPECT_EQ(Trascorso(inizio), caso.costo);
            EXPECT_FALSE(fermo.RipresoAlLimite()) << "the program waited for the X server to go on";
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return testi.size() == 2; }, Limite)) << testi.size() << " answers came";
        std::sort(testi.begin(), testi.end());
        EXPECT_EQ(testi, (std::vector<std::string>{"appunti", "selezione"}));
        NuovoGiro();
        EXPECT_TRUE(Tocca(*server, orologio)) << "the X server gone on did not answer";
    }
    server->DistruggiFinestra(orologio);
}

// The threads the process runs that have no name of their own (Qt and GLib name theirs): the test's, and those the
// program starts.
int FiliSenzaNome() {
    const auto nome = [](const std::filesystem::path& filo) {
        std::ifstream comm(filo / "comm");
        std::string riga;
        std::getline(comm, riga);
        return riga;
    };
    const std::string processo = nome("/proc/self");
    int fili = 0;
    for (const auto& filo : std::filesystem::directory_iterator("/proc/self/task"))
        fili += nome(filo.path()) == processo;
    return fili;
}

int Descrittori() {
    const std::filesystem::directory_iterator elenco("/proc/self/fd");
    return static_cast<int>(std::distance(std::filesystem::begin(elenco), std::filesystem::end(elenco)));
}

// A connection opened while the X server is stopped waits for it the turn's bound at most, on the program's clock;
// the questions of later turns wait for that same opening, starting no other thread nor socket, and it is the
// connection once the X server goes on; then the opening has given back what it took.
TEST(ServerX11, LAperturaColServerFermoEUnaSolaENonLoAttendeOltreIlLimite) {
    if (!SulDesktopX11()) return;
    UsaOrologioScriptato();
    NuovoGiro();
    std::unique_ptr<ServerX11> server;
    const int filiPrima = FiliSenzaNome();
    const int descrittori = Descrittori();
    {
        const ServerX11Fermo fermo(ProcessoDelServerX11(ConnessioneX11Qt()), LimiteFermo);
        ASSERT_TRUE(fermo.Fermo()) << "the X server could not be stopped";
        const int fili = FiliSenzaNome(); // and the stop's own watch
        const Istante inizio = Ora();
        server = std::make_unique<ServerX11>(ConnessioneX11Qt(), DisplayX11Qt());
        EXPECT_FALSE(fermo.RipresoAlLimite()) << "the opening waited for the X server to go on";
        EXPECT_FALSE(server->Aperto());
        EXPECT_LE(Trascorso(inizio), ServerX11::LimiteGiro) << "the opening waited past the turn's bound";
        for (int giro = 0; giro < 3; ++giro) {
            NuovoGiro();
            EXPECT_FALSE(server->Pronto());
            // The opening's thread, its socket and the descriptor it signals on.
            EXPECT_LE(FiliSenzaNome(), fili + 1) << "another opening started";
            EXPECT_LE(Descrittori(), descrittori + 2) << "another opening started";
        }
        EXPECT_FALSE(fermo.RipresoAlLimite()) << "the openings waited for the X server to go on";
    }
    NuovoGiro();
    EXPECT_TRUE(server->Pronto()) << "the connection was not opened once the X server went on";
    EXPECT_TRUE(QTest::qWaitFor([&] { return FiliSenzaNome() == filiPrima; }, Limite)) << "the opening's thread stayed";
    EXPECT_EQ(Descrittori(), descrittori + 1) << "the opening kept more than its connection";
}

// The windows Qt's connection makes on the root window while it lasts, as another client sees them made: those that
// mark the check of the X server (ServerX11.h), made where no window is seen, one pixel across.
class SegniDiQt {
public:
    SegniDiQt() : c_(xcb_connect(nullptr, nullptr)) {
        const xcb_setup_t* setup = xcb_get_setup(ConnessioneX11Qt());
        base_ = setup->resource_id_base;
        maschera_ = setup->resource_id_mask;
        const std::uint32_t eventi = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        std::free(xcb_request_check(c_, xcb_change_window_attributes_checked(c_, radice, XCB_CW_EVENT_MASK, &eventi)));
    }
    ~SegniDiQt() { xcb_disconnect(c_); }
    SegniDiQt(const SegniDiQt&) = delete;
    SegniDiQt& operator=(const SegniDiQt&) = delete;

    // How many were made so far: all that the X server made before it answers a question of this client's.
    int Fatti() {
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        while (auto evento = PrendiRisposta(xcb_poll_for_event(c_))) {
            const auto& fatta = reinterpret_cast<const xcb_create_notify_event_t&>(*evento);
            fatti_ += (evento->response_type & 0x7f) == XCB_CREATE_NOTIFY && (fatta.window & ~maschera_) == base_ &&
                      fatta.override_redirect && fatta.x == -1 && fatta.y == -1 && fatta.width == 1 &&
                      fatta.height == 1;
        }
        return fatti_;
    }

private:
    xcb_connection_t* c_;
    std::uint32_t base_ = 0;
    std::uint32_t maschera_ = 0;
    int fatti_ = 0;
};

// Another client ends the program's connection through one of its windows, as xkill does: each window of it is told
// so from the event loop, the next question opens it again, with the check that it reaches Qt's X server, and a number
// of the ended connection's windows names no window of the new one: dropping what a question held of the old one
// touches nothing of the new.
TEST(ServerX11, UnaConnessioneChiusaDaUnAltroSiRiapreSenzaConfondereLeFinestre) {
    if (!SulDesktopX11()) return;
    ServerX11* server = ServerX11::DelProgramma();
    ASSERT_TRUE(server && server->Pronto()) << "the program's connection did not open";
    std::vector<xcb_window_t> vecchie;
    int finite = 0;
    for (int i = 0; i < 3; ++i)
        vecchie.push_back(server->NuovaFinestra(XCB_EVENT_MASK_PROPERTY_CHANGE, [&](const xcb_generic_event_t* e) {
            if (!e) ++finite;
        }));
    // The windows are the X server's once it has answered a question asked after them.
    ASSERT_TRUE(server->Risposta<xcb_get_input_focus_reply_t>(xcb_get_input_focus(server->Connessione()).sequence));
    SegniDiQt segni;
    ASSERT_TRUE(ChiudiLaConnessioneDi(vecchie.front())) << "the X server did not end the connection";
    ASSERT_TRUE(QTest::qWaitFor([&] { return finite == 3; }, Limite)) << finite << " windows were told it ended";
    EXPECT_FALSE(server->Aperto());
    ASSERT_TRUE(server->Pronto()) << "the connection was not opened again";
    EXPECT_EQ(segni.Fatti(), 1) << "the connection opened again was not checked once";
    Cambi cambi;
    std::vector<xcb_window_t> nuove;
    for (int i = 0; i < 3; ++i)
        nuove.push_back(Finestra(*server, 'n', cambi));
    ASSERT_TRUE(server->Risposta<xcb_get_input_focus_reply_t>(xcb_get_input_focus(server->Connessione()).sequence));
    for (const xcb_window_t vecchia : vecchie) {
        EXPECT_EQ(std::count(nuove.begin(), nuove.end(), vecchia), 0) << "a number of the ended connection came back";
        server->DistruggiFinestra(vecchia);
    }
    for (const xcb_window_t nuova : nuove)
        EXPECT_TRUE(CambiaUnaProprieta(nuova)) << "a window of the new connection is gone";
    EXPECT_TRUE(QTest::qWaitFor([&] { return cambi.size() == nuove.size(); }, Limite));
    for (const xcb_window_t nuova : nuove)
        server->DistruggiFinestra(nuova);
}

} // namespace
