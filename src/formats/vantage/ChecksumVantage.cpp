/*
 * Computes the two check values by walking the bytes from inizio to the end, one as a plain sum,
 * the other through a CRC table built at compile time.
 */
#include "formats/vantage/ChecksumVantage.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::uint32_t, 256> TabellaCrc32() {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = c & 1u ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}

// A negative start counts as 0 and one past the end gives an empty span, for which both checks
// return 0.
std::span<const std::uint8_t> Da(std::span<const std::uint8_t> file, std::int32_t inizio) {
    const auto n = static_cast<std::size_t>(std::max(inizio, 0));
    return file.subspan(std::min(n, file.size()));
}

} // namespace

std::uint32_t ChecksumVantage(std::span<const std::uint8_t> file, std::int32_t inizio) {
    std::uint32_t somma = 0;
    for (auto b : Da(file, inizio))
        somma += b;
    return somma;
}

std::uint32_t ChecksumVantageHD(std::span<const std::uint8_t> file, std::int32_t inizio) {
    static constexpr auto tabella = TabellaCrc32();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (auto b : Da(file, inizio))
        crc = tabella[(crc ^ b) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}
