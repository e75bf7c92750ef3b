#include "platform/qt/x11/ServerCorniceX11.h"

#include <algorithm>
#include <vector>

#include "platform/qt/x11/ServerX11.h"
#include "platform/qt/x11/ValoriX11.h"

namespace {

// The choice of events that marks a check window: it changes only how a grab of the mouse's buttons reports, and the
// program selects no button on that window, so it brings no event.
constexpr std::uint32_t SegnoDelGestore = XCB_EVENT_MASK_OWNER_GRAB_BUTTON;

} // namespace

ServerCorniceX11::ServerCorniceX11(ServerX11& server, xcb_window_t radice, xcb_window_t finestra)
    : server_(server), c_(server.Connessione()), radice_(radice), finestra_(finestra),
      domanda_(server.Atomo("_NET_REQUEST_FRAME_EXTENTS")), bordi_(server.Atomo("_NET_FRAME_EXTENTS")) {
    Segui(radice_, XCB_EVENT_MASK_PROPERTY_CHANGE);
}

// The root window's changes come no more once the question is over; those come by then go nowhere.
ServerCorniceX11::~ServerCorniceX11() {
    Segui(radice_, XCB_EVENT_MASK_NO_EVENT);
    server_.Invia();
}

void ServerCorniceX11::Segui(xcb_window_t finestra, std::uint32_t eventi) {
    xcb_change_window_attributes(c_, finestra, XCB_CW_EVENT_MASK, &eventi);
}

// The double has the window's size as well as its properties: the frame the window manager tells for it is the
// window's own. Its changes are followed once it has them all.
std::uint32_t ServerCorniceX11::CreaSosia() {
    const xcb_window_t sosia = server_.NuovoNumero();
    const auto misura = server_.Risposta<xcb_get_geometry_reply_t>(xcb_get_geometry(c_, finestra_).sequence);
    const auto larghezza = misura ? std::max<std::uint16_t>(misura->width, 1) : std::uint16_t{1};
    const auto altezza = misura ? std::max<std::uint16_t>(misura->height, 1) : std::uint16_t{1};
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, sosia, radice_, 0, 0, larghezza, altezza, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    CopiaProprieta(sosia);
    Segui(sosia, XCB_EVENT_MASK_PROPERTY_CHANGE);
    return sosia;
}

// A double kept from a connection that has ended since went with it: its number names no window of the program's.
void ServerCorniceX11::DistruggiSosia(std::uint32_t sosia) {
    chieste_.erase(sosia);
    server_.DistruggiFinestra(sosia);
}

void ServerCorniceX11::Chiedi(std::uint32_t finestra) {
    chieste_.insert(finestra);
    xcb_client_message_event_t messaggio{};
    messaggio.response_type = XCB_CLIENT_MESSAGE;
    messaggio.format = 32;
    messaggio.window = finestra;
    messaggio.type = domanda_;
    xcb_send_event(c_, 0, radice_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&messaggio));
    server_.Invia();
}

void ServerCorniceX11::TogliRisposta(std::uint32_t finestra) {
    xcb_delete_property(c_, finestra, bordi_);
}

std::optional<QMargins> ServerCorniceX11::Risposta(std::uint32_t finestra) {
    const auto bordi = server_.Risposta<xcb_get_property_reply_t>(
        xcb_get_property(c_, 0, finestra, bordi_, XCB_GET_PROPERTY_TYPE_ANY, 0, 64).sequence);
    return Margini(Valori32(bordi.get()));
}

bool ServerCorniceX11::AttendiCambio(Istante limite) {
    return server_.Attendi(
               [this](const xcb_generic_event_t& evento) {
                   const auto& cambio = reinterpret_cast<const xcb_property_notify_event_t&>(evento);
                   return (evento.response_type & 0x7f) == XCB_PROPERTY_NOTIFY && cambio.atom == bordi_ &&
                          chieste_.count(cambio.window) != 0;
               },
               limite) != nullptr;
}

// The choice of events of the program's own connection on the window, where the window is there: the X server keeps
// one for each connection.
std::optional<std::uint32_t> ServerCorniceX11::EventiScelti(xcb_window_t finestra) {
    const auto attributi =
        server_.Risposta<xcb_get_window_attributes_reply_t>(xcb_get_window_attributes(c_, finestra).sequence);
    if (!attributi) return std::nullopt;
    return attributi->your_event_mask;
}

// The mark is a choice of events of the program's own connection on the check window, of a kind that brings none:
// the X server keeps it for that window alone, drops it with the window, and shows it to no other program. A check
// window gone meanwhile is met again, unmarked, at the next question.
void ServerCorniceX11::SegnaGestore(std::uint32_t controllo) {
    const auto eventi = EventiScelti(controllo);
    if (!eventi) return;
    Segui(controllo, *eventi | SegnoDelGestore);
    server_.Invia();
}

bool ServerCorniceX11::GestoreSegnato(std::uint32_t controllo) {
    return EventiScelti(controllo).value_or(0) & SegnoDelGestore;
}

void ServerCorniceX11::CopiaProprieta(xcb_window_t sosia) {
    const auto elenco = server_.Risposta<xcb_list_properties_reply_t>(xcb_list_properties(c_, finestra_).sequence);
    if (!elenco) return;
    const xcb_atom_t* nomi = xcb_list_properties_atoms(elenco.get());
    const xcb_atom_t stato = server_.Atomo("_NET_WM_STATE");
    for (int i = 0; i < xcb_list_properties_atoms_length(elenco.get()); ++i) {
        const auto valore = server_.Risposta<xcb_get_property_reply_t>(
            xcb_get_property(c_, 0, finestra_, nomi[i], XCB_GET_PROPERTY_TYPE_ANY, 0, 1u << 16).sequence);
        if (!valore || valore->format == 0) continue;
        if (nomi[i] == stato) {
            CopiaStatoNormale(sosia, *valore);
            continue;
        }
        server_.MettiProprieta(sosia, nomi[i], valore->type, valore->format, valore->value_len,
                               xcb_get_property_value(valore.get()));
    }
}

// The window's states but those of its size: the frame asked for is the normal window's, which a window shown
// maximised has again once the user brings it back.
void ServerCorniceX11::CopiaStatoNormale(xcb_window_t sosia, const xcb_get_property_reply_t& stato) {
    if (stato.format != 32) return;
    std::vector<xcb_atom_t> normali;
    for (const xcb_atom_t atomo : Valori32(&stato))
        if (!StatoDiMisura(atomo, [this](const char* nome) { return server_.Atomo(nome); })) normali.push_back(atomo);
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, sosia, server_.Atomo("_NET_WM_STATE"), stato.type, 32,
                        static_cast<std::uint32_t>(normali.size()), normali.data());
}
