#include "support/qt/AltroClienteX11.h"

#include <cstdlib>
#include <functional>

namespace {

// The request, then a question of the same connection: once its answer is there, the X server has dealt with the
// request, whose error, if any, came before it.
bool Fatto(const std::function<xcb_void_cookie_t(xcb_connection_t*)>& richiesta) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    bool fatto = false;
    if (!xcb_connection_has_error(c)) {
        xcb_generic_error_t* errore = xcb_request_check(c, richiesta(c));
        fatto = errore == nullptr;
        std::free(errore);
    }
    xcb_disconnect(c);
    return fatto;
}

} // namespace

bool ChiudiLaConnessioneDi(xcb_window_t finestra) {
    return Fatto([finestra](xcb_connection_t* c) { return xcb_kill_client_checked(c, finestra); });
}

bool DistruggiLaFinestra(xcb_window_t finestra) {
    return Fatto([finestra](xcb_connection_t* c) { return xcb_destroy_window_checked(c, finestra); });
}

bool CambiaUnaProprieta(xcb_window_t finestra) {
    return Fatto([finestra](xcb_connection_t* c) {
        return xcb_change_property_checked(c, XCB_PROP_MODE_REPLACE, finestra, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 1,
                                           "x");
    });
}
