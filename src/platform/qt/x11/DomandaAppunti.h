// The text of an X11 desktop's selection (the clipboard, or the text the user last selected, which a middle click
// pastes), asked of the program that holds it without waiting for it. Qt's own reading waits on the program's thread
// for the holder's answer (five seconds for each of its questions), so a holder that never answers (a program hung, a
// remote desktop's clipboard bridge stalled) would freeze every window of the program, and keep its keys past their
// bound. Here the question goes from a window made for it alone, on the program's own connection to the X server
// (ServerX11.h), and the answer is read as the X server delivers it, by the event loop: a text too large for one
// answer, in the chunks its holder sends, and each answer or chunk a piece for each turn of the loop
// (ProprietaAPezzi.h). A holder that never answers leaves the question open; it is asked again only when the program
// asks again. The holder itself is asked of the X server beside the question, its answer read without waiting. The
// text is asked for as UTF-8 and, from a holder that has none, as Latin-1, and kept as its bytes came (TestoInByte.h).
// What another client does ends a question, never leaves it open for ever: the question's window destroyed (by the
// holder or anyone) ends it without a text, and so do chunks that stop for LimitePausaPezzi; the program's connection
// ended (ServerX11.h) ends it as unanswered, and the next question opens the connection again.
// What another program hands over is taken up to LimiteTestoAltrui bytes, one answer or all its chunks together, in
// chunks of any size: a holder whose text is longer, or whose chunks never end, has its question dropped once it goes
// past the bound (its window goes, so that its further chunks go nowhere, and the bytes come so far go back), and its
// text counts as none the program takes.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

#include "platform/qt/x11/ByteAParte.h"
#include "platform/qt/x11/ProprietaAPezzi.h"
#include "platform/qt/x11/ServerX11.h"
#include "platform/qt/x11/TestoInByte.h"

class QTimer;

// The most bytes of another program's text the program takes, 64 MB: four times the most the program itself puts on
// the clipboard (every channel of a full list of 32,767: 7 MB as receivers' lists name them, 16 MB with names of 45
// accented letters and 24 PIDs each; a text field's 32,767 characters: 128 KB as UTF-8 at the most), and little
// beside the open list's memory. One closing NUL, which some holders add, is no part of the text, nor of the bound.
constexpr std::size_t LimiteTestoAltrui = std::size_t{64} << 20;

// The longest a holder may pause between two chunks of its text (or before the first, once it has said the text comes
// in chunks): time for a program on a busy machine to send its next chunk. A transfer that stops longer ends without
// a text, and a paste waiting for it waits no more.
constexpr std::chrono::milliseconds LimitePausaPezzi{5000};

// What the holder of a selection gave.
struct TestoAltrui {
    std::shared_ptr<const TestoInByte> testo; // none: no text the program takes
    bool oltreIlLimite = false;               // it had a text, longer than the program takes
    bool interrotta = false; // no answer: the program's connection to the X server ended before it came
};

class DomandaAppunti {
public:
    using Risposta = std::function<void(TestoAltrui)>;

    // The question for the selection of that name ("CLIPBOARD", "PRIMARY"). Nothing where the program's windows are
    // not on an X server, or the X server cannot be reached.
    static std::unique_ptr<DomandaAppunti> Apri(const char* selezione, Risposta risposta);
    ~DomandaAppunti();
    DomandaAppunti(const DomandaAppunti&) = delete;
    DomandaAppunti& operator=(const DomandaAppunti&) = delete;

    // Asks the program that holds the selection now for its text. A question still open is dropped: its answer is
    // never taken. Whether the question went: not where the program's connection to the X server had ended and could
    // not be opened again now (Raggiungibile).
    bool Chiedi();
    // Whether a question can go now: the program's connection is open, or was opened again now.
    bool Raggiungibile() { return server_.Pronto(); }
    // Drops the question open, if any.
    void Lascia();
    // Whether a question is open: its answer has not come, nor was it dropped.
    bool Aperta() const { return finestra_ != XCB_WINDOW_NONE; }
    // Notes that the text known is that of the program that holds the selection now (the program itself, through
    // Qt), dropping the question open.
    void Nota();
    // The program asked last, or noted; nothing until one was, or where the X server did not tell it (yet).
    std::optional<xcb_window_t> Titolare();
    // Whether the selection is held now by another program than the one last asked (or noted), where nothing else
    // tells the program of a change: the X server has no XFIXES, through which Qt hears of every change. The X server
    // answers this itself; no holder is asked. Where it has XFIXES, false.
    bool Passata();

private:
    struct Atomi {
        xcb_atom_t selezione = XCB_ATOM_NONE;
        xcb_atom_t utf8 = XCB_ATOM_NONE;
        xcb_atom_t incr = XCB_ATOM_NONE;
        xcb_atom_t proprieta = XCB_ATOM_NONE; // where the holder puts its answer, on the question's window
    };

    DomandaAppunti(ServerX11& server, const char* selezione, Risposta risposta);

    // The program that holds the selection now; nothing when the X server did not tell it.
    std::optional<xcb_window_t> Proprietario();
    // Asks the X server who holds the selection, its answer read later (PrendiTitolare).
    void ChiediTitolare();
    void PrendiTitolare();
    void Converti();
    void Interrotta();
    void Pausa();
    void Elabora(const xcb_generic_event_t* evento);
    void Notificata(const xcb_selection_notify_event_t& evento);
    void Rifiutata();
    void ProprietaCambiata(const xcb_property_notify_event_t& evento);
    void Leggi();
    void Passo();
    void Letta(EsitoProprieta esito, const LetturaProprieta& letta);
    void Completa(xcb_atom_t tipo);
    void Risposto(TestoAltrui testo);

    ServerX11& server_;
    Risposta risposta_;
    Atomi atomi_;
    bool senzaNotizie_; // the X server tells nobody of a change of holder
    // The window the open question was asked from; none while no question is open.
    xcb_window_t finestra_ = XCB_WINDOW_NONE;
    // The program asked last, or whose text is known; nothing until one was.
    std::optional<xcb_window_t> titolare_;
    std::optional<ServerX11::RichiestaInCorso> domandaTitolare_; // who holds the selection, asked, its answer not read
    std::unique_ptr<QTimer> pausa_;                              // the chunks' pause, while they come
    bool latin1_ = false; // the text is asked for as Latin-1: the holder gave none as UTF-8
    bool aPezzi_ = false; // the text comes in chunks, the last one empty
    ByteAParte testo_;    // the text come so far: the answer, or the chunks
    xcb_atom_t tipoPezzi_ = XCB_ATOM_NONE;
    std::optional<LetturaProprieta> lettura_; // the answer or chunk being read
    std::unique_ptr<QTimer> turno_;           // the next piece's turn of the event loop
};
