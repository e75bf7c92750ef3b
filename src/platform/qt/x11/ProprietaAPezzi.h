// A property of a window of the program's own, as another program put it there for it (an answer about a selection,
// or one chunk of it), read on the program's connection (ServerX11.h) in pieces: none longer than Pezzo, none asked
// past the bound the caller gives. The X server tells the property's whole length with the first piece, so a property
// longer than the bound is never read at all. A property read to its end is taken away, as its holder expects.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <xcb/xcb.h>

class ServerX11;

enum class EsitoLettura {
    Letta,         // read whole, and taken away
    Assente,       // the window has no such property
    OltreIlLimite, // longer than the bound: nothing of it added
    Persa,         // the X server did not answer in time, or the connection ended
};

struct ProprietaLetta {
    EsitoLettura esito = EsitoLettura::Persa;
    xcb_atom_t tipo = XCB_ATOM_NONE;
};

// The longest piece asked for at once, in bytes.
constexpr std::size_t Pezzo = std::size_t{1} << 20;

// Adds the value of the property to `dati`, when it is no longer than `limite` bytes.
ProprietaLetta LeggiProprieta(ServerX11& server, xcb_window_t finestra, xcb_atom_t nome, std::size_t limite,
                              QByteArray& dati);
