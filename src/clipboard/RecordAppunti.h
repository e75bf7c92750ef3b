// The sub-records that several kinds of clipboard line share: a transponder, and a satellite slot with its antenna
// record.
#pragma once

#include <string>

#include "clipboard/CampiAppunti.h"
#include "model/Record.h"

// Name, frequency, symbol rate, polarisation/modulation/FEC, drift, NID, TID, ONID, reserved byte, pilot, GMT
// error, spectrum.
void ScriviTransponderAppunti(std::string& out, const DatiTransponder& tp);
// Only the fields the sub-record carries; the others keep their defaults.
DatiTransponder LeggiTransponderAppunti(LettoreAppunti& lettore);

// Switch, power, port, LNB type, the two oscillator frequencies, name, position, DiSEqC ID, the two skews.
// oscillatoriNegativiAZero writes a negative oscillator frequency as 0, as the satellite lines do.
void ScriviSatelliteAppunti(std::string& out, const DatiSatellite& sat, const DatiLNB& lnb,
                            bool oscillatoriNegativiAZero = false);
void LeggiSatelliteAppunti(LettoreAppunti& lettore, DatiSatellite& sat, DatiLNB& lnb);

// The satellite and antenna records that stand for no satellite: what a terrestrial item carries.
void SatelliteVuoto(DatiSatellite& sat, DatiLNB& lnb);

// The mark that stands in a line for the satellite of a terrestrial transponder.
constexpr int MarcaTerrestre = 255;
