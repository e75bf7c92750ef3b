// The first stage of an ALi export: the open list checked against the model's capacity and turned into the
// satellite, transponder and program nodes of the user database, numbered as the receiver keys them, with the
// favourites block of the combined models. Nothing is written here and nothing of the list changes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "formatcore/ElementiTralasciati.h"
#include "formats/ali/ImpostazioniALi.h"
#include "formats/ali/NodiALi.h"

constexpr std::size_t MaxNodiSatelliteEsportaALi = 64;
constexpr std::size_t DimensioneBloccoPreferitiALi = 65536;
// The entries a group of the favourites block holds.
constexpr int MaxVociBloccoPreferitiALi = 200;

struct TabelleEsportaALi {
    std::vector<NodoSatelliteALi> satelliti;
    std::vector<NodoTransponderALi> transponder;
    std::vector<NodoProgrammaALi> programmi;
    std::vector<std::uint8_t> bloccoPreferiti; // the combined models only
    ElementiTralasciati tralasciati;           // what the model's database has no place for (see below)
};

// nullopt after the message of a limit passed: the model's channels or transponders, or more than 1023
// transponders on one satellite or programs on one transponder (a key holds no more). A list the model cannot
// take at all (no transponder, no satellite slot in use, no channel for the combined models, a node too long)
// raises a runtime error. A slot in use holds transponders, named or not. The satellites past the 64 places (63
// for the combined models, whose "DVB-C" node keeps one) are left out with their transponders and channels, and
// channels on terrestrial transponders for the models without terrestrial tuner. What an export would have written
// and is left out is counted in tralasciati (with a group's second entry of one channel, which its group bit cannot
// repeat), but for the favourite groups past the receiver's count and the terrestrial channels: the writing frame
// counts those from the model's capacity. The favourites block keeps a group's first 200 entries; the others are in
// their channels' group bits all the same. The satellites that a reading of the file takes for one another (the same
// name, or the same position other than 0) are written apart, and counted as sharing a code.
std::optional<TabelleEsportaALi> CostruisciTabelleALi(std::int16_t tipo, bool soloSelezionati,
                                                      const ImpostazioniALi& impostazioni);
