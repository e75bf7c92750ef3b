// The 64-byte record of a DVB2000 list: its layout, its FEC and polarisation codes and its name field. Words are
// big-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "model/Record.h"

namespace dvb2000 {

constexpr std::size_t DimensioneRecord = 64;
constexpr std::size_t LunghezzaNome = 24;

// Offsets inside the record.
enum Campo : std::size_t {
    Tag = 0,
    SID = 4,
    PMT = 6,
    Frequenza = 8,
    SymbolRate = 10,
    Fec = 12,
    Fisso13 = 13,
    Polarizzazione = 14,
    Porte = 15,
    VideoPid = 16,
    AudioPid = 18,
    PcrPid = 20,
    AC3Pid = 22,
    Tensione = 26,
    TipoServizio = 27,
    TeletextPid = 28,
    TID = 30,
    Nome = 32,
    FlagCodifica = 56,
    Blocco = 58,
    NID = 62,
};

constexpr Byte ServizioTV = 1;
constexpr Byte ServizioRadio = 2;
constexpr Byte ValoreFisso13 = 30;
constexpr Byte BitCodificato = 0x80;

bool TagValido(std::span<const std::uint8_t> record);

// FEC bits of PolModFec (bits 4 to 7 shifted down) from the file's code and back.
Byte FecDaCodice(Byte codice);
Byte CodiceDaFec(Byte fec);
// Polarisation bits of PolModFec from the file's byte (only bit 0 counts) and back.
Byte PolarizzazioneDaByte(Byte b);
Byte ByteDaPolarizzazione(Byte polarizzazione);

// The channel name of a 24-byte field: the text before the first NUL, or the whole field less its trailing blanks
// when it holds none; a field that starts with a NUL holds no name.
std::string NomeDaCampo(std::span<const std::uint8_t> campo);
// The 24 bytes of the name field: the first 24 characters, or the name followed by NUL bytes.
std::string CampoDaNome(const DatiCanale& ch);

} // namespace dvb2000
