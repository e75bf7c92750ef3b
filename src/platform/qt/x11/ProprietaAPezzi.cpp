#include "platform/qt/x11/ProprietaAPezzi.h"

#include <algorithm>
#include <cstdint>

#include "platform/qt/x11/ServerX11.h"

namespace {

// A reading that did not end with the whole value leaves nothing of it.
ProprietaLetta Fine(QByteArray& dati, qsizetype inizio, EsitoLettura esito, xcb_atom_t tipo) {
    dati.truncate(inizio);
    return {esito, tipo};
}

// Room for `serve` bytes: the room grows as the bytes come, never past `massimo`, so that what is held never takes
// twice the bound.
void Spazio(QByteArray& dati, qsizetype serve, qsizetype massimo) {
    if (dati.capacity() >= serve) return;
    dati.reserve(std::min(std::max(serve, 2 * dati.capacity()), massimo));
}

} // namespace

// Offsets and lengths go in 32-bit units: a piece short of the bound by less than one unit stops before it. A piece
// asked with `delete` takes the property away once it reaches its end.
ProprietaLetta LeggiProprieta(ServerX11& server, xcb_window_t finestra, xcb_atom_t nome, std::size_t limite,
                              QByteArray& dati) {
    xcb_connection_t* c = server.Connessione();
    const qsizetype inizio = dati.size();
    std::size_t letti = 0;
    for (;;) {
        const auto unita = static_cast<std::uint32_t>(std::min(Pezzo, limite - letti) / 4);
        const auto offset = static_cast<std::uint32_t>(letti / 4);
        const auto pezzo = server.Risposta<xcb_get_property_reply_t>(
            xcb_get_property(c, 1, finestra, nome, XCB_GET_PROPERTY_TYPE_ANY, offset, unita).sequence);
        if (!pezzo) return Fine(dati, inizio, EsitoLettura::Persa, XCB_ATOM_NONE);
        if (pezzo->type == XCB_ATOM_NONE) return Fine(dati, inizio, EsitoLettura::Assente, XCB_ATOM_NONE);
        const auto lunghezza = static_cast<std::size_t>(xcb_get_property_value_length(pezzo.get()));
        if (letti + lunghezza + pezzo->bytes_after > limite)
            return Fine(dati, inizio, EsitoLettura::OltreIlLimite, pezzo->type);
        Spazio(dati, dati.size() + static_cast<qsizetype>(lunghezza + pezzo->bytes_after),
               inizio + static_cast<qsizetype>(limite));
        dati.append(static_cast<const char*>(xcb_get_property_value(pezzo.get())), static_cast<qsizetype>(lunghezza));
        letti += lunghezza;
        if (pezzo->bytes_after == 0) return {EsitoLettura::Letta, pezzo->type};
        // A piece that gave nothing while more is there: the property changed under the reading.
        if (lunghezza == 0) return Fine(dati, inizio, EsitoLettura::Persa, pezzo->type);
    }
}
