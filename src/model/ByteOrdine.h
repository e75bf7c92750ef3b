// Byte order of 16- and 32-bit fields, and the bit operations of the packed formats of other receivers.
#pragma once

#include <cstdint>

std::int16_t ScambiaByteInteger(std::int16_t x);
// A plain byte reversal for every value (0x00800000 gives 0x00008000, never a sign-extended 16-bit value).
std::int32_t ScambiaByteLong(std::int32_t x);

// Shifts and word/byte parts of 32-bit words. The two shift names are the other way round from their effect:
// RShift shifts left and LShift shifts right (with zero fill); every caller relies on these names.
class BitWise {
public:
    std::int32_t RShift(std::int32_t lNum, std::int32_t lBits) const;
    std::int32_t LShift(std::int32_t lNum, std::int32_t lBits) const;

    std::int16_t LoWord(std::int32_t dwNum) const { return static_cast<std::int16_t>(dwNum & 0xFFFF); }
    void LoWord(std::int32_t& dwNum, std::int16_t wNewWord) const;
    std::int16_t HiWord(std::int32_t dwNum) const;
    void HiWord(std::int32_t& dwNum, std::int16_t wNewWord) const;
    std::uint8_t LoByte(std::int16_t wNum) const { return static_cast<std::uint8_t>(wNum & 0xFF); }
    void LoByte(std::int16_t& wNum, std::uint8_t btNewByte) const;
    std::uint8_t HiByte(std::int16_t wNum) const { return static_cast<std::uint8_t>((wNum >> 8) & 0xFF); }
    void HiByte(std::int16_t& wNum, std::uint8_t btNewByte) const;
};
