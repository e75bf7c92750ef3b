// The 196-byte list header of Smart Enigma lists. The program gives meaning only to the eight favourite-group
// names in it; every other byte comes from the optional template SmartEnigma.bin in the program folder, or from
// the defaults.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

constexpr std::size_t DimHeaderSmartEnigma = 196;
constexpr std::size_t InizioNomiGruppiSmart = 28;
constexpr std::size_t DimNomeGruppoSmart = 16;
constexpr int NumNomiGruppiSmart = 8;

std::vector<std::uint8_t> HeaderPredefinitoSmartEnigma();
// The header a template gives: its first 196 bytes; the bytes a shorter template lacks come from the defaults.
std::vector<std::uint8_t> HeaderDaModelloSmartEnigma(std::span<const std::uint8_t> modello);
