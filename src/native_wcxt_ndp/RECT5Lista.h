// The channel list of the REC-T5 receiver (list type 42, .bin): a WCXT image with model tag "6351", 8-byte
// transponder records, the favourites block at 0x4FFFC and no terrestrial content.
#pragma once

#include <string>

// Opens the image at path into the emptied list; see LeggiListaWCXT.
bool LeggiListaRECT5(const std::string& path);
// Saves the open list; channels of terrestrial transponders are left out. See SalvaListaWCXT.
bool SalvaListaRECT5(const std::string& path, bool soloSelezionati);
