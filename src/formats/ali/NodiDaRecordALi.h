// What the records of the open list become in the ALi user database: the values of the satellite, transponder and
// program nodes that the export writes. Pure conversions; the numbering of the nodes is the export's.
#pragma once

#include <cstdint>
#include <string>

#include "formats/ali/NodiALi.h"
#include "model/Record.h"

// A record's name cut to the model's limit (by its LenNome) in the stored 16-bit form.
std::string NomeEsportatoALi(const std::string& nome, Byte lenNome, int limite);

NodoSatelliteALi NodoDaSatelliteALi(const DatiSatellite& sat, const DatiLNB& lnb, std::uint32_t id, std::int16_t tipo);
// The pseudo-satellites "DVB-T" and "DVB-C" of the combined models; copiaLNB repeats the LNB fields in the second
// tuner's place ("DVB-C").
NodoSatelliteALi NodoFissoALi(const char* nome, std::uint32_t id, bool copiaLNB);

NodoTransponderALi NodoDaTransponderALi(const DatiTransponder& tp, std::uint32_t id, bool conTerrestri);

// bitPreferiti: the groups holding the channel; posizione: its 1-based place among the program nodes.
// provider: the channel's provider, or nullptr.
NodoProgrammaALi NodoDaCanaleALi(const DatiCanale& ch, const DatiTransponder& tp, const DatiProvider* provider,
                                 std::uint32_t id, std::int16_t tipo, std::uint32_t bitPreferiti,
                                 std::uint16_t posizione);
