// The SatcoDX record (.sdx): fixed-width fields, one record per channel and audio PID, each closed by a carriage
// return. Versions 03 (128 bytes) and 10 (328 bytes) are written, 03, 04 (132 bytes) and 10 read, and the common
// part of any other version. The offsets
// and code tables here are shared by the reader and the writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sdx {

// Offsets and widths of the common part.
constexpr std::size_t Tag = 0, LTag = 7;
constexpr std::size_t Marca = 7;
constexpr std::size_t Versione = 8, LVersione = 2;
constexpr std::size_t Satellite = 10, LSatellite = 18;
constexpr std::size_t TipoServizio = 28;
constexpr std::size_t TipoVideo = 29, LTipoVideo = 4;
constexpr std::size_t Frequenza = 33, LFrequenza = 9;
constexpr std::size_t Polarizzazione = 42;
constexpr std::size_t Nome1 = 43, LNome1 = 8;
constexpr std::size_t Posizione = 51, LPosizione = 4;
constexpr std::size_t SymbolRate = 69, LSymbolRate = 5;
constexpr std::size_t Fec = 74;
constexpr std::size_t VideoPid = 75, AudioPid = 79, PcrPid = 83, LPid = 4;
constexpr std::size_t Sid = 87, Nid = 92, Tid = 97, LId = 5;
constexpr std::size_t Lingua = 102, LLingua = 3;
constexpr std::size_t Codifica = 111, LCodifica = 4;
constexpr std::size_t FineComune = 115;
// The tails: the rest of the name from offset 115, then version 04's PMT PID and version 10's fields.
constexpr std::size_t LNome2V03 = 12, LNome2V10 = 56;
constexpr std::size_t PmtV04 = 127;
constexpr std::size_t Provider = 171, LProvider = 32;
constexpr std::size_t NomeTransponder = 203, LNomeTransponder = 32;
constexpr std::size_t PmtV10 = 235, TeletextV10 = 239, Ac3V10 = 243;
constexpr std::size_t FillerV10 = 247, LFillerV10 = 80;
// Record lengths without the closing carriage return.
constexpr std::size_t LunghezzaV03 = 127, LunghezzaV04 = 131, LunghezzaV10 = 327;

// The record length of a version read (3, 4, 10 and above), without its end. Of any other version (real lists
// carry "SATCODX105", version 05) only the common part is read: its tail, whatever it holds, is passed over.
std::size_t LunghezzaVersione(int versione);

// The FEC digit of a model FEC code ('0' for automatic, 3/5 and every code without a digit), and the code of a
// digit (0 for '6' and every other character).
char CifraFec(int codice);
int CodiceFec(char cifra);

// The polarisation digit of bits 0-1 of PolModFec (0 V, 1 H, 2 R, 3 L) and back: "2" is circular left.
char CifraPolarizzazione(int polarizzazione);
int PolarizzazioneCifra(char cifra);

// The CAS mask of a conditional-access code read; 0 for the free-to-air texts "____" and four blanks,
// CodUnknown for a code not known.
std::int32_t MascheraCodifica(const std::string& codice);
// The code written for a channel: the first of its CAS bits that has one, "____" for none.
std::string CodiceCodifica(std::int32_t cas, bool codificato);
bool InChiaro(const std::string& codice);

} // namespace sdx
