// The Iotronic 7121 export: the receiver's text list.
#pragma once

#include <string>

constexpr int LimiteCanaliIotronic = 4000;

// Writes all 64 satellite slots, the transponders of the slots in use and the channels (or the selected ones) to
// percorso, replacing it whole; false when there are more than LimiteCanaliIotronic to write (after the limit
// message, the target untouched) or after the runtime-error message.
bool EsportaListaIotronic7121(const std::string& percorso, bool soloSelezionati);
