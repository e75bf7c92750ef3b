// The values the GoldBox writer puts in the fields of a record that are not plain copies of the model: the flags
// byte of a channel, the intermediate frequency and band of a transponder, the DiSEqC bytes and the position text of
// a satellite.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "formats/goldbox/VariantiGoldBox.h"
#include "model/Record.h"

namespace goldbox {

// The flags byte of a channel record in a variant; inPreferiti tells whether any group holds the channel.
Byte FlagCanale(const VarianteGoldBox& v, const DatiCanale& ch, bool inPreferiti);

// A frequency that the transponder record's 32 bits can hold as an intermediate frequency: 0 or less (written as 0),
// 7603 to 11600 (low band) and 11601 to 14894 MHz (high band).
bool FrequenzaScrivibile(std::int16_t frequenza);
// The intermediate frequency in Hz as the record's 32 bits, and whether it is in the high band.
struct FrequenzaIntermedia {
    std::uint32_t hertz = 0;
    bool alta = false;
};
FrequenzaIntermedia Intermedia(std::int16_t frequenza);

// Satellite record bytes 14 (switch port + 1) and 15 (motor position) from the antenna settings.
Byte PortaSatellite(const DatiLNB& lnb);
Byte MotoreSatellite(const DatiSatellite& sat, const DatiLNB& lnb);
// The five characters of a position: "19.2E", "05.0W"; from 100 degrees on the whole degrees, a point and the
// letter ("130.E"), which is what the field holds and reads back as the same place to the degree.
std::array<char, 5> TestoPosizione(std::int16_t gradi);

} // namespace goldbox
