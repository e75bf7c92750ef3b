// The NDF/NDP list file: one layout shared by the native NDP list and the four Clarke-Tech NDF variants. Which
// optional fields a record holds follows from the family (magic), the version byte and the flag word.
#pragma once

#include <cstdint>
#include <span>

#include "model/Record.h"
#include "platform/file/LettoreByte.h"

constexpr std::int32_t FlagNDFNomeTransponder = 0x01;
constexpr std::int32_t FlagNDFSkew = 0x02;
constexpr std::int32_t FlagNDFCAS = 0x04;
constexpr std::int32_t FlagNDFRete = 0x08;
constexpr std::int32_t FlagNDFExtra = 0x10;
constexpr std::int32_t FlagNDFCompresso = 0x20;

constexpr int DimensioneHeaderNDF = 16;
constexpr int DimensioneCodaNDF = 4;
// The satellite record index of the terrestrial pseudo-satellite in NDF files of version 2.
constexpr Byte SatelliteTerrestreNDF = 64;
// A blank LNB record; the pseudo-satellite's LNB is one too.
constexpr DatiLNB LNBVuotoNDF{};
extern const char* const NomeSatelliteTerrestreNDF;

// What the header of a file says about the shape of its records.
struct LayoutNDF {
    bool ndp = true;
    Byte versione = 5;
    std::int32_t flag = 0x1F;

    static LayoutNDF DaHeader(const DatiHeaderLista& h);

    bool NomeTransponder() const { return (flag & FlagNDFNomeTransponder) != 0; }
    bool Skew() const { return (flag & FlagNDFSkew) != 0; }
    bool CAS() const { return (flag & FlagNDFCAS) != 0; }
    // The network block in the new tail order (NDF, NDP 5 and later).
    bool Rete() const { return (flag & FlagNDFRete) != 0 && (!ndp || versione >= 5); }
    bool ExtraNDF() const {
        if (!ndp) return (flag & FlagNDFExtra) != 0;
        return versione == 4 || (versione >= 5 && (flag & FlagNDFExtra) != 0);
    }
    // NDF files with the network block mark terrestrial transponders with the pseudo-satellite's index.
    bool TerrestreComeSatellite64() const { return !ndp && (flag & FlagNDFRete) != 0; }
    bool CampiNDP() const { return ndp; }
    bool Provider() const { return ndp && versione >= 2; }
    bool TunerVideo() const { return ndp && versione >= 3; }
};

bool VersioneNDFAmmessa(const DatiHeaderLista& h);

// The header values that the writer gives each list type.
struct VarianteNDF {
    std::int16_t tipo;
    std::uint32_t magic;
    Byte versione;
    std::int32_t flag;
    Byte numSatelliti;
    // Types 34 and 35 carry the terrestrial pseudo-satellite; types 32 and 33 carry no terrestrial record at all.
    bool pseudoTerrestre;
    bool terrestri;
};

// The variant of a list type 32 to 36; nullptr for any other type.
const VarianteNDF* VariantePerTipo(int tipo);
// The list type a header describes.
std::int16_t TipoListaNDF(const DatiHeaderLista& h);

DatiHeaderLista LeggiHeaderNDF(LettoreByte& r);
void ScriviHeaderNDF(ScrittoreByte& w, const DatiHeaderLista& h);
DatiCodaLista LeggiCodaNDF(LettoreByte& r);
void ScriviCodaNDF(ScrittoreByte& w, const DatiCodaLista& c);
// The check byte a whole file should end with: the sum of every byte before it, plus 1, modulo 256.
Byte ByteDiControlloNDF(std::span<const std::uint8_t> file);
