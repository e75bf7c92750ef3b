// The fixed layout of M-Vision ST-5 databases (.sdb): where each table lies and how big its records are.
#pragma once

#include <cstddef>
#include <cstdint>

namespace st5 {

constexpr std::uint32_t Firma = 0xDE000101;
constexpr std::size_t PosAntenna = 136;
constexpr std::size_t PosLOUniversale = 136 + 36;
constexpr std::size_t PosNumSatelliti = 180;
constexpr std::size_t PosNumTransponder = 184;
constexpr std::size_t PosSatelliti = 188;
constexpr std::size_t DimSatellite = 540;
constexpr int MaxSatelliti = 128;
constexpr std::size_t PosTransponder = 69308;
constexpr std::size_t DimTransponder = 16;
constexpr int MaxTransponder = 2048;
constexpr std::size_t PosNumCanali = 102076;
constexpr std::size_t PosCanali = 102080;
constexpr std::size_t DimCanale = 44;
constexpr int MaxCanali = 5000;
constexpr std::size_t PosOrdineCanali = 362124;
constexpr std::size_t PosNomiGruppi = 372124;
constexpr std::size_t DimNomeGruppo = 16;
constexpr int NumGruppi = 8;
constexpr std::size_t DimFile = 392704;

// Within a satellite record.
constexpr std::size_t DimNomeSatellite = 18;
constexpr int MaxIndiciTransponder = 255;
constexpr int MaxIndiciScritti = 254;

// Satellite kinds (bits 0-2 of Parametri).
constexpr std::uint32_t TipoTerrestre = 2;
// The record the writer gives the terrestrial pseudo-satellite.
constexpr int RecordTerrestre = 126;
constexpr int SatellitiScritti = 127;

} // namespace st5
