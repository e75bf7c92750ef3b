// When a key was typed, on the program's clock. The X server stamps every key with the moment it was typed, in
// milliseconds of a clock of its own that starts elsewhere and wraps every 49 days but runs as the program's clock
// runs. A key may reach the program long after: the X server keeps the keys while a window manager's grab holds the
// keyboard (a window manager stopped inside one keeps them as long as it is stopped), and Qt's queues keep them while
// the program waits inside a step (a window's show asking the window manager its frame). The least of "read, less
// stamped" over the keys read in the last minute is the distance of the two clocks plus the shortest way a key took:
// with it every stamp is a moment of the program's clock, the moment the key was typed or a little after, never
// before.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Orologio.h"

class OrarioDelServer {
public:
    // A key stamped `stampato` was read at `letto`.
    void Letto(std::uint32_t stampato, Istante letto);
    // The moment on the program's clock the key stamped `stampato` was typed; nothing before a key was read.
    std::optional<Istante> Battuto(std::uint32_t stampato) const;
    // The stamp the X server gives a key typed at `momento`; nothing before a key was read.
    std::optional<std::uint32_t> Stampa(Istante momento) const;

private:
    // A key read as soon as it was typed, or as nearly as any: where the two clocks meet.
    struct Riferimento {
        std::uint32_t stampato;
        Istante letto;
    };
    std::optional<Riferimento> riferimento_;
};
