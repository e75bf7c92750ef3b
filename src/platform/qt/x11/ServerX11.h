// The program's own way to the X server its windows are on, for the questions whose answers come as events of the X
// server: another program's selection (DomandaAppunti.h), the X server's time (OrologioServerX11.h) and the frame a
// window manager will draw (CorniceGestore.h). Qt's connection hands its events to Qt alone, in Qt's own time; these
// the program reads itself.
// - One connection of the program's own at a time (DelProgramma), opened at the first question by the name of the X
//   server Qt reached (X11Qt.h), and used only once it is known to reach that very server: a window Qt's connection
//   made there, with a mark of its own, is seen with that mark. Another client may end it (KillClient on one of its
//   windows, as xkill does), and so does any error of the connection: the questions open on it are told so from the
//   event loop, and the next question opens it again (Pronto), with the same check. A window number an ended connection
//   gave never names a window of a later one, so a question that still holds one touches nothing of the program's.
// - One dispatch, by window: each question makes windows of its own on it and is told the events of those windows
//   from the event loop, one event for each turn of the loop, in the order the X server sent them, so that another
//   program that sends as fast as it is read never keeps the program's thread; an error of the X server about a window
//   goes to that window too, and a window another client destroyed is told so once (DestroyNotify). An event for a
//   window the program no longer has goes nowhere.
// - One way of waiting, on a descriptor through the program's clock (Orologio.h), every wait bounded: Attendi waits
//   for an event the caller names (an error of the X server about the caller's own request may be one), up to the
//   caller's bound; Risposta waits for the X server's own answer to a request, LimiteRisposta at most; Invia waits for
//   the socket to take the requests made so far; the opening waits for the connection (xcb_connect's own wait has no
//   bound: it runs on a thread of its own, and while it has not come a later question waits for that same one rather
//   than start another) and for the check of the server, Qt's answer included. All the waits of one turn of the event
//   loop together last LimiteGiro at most, however many questions the turn asks, those for an event
//   LimiteEventiNelGiro of it: a stopped or hung X server costs a turn that much. A wait reads only what it waits for:
//   every other event that comes meanwhile is kept and dispatched later from the event loop, in order, so nothing of
//   the program runs inside it (a window's show that waits for the window manager's answer).
// - One way of writing (Invia), which every request the program makes on its connection goes out by. libxcb's socket
//   never blocks, but where it takes less than libxcb writes, libxcb waits for it with no bound: so libxcb is handed
//   its queue only once the socket tells it has room, and what it then writes is what the questions made since the last
//   write, a few hundred bytes, far less than a socket tells as room (a local one, three quarters of its buffer). A
//   property's value goes in pieces of 8 KB (MettiProprieta): libxcb writes at once, and waits, a request longer than
//   the room left in its queue. What the X server does not take in time stays in libxcb's queue, its question without
//   an answer (its wait ends at its bound), and goes once the socket has room, from the event loop.
//   Not bounded, and why: requests made while earlier ones are held join them in libxcb's queue, and the one that finds
//   its 16 KB full is written at once (some hundred questions asked while the X server stays stopped); a socket that
//   tells of less room than a write takes (its buffer set to a few tens of kilobytes) has libxcb wait; a connection
//   that has given every window number of its range (two million or so) has libxcb ask the X server for more
//   (XC-MISC), waiting for the answer; Qt's own connection, on which the check of the X server makes its window and
//   mark and flushes them, writes as Qt's own requests do, and so do the questions made there (X11Qt.h).
// - A request whose answer nobody waits for (a selection's holder, asked beside the question) is read once it has come,
//   without waiting (Giunta), on the connection it went on.
// Without an application (a test of the bare connection) nothing is dispatched and there are no turns: each wait has
// its own bound alone, and requests held go with the next write.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <xcb/xcb.h>

#include "platform/programma/Orologio.h"
#include "platform/qt/x11/X11Qt.h"

class QSocketNotifier;
class QTimer;

