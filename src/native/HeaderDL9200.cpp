/*
 * Builds and checks the header and the 0xF0 section that the open list keeps for the 0x55AA55AA
 * family. A save calls PreparaHeaderDL9200, which falls back on ImpostaHeaderDL9200 only when the
 * stored header is unusable; a change of model calls the latter directly.
 */
#include "native/ListaDL9200.h"

#include <array>

#include "model/Modello.h"
#include "platform/file/LettoreByte.h"

namespace {

struct DefaultModello {
    std::uint16_t versione;
    std::array<Byte, 4> parole; // model words 1 and 2, raw
    std::uint32_t valoreA;
    std::uint32_t valoreB;
    std::uint32_t idModello;
    std::array<Byte, 32> testo;
};

// The text fills 21 of the 32 bytes; the rest are zero.
constexpr DefaultModello DefaultDL9200 = {
    3,
    {0x40, 0xB3, 0xD7, 0xCC},
    0x00010000,
    0x0001140F,
    0xFFFFD510,
    {'T', 'O', 'L', 'V', 'A', 'R', 'O', ' ', 'D', 'L', '-', '9', '2', '0', '0', 'R', 'E', 'C', ' ', 'D', 'A'}};
constexpr DefaultModello DefaultRECT7 = {
    3, {0x85, 0x8F, 0x3D, 0xE0}, 0x00010000, 0x0011103F, 0x06F2D241, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                                      0xE8, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00,
                                                                      0x48, 0x52, 0x85, 0x84, 0x01, 0x00, 0x00, 0x00,
                                                                      0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0xA5, 0x84}};
constexpr DefaultModello DefaultRECQB8 = {
    2, {0x85, 0x93, 0x42, 0x94}, 0x00021600, 0x0011239F, 0x07F0D241, {0xAC, 0x84, 0x51, 0x80, 0x00, 0x00, 0x00, 0x00,
                                                                      0x04, 0x00, 0x00, 0x00, 0x88, 0x59, 0x14, 0x80,
                                                                      0x16, 0x00, 0x00, 0x00, 0x16, 0x00, 0x00, 0x00,
                                                                      0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}};

} // namespace

bool HeaderDL9200Valido(const std::vector<Byte>& header) {
    // The size is compared first, so the magic is read only from a complete header.
    return header.size() == DimensioneHeaderDL9200 && LettoreByte(header).U32BEAt(0) == MagicDL9200;
}

std::vector<Byte> HeaderPredefinitoDL9200(std::int16_t tipo, std::vector<Byte> base) {
    // Pads a short or empty base with zeros and cuts a long one.
    base.resize(DimensioneHeaderDL9200, 0);
    const DefaultModello* d = tipo == LISTA_DL9200   ? &DefaultDL9200
                              : tipo == LISTA_RECT7  ? &DefaultRECT7
                              : tipo == LISTA_RECQB8 ? &DefaultRECQB8
                                                     : nullptr;
    // A type outside the family gets its base back resized, without the magic.
    if (!d) return base;
    ScrittoreByte w;
    w.Dati() = std::move(base);
    w.U32BE(MagicDL9200);
    w.U16BE(d->versione);
    // The jumps leave bytes 6 to 7 and 12 to 15 as base had them.
    w.Vai(8);
    w.Blocco(d->parole);
    w.Vai(16);
    w.U32BE(d->valoreA);
    w.U32BE(d->valoreB);
    // Lands at offset 24, where the reader looks for the model.
    w.U32BE(d->idModello);
    // The REC-T7 length copy is written by every save; the others keep 0.
    if (tipo != LISTA_RECT7) w.U32BE(0);
    w.Vai(32);
    w.Blocco(d->testo);
    return std::move(w.Dati());
}

std::vector<Byte> SezioneF0Predefinita() {
    ScrittoreByte w;
    w.U8(0xF0);
    // 17 counts what follows this field: 1 byte for the word count, 7 words of 2 bytes and the
    // 2-byte record count.
    w.U32BE(17);
    w.U8(7);
    w.Riempi(14);
    w.U16BE(0);
    return std::move(w.Dati());
}

void ImpostaHeaderDL9200(std::int16_t tipo) {
    if (!FamigliaDL9200(tipo)) return;
    auto& m = Lista();
    m.HeaderDL9200 = HeaderPredefinitoDL9200(tipo, m.HeaderDL9200);
    // A DL9200 list keeps whatever section it already holds.
    if (tipo != LISTA_DL9200) m.SezioneF0DL9200 = SezioneF0Predefinita();
}

void PreparaHeaderDL9200(std::int16_t tipo) {
    // A valid header of another model is kept, since the check ignores the model.
    if (FamigliaDL9200(tipo) && !HeaderDL9200Valido(Lista().HeaderDL9200)) ImpostaHeaderDL9200(tipo);
}
