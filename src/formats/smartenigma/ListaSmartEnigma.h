// Smart Enigma list files (.sdx): import into the open list and export of it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formatcore/ListaLetta.h"

// Reads a packed list into the open list; false when the file is refused (nothing added).
bool ImportaListaSmartEnigma(const std::string& path);
// Writes the open list, or only its selected channels, as a packed list; the header starts from SmartEnigma.bin
// in the program folder when it is there.
bool EsportaListaSmartEnigma(const std::string& path, bool soloSelezionati);
// The same with the folder that may hold the header template.
bool EsportaListaSmartEnigmaDa(const std::string& path, bool soloSelezionati, const std::string& cartellaModello);

// The records of a packed file; FileNonValido when it is refused. A payload packed by other software is told to
// the user before the refusal.
ListaLetta DecodificaSmartEnigma(std::span<const std::uint8_t> file);
// The packed file of the open list, header from the given 196 bytes; nullopt after a limit's message.
std::optional<std::vector<std::uint8_t>> CostruisciSmartEnigma(bool soloSelezionati,
                                                               std::span<const std::uint8_t> header);
