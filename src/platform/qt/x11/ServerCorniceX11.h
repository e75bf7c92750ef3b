// The X server as the question of the frame meets it (DomandaCornice.h), about a window Qt made: on the program's own
// connection (ServerX11.h), where the double is made, the question asked and the answer awaited, the X server telling
// every change of the answer's property on the double and on the screen's root window while the question lasts. The
// window must be the X server's already: Qt's connection has had an answer after making it.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <xcb/xcb.h>

#include "platform/qt/x11/DomandaCornice.h"

class ServerX11;
struct xcb_get_property_reply_t;

class ServerCorniceX11 final : public IServerCornice {
public:
    ServerCorniceX11(ServerX11& server, xcb_window_t radice, xcb_window_t finestra);
    ~ServerCorniceX11() override;
    ServerCorniceX11(const ServerCorniceX11&) = delete;
    ServerCorniceX11& operator=(const ServerCorniceX11&) = delete;

    std::uint32_t CreaSosia() override;
    void DistruggiSosia(std::uint32_t sosia) override;
    void Chiedi(std::uint32_t finestra) override;
    void TogliRisposta(std::uint32_t finestra) override;
    std::optional<QMargins> Risposta(std::uint32_t finestra) override;
    bool AttendiCambio(Istante limite) override;
    void SegnaGestore(std::uint32_t controllo) override;
    bool GestoreSegnato(std::uint32_t controllo) override;

private:
    void Segui(xcb_window_t finestra, std::uint32_t eventi);
    void CopiaProprieta(xcb_window_t sosia);
    void CopiaStatoNormale(xcb_window_t sosia, const xcb_get_property_reply_t& stato);
    std::optional<std::uint32_t> EventiScelti(xcb_window_t finestra);

    ServerX11& server_;
    xcb_connection_t* c_;
    xcb_window_t radice_;
    xcb_window_t finestra_;
    xcb_atom_t domanda_;
    xcb_atom_t bordi_;
    std::set<xcb_window_t> chieste_; // the windows asked about: where the answer may come
};
