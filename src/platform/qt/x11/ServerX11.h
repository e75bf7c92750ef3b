// The program's own way to the X server its windows are on, for the questions whose answers come as events of the X
// server: another program's selection (DomandaAppunti.h), the X server's time (OrologioServerX11.h) and the frame a
// window manager will draw (CorniceGestore.h). Qt's connection hands its events to Qt alone, in Qt's own time; these
// the program reads itself.
// - One connection of the program's own (DelProgramma), opened at the first question by the name of the X server Qt
//   reached (X11Qt.h), and used only once it is known to reach that very server: a window Qt's connection made there,
//   with a mark of its own, is seen with that mark. Opening waits once for Qt's connection to have made that window (an
//   answer of the X server on Qt's connection, as Qt itself waits for its own), then LimiteRisposta at most.
// - One dispatch, by window: each question makes windows of its own on it and is told the events of those windows
//   from the event loop, one event for each turn of the loop, in the order the X server sent them, so that another
//   program that sends as fast as it is read never keeps the program's thread. An event for a window the program no
//   longer has goes nowhere.
// - One way of waiting, on the connection's file descriptor (poll()), bounded on the program's clock: Attendi waits
//   for an event the caller names, up to the caller's bound and never past LimiteAttesa; Risposta waits for the X
//   server's own answer to a request, LimiteRisposta at most. A wait reads only what it waits for: every other event
//   that comes meanwhile is kept and dispatched later from the event loop, in order, so nothing of the program runs
//   inside it (a window's show that waits for the window manager's answer).
// An error of the connection ends it: the questions are told so from the event loop, and none is asked on it again.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <xcb/xcb.h>

#include "platform/programma/Orologio.h"
#include "platform/qt/x11/X11Qt.h"

class QSocketNotifier;
class QTimer;

class ServerX11 {
public:
    using Evento = RispostaX11<xcb_generic_event_t>;
    // What the X server tells of a window of the program's own; nullptr once the connection has ended.
    using Gestore = std::function<void(const xcb_generic_event_t* evento)>;
    using Atteso = std::function<bool(const xcb_generic_event_t& evento)>;

    // The longest wait for an event: the longest any question needs (a window manager that has answered before, on a
    // busy machine).
    static constexpr std::chrono::milliseconds LimiteAttesa{2000};
    // The longest wait for the X server's own answer to a request: a local X server answers within a millisecond, and
    // a busy machine delays it by tens of them.
    static constexpr std::chrono::milliseconds LimiteRisposta{1000};

    // The program's, opened at the first call, for as long as the application lasts; nullptr where the windows are
    // not on X11, or the X server Qt reached could not be reached again, or the connection has ended.
    static ServerX11* DelProgramma();

    // A connection to the X server of `qt`, reached by the name `display` (nullptr: the one DISPLAY names).
    ServerX11(xcb_connection_t* qt, const char* display);
    ~ServerX11();
    ServerX11(const ServerX11&) = delete;
    ServerX11& operator=(const ServerX11&) = delete;

    bool Aperto() const { return aperto_; }
    xcb_connection_t* Connessione() const { return c_; }
    // The root window of the connection's first screen.
    xcb_window_t Radice() const { return radice_; }
    // The atom of a name; XCB_ATOM_NONE when the X server gave none.
    xcb_atom_t Atomo(const char* nome);
    // Whether the X server has the extension of that name.
    bool HaEstensione(const char* nome);

    // A window never shown, that no window manager takes in hand, whose events of the kinds `eventi` selects go to
    // `gestore`; XCB_WINDOW_NONE once the connection has ended.
    xcb_window_t NuovaFinestra(std::uint32_t eventi, Gestore gestore);
    // The window goes, and the events that came for it with it.
    void DistruggiFinestra(xcb_window_t finestra);

    // Waits for an event that `atteso` takes, until `limite` (LimiteAttesa from now at most); the event, or nothing.
    Evento Attendi(const Atteso& atteso, Istante limite);
    // The X server's answer to the request of number `sequenza`; nothing for an error, or none in LimiteRisposta.
    template <class R> RispostaX11<R> Risposta(unsigned int sequenza) {
        return RispostaX11<R>(static_cast<R*>(AttendiRisposta(sequenza)), &std::free);
    }

private:
    bool StessoServer(xcb_connection_t* qt);
    void* AttendiRisposta(unsigned int sequenza);
    bool AttendiDati(Istante limite);
    void Smista();
    void Consegna(const xcb_generic_event_t& evento);
    void Seguito();
    bool Controlla();
    void Interrotto();

    xcb_connection_t* c_ = nullptr;
    bool aperto_ = false;
    xcb_window_t radice_ = XCB_WINDOW_NONE;
    std::map<std::string, xcb_atom_t> atomi_;
    std::map<xcb_window_t, Gestore> gestori_;
    std::deque<Evento> tenuti_; // read by a wait, in the order they came, for the dispatch
    std::unique_ptr<QSocketNotifier> notifica_;
    std::unique_ptr<QTimer> seguito_; // the next turn of the dispatch
};
