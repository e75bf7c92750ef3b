#include "platform/qt/tasti/tenuta/OrologioServerX11.h"

#include <chrono>
#include <cstdlib>
#include <xcb/xcbext.h>

#include "platform/Orologio.h"
#include "platform/qt/x11/X11Qt.h"

namespace {

// A local X server answers within a millisecond, and a busy machine delays it by tens of them; one that has not
// answered in this time leaves the keys read meanwhile judged as typed when they were read.
constexpr std::chrono::milliseconds LimiteRisposta{1000};

// How often the wait looks for the answer.
constexpr std::chrono::milliseconds PassoAttesa{1};

// Whether the reply to the request `domanda` of the connection came in time, waited for on the program's clock.
bool RispostaInTempo(xcb_connection_t* c, unsigned int domanda) {
    const Istante limite = Ora() + LimiteRisposta;
    for (;;) {
        void* risposta = nullptr;
        if (xcb_poll_for_reply(c, domanda, &risposta, nullptr)) {
            const bool venuta = risposta != nullptr;
            std::free(risposta);
            return venuta;
        }
        if (Ora() >= limite) {
            xcb_discard_reply(c, domanda);
            return false;
        }
        Dormi(PassoAttesa);
    }
}

} // namespace

OrologioServerX11::~OrologioServerX11() {
    Chiudi();
}

bool OrologioServerX11::Pronto() {
    if (propria_) return true;
    if (fallito_ || !programma_) return false;
    if (Apri()) return true;
    Chiudi();
    return false;
}

// The connection of the program's own goes to the X server by the name Qt's reached it. The window is made on Qt's
// connection, with no event of it asked there, and is the X server's once Qt's connection has had an answer after it;
// one not had in time is waited for again at the next question.
bool OrologioServerX11::Apri() {
    propria_ = xcb_connect(display_, nullptr);
    const xcb_setup_t* server = xcb_connection_has_error(programma_) ? nullptr : xcb_get_setup(programma_);
    const xcb_screen_t* schermo = server ? xcb_setup_roots_iterator(server).data : nullptr;
    if (xcb_connection_has_error(propria_) || !schermo) {
        fallito_ = true;
        return false;
    }
    finestra_ = xcb_generate_id(programma_);
    const std::uint32_t daSolo = 1; // no window manager takes it in hand, were it ever shown
    xcb_create_window(programma_, 0, finestra_, schermo->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &daSolo);
    const auto dopo = xcb_get_input_focus(programma_);
    xcb_flush(programma_);
    if (!RispostaInTempo(programma_, dopo.sequence)) return false;
    const std::uint32_t eventi = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(propria_, finestra_, XCB_CW_EVENT_MASK, &eventi);
    return true;
}

std::optional<std::uint32_t> OrologioServerX11::Chiedi() {
    if (!Pronto()) return std::nullopt;
    // Nothing appended: the property stays as it was, empty.
    const auto domanda = xcb_change_property(propria_, XCB_PROP_MODE_APPEND, finestra_, XCB_ATOM_WM_NAME,
                                             XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(propria_);
    return Attendi(domanda.sequence);
}

// The notice of the change asked by `domanda`: one of a question given up before is left, as its time is not now. An
// error tells that the window is not on this X server: it is asked no more.
std::optional<std::uint32_t> OrologioServerX11::Attendi(unsigned int domanda) {
    const Istante limite = Ora() + LimiteRisposta;
    for (;;) {
        while (auto evento = PrendiRisposta(xcb_poll_for_event(propria_))) {
            if (evento->response_type == 0) {
                fallito_ = true;
                Chiudi();
                return std::nullopt;
            }
            const auto& cambio = reinterpret_cast<const xcb_property_notify_event_t&>(*evento);
            if ((evento->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && cambio.window == finestra_ &&
                cambio.sequence == static_cast<std::uint16_t>(domanda))
                return cambio.time;
        }
        if (xcb_connection_has_error(propria_)) {
            fallito_ = true;
            Chiudi();
            return std::nullopt;
        }
        if (Ora() >= limite) return std::nullopt;
        Dormi(PassoAttesa);
    }
}

void OrologioServerX11::Chiudi() {
    if (finestra_ != XCB_WINDOW_NONE) {
        xcb_destroy_window(programma_, finestra_);
        xcb_flush(programma_);
        finestra_ = XCB_WINDOW_NONE;
    }
    if (propria_) xcb_disconnect(propria_);
    propria_ = nullptr;
}
