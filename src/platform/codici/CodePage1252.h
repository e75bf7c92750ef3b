// Windows-1252, the single-byte code page of the names in the list files, to and from UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Each byte becomes its character; the five unassigned bytes map to the C1 control of the same number.
std::string Cp1252AUtf8(const std::string& byte);

// Each character becomes its byte; a character the code page cannot hold becomes sostituto.
std::string Utf8ACp1252(const std::string& utf8, char sostituto = '?');

// What LeggiPuntoUtf8 gives for a byte that starts no well-formed sequence.
constexpr char32_t PuntoNonValido = 0xFFFD;
// The code point of the UTF-8 sequence at testo[i], and i past it. A byte that starts no well-formed sequence (a
// stray or missing continuation byte, the longer form of a shorter character, half of a pair, a value past U+10FFFF)
// is one PuntoNonValido, and i moves past that byte alone.
char32_t LeggiPuntoUtf8(std::string_view testo, std::size_t& i);

// The code page's byte for a Unicode code point, or -1 when it has none.
int CodiceCp1252(char32_t punto);
// Appends the UTF-8 form of a code point.
void AggiungiUtf8(std::string& out, char32_t punto);
char32_t UnicodeDaCp1252(unsigned char byte);
