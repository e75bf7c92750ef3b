// The 44-byte satellite record of the WCXT image: position, LNB kind and oscillators, power, switch and name;
// the terrestrial pseudo-satellite is a record of its own kind.
#pragma once

#include "model/Record.h"
#include "native_wcxt_ndp/WCXTFormato.h"
#include "platform/file/LettoreByte.h"

struct SatelliteWCXT {
    bool terrestre = false; // the pseudo-satellite: no slot, only the index its transponders carry
    DatiSatellite sat;
    DatiLNB lnb;
};

// Decodes the record at the reader's position; a value that does not fit the model raises the overflow error.
SatelliteWCXT DecodificaSatelliteWCXT(LettoreByte& r);

// Appends the record of a used slot.
void CodificaSatelliteWCXT(ScrittoreByte& w, const DatiSatellite& sat, const DatiLNB& lnb);
// Appends the terrestrial pseudo-satellite.
void CodificaSatelliteTerrestreWCXT(ScrittoreByte& w);
