// The code tables of M-Vision ST-5 databases: LNB codes, DiSEqC inputs, FEC and conditional access. The reader's
// and the writer's LNB mappings are not each other's inverse: each keeps what the receiver and the list hold.
#pragma once

#include <cstdint>

#include "model/Record.h"

// The LNB fields of a satellite record: bit 30 and the code in bits 16-18 of Parametri, and the oscillators.
struct LNBMVisionST5 {
    bool tabellaAlta = false; // bit 30
    std::uint32_t codice = 0;
    std::uint16_t lo1 = 0;
    std::uint16_t lo2 = 0;
};

LNBMVisionST5 LNBScrittoST5(const DatiLNB& lnb);
// Sets LNBType, LNBFreqL and LNBFreqH.
void LNBLettoST5(const LNBMVisionST5& f, DatiLNB& lnb);

// Switch bits 0-1 and SwitchPort from the DiSEqC 1.0 input p and the 1.1 input q of a record.
void SwitchLettoST5(std::uint32_t p, std::uint32_t q, DatiLNB& lnb);

// FEC: the list's FEC of a file code, for a transponder that a channel marks or not. The file writes the Linux
// frontends' numbers of the DVB-S rates.
Byte FecLettoST5(std::uint32_t codice, bool marcato);

// Conditional access: the Codifiche byte of a channel that is scrambled or has systems, and back.
Byte CodificheST5(std::int32_t cas);
std::int32_t CasDaCodificheST5(Byte codifiche);
