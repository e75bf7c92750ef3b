// What the window manager did, read from the X server itself through a connection of the test's own: where it put
// a window's frame, the room it leaves on the screen, whether it runs. Also what a panel and a user do there: a window
// that reserves room along the screen's top edge, and the move of a window by its title bar.
#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

// Where a top-level window lies on the screen: its frame, and the window's own area within it.
struct PostoFinestra {
    QRect cornice;
    QRect interno;
};

class ConnessioneX11 {
public:
    // display: ":N"; empty: the one DISPLAY names.
    explicit ConnessioneX11(const std::string& display = {});
    ~ConnessioneX11();
    ConnessioneX11(const ConnessioneX11&) = delete;
    ConnessioneX11& operator=(const ConnessioneX11&) = delete;

    bool Aperta() const { return connessione_ != nullptr; }

    // Whether a window manager that follows the desktop conventions runs on the screen.
    bool GestoreAttivo();
    // The room the window manager leaves to windows (its work area), when it tells one.
    std::optional<QRect> AreaDiLavoro();
    // Where the top-level window lies, its frame the one the window manager put around it: known once the window is
    // framed and shown.
    std::optional<PostoFinestra> Posto(xcb_window_t finestra);

    // Whether the window manager manages the window.
    bool Gestita(xcb_window_t finestra);

    // Shows a panel along the screen's top edge, which reserves as much room as it is high (none for a height of 0:
    // a panel that hides itself). It lasts as long as this connection.
    xcb_window_t MostraPannello(int larghezza, int altezza);
    // Asks the window manager to move the window's frame to punto, as a user dragging its title bar does.
    void SpostaCornice(xcb_window_t finestra, QPoint punto);

private:
    xcb_atom_t Atomo(const char* nome);
    // The 32-bit values of a property of the window; empty when it has none.
    std::vector<std::uint32_t> Proprieta(xcb_window_t finestra, const char* nome);
    void ImpostaProprieta(xcb_window_t finestra, const char* nome, xcb_atom_t tipo,
                          const std::vector<std::uint32_t>& valori);

    xcb_connection_t* connessione_ = nullptr;
    xcb_window_t radice_ = 0;
};
