/*
 * Computes check values over byte ranges with a 256-entry table that the first CRC16Memoria call
 * fills if nobody has. CRC16File loads the whole file and hands it to CRC16Memoria, so both share
 * the same range rules.
 */
#include "native/CRC16.h"

#include <limits>

#include "platform/file/FileBinario.h"
#include "platform/programma/ErroreRuntime.h"

std::array<std::int16_t, 256> TabellaCRC16{};

namespace {

bool tabellaPronta = false;

// Eight shift steps, one per bit: valore 1 goes through 0xA001 and 0xF001 and ends as 0xC0C1.
std::uint16_t CrcDiUnByte(unsigned valore) {
    std::uint16_t crc = static_cast<std::uint16_t>(valore);
    for (int bit = 0; bit < 8; ++bit)
        crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    return crc;
}

} // namespace

void InizializzaTabellaCRC16() {
    for (unsigned i = 0; i < 256; ++i)
        TabellaCRC16[i] = static_cast<std::int16_t>(CrcDiUnByte(i));
    tabellaPronta = true;
}

std::int16_t SpostaDestra8(std::int16_t x) {
    // The unsigned cast keeps the sign bit from being copied down: -1 gives 255, not -1.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(x) >> 8);
}

std::int16_t CRC16Memoria(std::span<const std::uint8_t> dati, std::int32_t inizio, std::int32_t numero) {
    if (std::int64_t{inizio} + numero > std::numeric_limits<std::int32_t>::max()) throw ErroreRuntime::Overflow();
    if (!tabellaPronta) InizializzaTabellaCRC16();
    const std::int64_t quanti = std::int64_t{numero} + 1;
    // A numero of -1 is an empty range and returns 0 before the start is checked.
    if (quanti <= 0) return 0;
    const std::int64_t da = std::int64_t{inizio} - 1;
    // Subtracting da from the size avoids adding two caller values.
    if (da < 0 || da > static_cast<std::int64_t>(dati.size()) || quanti > static_cast<std::int64_t>(dati.size()) - da)
        throw ErroreRuntime::InputOltreFine();
    std::uint16_t crc = 0;
    for (auto b : dati.subspan(static_cast<std::size_t>(da), static_cast<std::size_t>(quanti)))
        crc = static_cast<std::uint16_t>(TabellaCRC16[(crc ^ b) & 0xFF]) ^ static_cast<std::uint16_t>(crc >> 8);
    return static_cast<std::int16_t>(crc);
}

std::int16_t CRC16File(const std::string& path, std::int32_t inizio, std::int32_t numero) {
    return CRC16Memoria(LeggiFileIntero(path), inizio, numero);
}