class ServerX11 {
public:
    using Evento = RispostaX11<xcb_generic_event_t>;
    // What the X server tells of a window of the program's own: an event, or an error about the window; nullptr once
    // the connection it was made on has ended.
    using Gestore = std::function<void(const xcb_generic_event_t* evento)>;
    using Atteso = std::function<bool(const xcb_generic_event_t& evento)>;

    // A request whose answer is read later, without waiting: its number, on the connection it went on.
    struct RichiestaInCorso {
        unsigned int sequenza = 0;
        std::uint64_t connessione = 0;
    };

    // The most the program's thread waits on the X server in one turn of the event loop, every wait of the turn
    // together (a key's age, a selection's holder, a window's frame, the opening of the connection): more than any one
    // question needs of an X server that runs, on a busy machine, and short enough that a stopped one freezes no
    // window for longer.
    static constexpr std::chrono::milliseconds LimiteGiro{1000};
    // Of it, what the waits for an event may take (Attendi: a window manager's answer, the notice of a change): the
    // rest is kept for the X server's own answers to the requests that follow, so that a window manager silent past
    // its time still has its answer looked for where it may have given it.
    static constexpr std::chrono::milliseconds LimiteEventiNelGiro{750};
    // The longest wait for the X server's own answer to a request: a local X server answers within a millisecond, and
    // a busy machine delays it by tens of them.
    static constexpr std::chrono::milliseconds LimiteRisposta{1000};

    // The program's, made at the first call, for as long as the application lasts; nullptr where the windows are not
    // on X11, or where the connection's name reaches another X server than Qt's. Its connection may not be open (the X
    // server refused it, did not answer in time, or another client ended it): Pronto opens it.
    static ServerX11* DelProgramma();

    // A connection to the X server of `qt`, reached by the name `display` (nullptr: the one DISPLAY names).
    ServerX11(xcb_connection_t* qt, const char* display);
    ~ServerX11();
    ServerX11(const ServerX11&) = delete;
    ServerX11& operator=(const ServerX11&) = delete;

    // Whether the connection is open now.
    bool Aperto() const { return aperto_; }
    // Whether a question can be asked now: the connection is open, or, where it ended, it was opened again now and
    // reaches Qt's X server. An opening that failed is not tried again in the same turn of the event loop; one that
    // found another X server, never.
    bool Pronto();
    // The connection, while it is open (and the ended one it left, on which nothing goes out, until the next).
    xcb_connection_t* Connessione() const { return c_; }
    // The root window of the connection's first screen.
    xcb_window_t Radice() const { return radice_; }
    // The atom of a name, asked of the X server once and kept; XCB_ATOM_NONE when it gave none.
    xcb_atom_t Atomo(const char* nome);
    // Whether the X server has the extension of that name, asked once it answers and kept; nothing while it has not.
    std::optional<bool> Estensione(const char* nome);

    // The number of a new window of the program's own, which the caller makes on the connection: a number no earlier
    // connection of the program gave.
    xcb_window_t NuovoNumero();
    // A window never shown, that no window manager takes in hand, whose events of the kinds `eventi` selects go to
    // `gestore`, and its destruction by another client; XCB_WINDOW_NONE while the connection is not open.
    xcb_window_t NuovaFinestra(std::uint32_t eventi, Gestore gestore);
    // Sends the requests made on the connection so far, where the socket takes them within the turn's bound; whether
    // they went. Those that did not stay queued, and go once the socket has room.
    bool Invia();
    // Puts the value (`elementi` items of `formato` bits) on the window's property, in pieces each sent (Invia) before
    // the next is made; whether it all went.
    bool MettiProprieta(xcb_window_t finestra, xcb_atom_t nome, xcb_atom_t tipo, std::uint8_t formato,
                        std::uint32_t elementi, const void* dati);
    // Whether the window is one the connection open now made (NuovoNumero) and still has.
    bool Propria(xcb_window_t finestra) const { return proprie_.count(finestra) != 0; }
    // The window goes, and the events that came for it with it, and the notice of its connection's end if that has
    // not been told. A window of an ended connection is only forgotten.
    void DistruggiFinestra(xcb_window_t finestra);

