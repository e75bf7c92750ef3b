// The user database as the export lays it out in 64 KB sectors: the index sector, the data sectors holding the
// nodes, and for the models with a system area the empty sectors up to the template's block, the favourites block
// of the combined models and the template itself.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "formats/ali/ImpostazioniALi.h"
#include "formats/ali/TabelleEsportaALi.h"

constexpr std::uint32_t PrimaPosizioneNodoALi = 0x10010;

// Where each node starts, from the database's first byte, given the nodes' sizes in writing order. The first
// starts after the head of sector 2; each follows the one before. After a node that leaves less than 256 bytes
// of its sector, and before a node that would pass its sector's end, the next node starts after the next
// sector's head.
std::vector<std::uint32_t> PosizioniNodiALi(const std::vector<std::size_t>& dimensioni);

// The database. nullopt after its message when the nodes reach past the blocks before the template, or the
// template is missing.
std::optional<std::vector<std::uint8_t>> CostruisciDatabaseALi(const TabelleEsportaALi& tabelle, std::int16_t tipo,
                                                               const ImpostazioniALi& impostazioni);
