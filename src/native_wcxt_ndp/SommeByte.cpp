/*
 * Adds up a range of bytes and keeps the low 8 or 16 bits of the total. Somma checks the range for
 * all four public functions; the file forms load the whole file first.
 */
#include "native_wcxt_ndp/SommeByte.h"

#include <numeric>

#include "platform/file/FileBinario.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

// A count of zero or less gives 0 whatever the start. The count is compared with what remains
// after the start.
std::uint32_t Somma(std::span<const std::uint8_t> dati, std::int64_t inizio, std::int64_t numero) {
    if (numero <= 0) return 0;
    if (inizio < 0 || inizio > static_cast<std::int64_t>(dati.size()) ||
        numero > static_cast<std::int64_t>(dati.size()) - inizio)
        throw ErroreRuntime::InputOltreFine();
    auto da = dati.begin() + inizio;
    return std::accumulate(da, da + numero, std::uint32_t{0});
}

} // namespace

std::int16_t SommaByte(std::span<const std::uint8_t> dati, std::int32_t numero) {
    return static_cast<std::int16_t>(Somma(dati, 0, numero) % 256);
}

// The start counts from 1, so 1 means offset 0. A sum of 40000 comes back as -25536, the same 16
// bits.
std::int16_t SommaByte16(std::span<const std::uint8_t> dati, std::int32_t inizio, std::int32_t numero) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(Somma(dati, std::int64_t{inizio} - 1, numero)));
}

std::int16_t SommaByteFile(const std::string& path, std::int32_t numero) {
    return SommaByte(LeggiFileIntero(path), numero);
}

std::int16_t SommaByteFile16(const std::string& path, std::int32_t inizio, std::int32_t numero) {
    return SommaByte16(LeggiFileIntero(path), inizio, numero);
}
