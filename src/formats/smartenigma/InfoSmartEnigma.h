// The 64-byte information block that opens a packed Smart Enigma list: the plain part of the file, which tells
// the record counts and sizes of the list packed behind it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/file/LettoreByte.h"

constexpr std::size_t DimInfoSmartEnigma = 64;

struct InfoSmartEnigma {
    std::array<std::uint8_t, 4> Sigla{};
    std::array<std::uint8_t, 24> NomeDatabase{};
    std::uint32_t Lunghezza = 0;
    std::uint16_t TotSatelliti = 0;
    std::uint16_t TotTransponder = 0;
    std::uint16_t TotCanaliTV = 0;
    std::uint16_t TotCanaliRadio = 0;
    std::uint16_t DimSatellite = 0;
    std::uint16_t DimTransponder = 0;
    std::uint16_t DimCanale = 0;
    std::uint16_t DimHeader = 0;
    std::uint16_t DimVocePreferito = 0;
    std::uint16_t NumGruppi = 0;
    std::uint16_t DimGruppo = 0;
    std::uint16_t Riservato1 = 0;
    std::uint16_t Riservato2 = 0;
    std::uint16_t Riservato3 = 0;
    std::uint32_t Riservato4 = 0;
};

InfoSmartEnigma LeggiInfoSmartEnigma(LettoreByte& r);
void ScriviInfoSmartEnigma(ScrittoreByte& w, const InfoSmartEnigma& info);

// The tag is "SDX" or "CDX" and a NUL, and the record sizes are those this layout knows.
bool InfoSmartEnigmaValida(const InfoSmartEnigma& info);

// The block a written list carries: the tag, the database name, the sizes of the written records and the counts.
InfoSmartEnigma InfoSmartEnigmaScritta(std::uint32_t lunghezza, std::uint16_t satelliti, std::uint16_t transponder,
                                       std::uint16_t canaliTV, std::uint16_t canaliRadio);
