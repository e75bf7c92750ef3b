// The standard single LNBs of the list: the codes 1 to 8 of DatiLNB::LNBType (both top bits clear) and the
// oscillator frequency each stands for. Every view, editor and family that writes a single LNB by its code reads it
// here.
#pragma once

#include <array>
#include <string>

#include "model/Record.h"

// The oscillator in MHz of the codes 1 to 8.
inline constexpr std::array<int, 8> OscillatoriLNBSingoli = {5150, 9750, 10000, 10050, 10600, 10750, 11200, 11475};

// The entries of the editors' frequency lists: the single LNBs' oscillators and, among them, 5700 and 5750, which
// have no code.
inline constexpr std::array<int, 10> FrequenzeElencoLNB = {5150,  5700,  5750,  9750,  10000,
                                                           10050, 10600, 10750, 11200, 11475};

// The oscillator of a code 1 to 8; 0 for any other code.
int OscillatoreLNBSingolo(int codice);
// The code 1 to 8 of an oscillator frequency, 0 for any other (an LNB with its own frequency).
Byte CodiceLNBSingolo(int frequenza);
// The code 1 to 8 of an oscillator written as the lists show it ("9750"), 0 for any other text.
Byte CodiceLNBSingolo(const std::string& testo);
