// The current channel, transponder, satellite slot and favourite group: the current rows of their views, as indexes
// of their tables. They follow the views, whoever moved the current row (the place rule or the user's keys and
// clicks), and nothing sets them. -1 when the view has no current row, or one past its table.
#pragma once

#include <cstdint>

std::int16_t CanaleCorrente();
std::int16_t TransponderCorrente();
std::int16_t SatelliteCorrente();
std::int16_t PreferitoCorrente();
