// The Humax list, as the FORMULA V3 text that the outside converters make of and into the receiver's .hnf file:
// its reader (import code 3) and its writer (export code 3).
#pragma once

#include <string>

// Adds the text's satellites, transponders, providers, the twenty favourite groups (the four lists "A" to "D"
// and the sixteen genres) and the channels to the open list; the new channels go in as one block at
// the insertion point. False, with nothing added, when the first line is not the header (silently), when the file
// cannot be read or is empty, or when a number does not fit its field (reported). Records that refer to nothing
// that was read are left out with one message.
bool ImportaListaHumax(const std::string& path);

// Writes the open list (only the channels selected in the channel view with soloSelezionati) as a FORMULA V3
// text. Refused with its message above 4000 channels or 32 satellites with channels. False after a refusal or a
// reported error; an old file is then left whole.
bool EsportaListaHumaxFVT(const std::string& path, bool soloSelezionati);
