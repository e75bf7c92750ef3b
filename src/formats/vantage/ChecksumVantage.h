// The check values that Vantage and MediaBox files carry at offset 8. These are our own: a receiver that checks
// the value with a rule of its own may not accept it. Each is computed over the finished file from offset inizio
// to its end (the writer passes 12, past the signature and the value itself).
#pragma once

#include <cstdint>
#include <span>

// Variant 22: the sum of the bytes, modulo 2^32.
std::uint32_t ChecksumVantage(std::span<const std::uint8_t> file, std::int32_t inizio);
// Variant 39: the CRC-32 (IEEE 802.3) of the bytes.
std::uint32_t ChecksumVantageHD(std::span<const std::uint8_t> file, std::int32_t inizio);
