// Windows-1252, the single-byte code page of the names in the list files, to and from UTF-8.
#pragma once

#include <string>

// Each byte becomes its character; the five unassigned bytes map to the C1 control of the same number.
std::string Cp1252AUtf8(const std::string& byte);

// Each character becomes its byte; a character the code page cannot hold becomes sostituto.
std::string Utf8ACp1252(const std::string& utf8, char sostituto = '?');

// The code page's byte for a Unicode code point, or -1 when it has none.
int CodiceCp1252(char32_t punto);
// Appends the UTF-8 form of a code point.
void AggiungiUtf8(std::string& out, char32_t punto);
char32_t UnicodeDaCp1252(unsigned char byte);
