// A property of a window of the program's own, as another program put it there for it (an answer about a selection,
// or one chunk of it), read on the program's connection (ServerX11.h) a piece at a time: none longer than Pezzo, and
// each read at a turn of the event loop of its own, so that a value of tens of megabytes keeps no window waiting. The
// bytes go into a room as large as the bound of what the program takes (ByteAParte.h), and no piece is asked past
// it. The X server tells the property's whole length with the first piece, so a property longer than the room is
// never read at all. A property read to its end is taken away, as its holder expects.
#pragma once

#include <cstddef>
#include <xcb/xcb.h>

#include "platform/qt/x11/ByteAParte.h"

class ServerX11;

enum class EsitoProprieta {
    InCorso,       // more of it is there, for the next piece
    Letta,         // read whole, and taken away
    Assente,       // the window has no such property
    OltreIlLimite, // longer than the room left: nothing of it added
    Cambiata,      // its holder changed it while it was being read
    Persa,         // the X server did not answer in time, or the connection ended
};

// The longest piece asked for at once, in bytes.
constexpr std::size_t Pezzo = std::size_t{1} << 20;

class LetturaProprieta {
public:
    // The reading of the property `nome` of `finestra`, into the bytes after those `dati` holds now.
    LetturaProprieta(xcb_window_t finestra, xcb_atom_t nome, const ByteAParte& dati);

    // Reads the next piece into `dati`. A reading that ends without the whole value leaves nothing of it there.
    EsitoProprieta Avanza(ServerX11& server, ByteAParte& dati);
    // The type the holder gave the value; none until a piece told it.
    xcb_atom_t Tipo() const { return tipo_; }
    // The bytes of the value read so far.
    std::size_t Letti() const { return letti_; }

private:
    EsitoProprieta Fine(ByteAParte& dati, EsitoProprieta esito) const;

    xcb_window_t finestra_;
    xcb_atom_t nome_;
    std::size_t inizio_; // where the value begins in the bytes
    std::size_t letti_ = 0;
    xcb_atom_t tipo_ = XCB_ATOM_NONE;
};
