// M-Vision ST-5 databases (.sdb): import into the open list and export of it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formatcore/ListaLetta.h"

bool ImportaListaMVisionST5(const std::string& path);
bool EsportaListaMVisionST5(const std::string& path, bool soloSelezionati);

// The records of a database; FileNonValido (or the past-the-end error) when it is refused.
ListaLetta DecodificaMVisionST5(std::span<const std::uint8_t> file);
// The database of the open list; nullopt after a limit's message.
std::optional<std::vector<std::uint8_t>> CostruisciMVisionST5(bool soloSelezionati);
