// A SatcoDX record as the reader takes it from a line of the file: the satellite, antenna, transponder and
// channel it describes, and its provider's name (version 10).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formatcore/NomeTrasmesso.h"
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
// type; then the version decides the length the line must have. Names without a table of their own are read in
// UTF-8 in version 05 records, in tabellaNomi in the others.
TipoRigaSatcoDX DecodificaRigaSatcoDX(std::string_view riga, RecordSatcoDXLetto& record,
                                      TabellaNome tabellaNomi = TabellaNome::Windows1252);

// The table of the unmarked names of a file: ISO 8859-9 when a record marks its name so (the Turkish receivers keep
// the names of a list in that table and mark only some), else Windows-1252. A name marked with any other table is
// read in it alone: a list holds names of many broadcasts, each in its own.
TabellaNome TabellaNomiSatcoDX(std::string_view riga, TabellaNome finora);
