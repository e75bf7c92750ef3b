#include "ConnessioneX11.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A reply of the X server, freed with the C library's free as xcb asks.
template <class T> using Risposta = std::unique_ptr<T, decltype(&std::free)>;
template <class T> Risposta<T> Prendi(T* risposta) {
    return Risposta<T>(risposta, &std::free);
}

} // namespace

ConnessioneX11::ConnessioneX11(const std::string& display) {
    xcb_connection_t* c = xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    connessione_ = c;
    radice_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

ConnessioneX11::~ConnessioneX11() {
    if (connessione_) xcb_disconnect(connessione_);
}

xcb_atom_t ConnessioneX11::Atomo(const char* nome) {
    auto r = Prendi(xcb_intern_atom_reply(
        connessione_, xcb_intern_atom(connessione_, 0, static_cast<std::uint16_t>(std::strlen(nome)), nome), nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<std::uint32_t> ConnessioneX11::Proprieta(xcb_window_t finestra, const char* nome) {
    auto r = Prendi(xcb_get_property_reply(
        connessione_, xcb_get_property(connessione_, 0, finestra, Atomo(nome), XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr));
    if (!r || r->format != 32) return {};
    const auto* valori = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    return {valori, valori + xcb_get_property_value_length(r.get()) / 4};
}

void ConnessioneX11::ImpostaProprieta(xcb_window_t finestra, const char* nome, xcb_atom_t tipo,
                                      const std::vector<std::uint32_t>& valori) {
    xcb_change_property(connessione_, XCB_PROP_MODE_REPLACE, finestra, Atomo(nome), tipo, 32,
                        static_cast<std::uint32_t>(valori.size()), valori.data());
}

bool ConnessioneX11::GestoreAttivo() {
    return Proprieta(radice_, "_NET_SUPPORTING_WM_CHECK").size() == 1;
}

std::optional<QRect> ConnessioneX11::AreaDiLavoro() {
    const auto area = Proprieta(radice_, "_NET_WORKAREA");
    if (area.size() < 4) return std::nullopt;
    return QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                 static_cast<int>(area[3]));
}

std::optional<PostoFinestra> ConnessioneX11::Posto(xcb_window_t finestra) {
    // Left, right, top, bottom: set by the window manager when it frames the window.
    const auto bordi = Proprieta(finestra, "_NET_FRAME_EXTENTS");
    if (bordi.size() != 4) return std::nullopt;
    auto stato = Prendi(
        xcb_get_window_attributes_reply(connessione_, xcb_get_window_attributes(connessione_, finestra), nullptr));
    if (!stato || stato->map_state != XCB_MAP_STATE_VIEWABLE) return std::nullopt;
    auto misura = Prendi(xcb_get_geometry_reply(connessione_, xcb_get_geometry(connessione_, finestra), nullptr));
    auto posto = Prendi(xcb_translate_coordinates_reply(
        connessione_, xcb_translate_coordinates(connessione_, finestra, radice_, 0, 0), nullptr));
    if (!misura || !posto) return std::nullopt;
    const int sinistra = static_cast<int>(bordi[0]), destra = static_cast<int>(bordi[1]);
    const int sopra = static_cast<int>(bordi[2]), sotto = static_cast<int>(bordi[3]);
    const QRect interno(posto->dst_x, posto->dst_y, misura->width, misura->height);
    return PostoFinestra{interno.adjusted(-sinistra, -sopra, destra, sotto), interno};
}

bool ConnessioneX11::Gestita(xcb_window_t finestra) {
    const auto gestite = Proprieta(radice_, "_NET_CLIENT_LIST");
    return std::find(gestite.begin(), gestite.end(), finestra) != gestite.end();
}

xcb_window_t ConnessioneX11::MostraPannello(int larghezza, int altezza) {
    const xcb_window_t pannello = xcb_generate_id(connessione_);
    xcb_create_window(connessione_, XCB_COPY_FROM_PARENT, pannello, radice_, 0, 0,
                      static_cast<std::uint16_t>(larghezza), static_cast<std::uint16_t>(std::max(altezza, 1)), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const auto alto = static_cast<std::uint32_t>(altezza);
    ImpostaProprieta(pannello, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {Atomo("_NET_WM_WINDOW_TYPE_DOCK")});
    // Left, right, top, bottom; then where along each edge the reserved room lies.
    ImpostaProprieta(pannello, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 0, alto, 0});
    ImpostaProprieta(pannello, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL,
                     {0, 0, alto, 0, 0, 0, 0, 0, 0, static_cast<std::uint32_t>(larghezza - 1), 0, 0});
    xcb_map_window(connessione_, pannello);
    xcb_flush(connessione_);
    return pannello;
}

void ConnessioneX11::SpostaCornice(xcb_window_t finestra, QPoint punto) {
    // Gravity north-west (the frame's corner), x and y given, asked by a pager: a move the user makes.
    constexpr std::uint32_t NordOvest = 1, ConXY = (1u << 8) | (1u << 9), DaUtente = 2u << 12;
    xcb_client_message_event_t messaggio{};
    messaggio.response_type = XCB_CLIENT_MESSAGE;
    messaggio.format = 32;
    messaggio.window = finestra;
    messaggio.type = Atomo("_NET_MOVERESIZE_WINDOW");
    messaggio.data.data32[0] = NordOvest | ConXY | DaUtente;
    messaggio.data.data32[1] = static_cast<std::uint32_t>(punto.x());
    messaggio.data.data32[2] = static_cast<std::uint32_t>(punto.y());
    xcb_send_event(connessione_, 0, radice_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&messaggio));
    xcb_flush(connessione_);
}
