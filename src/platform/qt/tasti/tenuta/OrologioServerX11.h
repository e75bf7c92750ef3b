// The X server's time, asked of the X server: a property of a window the program made is changed by nothing, and the
// X server tells when, as it tells every change of a property to those who follow it. The question goes and its answer
// comes on a connection of the program's own beside Qt's, which keeps its own events: nothing of Qt's runs meanwhile,
// and no event is taken from Qt's queue or put out of its order. The answer is awaited on the program's clock, a
// moment at most, reading nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <xcb/xcb.h>

#include "platform/qt/tasti/tenuta/OrarioDelServer.h"

class OrologioServerX11 final : public IOrologioServer {
public:
    // Asks the X server of the connection `programma` (Qt's), reached again by the name `display` (nullptr: the one
    // DISPLAY names). The window it follows is made on `programma`, so an X server that the connection of its own
    // reaches and that is not that one has no such window, and is never read. programma nullptr: nothing is asked.
    OrologioServerX11(xcb_connection_t* programma, const char* display) : programma_(programma), display_(display) {}
    ~OrologioServerX11() override;
    OrologioServerX11(const OrologioServerX11&) = delete;
    OrologioServerX11& operator=(const OrologioServerX11&) = delete;

    std::optional<std::uint32_t> Chiedi() override;

private:
    bool Pronto();
    bool Apri();
    std::optional<std::uint32_t> Attendi(unsigned int domanda);
    void Chiudi();

    xcb_connection_t* programma_;
    const char* display_;
    xcb_connection_t* propria_ = nullptr;
    xcb_window_t finestra_ = XCB_WINDOW_NONE; // made on the program's connection, followed on the program's own
    bool fallito_ = false;                    // the connection of its own could not be had, or reaches another X server
};
