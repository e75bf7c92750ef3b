// The X server's time, asked of the X server: a property of a window the program made is changed by nothing, and the
// X server tells when, as it tells every change of a property to those who follow it. The question goes and its answer
// comes on the program's own connection (ServerX11.h), which keeps Qt's events to Qt: nothing of Qt's runs meanwhile,
// and no event is taken from Qt's queue or put out of its order. The answer is awaited on the program's clock, reading
// nothing else, LimiteRisposta at most: every question, the first too, since the connection is open before it (the
// program opens it as it starts, and that opening waits on its own: ServerX11.h). The notice of a question given up
// comes later, and is never taken for the answer to another. The window is the program's only as long as nobody else
// destroys it and its connection lasts: the X server's error for the question, or the notice that the window or its
// connection is gone, has it made again (on the connection opened again), and the question asked once more at once.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <xcb/xcb.h>

#include "platform/qt/tasti/tenuta/OrarioDelServer.h"
#include "platform/qt/x11/ServerX11.h"

class OrologioServerX11 final : public IOrologioServer {
public:
    // A local X server answers within a millisecond, and a busy machine delays it by tens of them; one that has not
    // answered in this time leaves the keys read meanwhile judged as typed when they were read.
    static constexpr std::chrono::milliseconds LimiteRisposta{1000};

    // Asks the X server of `server` (nullptr: nothing is asked).
    explicit OrologioServerX11(ServerX11* server) : server_(server) {}
    ~OrologioServerX11() override;
    OrologioServerX11(const OrologioServerX11&) = delete;
    OrologioServerX11& operator=(const OrologioServerX11&) = delete;

    std::optional<std::uint32_t> Chiedi() override;

private:
    bool Pronto();
    // The X server's notice of the change the question asks for, or its error for the question; nothing in its bound.
    ServerX11::Evento Domanda();

    ServerX11* server_;
    xcb_window_t finestra_ = XCB_WINDOW_NONE; // whose property changes tell the time
};
