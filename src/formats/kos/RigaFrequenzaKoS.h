// The frequency-table row of a King Of Sat page: one transponder, and on a bouquet page the satellite it is on.
#pragma once

#include <optional>
#include <string>

#include "model/Record.h"

// The plain texts of a frequency row's cells, from the frequency on, whichever way the page lays the row out.
struct CelleFrequenza {
    std::string frequenza;
    std::string polarizzazione;
    std::string sistema; // the cell holding "DVB-S"
    std::string modulazione;
    std::string symbolRateFec; // the symbol rate, a space and the FEC
    std::string rete;          // the network's name, a comma and the bit rate
    std::string nid;           // the values, without their "NID:"/"TID:" markers; "" for none
    std::string tid;
};

// The transponder of a row line: frequency, polarisation, system, modulation, symbol rate and FEC, network name,
// NID and TID, in that order of cells. Nothing when the row has no "DVB-S" cell. A value that does not fit its
// field raises its runtime error.
std::optional<DatiTransponder> LeggiRigaFrequenza(const std::string& riga);
// The transponder of a row's cells. A value that does not fit its field raises its runtime error.
DatiTransponder TransponderDelleCelle(const CelleFrequenza& celle);

// The satellite of a bouquet page's row: the position cell of the row's first line ("19.2°E") and the name cell of
// its second. Nothing when both are empty.
std::optional<DatiSatellite> SatelliteDelBouquet(const std::string& riga1, const std::string& riga2);
// The same from the two cells' texts.
std::optional<DatiSatellite> SatelliteDelleCelle(const std::string& posizione, const std::string& nome);
