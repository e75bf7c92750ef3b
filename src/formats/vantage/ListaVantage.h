// Vantage and MediaBox list files (.si, .bin): import into the open list and export of it in variant 22 or 39.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formatcore/ListaLetta.h"

bool ImportaListaVantage(const std::string& path);
// The settings block comes from SettingDLT7.bin (variant 22) or SettingST_V4.bin (variant 39) in the program folder.
bool EsportaListaVantage(const std::string& path, bool soloSelezionati, int variante);
// The same with the folder that holds the templates.
bool EsportaListaVantageDa(const std::string& path, bool soloSelezionati, int variante,
                           const std::string& cartellaModelli);

struct FileVantageLetto {
    ListaLetta lista;
    bool unione = false; // the file declares more than 65 satellites: its records merge with the list's
};
// The records of a file; FileNonValido when it is refused.
FileVantageLetto DecodificaVantage(std::span<const std::uint8_t> file);

// The file of the open list in variant 22 or 39. modello gives the settings block once the capacities passed
// (nullopt after its own message); nullopt after a limit's or the template's message.
std::optional<std::vector<std::uint8_t>>
CostruisciVantage(bool soloSelezionati, int variante,
                  const std::function<std::optional<std::vector<std::uint8_t>>()>& modello);
