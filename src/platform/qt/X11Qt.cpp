/*
 * Reaches the X server over the connection Qt already holds, and asks it for atoms by name.
 */
#include "platform/qt/X11Qt.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstring>

xcb_connection_t* ConnessioneX11Qt() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atomo(xcb_connection_t* c, const char* nome) {
    // Waits for the server's reply; the 0 has a name not yet known created, so XCB_ATOM_NONE means
    // no reply.
    auto r = PrendiRisposta(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(nome)), nome), nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}
