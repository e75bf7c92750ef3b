// The frame of the Clarke-Tech link, in both directions: sync byte 0xA5, a 16-bit little-endian length L (the
// bytes after it), the command or answer code, the parameters and a checksum, (sum of code and parameters + 0x3E)
// mod 256. Numbers inside the parameters are little-endian too.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace clarketech {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t Sync = 0xA5;
constexpr std::size_t DimensioneBlocco = 1024;
// Block numbers are signed 16-bit values on the line.
constexpr int MaxBlocchi = 32767;
constexpr std::int64_t MaxLunghezza = static_cast<std::int64_t>(MaxBlocchi) * DimensioneBlocco;

// Command codes and the codes of their answers.
constexpr std::uint8_t CmdInfo = 0x00, RispInfo = 0xFD;
constexpr std::uint8_t CmdInizioLettura = 0x20, RispInizioLettura = 0xDF;
constexpr std::uint8_t CmdLeggiBlocco = 0x21, RispLeggiBlocco = 0xDE;
constexpr std::uint8_t CmdFineLettura = 0x22, RispFineLettura = 0xDD;
constexpr std::uint8_t CmdHeader = 0x03, RispHeader = 0xFC;
constexpr std::uint8_t CmdDimensione = 0x10, RispDimensione = 0xEF;
constexpr std::uint8_t CmdBlocco = 0x11, RispBlocco = 0xEE;
constexpr std::uint8_t CmdFineInvio = 0x12, RispFineInvio = 0xED;

// (sum of the bytes + 0x3E) mod 256.
std::uint8_t Checksum(std::span<const std::uint8_t> codiceEParametri);
// An answer body (code, parameters, checksum) whose last byte is the checksum of the others.
bool VerificaChecksum(std::span<const std::uint8_t> corpo);

Bytes Frame(std::uint8_t codice, std::span<const std::uint8_t> parametri = {});
Bytes FrameInfo();
Bytes FrameInizioLettura();
Bytes FrameLeggiBlocco(int blocco);
Bytes FrameFineLettura();
// The twelve bytes of an NDF header from its offset 4: length, version, date, flags.
Bytes FrameHeader(std::span<const std::uint8_t> dodiciByteHeader);
Bytes FrameDimensione(std::uint32_t lunghezza);
Bytes FrameBlocco(int blocco, std::span<const std::uint8_t> dati);
Bytes FrameFineInvio(std::uint32_t lunghezza);

// The number of 1024-byte blocks of a list: the last one carries the rest.
int NumeroBlocchi(std::int64_t lunghezza);

} // namespace clarketech
