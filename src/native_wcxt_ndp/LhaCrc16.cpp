/*
 * Computes the checksum one byte at a time through a table built at compile time. Passing an
 * earlier result as crc continues the sum over the next piece of data.
 */
#include "native_wcxt_ndp/LhaCrc16.h"

#include <array>

namespace {

constexpr std::array<std::uint16_t, 256> TabellaCrc() {
    std::array<std::uint16_t, 256> t{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned r = i;
        for (int k = 0; k < 8; ++k)
            r = (r & 1) ? (r >> 1) ^ 0xA001u : r >> 1;
        t[i] = static_cast<std::uint16_t>(r);
    }
    return t;
}

constexpr auto Tabella = TabellaCrc();

} // namespace

std::uint16_t CrcLHA(std::span<const std::uint8_t> dati, std::uint16_t crc) {
    for (auto b : dati)
        crc = static_cast<std::uint16_t>(Tabella[(crc ^ b) & 0xFF] ^ (crc >> 8));
    return crc;
}
