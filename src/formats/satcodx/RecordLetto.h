// A SatcoDX record as the reader takes it from a line of the file: the satellite, antenna, transponder and
// channel it describes, and its provider's name (version 10).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Record.h"

struct RecordSatcoDXLetto {
    DatiSatellite sat;
    DatiLNB antenna;
    DatiTransponder tp;
    DatiCanale ch;
    std::string provider;
};

// What a line of the file is.
enum class TipoRigaSatcoDX {
    AltroTesto, // fails the record test (text around the records, such as a web page's): passed over
    Scartata,   // a record cut short or with a number out of range: left out
    Record,
};

// Reads one line (without its end). The record test looks at the format mark, the video type and the service
// type; then the version decides the length the line must have.
TipoRigaSatcoDX DecodificaRigaSatcoDX(std::string_view riga, RecordSatcoDXLetto& record);
