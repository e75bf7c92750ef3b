// The fixed lines of the Iotronic 7121 file and the making of its columns.
#pragma once

#include <string>

// The block of comment lines that opens the file, and the one before the service lines.
extern const char* const TestaIotronic[];
extern const char* const BloccoProgrammi[];

// A name between double quotes, cut or filled to 12 characters, then two spaces: the double quote, "&" and every
// character outside 32 to 126 replaced by the substitution character.
std::string NomeIotronic(const std::string& nome);
