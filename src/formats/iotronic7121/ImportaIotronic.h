// The Iotronic 7121 reader: satellites with their LNB settings, transponders, TV and radio services and the
// favourite groups "Fav1" to "Fav8".
#pragma once

#include <string>

// Reads the list at percorso into the open list; false when the file cannot be read or placed (after the message).
// Bad fields and left-out records are told in one message at the end.
bool ImportaListaIotronic7121(const std::string& percorso);
