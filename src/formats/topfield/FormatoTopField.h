// The fixed layout of a TopField 3000/4000 list.
#pragma once

#include <cstddef>

namespace topfield {

constexpr char Tag[] = "TopSatFile";
// Tag's closing NUL is not counted, since just the ten letters are compared.
constexpr std::size_t LunghezzaTag = 10;
constexpr std::size_t OffsetVersione = 10;
constexpr int Versione = 102;

constexpr std::size_t InizioSatelliti = 14;
constexpr int NumSatelliti = 70;
constexpr std::size_t RecordSatellite = 1416;
constexpr int MaxTransponderSatellite = 170;
constexpr std::size_t InizioTransponder = 42; // inside the satellite record
constexpr std::size_t RecordTransponder = 8;

// The tables follow one another without a gap: 14 + 70 * 1416 = 99134, then 3500 TV records of 40
// bytes lead to 239134 and 1500 radio records of 38 to 296134. Changing a size or a capacity moves
// the starts after it.
constexpr std::size_t InizioTV = 99134;
constexpr int MaxTV = 3500;
constexpr std::size_t RecordTV = 40;
constexpr std::size_t InizioRadio = 239134;
constexpr int MaxRadio = 1500;
constexpr std::size_t RecordRadio = 38;
constexpr std::size_t LunghezzaNomeServizio = 24;

constexpr std::size_t InizioPreferiti = 296134;
constexpr int MaxPreferiti = 10;
constexpr std::size_t RecordPreferito = 164;
constexpr int MaxVociPreferito = 50;

constexpr std::size_t OffsetNumPreferiti = 297787;
constexpr std::size_t OffsetNumTV = 297826;
constexpr std::size_t OffsetNumRadio = 297828;
constexpr std::size_t DimensioneFile = 297830;

// Service flags.
constexpr int FlagSaltaTF = 0x10;
constexpr int FlagBloccatoTF = 0x20;
constexpr int FlagCodificatoTF = 0x40;

} // namespace topfield
