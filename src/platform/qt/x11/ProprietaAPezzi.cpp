#include "platform/qt/x11/ProprietaAPezzi.h"

#include <algorithm>
#include <cstdint>

#include "platform/qt/x11/ServerX11.h"

LetturaProprieta::LetturaProprieta(xcb_window_t finestra, xcb_atom_t nome, const ByteAParte& dati)
    : finestra_(finestra), nome_(nome), inizio_(dati.Dimensione()) {}

EsitoProprieta LetturaProprieta::Fine(ByteAParte& dati, EsitoProprieta esito) const {
    dati.Tronca(inizio_);
    return esito;
}

// Offsets and lengths go in 32-bit units: the last unit asked may reach past the room by a few bytes, which the
// property's length, told with the piece, shows to be there or not. Every piece but the last is whole units long, so
// the next one starts where it ended. A piece asked with `delete` takes the property away once it reaches its end.
EsitoProprieta LetturaProprieta::Avanza(ServerX11& server, ByteAParte& dati) {
    const auto unita = static_cast<std::uint32_t>((std::min(Pezzo, dati.Spazio()) + 3) / 4);
    const auto offset = static_cast<std::uint32_t>(letti_ / 4);
    const auto pezzo = server.Risposta<xcb_get_property_reply_t>(
        xcb_get_property(server.Connessione(), 1, finestra_, nome_, XCB_GET_PROPERTY_TYPE_ANY, offset, unita).sequence);
    if (!pezzo) return Fine(dati, EsitoProprieta::Persa);
    if (pezzo->type == XCB_ATOM_NONE) return Fine(dati, EsitoProprieta::Assente);
    tipo_ = pezzo->type;
    const auto lunghezza = static_cast<std::size_t>(xcb_get_property_value_length(pezzo.get()));
    if (lunghezza + pezzo->bytes_after > dati.Spazio()) return Fine(dati, EsitoProprieta::OltreIlLimite);
    dati.Aggiungi(static_cast<const char*>(xcb_get_property_value(pezzo.get())), lunghezza);
    letti_ += lunghezza;
    if (pezzo->bytes_after == 0) return EsitoProprieta::Letta;
    // A piece that gave nothing while more is there: the property changed under the reading.
    if (lunghezza == 0) return Fine(dati, EsitoProprieta::Cambiata);
    return EsitoProprieta::InCorso;
}
