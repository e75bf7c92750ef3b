// The fixed layout of a Samsung 9500 list.
#pragma once

#include <cstddef>

namespace samsung9500 {

// Places the tables back to back: each start is the previous start plus record size times maximum,
// as in 7952 + 32 * 4000 = 135952, so changing one size shifts every later offset.
constexpr std::size_t OffsetConteggi = 4340;
constexpr std::size_t InizioSatelliti = 4352;
constexpr std::size_t RecordSatellite = 36;
constexpr int MaxSatelliti = 100;
constexpr std::size_t InizioCanali = 7952;
constexpr std::size_t RecordCanale = 32;
constexpr int MaxCanali = 4000;
constexpr std::size_t InizioPreferiti = 135952;
// 200 two-byte channel numbers fill 400 bytes; the entry count sits at 402.
constexpr std::size_t BloccoPreferito = 404;
constexpr int GruppiPreferiti = 9;
constexpr int MaxVociPreferito = 200;
constexpr std::size_t InizioTransponder = 139588;
constexpr std::size_t RecordTransponder = 16;
constexpr int MaxTransponder = 1500;
constexpr std::size_t InizioProvider = 163588;
constexpr std::size_t LunghezzaProvider = 16;

// Channel flag word.
constexpr int FlagCodificatoS = 0x0001;
constexpr int FlagPidValidi = 0x0002;
constexpr int FlagNonAggNomeS = 0x0020;

} // namespace samsung9500
