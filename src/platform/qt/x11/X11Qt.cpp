#include "platform/qt/x11/X11Qt.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstring>

// Last: its macros (KeyPress, None, Bool) would stand for names of Qt's.
#include <X11/Xlib.h>

namespace {

QNativeInterface::QX11Application* X11Qt() {
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

} // namespace

xcb_connection_t* ConnessioneX11Qt() {
    auto* x11 = X11Qt();
    return x11 ? x11->connection() : nullptr;
}

// Qt's X11 side opens its connection through Xlib, whose display keeps the name it was opened by.
const char* DisplayX11Qt() {
    auto* x11 = X11Qt();
    Display* display = x11 ? x11->display() : nullptr;
    return display ? XDisplayString(display) : nullptr;
}

xcb_atom_t Atomo(xcb_connection_t* c, const char* nome) {
    auto r = PrendiRisposta(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(nome)), nome), nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}
