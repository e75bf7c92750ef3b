// The question of the frame a window manager will draw around a window, as the desktop conventions let a program ask
// it before the window is mapped, and what the program knows of the window manager it asks, for as long as that one
// runs: where it answers, and whether it still owes an answer. The X server is reached through a stand-in, which the
// X11 side of the program gives and the tests script.
#pragma once

#include <QMargins>

#include <cstdint>
#include <optional>

#include "platform/programma/Orologio.h"

// Where a window manager answers the question: on the window asked about, or on the screen's root window, for a normal
// window (fluxbox tells the frame only of the windows it manages, and of the screen's).
enum class LuogoRisposta { Finestra, Schermo };

// The X server as the question meets it. Windows are the X server's numbers; 0 is none.
class IServerCornice {
public:
    virtual ~IServerCornice() = default;
    // A window never shown that carries every property of the window asked about: the question is asked about it, so
    // that whatever the window manager does to work the answer out touches it, not the window Qt keeps track of.
    virtual std::uint32_t CreaSosia() = 0;
    virtual void DistruggiSosia(std::uint32_t sosia) = 0;
    // Asks the window manager which frame it would draw around the window (a double, or the screen's root window).
    virtual void Chiedi(std::uint32_t finestra) = 0;
    // Takes away the answer the window holds: one left from an earlier question would be taken for one to the next.
    virtual void TogliRisposta(std::uint32_t finestra) = 0;
    // The answer the window holds now; nothing when it holds none.
    virtual std::optional<QMargins> Risposta(std::uint32_t finestra) = 0;
    // Waits, reading nothing else, until an answer may have come on a window asked about (the X server tells a change
    // of the answer there) or until `limite`, on the program's clock; whether it may have come. It may end sooner, with
    // nothing come, where the X server's own bound for the wait is up.
    virtual bool AttendiCambio(Istante limite) = 0;
    // Marks the window manager's check window as one the program has met, for as long as that window lasts, in a way
    // that nothing else sees and that ends with the program's connection.
    virtual void SegnaGestore(std::uint32_t controllo) = 0;
    // Whether the check window bears the program's mark: a window manager started after the last one ended (one that
    // replaced it, or the same one started again) has a check window of its own, unmarked, even where the X server
    // gave it the number the last one's had.
    virtual bool GestoreSegnato(std::uint32_t controllo) = 0;
};

// Asks the window manager that runs on the screen, known by its check window gestore, which frame it will draw around
// the window, and waits for its answer on the program's clock, reading nothing else meanwhile: a moment for a window
// manager that has not answered yet, longer for one that has, which a busy machine may only delay. The answer is
// looked for where the window manager gave it last, and once more in the other place before the wait gives up: one
// may answer on the screen what it answered on the window before, or the other way. Nothing when no answer came in
// time; the window manager then owes that answer, wherever it gives it, and is asked no more until it has given it,
// late: it is then asked again. What is known of a window manager ends with it: another one on the screen, even with
// a check window of the same number, is met afresh. The screen's root window is radice.
std::optional<QMargins> ChiediCornice(IServerCornice& server, std::uint32_t gestore, std::uint32_t radice);
