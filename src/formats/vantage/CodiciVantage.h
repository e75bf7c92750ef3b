// The code tables of Vantage list files: oscillators, switch inputs, polarisation and FEC.
#pragma once

#include <cstdint>

#include "formats/vantage/RecordVantage.h"
#include "model/Record.h"

// The LNB record the file's satellite record stands for (power on; tone, 12 V, motor and inputs as it says).
DatiLNB LNBLettoVantage(const SatelliteVantage& s);
// The antenna fields of a satellite record: oscillators, LNB kind of the long form, inputs, motor, tone, 12 V.
void LNBScrittoVantage(const DatiLNB& lnb, SatelliteVantage& s);

// Polarisation: the file counts H, V, L, R where the list counts V, H, R, L.
Byte PolarizzazioneLettaVantage(std::uint8_t file);
std::uint8_t PolarizzazioneScrittaVantage(Byte polarizzazione);
// The FEC byte: FEC codes in variant 22; in the others the writer marks DVB-S2 transponders with 1.
Byte FecLettoVantage(std::uint8_t fec, bool variante22);
std::uint8_t FecScrittoVantage(const DatiTransponder& tp, bool variante22);
