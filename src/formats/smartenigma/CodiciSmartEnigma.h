// The code tables that the Smart Enigma reader and writer share: polarisation, FEC, conditional access, LNB
// power and type, switch and motor, and the audio languages.
#pragma once

#include <cstdint>

#include "model/Record.h"

// Polarisation: the file counts H, V, L, R where the list counts V, H, R, L; the map is its own inverse.
std::uint32_t PolarizzazioneSmart(Byte polarizzazione);
// The list's FEC (PolModFec bits 4-7) of a file code, and back.
Byte FecDaCodiceSmart(std::uint32_t codice);
std::uint32_t CodiceFecSmart(Byte fec);

// The list's conditional-access bits of a file mask (bits 9-24 of the channel options, shifted down), and back.
std::int32_t CasDaMascheraSmart(std::uint32_t maschera);
std::uint32_t MascheraCasSmart(std::int32_t cas);

// LNB power: the list's Alimentazione bits 0-1 of a file code; files whose groups are below 809 bytes use the
// older coding.
Byte AlimentazioneDaCodiceSmart(std::uint32_t codice, bool codificaVecchia);
std::uint32_t CodiceAlimentazioneSmart(Byte alimentazione);

struct OscillatoriSmart {
    std::uint16_t bassa = 0;
    std::uint16_t alta = 0;
    bool doppio = false; // satellite options bit 0
};
OscillatoriSmart OscillatoriDaLNBSmart(const DatiLNB& lnb);
// Sets LNBType, LNBFreqL and LNBFreqH.
void LNBDaOscillatoriSmart(const OscillatoriSmart& o, DatiLNB& lnb);

// The switch and motor bits of the satellite options (4-12 and 16-17), and back into Switch and SwitchPort.
std::uint32_t OpzioniSwitchSmart(const DatiLNB& lnb);
void SwitchDaOpzioniSmart(std::uint32_t opzioni, DatiLNB& lnb);

// The Smart Enigma code of a CodiciLingua index (0 for none or any index outside the table), and back (255 for
// code 0 and any code outside the table).
Byte CodiceLinguaSmartEnigma(Byte indice);
Byte IndiceLinguaAudioSmartEnigma(Byte codice);
