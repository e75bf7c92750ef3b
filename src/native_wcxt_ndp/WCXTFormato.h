// The WCXT list image shared by the DLT-6 and REC-T5 receivers: a fixed 336,000-byte image made of a 128-byte
// text header and five sections at fixed offsets, each opened by a 12-byte block header and filled with 0xFF up
// to the next section. The two receivers differ only in the values of LayoutWCXT.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "formatcore/LimitiLista.h"
#include "model/Record.h"
#include "platform/file/LettoreByte.h"

constexpr std::size_t DimensioneImmagineWCXT = 336000;
constexpr std::size_t DimensioneHeaderWCXT = 128;
constexpr std::size_t DimensioneBloccoWCXT = 12;
constexpr std::uint16_t TagBloccoWCXT = 0x81DB;
constexpr std::size_t DimSatelliteWCXT = 44;
constexpr std::size_t DimCanaleWCXT = 44;

constexpr std::size_t OffsetSatellitiWCXT = 0x00080;
constexpr std::size_t OffsetTransponderWCXT = 0x02080;
constexpr std::size_t OffsetTvWCXT = 0x12080;
constexpr std::size_t OffsetRadioWCXT = 0x42080;

// The favourites block is written but never read: 80 zero records of 44 bytes.
constexpr std::uint16_t NumRecordPreferitiWCXT = 80;
constexpr std::size_t DimPreferitiWCXT = 80 * 44;

// Satellite IDs from 4000 to 4064 mark the terrestrial pseudo-satellite; the writer uses 4005.
constexpr std::int16_t IdTerrestreMinWCXT = 4000;
constexpr std::int16_t IdTerrestreMaxWCXT = 4064;
constexpr std::int16_t IdTerrestreWCXT = 4005;

// Audio words that mean "no track" and the language code of a missing track.
constexpr std::uint16_t NessunaTracciaWCXT = 0x1FFF;
constexpr Byte NessunaLinguaWCXT = 127;

// The WCXT audio-language code for a CodiciLingua index, and back (255: none).
Byte CodiceLinguaAudioWCXT(Byte indice);
Byte IndiceLinguaAudioWCXT(Byte codice);

struct LayoutWCXT {
    std::int16_t tipoLista;
    const char* modello;                // "DLT-6": the title's bracket, the filter entries, the limits' messages
    std::array<char, 4> tagScritto;     // model tag at header offset 4
    std::array<char, 4> tagAlternativo; // a second tag the reader accepts (the written one again when none)
    std::array<char, 4> versione;       // header offset 12
    std::size_t dimTransponder;         // 16 or 8 bytes
    std::size_t offsetPreferiti;
    bool terrestre;          // pseudo-satellite, terrestrial plan and channels of terrestrial transponders
    bool audioRadioPerTutti; // every channel's audio word starts as a radio channel's
    LimitiLista limiti;      // the writer's
};

extern const LayoutWCXT LayoutDLT6;
extern const LayoutWCXT LayoutRECT5;

// Records that fit between a section's block header and the next section's start.
std::size_t PostiSezioneWCXT(std::size_t inizio, std::size_t fine, std::size_t dimRecord);
std::size_t PostiSatellitiWCXT();
std::size_t PostiTransponderWCXT(const LayoutWCXT& l);
std::size_t PostiTvWCXT();
std::size_t PostiRadioWCXT(const LayoutWCXT& l);

// Writes a name into a fixed field: at most the field less one character, then NUL bytes up to its width.
void ScriviNomeWCXT(ScrittoreByte& w, const std::string& nome, Byte lenNome, std::size_t campo);
