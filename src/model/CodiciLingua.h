// The audio-language codes: a channel's audio-language byte is an index into this table, 255 meaning none.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int NumCodiciLingua = 24;
extern std::array<std::string, NumCodiciLingua> CodiciLingua;

void CaricaCodiciLingua();
// The index of the first code equal to codice (letter case counts), 255 when none is.
std::uint8_t IndiceLinguaAudio(const std::string& codice);
