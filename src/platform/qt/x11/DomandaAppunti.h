// The text of an X11 desktop's selection (the clipboard, or the text the user last selected, which a middle click
// pastes), asked of the program that holds it without waiting for it. Qt's own reading waits on the program's thread
// for the holder's answer (five seconds for each of its questions), so a holder that never answers (a program hung, a
// remote desktop's clipboard bridge stalled) would freeze every window of the program, and keep its keys past their
// bound. Here the question goes from a window made for it alone, on a connection of the program's own to the X server
// Qt reached, and the answer is read as the X server delivers it, by the event loop: a text too large for one answer,
// in the chunks its holder sends. A holder that never answers leaves the question open; it is asked again only when
// the program asks again. The text is asked for as UTF-8 and, from a holder that has none, as Latin-1.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

class QSocketNotifier;

class DomandaAppunti {
public:
    // Given the selection's text, or nothing when it holds none (no holder, or one that has no text to give).
    using Risposta = std::function<void(std::optional<QString>)>;

    // The question for the selection of that name ("CLIPBOARD", "PRIMARY"). Nothing where the program's windows are
    // not on an X server, or the X server cannot be reached.
    static std::unique_ptr<DomandaAppunti> Apri(const char* selezione, Risposta risposta);
    ~DomandaAppunti();
    DomandaAppunti(const DomandaAppunti&) = delete;
    DomandaAppunti& operator=(const DomandaAppunti&) = delete;

    // Asks for the selection's text as it stands now. A question still open is dropped: its answer is never taken.
    void Chiedi();
    // Drops the question open, if any.
    void Lascia();

private:
    struct Atomi {
        xcb_atom_t selezione = XCB_ATOM_NONE;
        xcb_atom_t utf8 = XCB_ATOM_NONE;
        xcb_atom_t incr = XCB_ATOM_NONE;
        xcb_atom_t proprieta = XCB_ATOM_NONE; // where the holder puts its answer, on the question's window
    };

    DomandaAppunti(xcb_connection_t* connessione, const char* selezione, Risposta risposta);

    void Converti();
    // Every event the X server has sent so far, taken in order.
    void Leggi();
    void Elabora(const xcb_generic_event_t& evento);
    void Notificata(const xcb_selection_notify_event_t& evento);
    void Rifiutata();
    void ProprietaCambiata(const xcb_property_notify_event_t& evento);
    QString Decodifica(QByteArray dati, xcb_atom_t tipo) const;
    void Risposto(std::optional<QString> testo);
    void Interrotta();

    xcb_connection_t* connessione_;
    Risposta risposta_;
    Atomi atomi_;
    xcb_window_t radice_ = XCB_WINDOW_NONE;
    std::unique_ptr<QSocketNotifier> notifica_;
    // The window the open question was asked from; none while no question is open.
    xcb_window_t finestra_ = XCB_WINDOW_NONE;
    bool latin1_ = false; // the text is asked for as Latin-1: the holder gave none as UTF-8
    bool aPezzi_ = false; // the text comes in chunks, the last one empty
    QByteArray pezzi_;    // the chunks come so far
    xcb_atom_t tipoPezzi_ = XCB_ATOM_NONE;
};
