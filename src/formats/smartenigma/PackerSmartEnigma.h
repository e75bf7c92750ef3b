// The packing of Smart Enigma list files, done in process. A packed file is the 64-byte information block in
// plain form followed by the packed payload. The payload is our own: the tag "VSZ1", the unpacked length (u32,
// little-endian) and a zlib stream of the unpacked list. What we pack we unpack; a payload packed by other
// software does not carry our tag and is told apart, so that the user can be told its packing is not supported.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "formats/smartenigma/InfoSmartEnigma.h"

// The packed file: info in front of the payload made from the unpacked list.
std::vector<std::uint8_t> SMARTCompressList(std::span<const std::uint8_t> spacchettato, const InfoSmartEnigma& info);

enum class EsitoSpacchettamento {
    Riuscito,
    NonSupportato, // a payload that is not ours
    Danneggiato,   // ours, but cut short or corrupted
};

struct ListaSpacchettata {
    EsitoSpacchettamento esito = EsitoSpacchettamento::Danneggiato;
    std::vector<std::uint8_t> dati;
};

// The unpacked list of a packed file (the information block is not part of it).
ListaSpacchettata SMARTDeCompressList(std::span<const std::uint8_t> file);
