// Writes the open list as a WCXT list image: checks the receiver's limits, builds the whole 336,000-byte image in
// memory and only then replaces the target, so that a refused or failed save leaves the old file as it was.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "native_wcxt_ndp/WCXTFormato.h"

// True when the image was written. False after the limit's message or the runtime-error message; the target is
// untouched then. soloSelezionati writes only the channels whose rows are selected in the channel view.
bool SalvaListaWCXT(const std::string& path, bool soloSelezionati, const LayoutWCXT& l);

// The channels to write, in list order, split by section.
struct CanaliWCXT {
    std::vector<std::int16_t> tv;
    std::vector<std::int16_t> radio;
};
CanaliWCXT ScegliCanaliWCXT(bool soloSelezionati, const LayoutWCXT& l);

// The image of the open list with these channels; raises a runtime error for a record that cannot be built.
std::vector<std::uint8_t> CostruisciImmagineWCXT(const CanaliWCXT& canali, const LayoutWCXT& l);

// The 60 terrestrial channel centres written when the list has no terrestrial transponder of its own (100 kHz).
extern const std::array<std::int16_t, 60> PianoTerrestreWCXT;
