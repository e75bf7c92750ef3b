// What a node of the ALi user database becomes in the open list: a satellite slot with its LNB settings, a
// transponder, a channel. Pure conversions; linking them into the list is the import's.
#pragma once

#include <optional>

#include "formats/ali/NodiALi.h"
#include "model/Record.h"

struct SatelliteALi {
    DatiSatellite sat;
    DatiLNB lnb;
};

SatelliteALi SatelliteDaNodoALi(const NodoSatelliteALi& n);

// The pseudo-satellite of the combined models that holds the terrestrial transponders.
bool NodoDVBTALi(const NodoSatelliteALi& n);

// Whether the node describes a terrestrial transponder: one on the "DVB-T" pseudo-satellite (satTerrestre), or
// one whose 32-bit frequency is above 15000 (kHz).
bool TransponderTerrestreALi(const NodoTransponderALi& n, bool satTerrestre);

// A terrestrial transponder comes with its frequency in units of 100 kHz and its bandwidth code; IndiceSatellite is
// left to the caller. nullopt for a frequency the list cannot hold.
std::optional<DatiTransponder> TransponderDaNodoALi(const NodoTransponderALi& n, bool conTerrestri, bool satTerrestre);

// The channel, without its links (transponder, provider) and without what its HD mark does to its transponder.
DatiCanale CanaleDaNodoALi(const NodoProgrammaALi& n);

constexpr std::uint16_t BitHDALi = 0x8000;
