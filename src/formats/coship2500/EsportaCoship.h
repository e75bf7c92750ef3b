// The Coship 2500 export: the factory-data text file of the receiver.
#pragma once

#include <string>

constexpr int LimiteCanaliCoship = 2000;

// Writes all 64 antennas and satellite slots, the transponders of the slots in use and the channels (or the
// selected ones) to percorso, replacing it whole; false when there are more than LimiteCanaliCoship to write
// (after the limit message, the target untouched) or after the runtime-error message.
bool EsportaListaCoship2500(const std::string& percorso, bool soloSelezionati);
