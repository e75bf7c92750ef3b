// The fixed lines of the Coship 2500 file and the making of its columns.
#pragma once

#include <string>

// The comment box that opens the file, up to the "DMTP" line and the empty line after it.
extern const char* const TestaCoship[];
// The comment boxes before the antenna, satellite and service lines.
extern const char* const RiquadroAntenne[];
extern const char* const RiquadroSatelliti[];
extern const char* const RiquadroProgrammi[];
// The antenna columns of a slot not in use.
extern const char* const AntennaNonUsata;
// The satellite line of a slot not in use.
extern const char* const SatelliteNonUsato;

// A name between double quotes in a 16-character column: the double quote, "&" and every character outside 32 to
// 126 replaced by the substitution character, at most 13 characters of it.
std::string NomeCoship(const std::string& nome);
