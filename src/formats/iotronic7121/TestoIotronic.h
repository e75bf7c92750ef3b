// The fixed lines of the Iotronic 7121 file and the making of its columns.
#pragma once

#include <string>

#include "model/Record.h"

// The value's text followed by spaces up to n characters in all (a longer text stays whole).
std::string ColonnaIotronic(const std::string& valore, std::size_t n);
std::string ColonnaIotronic(int valore, std::size_t n);

// The block of comment lines that opens the file, and the one before the service lines.
extern const char* const TestaIotronic[];
extern const char* const BloccoProgrammi[];

// A name between double quotes, cut or filled to 12 characters, then two spaces: the double quote, "&" and every
// character outside 32 to 126 replaced by the substitution character.
std::string NomeIotronic(const std::string& nome);
// The position in degrees with one decimal and "." as separator: 19.2, 180.0.
std::string AngoloIotronic(std::int16_t gradi);
// The FEC text of a transponder: 1/2 to 8/9, or auto.
std::string FecIotronic(Byte polModFec);
