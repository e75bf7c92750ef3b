#include "platform/qt/tasti/tenuta/OrologioServerX11.h"

#include "platform/programma/Orologio.h"
#include "platform/qt/x11/ServerX11.h"
#include <utility>

OrologioServerX11::~OrologioServerX11() {
    if (server_) server_->DistruggiFinestra(finestra_);
}

// The window is made at the first question, and again once it is gone: another client destroyed it, or its connection
// ended (the connection is opened again first). The notices the question gives up on are told to it later, and go no
// further.
bool OrologioServerX11::Pronto() {
    if (!server_ || !server_->Pronto()) return false;
    if (finestra_ != XCB_WINDOW_NONE && !server_->Propria(finestra_))
        server_->DistruggiFinestra(std::exchange(finestra_, XCB_WINDOW_NONE));
    if (finestra_ == XCB_WINDOW_NONE)
        finestra_ = server_->NuovaFinestra(XCB_EVENT_MASK_PROPERTY_CHANGE, [this](const xcb_generic_event_t* evento) {
            if (!evento || (evento->response_type & 0x7f) == XCB_DESTROY_NOTIFY) finestra_ = XCB_WINDOW_NONE;
        });
    return finestra_ != XCB_WINDOW_NONE;
}

// The notice of the change this question asked for, known by the number of its request: one of a question given up
// before is left, as its time is not now.
ServerX11::Evento OrologioServerX11::Domanda() {
    // Nothing appended: the property stays as it was, empty.
    const unsigned int domanda = xcb_change_property(server_->Connessione(), XCB_PROP_MODE_APPEND, finestra_,
                                                     XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr)
                                     .sequence;
    return server_->Attendi(
        [this, domanda](const xcb_generic_event_t& evento) {
            const auto& cambio = reinterpret_cast<const xcb_property_notify_event_t&>(evento);
            return ((evento.response_type & 0x7f) == XCB_PROPERTY_NOTIFY && cambio.window == finestra_ &&
                    cambio.sequence == static_cast<std::uint16_t>(domanda)) ||
                   ServerX11::ErroreDi(evento, domanda);
        },
        Ora() + LimiteRisposta);
}

// An error for the question says its window is gone, and a wait that its connection's end cut short that the window
// went with it: the question is asked once more, on a window made again.
std::optional<std::uint32_t> OrologioServerX11::Chiedi() {
    for (int volta = 0; volta < 2; ++volta) {
        if (!Pronto()) return std::nullopt;
        const auto notizia = Domanda();
        if (notizia && notizia->response_type != 0)
            return reinterpret_cast<const xcb_property_notify_event_t&>(*notizia).time;
        if (!notizia && server_->Aperto()) return std::nullopt;
        server_->DistruggiFinestra(std::exchange(finestra_, XCB_WINDOW_NONE));
    }
    return std::nullopt;
}
