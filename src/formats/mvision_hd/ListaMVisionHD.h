// M-Vision 200HD and 300HD database images (.udb): import into the open list and export of it. The code (30 or
// 41) chooses the model.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formatcore/ListaLetta.h"
#include "formats/mvision_hd/ModelliMVisionHD.h"

bool ImportaListaMVisionHD(const std::string& path, std::int16_t tipo);
bool EsportaListaMVisionHD(const std::string& path, bool soloSelezionati, std::int16_t tipo);

// The records of an image of the model; FileNonValido when it is refused.
ListaLetta DecodificaMVisionHD(std::span<const std::uint8_t> file, const ModelloMVisionHD& modello);
// The image of the open list; nullopt after a limit's message.
std::optional<std::vector<std::uint8_t>> CostruisciMVisionHD(bool soloSelezionati, const ModelloMVisionHD& modello);
