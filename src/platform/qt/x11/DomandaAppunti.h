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
// A question ends, and never stays open for ever, in one of two ways: with the holder's answer (its text, no text, or a
// text past the bound), or without it, saying why (Mancanza): the question's window destroyed (by the holder or
// anyone), before its answer or in the middle of its chunks, or chunks that stop for LimitePausaPezzi, or an answer
// changed under its reading (the holder's doing); a reading the X server did not answer in time (the X server's); the
// program's connection ended (ServerX11.h). A question that cannot go (the connection cannot be opened now, or the X
// server has not told the names the question needs) says so at once (Chiedi), and is asked again when the program
// asks again: the names and whether the X server tells of a change of holder are asked where they are used, again
// for as long as they are not known.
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
#include <string>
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
// Defined alone in a file of its own (LimiteTestoAltrui.cpp): a program linked with another definition of it takes
// that bound instead, with no other change.
extern const std::size_t LimiteTestoAltrui;

// The longest a holder may pause between two chunks of its text (or before the first, once it has said the text comes
// in chunks): time for a program on a busy machine to send its next chunk. A transfer that stops longer ends without
// a text, and a paste waiting for it waits no more.
constexpr std::chrono::milliseconds LimitePausaPezzi{5000};

// Why a question ended without the holder's answer: its text is not known.
enum class Mancanza {
    Nessuna,     // the holder answered: its text, no text, or a text longer than the program takes
    Titolare,    // the holder stopped: it destroyed the question's window, its chunks stopped, or it changed its answer
                 // while it was being read
    Server,      // the X server did not answer in time, or the question could not go
    Connessione, // the program's connection to the X server ended before the answer came
};

// What a question for the selection's text came to.
struct TestoAltrui {
    std::shared_ptr<const TestoInByte> testo; // none: no text the program takes
    bool oltreIlLimite = false;               // it had a text, longer than the program takes
    Mancanza mancanza = Mancanza::Nessuna;
};

class DomandaAppunti {
public:
    using Risposta = std::function<void(TestoAltrui)>;

    // The question for the selection of that name ("CLIPBOARD", "PRIMARY"), whether or not the X server answers now.
    // Nothing where the program's windows are not on an X server, or the program's connection reaches another X server
    // than Qt's.
    static std::unique_ptr<DomandaAppunti> Apri(const char* selezione, Risposta risposta);
    ~DomandaAppunti();
    DomandaAppunti(const DomandaAppunti&) = delete;
    DomandaAppunti& operator=(const DomandaAppunti&) = delete;

    // Asks the program that holds the selection now for its text. A question still open is dropped: its answer is
    // never taken. Whether the question went: not where the program's connection to the X server is not open and
    // could not be opened now, or the X server did not tell the names the question needs in time.
    bool Chiedi();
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

    // Whether every name the question uses is known: those not known yet are asked of the X server now.
    bool AtomiNoti();
    // Whether the X server tells nobody of a change of holder (it has no XFIXES); asked until it answers, and counted
    // so meanwhile: the holder is then asked of the X server at each reading, which costs a round trip and is always
    // right.
    bool SenzaNotizie();

    // The program that holds the selection now; nothing when the X server did not tell it.
    std::optional<xcb_window_t> Proprietario();
    // Asks the X server who holds the selection, its answer read later (PrendiTitolare).
    void ChiediTitolare();
    void PrendiTitolare();
    void Converti();
    void Finita(Mancanza perche);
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
    std::string nome_; // of the selection
    Risposta risposta_;
    Atomi atomi_;
    std::optional<bool> senzaNotizie_; // the X server tells nobody of a change of holder; nothing until it said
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
