// The CRC-16 that LHA archives carry for each member's unpacked data (polynomial 0x8005, reflected, start 0).
#pragma once

#include <cstdint>
#include <span>

std::uint16_t CrcLHA(std::span<const std::uint8_t> dati, std::uint16_t crc = 0);
