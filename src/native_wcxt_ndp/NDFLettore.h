// Reads an NDF/NDP list file into the open list: as the native open of an NDP list (type 36: the file's tables
// replace the emptied model's) or as the import of a Clarke-Tech list (any other type: the records are merged
// through the add services at the current channel). The whole file is checked first; a refused file changes
// nothing but the import counters.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Native open: the status 0 success, 1 invalid file, 2 check byte, 3 length, 4 version.
// Import: -1 when the file was read and merged, 0 when it was refused.
std::int16_t LeggiListaNDF(const std::string& path, std::int16_t tipo);
// The same for a file already in memory (a packed list unpacked in memory).
std::int16_t LeggiListaNDFDati(std::span<const std::uint8_t> file, std::int16_t tipo);
