// Protocol B: a list file of the 0x55AA55AA family (DL9200, REC-T7, REC-QB8) between the program and a decoder,
// as its exact bytes: the 64-byte header, then the rest of the file in 1024-byte blocks framed by 02 00 FF and
// 00 FF, with single-byte requests and acknowledgements.
#pragma once

#include <cstdint>
#include <string>

#include "seriallink/CollegamentoTol.h"

namespace protocollo_b {

constexpr std::size_t DimensioneHeader = 64;
constexpr std::size_t DimensioneBlocco = 1024;
// The longest list a header may announce: far above what any list of the family holds, and small enough to be
// assembled in memory.
constexpr std::int32_t MaxLunghezza = 16 * 1024 * 1024;

// The blocks that carry L bytes: L / 1024, plus one for a remainder.
int NumeroBlocchi(std::int32_t L);
// The version field of a header in upper-case hexadecimal without leading zeros (00 01 14 0F: "1140F").
std::string VersioneEsadecimale(std::uint32_t V);

} // namespace protocollo_b

// Sends the file NomeFileTmpDecoder or, when the link receives, receives a list into it. TipoLista (17, 18 or 19)
// sets the length of the decoder's answers when sending: 5 bytes for REC-QB8, 4 for the others. True only after
// a complete transfer; every failure has been reported by the failure ending.
bool TrasferisciListaDL9200_RECT7(CollegamentoTol& link, const std::string& NomeFileTmpDecoder, std::int16_t TipoLista);
