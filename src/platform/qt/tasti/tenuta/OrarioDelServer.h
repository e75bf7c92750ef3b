// When a key was typed, on the program's clock. The X server stamps every key with the moment it was typed, in
// milliseconds of a clock of its own that starts elsewhere and wraps every 49 days. A key may reach the program long
// after: the X server keeps the keys while a window manager's grab holds the keyboard (a window manager stopped inside
// one keeps them as long as it is stopped), and Qt's queues keep them while the program is busy or waits inside a step
// (a window's show asking the window manager its frame). So a stamp is read against the X server's time as the X
// server itself tells it, never against the keys read before: how late one key was read tells nothing of the next, and
// a key read late cannot tell that it was. The answer places the X server's clock on the program's, to within the time
// the answer took. Two clocks of one machine run at one pace, so an answer serves a minute before the X server is
// asked again (one on another machine drifts from the program's clock, by milliseconds in a minute), and only when a
// key's moment is wanted: no key costs a question of its own.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/programma/Orologio.h"

// The X server's clock, as the program asks it.
class IOrologioServer {
public:
    virtual ~IOrologioServer() = default;
    // The X server's time now, in the milliseconds it stamps keys with; nothing when it did not tell it in its bound.
    virtual std::optional<std::uint32_t> Chiedi() = 0;
};

class OrarioDelServer {
public:
    explicit OrarioDelServer(IOrologioServer& server) : server_(server) {}

    // The moment on the program's clock the key stamped `stampato` was typed, or as much later at most as the X
    // server's answer took, never before; nothing while the X server has not told its time. A key stamped 0, the X
    // server's "current time", carries no moment (another program sent it so): it was typed as it is read, and asks
    // the X server nothing.
    std::optional<Istante> Battuto(std::uint32_t stampato);
    // The stamp the X server gives a key typed at `momento`; nothing while it has not told its time.
    std::optional<std::uint32_t> Stampa(Istante momento);

private:
    // The X server's time as it told it, and when the program read the answer.
    struct Risposta {
        std::uint32_t ora;
        Istante letta;
    };
    // The answer that serves now: asked anew once the last question is a minute old. A question left unanswered keeps
    // the answer before it, and waits its minute too: an X server that does not answer costs its bound once a minute
    // at most.
    const std::optional<Risposta>& Attuale();

    IOrologioServer& server_;
    std::optional<Risposta> risposta_;
    std::optional<Istante> chiesta_; // when the X server was last asked
};
