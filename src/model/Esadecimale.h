// Numbers as upper-case hexadecimal text, the one form every list format, decoder link and view writes.
#pragma once

#include <cstdint>
#include <string>

// The value in upper-case hexadecimal digits without leading zeros ("0" for 0), padded with zeros on the left to
// at least cifreMinime digits.
std::string EsadecimaleMaiuscolo(std::uint32_t valore, int cifreMinime = 1);
