// The satellite, channel, group and transponder records of Vantage list files, in both forms, and the name rules.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "formats/vantage/VarianteVantage.h"
#include "platform/file/LettoreByte.h"

struct SatelliteVantage {
    std::uint16_t indice = 0;
    std::uint16_t posizione = 0;
    std::array<std::uint8_t, vantage::DimNome> nome{};
    std::uint16_t numTransponder = 0;
    std::uint8_t tipoLNB = 0; // the long form only
    std::uint16_t loBassa = 0, loAlta = 0;
    std::uint8_t porta10 = 0, tono22kHz = 0, motore = 0, posizioneMotore = 0, alimentazione12V = 0;
    char estOvest = 'E';
    std::uint16_t porta11 = 0;

    // The terrestrial pseudo-satellite: the first 11 characters of its name, in any letter case.
    bool Terrestre() const;
};

struct CanaleVantage {
    std::uint16_t sid = 0, provider = 0, transponder = 0, video = 0, audio = 0, pcr = 0, stato = 0;
    std::array<std::uint8_t, vantage::DimNome> nome{};
};

struct GruppoVantage {
    std::array<std::uint8_t, vantage::DimNome> nome{};
    std::array<std::uint16_t, vantage::VociGruppo> voci{};
    std::uint16_t numVociTV = 0, numVoci = 0;
};

struct TransponderVantage {
    std::uint8_t satellite = 0, deriva = 0, polarizzazione = 0, fec = 0;
    std::uint16_t tid = 0, onid = 0, nid = 0, frequenza = 0, symbolRate = 0;
};

SatelliteVantage LeggiSatelliteVantage(LettoreByte& r, bool lungo);
void ScriviSatelliteVantage(ScrittoreByte& w, const SatelliteVantage& s, bool lungo);
CanaleVantage LeggiCanaleVantage(LettoreByte& r, bool forma22);
void ScriviCanaleVantage(ScrittoreByte& w, const CanaleVantage& c, bool forma22);
GruppoVantage LeggiGruppoVantage(LettoreByte& r);
void ScriviGruppoVantage(ScrittoreByte& w, const GruppoVantage& g);
TransponderVantage LeggiTransponderVantage(LettoreByte& r);
void ScriviTransponderVantage(ScrittoreByte& w, const TransponderVantage& t);

// The text of a name field: what comes before its first NUL, all 16 characters without one.
std::string TestoNomeVantage(const std::array<std::uint8_t, vantage::DimNome>& campo);
// The same, without a leading control character (below 21) when the name has more than that one character.
std::string NomeVantage(const std::array<std::uint8_t, vantage::DimNome>& campo);
// A name as written: at most 15 characters, then NULs.
std::array<std::uint8_t, vantage::DimNome> CampoNomeVantage(const std::string& nome);
