/*
 * Maps between list types and file headers, and reads and writes the fixed header and trailer. A
 * header yields the LayoutNDF that steers the record functions, and TipoListaNDF leads each row of
 * the variant table back to its own type. Any magic other than MagicNDP is treated as NDF here, so
 * the caller must check the magic first.
 */
#include "native_wcxt_ndp/NDFFormato.h"

#include <array>

#include "native_wcxt_ndp/SommeByte.h"

const char* const NomeSatelliteTerrestreNDF = "Terrestrial";

namespace {

// A count of 65 is the 64 slots plus the terrestrial pseudo-satellite.
constexpr std::array<VarianteNDF, 5> Varianti{{
    {LISTA_CLARKETECH, MagicNDF, 1, 0x04, 64, false, false},
    {LISTA_CLARKETECH_PLUS, MagicNDF, 1, 0x0C, 64, false, false},
    {LISTA_CT5000HDS, MagicNDF, 2, 0x0C, 65, true, true},
    {LISTA_CT5000HDC, MagicNDF, 2, 0x0100001C, 65, true, true},
    {LISTA_NDP, MagicNDP, 5, 0x1F, 64, false, true},
}};

} // namespace

LayoutNDF LayoutNDF::DaHeader(const DatiHeaderLista& h) {
    return LayoutNDF{h.Magic == MagicNDP, h.Versione, h.Flag};
}

bool VersioneNDFAmmessa(const DatiHeaderLista& h) {
    if (h.Magic == MagicNDP) return h.Versione <= 5;
    return h.Versione == 1 || h.Versione == 2;
}

// The result points into a constant table, so it stays valid and the caller must not free it.
const VarianteNDF* VariantePerTipo(int tipo) {
    for (const auto& v : Varianti)
        if (v.tipo == tipo) return &v;
    return nullptr;
}

std::int16_t TipoListaNDF(const DatiHeaderLista& h) {
    if (h.Magic == MagicNDP) return LISTA_NDP;
    // Only the low five bits count: 0x0100001C gives 28, which in version 2 is LISTA_CT5000HDC.
    switch (h.Flag & 0x1F) {
    case 12:
        return h.Versione == 1 ? LISTA_CLARKETECH_PLUS : LISTA_CT5000HDS;
    case 28:
        return h.Versione == 1 ? LISTA_CLARKETECH_PLUS : LISTA_CT5000HDC;
    default:
        return LISTA_CLARKETECH;
    }
}

DatiHeaderLista LeggiHeaderNDF(LettoreByte& r) {
    DatiHeaderLista h;
    h.Magic = r.U32LE();
    h.Lunghezza = r.I32LE();
    h.Versione = r.U8();
    h.Anno = r.U8();
    h.Mese = r.U8();
    h.Giorno = r.U8();
    h.Flag = r.I32LE();
    return h;
}

// Lunghezza is written as given; the caller must already have set it to the size of the whole
// file.
void ScriviHeaderNDF(ScrittoreByte& w, const DatiHeaderLista& h) {
    w.U32LE(h.Magic);
    w.U32LE(static_cast<std::uint32_t>(h.Lunghezza));
    w.U8(h.Versione);
    w.U8(h.Anno);
    w.U8(h.Mese);
    w.U8(h.Giorno);
    w.U32LE(static_cast<std::uint32_t>(h.Flag));
}

DatiCodaLista LeggiCodaNDF(LettoreByte& r) {
    DatiCodaLista c;
    for (auto& b : c.Fine)
        b = r.U8();
    c.Checksum = r.U8();
    return c;
}

void ScriviCodaNDF(ScrittoreByte& w, const DatiCodaLista& c) {
    for (auto b : c.Fine)
        w.U8(b);
    w.U8(c.Checksum);
}

Byte ByteDiControlloNDF(std::span<const std::uint8_t> file) {
    // Also keeps size() - 1 below from wrapping round.
    if (file.empty()) return 1;
    auto somma = SommaByte(file, static_cast<std::int32_t>(file.size() - 1));
    // The last byte is left out, being the check byte itself. Preceding bytes 100 and 200 give 301
    // % 256 = 45.
    return static_cast<Byte>((somma + 1) % 256);
}
