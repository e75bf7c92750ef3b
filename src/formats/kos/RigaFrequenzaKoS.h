// The frequency-table row of a King Of Sat page: one transponder, and on a bouquet page the satellite it is on.
#pragma once

#include <optional>
#include <string>

#include "model/Record.h"

// The transponder of a row line: frequency, polarisation, system, modulation, symbol rate and FEC, network name,
// NID and TID, in that order of cells. Nothing when the row has no "DVB-S" cell. A value that does not fit its
// field raises its runtime error.
std::optional<DatiTransponder> LeggiRigaFrequenza(const std::string& riga);

// The satellite of a bouquet page's row: the position cell of the row's first line ("19.2°E") and the name cell of
// its second. Nothing when both are empty.
std::optional<DatiSatellite> SatelliteDelBouquet(const std::string& riga1, const std::string& riga2);
