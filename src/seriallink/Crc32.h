// The CRC-32 of IEEE 802.3 (the one of zlib and PNG) that protocol A puts into its headers, and the two-digit
// hexadecimal form of a byte.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

// Entry n: the register after eight reflected shifts of n by the reversed polynomial 0xEDB88320.
const std::array<std::uint32_t, 256>& TabellaCRC32();

// The CRC of the bytes, as a signed 32-bit value (the digits 1 to 9 give 0xCBF43926; no bytes give 0).
std::int32_t CalcolaCRC32(std::span<const std::uint8_t> dati);
// The CRC of a whole file; raises the runtime error of a file that cannot be read.
std::int32_t PrendiCRC32_File(const std::string& NomeFile);

// The byte as exactly two upper-case hexadecimal digits ("0A", "FF").
std::string AggiustaHex(std::uint8_t Numero);
