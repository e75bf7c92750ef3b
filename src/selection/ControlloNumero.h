// The check of a numeric field: its text rewritten as a whole decimal number ("0x" hexadecimal accepted), then
// tested against a range. An empty text passes and counts as 0.
#pragma once

#include <cstdint>
#include <string>

// Rewrites testo in place and tells whether its value lies in [minimo, massimo].
bool NumeroNellIntervallo(std::string& testo, std::int64_t minimo, std::int64_t massimo);
// The value of a field's text: its leading number rounded to a whole number, 0 for an empty text; huge values
// are held at the ends of the 64-bit range.
std::int64_t ValoreCampo(const std::string& testo);
