// The fixed layout of an Echostar 2200 list.
#pragma once

#include <cstddef>

namespace echostar2200 {

constexpr std::size_t OffsetFirma = 1;
constexpr std::size_t LunghezzaFirma = 29;
constexpr std::size_t OffsetNumCanali = 64;
constexpr std::size_t InizioSatelliti = 80;
constexpr std::size_t RecordSatellite = 32;
constexpr int NumSatelliti = 100;
constexpr int MaxSatellitiUsati = 64; // the model's slots
constexpr std::size_t InizioTransponder = 3280;
constexpr std::size_t RecordTransponder = 16;
constexpr int NumTransponder = 1500;
constexpr int SatelliteDelTransponderVuoto = 0xFF; // the satellite byte of an unused record
constexpr std::size_t InizioNomiGruppi = 51956;
constexpr std::size_t RecordNomeGruppo = 19;
constexpr int GruppiPreferiti = 8; // each named by two of the 16 names
constexpr std::size_t InizioCanali = 65600;
constexpr std::size_t RecordCanale = 32;
constexpr std::size_t InizioAntenne = 262448;
constexpr std::size_t RecordAntenna = 16;
constexpr std::size_t DimensioneMinima = InizioAntenne + NumSatelliti * RecordAntenna;
constexpr int MaxCanali = static_cast<int>((InizioAntenne - InizioCanali) / RecordCanale);

// Channel flags byte.
constexpr int FlagBloccatoE = 0x04;
constexpr int FlagInUso = 0x10;
constexpr int FlagRadioE = 0x20;
constexpr int FlagCodificatoE = 0x80;

} // namespace echostar2200
