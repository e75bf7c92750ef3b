// The program's own connection to the X server: a wait reads only the event it waits for, and what it reads besides
// goes, once the event loop turns, to the window it is for, in the order the X server sent it, one event for each turn
// of the loop however many came; a wait for what never comes ends at its bound, and all the waits of a turn together
// at the turn's, also while the X server is stopped, the opening of the connection included; a connection another
// client ends is told to its windows and opened again at the next question, its old windows' numbers naming none of
// the new one's. The cases run on an X server of their own.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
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

} // namespace

namespace {

// The event loop turns once: what follows waits in a turn of its own.
void NuovoGiro() {
    QCoreApplication::processEvents();
}

std::chrono::milliseconds Trascorso(Istante da) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Ora() - da);
}

// A wait for what never comes ends at its caller's bound, exactly, on the program's clock, however busy the machine
// is; one whose caller gives it longer than a turn of the event loop may wait for an event ends where the turn has
// waited that long.
TEST(ServerX11, UnAttesaFinisceAlLimiteDelChiamanteSulTempoDelProgramma) {
    if (!SulDesktopX11()) return;
    ServerX11* server = ServerX11::DelProgramma();
    ASSERT_TRUE(server && server->Pronto()) << "the program's connection did not open";
    UsaOrologioScriptato();
    for (const std::chrono::milliseconds limite : {100ms, 250ms, 5000ms}) {
        SCOPED_TRACE(limite.count());
        NuovoGiro();
        const Istante inizio = Ora();
        EXPECT_FALSE(server->Attendi([](const xcb_generic_event_t&) { return false; }, inizio + limite));
        EXPECT_EQ(Trascorso(inizio), std::min(limite, ServerX11::LimiteEventiNelGiro));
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

// The X server stops while one turn of the event loop asks it what a turn may ask together: the X server's time, and
// who holds the clipboard and the selection, whose texts it asks for. The turn waits its bound at most, on the
// program's clock; once the X server goes on, each question has its answer.
TEST(ServerX11, UnServerFermoCostaAlGiroAlPiuIlSuoLimite) {
    if (!SulDesktopX11()) return;
    ServerX11* server = ServerX11::DelProgramma();
    ASSERT_TRUE(server && server->Pronto()) << "the program's connection did not open";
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
    Cambi cambi;
    const xcb_window_t orologio = Finestra(*server, 'o', cambi);
    UsaOrologioScriptato();
    NuovoGiro();
    {
        const ServerX11Fermo fermo(ProcessoDelServerX11(ConnessioneX11Qt()), LimiteFermo);
        ASSERT_TRUE(fermo.Fermo()) << "the X server could not be stopped";
        const Istante inizio = Ora();
        EXPECT_FALSE(Tocca(*server, orologio)) << "a stopped X server answered";
        EXPECT_TRUE(appunti->Chiedi());
        EXPECT_TRUE(selezione->Chiedi());
        EXPECT_LE(Trascorso(inizio), ServerX11::LimiteGiro) << "the turn waited past its bound";
        EXPECT_FALSE(fermo.RipresoAlLimite());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return testi.size() == 2; }, Limite)) << testi.size() << " answers came";
    std::sort(testi.begin(), testi.end());
    EXPECT_EQ(testi, (std::vector<std::string>{"appunti", "selezione"}));
    NuovoGiro();
    EXPECT_TRUE(Tocca(*server, orologio)) << "the X server gone on did not answer";
    server->DistruggiFinestra(orologio);
}

// A connection opened while the X server is stopped waits for it the turn's bound at most, on the program's clock, and
// is opened at a later question once the X server goes on.
TEST(ServerX11, LAperturaColServerFermoNonLoAttendeOltreIlLimite) {
    if (!SulDesktopX11()) return;
    UsaOrologioScriptato();
    NuovoGiro();
    std::unique_ptr<ServerX11> server;
    {
        const ServerX11Fermo fermo(ProcessoDelServerX11(ConnessioneX11Qt()), LimiteFermo);
        ASSERT_TRUE(fermo.Fermo()) << "the X server could not be stopped";
        const Istante inizio = Ora();
        server = std::make_unique<ServerX11>(ConnessioneX11Qt(), DisplayX11Qt());
        EXPECT_FALSE(fermo.RipresoAlLimite()) << "the opening waited for the X server to go on";
        EXPECT_FALSE(server->Aperto());
        EXPECT_LE(Trascorso(inizio), ServerX11::LimiteGiro) << "the opening waited past the turn's bound";
    }
    NuovoGiro();
    EXPECT_TRUE(server->Pronto()) << "the connection was not opened once the X server went on";
}

// Another client ends the program's connection through one of its windows, as xkill does: each window of it is told
// so from the event loop, the next question opens it again, and a number of the ended connection's windows names no
// window of the new one: dropping what a question held of the old one touches nothing of the new.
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
    ASSERT_TRUE(ChiudiLaConnessioneDi(vecchie.front())) << "the X server did not end the connection";
    ASSERT_TRUE(QTest::qWaitFor([&] { return finite == 3; }, Limite)) << finite << " windows were told it ended";
    EXPECT_FALSE(server->Aperto());
    ASSERT_TRUE(server->Pronto()) << "the connection was not opened again";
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
