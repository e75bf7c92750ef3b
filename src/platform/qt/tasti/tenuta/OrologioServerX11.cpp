#include "platform/qt/tasti/tenuta/OrologioServerX11.h"

#include "platform/programma/Orologio.h"
#include "platform/qt/x11/ServerX11.h"

OrologioServerX11::~OrologioServerX11() {
    if (server_) server_->DistruggiFinestra(finestra_);
}

// The window is made at the first question. The notices the question gives up on are told to it later, and go no
// further.
bool OrologioServerX11::Pronto() {
    if (!server_ || !server_->Aperto()) return false;
    if (finestra_ == XCB_WINDOW_NONE)
        finestra_ = server_->NuovaFinestra(XCB_EVENT_MASK_PROPERTY_CHANGE, [](const xcb_generic_event_t*) {});
    return finestra_ != XCB_WINDOW_NONE;
}

// The notice of the change this question asked for, known by the number of its request: one of a question given up
// before is left, as its time is not now.
std::optional<std::uint32_t> OrologioServerX11::Chiedi() {
    if (!Pronto()) return std::nullopt;
    // Nothing appended: the property stays as it was, empty.
    const unsigned int domanda = xcb_change_property(server_->Connessione(), XCB_PROP_MODE_APPEND, finestra_,
                                                     XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr)
                                     .sequence;
    const auto notizia = server_->Attendi(
        [this, domanda](const xcb_generic_event_t& evento) {
            const auto& cambio = reinterpret_cast<const xcb_property_notify_event_t&>(evento);
            return (evento.response_type & 0x7f) == XCB_PROPERTY_NOTIFY && cambio.window == finestra_ &&
                   cambio.sequence == static_cast<std::uint16_t>(domanda);
        },
        Ora() + LimiteRisposta);
    if (!notizia) return std::nullopt;
    return reinterpret_cast<const xcb_property_notify_event_t&>(*notizia).time;
}
