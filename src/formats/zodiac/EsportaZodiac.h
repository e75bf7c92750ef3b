// The Zodiac/Arion export: one text line per channel.
#pragma once

#include <string>

constexpr int LimiteCanaliZodiac = 4000;

// Writes the channels (or the selected ones) to percorso, replacing it whole; false when there are more than
// LimiteCanaliZodiac to write (after the limit message, the target untouched) or after the runtime-error message.
bool EsportaListaZodiac(const std::string& percorso, bool soloSelezionati);
