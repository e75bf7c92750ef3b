// The numbers of King Of Sat pages and the codes of their cells.
#pragma once

#include <cstdint>
#include <string>

#include "model/Record.h"

// The leading decimal number of a text: blanks are skipped wherever they stand, then an optional sign, digits
// and at most one "." with more digits; 0 for a text without one.
double NumeroPagina(const std::string& testo);

// Above 32767 the value wraps into the signed field; halves round to even. Raises the overflow error outside
// the 16-bit range.
std::int16_t Numero16(const std::string& testo);
// Rounded down; raises the overflow error outside the 16-bit range.
std::int16_t Frequenza16(const std::string& testo);
// Rounded to the nearest whole number, halves to even, then its low 13 bits; raises the overflow error outside the
// 32-bit range.
std::int16_t NumeroPid(const std::string& testo);
// An orbital position in degrees ("19.2") as tenths of a degree, halves to even; raises the overflow error outside
// the 16-bit range.
std::int16_t GradiPagina(const std::string& testo);
// A west position as the list keeps it: counted back from 360 degrees.
std::int16_t GradiOvest(std::int16_t gradi);

Byte CodicePolarizzazione(const std::string& cella);
Byte CodiceFEC(const std::string& testo);
// The CAS bits of the conditional-access names found in the lower-case text of a channel's CA cell.
std::int32_t CodiciAccesso(const std::string& testo);
