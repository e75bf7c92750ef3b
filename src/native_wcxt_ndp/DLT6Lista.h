// The channel list of the DLT-6 receiver (list type 31, .bin): a WCXT image with model tag "5751" (also read:
// "6751"), 16-byte transponder records and terrestrial content.
#pragma once

#include <string>

// Opens or imports the image at path into the open list; see LeggiListaWCXT.
bool LeggiListaDLT6(const std::string& path);
// Saves the open list (only the selected channels when soloSelezionati is set); see SalvaListaWCXT.
bool SalvaListaDLT6(const std::string& path, bool soloSelezionati);
