// The transponder record of the WCXT image: 16 bytes on the DLT-6 (satellite record, frequency, packed word,
// terrestrial marker), 8 on the REC-T5 (satellite record and frequency share one Long).
#pragma once

#include <cstdint>

#include "model/Record.h"
#include "native_wcxt_ndp/WCXTFormato.h"
#include "platform/file/LettoreByte.h"

// A record as stored, before it is linked to its satellite.
struct TransponderWCXT {
    std::uint32_t satellite = 0; // index of its satellite record
    std::int64_t frequenza = 0;
    std::uint32_t parola = 0; // symbol rate, polarisation, FEC, terrestrial bandwidth
};

TransponderWCXT LeggiTransponderWCXT(LettoreByte& r, const LayoutWCXT& l);
// The model transponder of a record; terrestre when its satellite record is the pseudo-satellite. A frequency or
// symbol rate that does not fit the model raises the overflow error.
DatiTransponder DecodificaTransponderWCXT(const TransponderWCXT& t, bool terrestre);

// The packed word of a satellite transponder.
std::uint32_t ParolaTransponderWCXT(const DatiTransponder& tp);
void ScriviTransponderWCXT(ScrittoreByte& w, const LayoutWCXT& l, std::uint32_t satellite, std::int16_t frequenza,
                           std::uint32_t parola, bool terrestre);
