// A WCXT list image taken apart and checked as a whole before anything of it reaches the list model: header,
// block tags, counts against the room of their sections, every index between records, and every value against
// the model field it goes into.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "native_wcxt_ndp/WCXTCanale.h"
#include "native_wcxt_ndp/WCXTFormato.h"
#include "native_wcxt_ndp/WCXTSatellite.h"
#include "native_wcxt_ndp/WCXTTransponder.h"

struct ImmagineWCXT {
    std::vector<SatelliteWCXT> satelliti;
    std::vector<TransponderWCXT> transponderLetti; // as stored, for the satellite record each names
    std::vector<DatiTransponder> transponder;      // decoded, parallel to transponderLetti
    std::vector<CanaleWCXT> tv;
    std::vector<CanaleWCXT> radio;
};

enum class EsitoImmagineWCXT {
    Letta,
    NonWCXT, // header or a block tag does not match: not an image of this receiver
};

// Fills img from the bytes of a file. A header or block tag that does not match gives NonWCXT; a file shorter
// than the image, a count above its section's room, an index to a record that is not there or a value that does
// not fit the model raises a runtime error. img holds a whole image only when the result is Letta.
EsitoImmagineWCXT DecodificaImmagineWCXT(std::span<const std::uint8_t> dati, const LayoutWCXT& l, ImmagineWCXT& img);
