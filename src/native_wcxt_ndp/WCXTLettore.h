// Loads a WCXT list image into the open list, for the open command (into an emptied list) and for the import
// (merged at the current channel). The whole image is checked before the list is touched: a refused file adds
// nothing.
#pragma once

#include <string>

#include "native_wcxt_ndp/WCXTFormato.h"

// True when the image was read into the list. False when it is not an image of the layout's receiver (no message:
// the caller shows its own), and after the runtime-error message for a file that cannot be read, is damaged, or
// would carry the list past its limits.
bool LeggiListaWCXT(const std::string& path, const LayoutWCXT& l);

// The 16 favourite groups of the image, by bit of the channel records' group mask.
extern const char* const GruppiPreferitiWCXT[16];