    // Waits for an event that `atteso` takes, until `limite` (sooner where the turn has waited LimiteEventiNelGiro);
    // the event, or nothing.
    Evento Attendi(const Atteso& atteso, Istante limite);
    // Whether the event is the X server's error for the request of number `richiesta`.
    static bool ErroreDi(const xcb_generic_event_t& evento, unsigned int richiesta);
    // The X server's answer to the request of number `sequenza`; nothing for an error, or none in LimiteRisposta.
    template <class R> RispostaX11<R> Risposta(unsigned int sequenza) {
        return RispostaX11<R>(static_cast<R*>(AttendiRisposta(sequenza, nullptr)), &std::free);
    }

    // The request of number `sequenza`, just sent, as one whose answer is read later.
    RichiestaInCorso InCorso(unsigned int sequenza) const { return {sequenza, connessione_}; }
    // The answer to the request, once it has come, read without waiting: nothing while it has not; a null answer for
    // an error, or where the connection it went on has ended.
    template <class R> std::optional<RispostaX11<R>> Giunta(const RichiestaInCorso& richiesta) {
        void* risposta = nullptr;
        if (!GiuntaGrezza(richiesta, risposta)) return std::nullopt;
        return RispostaX11<R>(static_cast<R*>(risposta), &std::free);
    }
    // The answer to the request will not be read.
    void Scarta(const RichiestaInCorso& richiesta);

    // Whether an event has come that the dispatch has yet to hand out.
    bool DaSmistare();

private:
    // What the check of the X server found.
    enum class Verifica { Stesso, Altro, Ignoto };
    struct Apertura;

    void Apri();
    xcb_connection_t* Connetti(Istante limite);
    std::shared_ptr<Apertura> AvviaApertura() const;
    void Sostituisci(xcb_connection_t* nuova);
    void Fallita();
    Verifica StessoServer();
    bool RispostaDiQt(unsigned int sequenza, Istante limite);
    void* AttendiRisposta(unsigned int sequenza, bool* errore);
    bool GiuntaGrezza(const RichiestaInCorso& richiesta, void*& risposta);
    Istante FineNelGiro(Istante limite, std::chrono::milliseconds nelGiro = LimiteGiro) const;
    bool AttendiFino(int descrittore, Istante fine, AttesaSu attesa = AttesaSu::Lettura);
    void InviaTrattenute();
    void Guarda();
    void Smista();
    void Consegna(const xcb_generic_event_t& evento);
    void Seguito();
    bool Controlla();
    void Interrotto();

    xcb_connection_t* qt_;
    std::optional<std::string> nome_; // the X server's name; nothing: DISPLAY names none
    xcb_connection_t* c_ = nullptr;
    bool aperto_ = false;
    bool altro_ = false;            // the name reaches another X server than Qt's
    std::uint64_t connessione_ = 0; // how many connections were opened
    xcb_window_t radice_ = XCB_WINDOW_NONE;
    std::map<std::string, xcb_atom_t> atomi_;
    std::map<std::string, bool> estensioni_;
    std::set<xcb_window_t> proprie_;             // the windows of the connection open now
    std::map<xcb_window_t, Gestore> gestori_;    // of the connection open now
    std::map<xcb_window_t, Gestore> finiti_;     // of an ended connection, to be told so
    std::map<std::uint32_t, xcb_window_t> dati_; // for each base of the connections' numbers, the last number given
    xcb_window_t soglia_ = 0;   // the last number an earlier connection gave from the same base as the open one's
    xcb_window_t ultimo_ = 0;   // the last number the open one gave
    std::deque<Evento> tenuti_; // read by a wait, in the order they came, for the dispatch
    std::chrono::nanoseconds attesoNelGiro_{0};
    bool tentatoNelGiro_ = false;        // an opening failed in this turn
    std::shared_ptr<Apertura> apertura_; // the connection on its way, until it is taken
    QSocketNotifier* notifica_ = nullptr;
    QSocketNotifier* scrittura_ = nullptr; // room on the socket for the requests held
    std::unique_ptr<QTimer> seguito_;      // the next turn of the dispatch
    std::unique_ptr<QTimer> fineGiro_;     // the end of the turn the waits count in
};
