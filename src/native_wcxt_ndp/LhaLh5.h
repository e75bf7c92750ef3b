// The -lh5- method of LHA archives: LZ77 over an 8 KiB window with static Huffman codes sent per block. Packing
// and unpacking work on whole buffers in memory. The unpacker trusts nothing in the stream: every table, code,
// distance and length is checked, and a stream that ends early, says more or less than the expected size, or
// refers before the start of the data is refused with runtime error 321 "Invalid file format".
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/programma/ErroreRuntime.h"

namespace lh5 {

constexpr int BitDizionario = 13;
constexpr int MaxCorrispondenza = 256;
constexpr int MinCorrispondenza = 3;
// Literal bytes 0..255, then the match lengths 3..256.
constexpr int NC = 256 + MaxCorrispondenza - MinCorrispondenza + 1;
constexpr int CBIT = 9;
// The code-length alphabet of the literal/length table: three run codes and the lengths 1..16.
constexpr int NT = 19;
constexpr int TBIT = 5;
// The position alphabet: the bit length (0..13) of the distance minus one.
constexpr int NP = BitDizionario + 1;
constexpr int PBIT = 4;
constexpr int MaxLunghezzaCodice = 16;

} // namespace lh5

// The error for any malformed packed data or archive header.
inline ErroreRuntime ErroreFormatoLHA() {
    return {321, "Invalid file format"};
}

std::vector<std::uint8_t> ComprimiLh5(std::span<const std::uint8_t> dati);
// Unpacks exactly `dimensione` bytes from `pacchetto`; the stream must not need more bytes than it has.
std::vector<std::uint8_t> DecomprimiLh5(std::span<const std::uint8_t> pacchetto, std::size_t dimensione);
