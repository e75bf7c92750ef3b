// The standard single LNBs of the list: the codes 1 to 8 of DatiLNB::LNBType (both top bits clear) and the
// oscillator frequency each stands for.
#pragma once

#include <array>

#include "model/Record.h"

// The oscillator in MHz of the codes 1 to 8.
inline constexpr std::array<int, 8> OscillatoriLNBSingoli = {5150, 9750, 10000, 10050, 10600, 10750, 11200, 11475};

// The oscillator of a code 1 to 8; 0 for any other code.
int OscillatoreLNBSingolo(int codice);
// The code 1 to 8 of an oscillator frequency, 0 for any other (an LNB with its own frequency).
Byte CodiceLNBSingolo(int frequenza);
