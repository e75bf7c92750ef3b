// The Lyngsat DAT list (.dat): its reader (import code 2) and its writer (export code 2).
#pragma once

#include <string>

// Adds the file's satellites, transponders and channels to the open list, linking each channel line with the
// satellite and transponder lines before it; the new channels go in as one block at the insertion point. A position
// east or west is a place on the circle ("0.0 W" is 0, "190.0 W" 170.0 east). False when the file cannot be read
// or holds a number that does not fit its field (reported; nothing added).
bool ImportaListaLyngsat(const std::string& path);

// Writes the satellites, transponders and channels that have channels to write (only the channels selected in
// the channel view with soloSelezionati). False after a reported error; an old file is then left whole.
bool EsportaListaLyngsatDAT(const std::string& path, bool soloSelezionati);
