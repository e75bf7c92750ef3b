// Another program that holds the X11 desktop's clipboard (or its primary selection, the text last selected, which a
// middle click pastes), on a connection of the test's own to the X server: it takes the clipboard and answers nothing,
// as a program hung or a remote desktop's clipboard bridge stalled does, until the test has it answer, late; it counts
// the questions it was asked. It answers as a program that has its text as UTF-8, as Latin-1, or neither, whole or in
// chunks (the incremental transfer the desktop conventions give a long text), chunks that may never end. It runs on the
// test's thread, only as far as the test calls it: whatever the program does meanwhile, it does without it; or, once
// told, on a thread of its own, as fast as the program takes what it sends.
#pragma once

#include <QtCore/qtestsupport_core.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

// What the holder answers: its text as UTF-8 and as Latin-1, when it has it so; a question for a form it lacks is
// refused. A text longer than pezzo bytes (when not 0) goes in chunks of that size; with senzaFine, chunks of the text
// again and again, never the empty one that ends it, until as many bytes as senzaFine says went (the test's own bound,
// so that a program that takes them all does not take the machine's memory), and then nothing more. With
// distruggeDopo, once as many bytes went in chunks, the holder destroys the window that asked instead of sending more.
struct RispostaAppunti {
    std::optional<std::string> utf8;
    std::optional<std::string> latin1;
    std::size_t pezzo = 0;
    std::size_t senzaFine = 0;
    std::size_t distruggeDopo = 0;
};

class ProprietarioAppunti {
public:
    // On the X server DISPLAY names, for the selection of that name.
    explicit ProprietarioAppunti(const char* selezione = "CLIPBOARD");
    ~ProprietarioAppunti();
    ProprietarioAppunti(const ProprietarioAppunti&) = delete;
    ProprietarioAppunti& operator=(const ProprietarioAppunti&) = delete;

    bool Aperto() const { return connessione_ != nullptr; }

    // Takes the clipboard, and answers nothing until Rispondi; false when the X server did not give it.
    bool Prendi();
    // From now on, answers every question asked so far and each one that comes, as risposta says.
    void Rispondi(RispostaAppunti risposta);
    // Takes what the X server has sent it so far, and answers as it answers. Called while the test waits.
    void Servi();
    // The questions it was asked since it took the clipboard, its own list of forms included.
    int Domande();
    // The window that asked it last; XCB_WINDOW_NONE while none has.
    xcb_window_t UltimoRichiedente();
    // Whether every window that asked it something since it took the clipboard has gone: a question's window goes once
    // the program has taken its answer, or has let the question drop.
    bool DomandeChiuse();
    // Whether it has given every answer it owes whole, its chunks included.
    bool TuttoDato();
    // Returns once the X server has dealt with everything it sent so far.
    void Barriera();
    // How many bytes of text it has sent in chunks, since it took the clipboard.
    std::size_t Inviati();
    // From now on, serves on a thread of its own, until it goes.
    void ServiDaSolo();

private:
    // A long text on its way to a window, chunk after chunk.
    struct Invio {
        std::string testo;
        std::size_t dato = 0;
        xcb_atom_t tipo = XCB_ATOM_NONE;
        bool finito = false;
    };

    void ServiOra();
    xcb_atom_t Atomo(const char* nome);
    void Elabora(const xcb_generic_event_t& evento);
    void Richiesta(const xcb_selection_request_event_t& richiesta);
    void Rispondi(const xcb_selection_request_event_t& richiesta);
    // Sets the property the window asked for, and tells it; the property none when the form asked for is refused.
    void Notifica(const xcb_selection_request_event_t& richiesta, xcb_atom_t proprieta);
    void PezzoPreso(const xcb_property_notify_event_t& evento);
    // Puts the value on the window's property, in as many requests as the X server's longest takes.
    void Scrivi(xcb_window_t finestra, xcb_atom_t proprieta, xcb_atom_t tipo, const char* dati, std::size_t lunghezza);

    xcb_connection_t* connessione_ = nullptr;
    xcb_window_t finestra_ = XCB_WINDOW_NONE;
    xcb_atom_t selezione_ = XCB_ATOM_NONE, utf8_ = XCB_ATOM_NONE, incr_ = XCB_ATOM_NONE, bersagli_ = XCB_ATOM_NONE;
    int domande_ = 0;
    std::set<xcb_window_t> richiedenti_; // the windows that asked it, as long as they are there
    xcb_window_t ultimoRichiedente_ = XCB_WINDOW_NONE;
    std::optional<RispostaAppunti> risposta_;
    std::vector<xcb_selection_request_event_t> inAttesa_; // the questions asked while it answered nothing
    std::map<std::pair<xcb_window_t, xcb_atom_t>, Invio> invii_;
    std::recursive_mutex mutex_; // its state, between the test's thread and its own
    std::atomic<bool> fine_{false};
    std::thread filo_;
};

// Runs the event loop, the holders serving meanwhile (they run only as far as the test calls them), until the
// condition holds or limite milliseconds have passed; whether it held.
template <class Condizione>
bool AttendiServendo(std::initializer_list<ProprietarioAppunti*> proprietari, Condizione condizione, int limite) {
    return QTest::qWaitFor(
        [&] {
            for (ProprietarioAppunti* p : proprietari)
                p->Servi();
            return condizione();
        },
        limite);
}
