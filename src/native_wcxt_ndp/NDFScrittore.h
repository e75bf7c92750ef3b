// Writes the open list as an NDF/NDP list file: the four Clarke-Tech variants (types 32 to 35) and the native
// NDP list (type 36). The file is built in memory, its length field and check byte filled in, and committed
// atomically: a failed save leaves the old file as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The finished file. With soloSelezionati only the channels whose rows are selected in the channel view are
// written. Sets the header's magic, version, flags and length and the trailer's check byte in the model.
// Raises the runtime error of a record that cannot be written (an index outside its table).
std::vector<std::uint8_t> ImmagineListaNDF(bool soloSelezionati, std::int16_t tipo);

// True when the file was written; false after the runtime-error message.
bool SalvaListaNDF(const std::string& path, bool soloSelezionati, std::int16_t tipo);
// The same without a selection, for the serial link to Clarke-Tech receivers.
bool SalvaListaNDFComm(const std::string& path, std::int16_t tipo);
