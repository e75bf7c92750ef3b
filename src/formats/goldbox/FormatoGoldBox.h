// The layout of a GoldBox list, the same for every variant and both directions: units of an optional 8-byte head and
// a 65536-byte block; blocks that carry data begin with a 68-byte header naming them by a three-letter tag. The
// headers' words follow the variant's byte order (big-endian Strong, little-endian Pioneer-Philips); every field of
// the records, and the symbol-rate count, is big-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/Record.h"

namespace goldbox {

constexpr std::size_t DimensioneBlocco = 65536;
constexpr std::size_t DimensioneTesta = 8; // Strong unit head
constexpr std::size_t DimensioneIntestazione = 68;
constexpr std::size_t OffsetTag = 32;        // where the writer puts the tag
constexpr std::size_t DatiDopoTag = 36;      // the data start this far after the tag
constexpr std::size_t LunghezzaDopoTag = 32; // the data length, this far after the tag

// The first four bytes of a Strong file and its model byte.
constexpr std::array<Byte, 4> FirmaStrong = {0xBA, 0xFE, 0xCE, 0xDE};
constexpr Byte ModelloStrong8000 = 0xBF;
constexpr Byte ModelloStrong8000Vecchio = 0x80; // recognised, never written
constexpr Byte ModelloStrong8100 = 0xB4;
constexpr std::array<Byte, 8> CodaStrong = {0xFE, 0xFE, 0xD0, 0xD0, 0, 0, 0, 0};

constexpr std::size_t DimensioneNome = 16;
constexpr std::size_t RecordCanaleConNome = 30; // layouts without a TCN block
constexpr std::size_t RecordCanale = 16;        // layouts with one
constexpr std::size_t RecordTransponder = 12;
constexpr std::size_t RecordSatellite = 32;
constexpr int SatellitiTPA = 32;
constexpr int VociSymbolRate = 256;

// Capacities of the tables: what a file may hold at most.
constexpr int MaxCanali1999 = 1999;
constexpr int MaxCanali4091 = 4091;
constexpr int MaxTransponder254 = 254;
constexpr int MaxTransponder510 = 510;

// Channel flags byte.
constexpr Byte FlagBloccatoGB = 0x01;

// The symbol rates (kS/s) that stand for the table of a file without a TSR block.
extern const std::array<std::int32_t, 43> SymbolRatePredefiniti;

// FEC bits of PolModFec (shifted down) from a record's FEC code, and back (every FEC the format lacks gives 3/4).
Byte FecDaCodice(Byte codice);
Byte CodiceDaFec(Byte fec);

// The local oscillator of a frequency: high band above 11600 MHz.
constexpr int LimiteBandaAlta = 11600;
constexpr int OscillatoreBasso = 9750;
constexpr int OscillatoreAlto = 10600;

} // namespace goldbox
