// The code tables of M-Vision HD images: LNB kinds and oscillators, LNB power, modulation and FEC, conditional
// access and the terrestrial channel numbers.
#pragma once

#include <cstdint>

#include "model/Record.h"

struct OscillatoriHD {
    std::uint32_t tipo = 0; // the LNB kind of Parametri bits 0-2
    std::uint16_t bassa = 0;
    std::uint16_t lo = 0;
};
OscillatoriHD OscillatoriScrittiHD(const DatiLNB& lnb);
// Sets LNBType, LNBFreqL and LNBFreqH from the two oscillators.
void LNBLettoHD(std::uint16_t bassa, std::uint16_t lo, DatiLNB& lnb);

// The power field (Parametri bits 5-6) of Alimentazione bits 0-1, and back: the same swap both ways.
std::uint32_t CodiceAlimentazioneHD(std::uint32_t valore);

// Modulazione of a satellite transponder, and the PolModFec it reads as.
std::uint32_t ModulazioneHD(const DatiTransponder& tp);
Byte PolModFecLettoHD(std::uint32_t modulazione);

// Codifiche of a channel with the scrambled mark, and the CAS it reads as.
std::uint16_t CodificheHD(std::int32_t cas);
std::int32_t CasDaCodificheHD(std::uint16_t codifiche);

// The channel number of a terrestrial frequency in units of 100 kHz (505 is channel 2, 4740 channel 21).
std::uint32_t CanaleTerrestreHD(int frequenza);
