// What the main window's decoder commands and the transfer windows exchange: the direction of a transfer, set
// before a window is shown, and its outcome, read after it closes. The received list's file is
// NomeFileTmpDecoder, which the open routine also reads.
#pragma once

#include <cstdint>

constexpr std::int16_t COMM_UPLOAD = 5;   // send the open list to the decoder
constexpr std::int16_t COMM_DOWNLOAD = 6; // receive a list from the decoder

extern std::int16_t ModoCOMM;
// True after a successful transfer; a transfer window clears it when it loads.
extern bool boolImportExportDecoder;
