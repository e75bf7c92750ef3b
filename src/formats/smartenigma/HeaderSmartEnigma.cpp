/*
 * Builds the list header from fixed defaults, then lets a template overwrite them from the first
 * byte on.
 */
#include "formats/smartenigma/HeaderSmartEnigma.h"

#include <algorithm>

#include "platform/file/LettoreByte.h"

std::vector<std::uint8_t> HeaderPredefinitoSmartEnigma() {
    ScrittoreByte w(DimHeaderSmartEnigma);
    w.Blocco(std::vector<std::uint8_t>{0, 5, 100, 0, 38, 1, 120, 2});
    w.Testo("0000", 4);
    w.Blocco(std::vector<std::uint8_t>{48, 48});
    w.Testo("0", 1);
    w.Blocco(std::vector<std::uint8_t>{48, 0, 8, 3, 5, 246, 45, 108, 107});
    w.U32LE(0x1E020009);
    // The fields above must fill exactly 28 bytes (8+4+2+1+9+4), where InizioNomiGruppiSmart
    // places the names.
    w.Riempi(NumNomiGruppiSmart * DimNomeGruppoSmart);
    for (std::uint16_t v : {0, 30, 0})
        w.U16LE(v);
    w.Blocco(std::vector<std::uint8_t>{0, 0, 161, 0, 125, 1});
    w.U32LE(130);
    w.Blocco(std::vector<std::uint8_t>{0, 57, 0, 0, 0, 0, 0, 0});
    w.U32LE(0x7D00000A);
    return std::move(w.Dati());
}

std::vector<std::uint8_t> HeaderDaModelloSmartEnigma(std::span<const std::uint8_t> modello) {
    auto header = HeaderPredefinitoSmartEnigma();
    // The smaller size bounds the copy, so a longer template cannot write past the header and an
    // empty one leaves the defaults.
    std::copy_n(modello.begin(), std::min(modello.size(), header.size()), header.begin());
    return header;
}
