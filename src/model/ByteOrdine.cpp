/*
 * Swaps bytes and moves or replaces parts of signed integers. The 32-bit work goes through
 * unsigned values, so that right shifts fill with zeros. The setters change their argument in
 * place and leave its other half alone.
 */
#include "model/ByteOrdine.h"

namespace {
std::uint32_t U(std::int32_t x) {
    return static_cast<std::uint32_t>(x);
}
std::int32_t S(std::uint32_t x) {
    return static_cast<std::int32_t>(x);
}
} // namespace

std::int16_t ScambiaByteInteger(std::int16_t x) {
    auto u = static_cast<std::uint16_t>(x);
    // For 0x1234 the promoted OR gives 0x123412, and the cast keeps 0x3412.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((u << 8) | (u >> 8)));
}

std::int32_t ScambiaByteLong(std::int32_t x) {
    std::uint32_t u = U(x);
    return S((u >> 24) | ((u >> 8) & 0xFF00u) | ((u << 8) & 0xFF0000u) | (u << 24));
}

std::int32_t BitWise::RShift(std::int32_t lNum, std::int32_t lBits) const {
    if (lBits <= 0) return lNum;
    // C++ leaves a shift by 32 or more undefined, hence the explicit 0.
    if (lBits > 31) return 0;
    return S(U(lNum) << lBits);
}

std::int32_t BitWise::LShift(std::int32_t lNum, std::int32_t lBits) const {
    if (lBits <= 0) return lNum;
    if (lBits > 31) return 0;
    // -1 shifted by 28 gives 15, not -1.
    return S(U(lNum) >> lBits);
}

void BitWise::LoWord(std::int32_t& dwNum, std::int16_t wNewWord) const {
    // Without the unsigned cast a negative word would sign-extend over the high half.
    dwNum = S((U(dwNum) & 0xFFFF0000u) | static_cast<std::uint16_t>(wNewWord));
}

std::int16_t BitWise::HiWord(std::int32_t dwNum) const {
    return static_cast<std::int16_t>(U(dwNum) >> 16);
}

void BitWise::HiWord(std::int32_t& dwNum, std::int16_t wNewWord) const {
    dwNum = S((static_cast<std::uint32_t>(static_cast<std::uint16_t>(wNewWord)) << 16) | (U(dwNum) & 0xFFFFu));
}

void BitWise::LoByte(std::int16_t& wNum, std::uint8_t btNewByte) const {
    wNum = static_cast<std::int16_t>((static_cast<std::uint16_t>(wNum) & 0xFF00u) | btNewByte);
}

void BitWise::HiByte(std::int16_t& wNum, std::uint8_t btNewByte) const {
    wNum = static_cast<std::int16_t>((static_cast<std::uint16_t>(wNum) & 0x00FFu) | (btNewByte << 8));
}
