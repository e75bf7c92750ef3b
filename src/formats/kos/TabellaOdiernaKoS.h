// The frequency tables of King Of Sat pages as the site writes them today: the cells of the transponder row and of
// the channel rows by their column (a cell that spans columns takes them all), turned into the texts the page
// readers convert.
#pragma once

#include <cstddef>
#include <optional>

#include "formats/kos/RigaCanaleKoS.h"
#include "formats/kos/RigaFrequenzaKoS.h"
#include "formats/kos/TabellaHtml.h"

// The row's columns in the order position, satellite, frequency, polarisation, transponder number, coverage,
// system, modulation, symbol rate and FEC, network and bit rate, NID, TID. Nothing when no cell after the
// polarisation holds "DVB-S".
std::optional<CelleFrequenza> CelleFrequenzaOdierne(const RigaHtml& riga);
// The satellite of the row's position and satellite cells (the count of channels in front of its name left out).
// Nothing when both are empty.
std::optional<DatiSatellite> SatelliteOdierno(const RigaHtml& riga);

// A row of the channel table that is a channel's: the class of its first cell names its kind (TV, radio, feed or
// data). The table's heading rows are not.
bool RigaDiCanale(const RigaHtml& riga);
// Where the cells of a channel row stand: kind, zap, name, country, category, packages, encryption, SID, then
// video, audio, PMT, PCR and teletext right after the SID, and the last update. The site marks a value it changed
// lately with a class of its own (a SID cell "ns" instead of "s"), so a row's cells are taken by their column,
// never by their class.
struct ColonneCanale {
    std::size_t nome = 2, genere = 4, pacchetti = 5, accesso = 6, sid = 7;
};
// The columns a table's heading row names by the classes of its cells, which no change marks; nothing for a row
// that is no heading (a channel's, or one without a name and a SID column).
std::optional<ColonneCanale> ColonneDellIntestazione(const RigaHtml& riga);
// The cells of a channel row on a DVB-S (dvbs2 false) or DVB-S2 transponder.
CelleCanale CelleCanaleOdierne(const RigaHtml& riga, bool dvbs2, const ColonneCanale& colonne = {});
