// The Nokia 9701s channel list (.xch): its reader (import code 7) and its writer (export code 7).
#pragma once

#include <string>

// Adds the file's satellites (one per antenna input), transponders and channels to the open list; the new
// channels go in as one block at the insertion point. False when the file cannot be read or holds a number that does
// not fit its field (reported; nothing added). Channels and transponders that refer to nothing that was read are
// left out with one message.
bool ImportaListaNokia9701(const std::string& path);

// Writes the open list (only the channels selected in the channel view with soloSelezionati). False after a
// reported error (more than 256 symbol rates, a failed write); an old file is then left whole.
bool EsportaListaNokia9701(const std::string& path, bool soloSelezionati);
