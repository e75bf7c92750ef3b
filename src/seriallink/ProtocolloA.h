// Protocol A: a DL4700 (.qvs) or REC-Z47 (.z47) list file between the program and a decoder. A 14-byte transfer
// header, then 256-byte packets each announced by an 18-byte packet header; every step is acknowledged with a
// five-letter ASCII word, and headers and data carry CRC-32 values (all numbers big-endian).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "seriallink/CollegamentoTol.h"

namespace protocollo_a {

constexpr std::size_t DimensioneParola = 5;
constexpr std::size_t DimensioneHeader = 14;
constexpr std::size_t DimensioneHeaderPacchetto = 18;
constexpr std::size_t DimensionePacchetto = 256;
// The packet addresses cover 2560 packets; no list of these decoders comes near.
constexpr int MaxPacchetti = 2560;

// The transfer header the program sends for a file of lunghezza bytes of list type tipo (15 or 16): the packet
// count (a DL4700 list's last partial packet is sent padded, a REC-Z47 list's remainder is not sent), the size.
std::array<std::uint8_t, DimensioneHeader> HeaderTrasferimento(std::size_t lunghezza, std::int16_t tipo);
int NumeroPacchetti(std::size_t lunghezza, std::int16_t tipo);
// The packet header of packet i with its data.
std::array<std::uint8_t, DimensioneHeaderPacchetto> HeaderPacchetto(int i, const std::uint8_t* dati);
// The address field of packet i: 0x7FFB0000 + 256 * i, counted again from 0 at packet 1280.
std::uint32_t IndirizzoPacchetto(int i);

} // namespace protocollo_a

// Sends the file NomeFileTmpDecoder (list type TipoLista, 15 or 16) or, when the link receives, receives a list
// into that file. True only after a complete transfer; every failure has been reported by the failure ending.
bool TrasferisciListaDL4700_RECZ47(CollegamentoTol& link, const std::string& NomeFileTmpDecoder,
                                   std::int16_t TipoLista);
