/*
 * Computes the CRC one byte at a time through a table that is built on first use and then shared
 * by later calls.
 */
#include "seriallink/Crc32.h"

#include "model/Esadecimale.h"
#include "platform/file/FileBinario.h"

namespace {

std::array<std::uint32_t, 256> CostruisciTabella() {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t r = n;
        for (int bit = 0; bit < 8; ++bit)
            r = (r & 1) ? (r >> 1) ^ 0xEDB88320u : r >> 1;
        t[n] = r;
    }
    return t;
}

} // namespace

const std::array<std::uint32_t, 256>& TabellaCRC32() {
    static const std::array<std::uint32_t, 256> tabella = CostruisciTabella();
    return tabella;
}

std::int32_t CalcolaCRC32(std::span<const std::uint8_t> dati) {
    // The loop would give the same value: the untouched register 0xFFFFFFFF inverts to 0.
    if (dati.empty()) return 0;
    const auto& t = TabellaCRC32();
    std::uint32_t r = 0xFFFFFFFFu;
    for (std::uint8_t b : dati)
        r = t[(r ^ b) & 0xFF] ^ (r >> 8);
    return static_cast<std::int32_t>(~r);
}

std::int32_t PrendiCRC32_File(const std::string& NomeFile) {
    return CalcolaCRC32(LeggiFileIntero(NomeFile));
}

std::string AggiustaHex(std::uint8_t Numero) {
    return EsadecimaleMaiuscolo(Numero, 2);
}
