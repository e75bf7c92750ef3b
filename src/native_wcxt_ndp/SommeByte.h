// Byte sums of list files: the 8-bit sum behind the NDF/NDP check byte and the 16-bit sum of the DL9200-family
// header. The buffer forms serve writers that build the file in memory; the file forms read it from disk.
// A range that runs past the end raises "Input past end of file".
#pragma once

#include <cstdint>
#include <span>
#include <string>

std::int16_t SommaByte(std::span<const std::uint8_t> dati, std::int32_t numero);
std::int16_t SommaByte16(std::span<const std::uint8_t> dati, std::int32_t inizio, std::int32_t numero);

std::int16_t SommaByteFile(const std::string& path, std::int32_t numero);
std::int16_t SommaByteFile16(const std::string& path, std::int32_t inizio, std::int32_t numero);
