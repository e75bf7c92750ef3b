/*
 * Writes level-1 LHA headers and reads back the nameless form, with both directions and the
 * separate checksum test sharing one byte sum. That sum leaves out the first two bytes, the size
 * and the checksum itself.
 */
#include "native_wcxt_ndp/LhaIntestazione.h"

#include <numeric>

#include "native_wcxt_ndp/LhaLh5.h"

namespace {

Byte SommaHeader(std::span<const std::uint8_t> corpo) {
    return static_cast<Byte>(std::accumulate(corpo.begin(), corpo.end(), 0u) & 0xFF);
}

} // namespace

bool ChecksumHeaderLHAErrato(std::span<const std::uint8_t> header) {
    // The size is tested before header[0] is read; a header that is cut short yields false, not an
    // error.
    return header.size() >= 2 && header.size() >= std::size_t{header[0]} + 2u &&
           header[1] != SommaHeader(header.subspan(2, header[0]));
}

void ScriviDatiLHA(ScrittoreByte& w, DatiLHA& h) {
    // 25 fixed bytes plus a 230-byte name make 255, the most the size byte can hold.
    if (h.Nome.size() > 230 || h.Metodo.size() != 5) throw ErroreRuntime::ChiamataNonValida();
    h.LenNome = static_cast<Byte>(h.Nome.size());
    h.DimensioneHeader = static_cast<Byte>(25 + h.LenNome);
    std::size_t inizio = w.Posizione();
    w.U8(h.DimensioneHeader);
    // Holds the place of the checksum, which covers bytes not yet written; it is filled in at the
    // end.
    w.U8(0);
    w.Testo(h.Metodo, 5);
    w.U32LE(h.DimensionePacchetto);
    w.U32LE(h.DimensioneOriginale);
    w.U32LE(h.DataOra);
    w.U8(h.Attributo);
    w.U8(h.Livello);
    w.U8(h.LenNome);
    w.Testo(h.Nome, h.LenNome);
    w.U16LE(h.CRC);
    w.U8(h.SistemaOperativo);
    w.U16LE(static_cast<std::uint16_t>(h.ProssimoExt));
    // Counting from inizio lets the header follow data already in the writer. The computed fields
    // also stay in the caller's h.
    h.Checksum = SommaHeader(std::span(w.Dati()).subspan(inizio + 2, h.DimensioneHeader));
    w.Dati()[inizio + 1] = h.Checksum;
}

DatiLHA LeggiDatiLHASenzaNome(LettoreByte& r) {
    auto corpo = std::span(r.Blocco(DimensioneHeaderLHASenzaNome));
    LettoreByte h(corpo);
    DatiLHA d;
    d.DimensioneHeader = h.U8();
    d.Checksum = h.U8();
    auto metodo = h.Blocco(5);
    d.Metodo.assign(metodo.begin(), metodo.end());
    d.DimensionePacchetto = h.U32LE();
    d.DimensioneOriginale = h.U32LE();
    d.DataOra = h.U32LE();
    d.Attributo = h.U8();
    d.Livello = h.U8();
    d.LenNome = h.U8();
    d.CRC = h.U16LE();
    d.SistemaOperativo = h.U8();
    d.ProssimoExt = h.I16LE();
    if (d.DimensioneHeader != 25 || d.LenNome != 0 || d.ProssimoExt != 0 ||
        d.Checksum != SommaHeader(corpo.subspan(2, 25)))
        throw ErroreFormatoLHA();
    return d;
}
