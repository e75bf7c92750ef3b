// The lists of the 0x55AA55AA family: DL9200 (.qvp), REC-T7 (.bin, .qv2) and REC-QB8 (.bin, .qvb). A 64-byte
// header, a 16-byte block header, tagged sections (0xD0 limits, 0xE0 satellites, 0xE1 transponders, 0xE2
// channels, 0xE3 favourite groups, 0xF0 for REC-T7 and REC-QB8) and a big-endian CRC-16. The header and the
// 0xF0 section of the last file read (or the defaults of a type) are kept in Lista().HeaderDL9200 and
// Lista().SezioneF0DL9200 as raw file bytes and written back as they stand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formatcore/FormatoLista.h"
#include "model/Record.h"

constexpr std::uint32_t MagicDL9200 = 0x55AA55AA;
constexpr std::size_t DimensioneHeaderDL9200 = 64;

// Reads the file into the open list (opening or merging, as the caller prepared the list). tipo is the type the
// caller assumes (17, 18 or 19); the header's model ID may make it 18 or 19. Only when the read succeeds do tipo
// and the open list's type take the file's type, and the kept header and 0xF0 section those of the file.
// With nothing added when the file fails a check (magic, size, CRC, limits, counts, record numbers): the result
// says which.
EsitoLettura LetturaListaDL9200(const std::string& path, std::int16_t& tipo);
inline bool LeggiListaDL9200(const std::string& path, std::int16_t& tipo) {
    return LetturaListaDL9200(path, tipo).Riuscito();
}

// Writes the open list as a file of type tipo (17, 18 or 19); with soloSelezionati, writes only the
// channels selected in the channel view. False after a limit message or a reported runtime error; the old file
// at path is then left as it was. The kept header and 0xF0 section are not changed.
bool SalvaListaDL9200(const std::string& path, bool soloSelezionati, std::int16_t tipo);

// Puts the default header of tipo into the kept header and, for 18 and 19, the default 0xF0 section; the byte
// sum and the length of the kept header stay as they were. Other types: nothing.
void ImpostaHeaderDL9200(std::int16_t tipo);

// For a type of the family: sets the default header of tipo when the kept header is not one of the family
// (wrong magic, or never set). Called whenever a list's type enters the family.
void PreparaHeaderDL9200(std::int16_t tipo);

// The pieces the writer falls back on, and the test of a kept header.
bool HeaderDL9200Valido(const std::vector<Byte>& header);
std::vector<Byte> HeaderPredefinitoDL9200(std::int16_t tipo, std::vector<Byte> base = {});
std::vector<Byte> SezioneF0Predefinita();
