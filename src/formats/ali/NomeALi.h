// Names in the ALi user database are 16-bit big-endian characters: a byte 0x00, then the character's code.
#pragma once

#include <string>

constexpr int NomeVersoALi = 64; // 8-bit text to the stored form
constexpr int NomeDaALi = 128;   // the stored form back to 8-bit text

// Mode 64 puts a 0x00 before every character; any other mode keeps the characters at the even 1-based
// positions (2, 4, ...), so a trailing unpaired character is dropped.
std::string ConvertiNomeALi(const std::string& testo, int modo);
