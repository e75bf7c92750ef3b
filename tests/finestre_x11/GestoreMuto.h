// A window manager of the test's own that offers the question of the frame it will draw (it lists it among what it
// supports) and never answers it, as some window managers in use do. It draws no frame: it shows the windows it is
// asked to show, where and as large as asked, and gives the keyboard to each as it shows it; it moves and sizes one
// when a pager or a user asks it, and tells the room of the screen, a panel's reserved room left out. It counts the
// questions of frame it left unanswered, and times how long after such a question the window asked about asks to be
// shown, for the test to read. The test program, started with --ruolo=gestore-muto, is that window manager; it runs
// until it is ended. Started with --tardo as well, it answers, as a window manager busy for a moment does, its first
// question RitardoRisposta after it came, and every later one at once; with --lento, as one that a busy machine keeps
// from running, its first question at once and each later one RitardoRisposta after it came; with
// --schermo-tardo, as fluxbox stopped for a moment, it tells nothing of a window it does not manage, and answers the
// question about the screen, as --tardo does, on the screen's root window; with --finestra-poi-schermo it answers at
// once, about the window until it has shown a window and from then on only about the screen, and with
// --schermo-poi-finestra the other way round. Asked by a message of its own (RiavviaGestore), it starts again in its
// own place, as a window manager restarted or replaced does: its check window made anew with the same number, it
// answers from then on every question at once, about the window. Started with --cornice-taciuta, it frames each window
// it shows as twm does, in a window of its own with a border and a title bar, placed by the window's gravity, and tells
// nothing of that frame: it offers neither the question nor the frame's sides.
#pragma once

#include <xcb/xcb.h>

// The property of the window manager's check window that holds the count of the questions it left unanswered.
constexpr const char* DomandeSenzaRisposta = "_PROVA_DOMANDE_SENZA_RISPOSTA";
// The property of the check window that holds the longest time, in milliseconds, from a question left unanswered to
// the next window's asking to be shown: how long the program waited for the answer.
constexpr const char* AttesaPiuLunga = "_PROVA_ATTESA_PIU_LUNGA";
// The property by which the test marks a window of its own whose question of frame the window manager answers: the
// test waits on that answer to know the window manager has dealt with everything before it.
constexpr const char* FinestraBarriera = "_PROVA_BARRIERA";

// The property of the check window that holds how many questions the window manager answered late.
constexpr const char* RisposteTarde = "_PROVA_RISPOSTE_TARDE";

// The property of the check window that holds how many windows asked to be shown over a second after the question of
// frame before them, answered or not: how often the program waited the time it gives an answer, in vain.
constexpr const char* AtteseLunghe = "_PROVA_ATTESE_LUNGHE";

// The message by which the test asks the window manager to start again in its own place.
constexpr const char* RiavviaGestore = "_PROVA_RIAVVIA_GESTORE";

// Longer than any program waits for an answer before it shows its window.
constexpr int RitardoRisposta = 400;

enum class ModoRisposta {
    Muto,
    Tardo,
    Lento,
    SchermoTardo,
    FinestraPoiSchermo,
    SchermoPoiFinestra,
    Pronto,
    CorniceTaciuta
};

int RuoloGestoreMuto(ModoRisposta modo);
