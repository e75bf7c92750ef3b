// CRC-16/ARC (reflected polynomial 0xA001, initial value 0, no final XOR) that closes the lists of the
// 0x55AA55AA family. The range is given as a 1-based start position and a count one less than the number of
// bytes, so start 65 with count n - 65 covers every byte after a 64-byte header of an n-byte file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

// Entry i is the CRC of the single byte i (16-bit patterns in signed containers).
extern std::array<std::int16_t, 256> TabellaCRC16;

// Fills TabellaCRC16; calling it again writes the same values. The CRC functions fill it themselves when it has
// not been filled yet, so a forgotten call cannot yield a wrong check value.
void InizializzaTabellaCRC16();

// The high byte of x as a number 0 to 255.
std::int16_t SpostaDestra8(std::int16_t x);

// The CRC of the bytes at positions inizio to inizio + numero (both included, 1-based) of a buffer.
// A range outside the buffer raises "Input past end of file"; an end past the 32-bit range raises "Overflow".
std::int16_t CRC16Memoria(std::span<const std::uint8_t> dati, std::int32_t inizio, std::int32_t numero);

// The same over a file on disk; a file that cannot be read raises its runtime error.
std::int16_t CRC16File(const std::string& path, std::int32_t inizio, std::int32_t numero);
