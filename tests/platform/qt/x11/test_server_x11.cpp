// The program's own connection to the X server: a wait reads only the event it waits for, and what it reads besides
// goes, once the event loop turns, to the window it is for, in the order the X server sent it, one event for each turn
// of the loop however many came; a wait for what never comes ends at its bound. The cases run on an X server of
// their own.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

#include "platform/programma/Orologio.h"
#include "platform/qt/x11/ServerX11.h"
#include "support/qt/DesktopX11Proprio.h"

namespace {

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
