// The level-1 member header of an LHA archive (`DatiLHA`), in its named form (as in an archive file) and in
// the nameless 27-byte form that the packed list container keeps.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/Record.h"
#include "platform/file/LettoreByte.h"

constexpr int DimensioneHeaderLHASenzaNome = 27;

struct DatiLHA {
    Byte DimensioneHeader = 25;
    Byte Checksum = 0;
    std::string Metodo = "-lh5-";
    std::uint32_t DimensionePacchetto = 0;
    std::uint32_t DimensioneOriginale = 0;
    std::uint32_t DataOra = 0;
    Byte Attributo = 0x20;
    Byte Livello = 1;
    Byte LenNome = 0;
    std::string Nome;
    std::uint16_t CRC = 0;
    Byte SistemaOperativo = 0x20;
    std::int16_t ProssimoExt = 0;
};

// Writes the header with its name (none when Nome is empty), setting the header size, name length and checksum.
void ScriviDatiLHA(ScrittoreByte& w, DatiLHA& h);
// Whether the header at the start of header (its first byte the size of what follows its first two bytes) is all
// there and its checksum byte is not the sum of those bytes modulo 256.
bool ChecksumHeaderLHAErrato(std::span<const std::uint8_t> header);
// Reads the nameless form; the header size, the level, the name length and the checksum must be consistent.
DatiLHA LeggiDatiLHASenzaNome(LettoreByte& r);
