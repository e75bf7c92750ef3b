// The records of the data area that the DL4700 and REC-Z47 files share: 32-byte satellite records, 12-byte
// transponder records, the channel record (32 bytes, or 36 with the REC-Z47 tail), the section markers and the
// big-endian packed-decimal fields. Counts, SIDs, PIDs and indexes are little-endian.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Record.h"
#include "platform/file/LettoreByte.h"

constexpr std::uint32_t MarkerApertura = 0x41414141;
constexpr std::uint32_t MarkerChiusura = 0x05050505;
constexpr std::size_t LunghezzaSatelliteQV = 32;

// Packed decimal: the decimal digits of valore as hexadecimal digits. A value that is negative or has more digits
// than the field holds raises the overflow error.
std::uint32_t CodificaBCD(std::int64_t valore, int cifre);
// The field's hexadecimal digits read as a decimal number; reading stops at the first digit above 9.
std::int64_t DecodificaBCD(std::uint32_t campo);

// How the DiSEqC switch ports are kept: one byte (DL4700) or one byte per switch (REC-Z47).
enum class FormatoPorte { Unico, Separate };

struct SatelliteQV {
    DatiSatellite sat;
    DatiLNB lnb;
};
void ScriviSatelliteQV(ScrittoreByte& w, int slot, const DatiSatellite& sat, const DatiLNB& lnb, FormatoPorte porte);
SatelliteQV LeggiSatelliteQV(LettoreByte& r, FormatoPorte porte);

// numeroSatellite: the 1-based satellite number the record names.
void ScriviTransponderQV(ScrittoreByte& w, const DatiTransponder& tp);
DatiTransponder LeggiTransponderQV(LettoreByte& r, int& numeroSatellite);

// The channel record; the REC-Z47 form adds the second-tuner flag, the conditional-access word and the provider
// number. numeroTransponder is 1-based; numeroProvider is the file's provider number (0 for none).
struct CanaleQV {
    DatiCanale ch;
    int numeroTransponder = 0;
    int numeroProvider = 0;
};
void ScriviCanaleQV(ScrittoreByte& w, const DatiCanale& ch, int numeroTransponder, bool formatoZ47);
CanaleQV LeggiCanaleQV(LettoreByte& r, bool formatoZ47);

// The conditional-access word of the REC-Z47 channel record.
std::uint16_t ParolaCASZ47(std::int32_t cas);
std::int32_t CASDaParolaZ47(std::uint16_t parola);

void LeggiMarker(LettoreByte& r, std::uint32_t marker);

// After the satellite records: the closing marker, the transponder section (the satellite transponders of the
// open list in table order) and the channel section (the channels `canali`, indexes of the table, each naming its
// transponder by numeroTransponder, the 0-based position among the written transponders).
void ScriviTransponderECanaliQV(ScrittoreByte& w, const std::vector<int>& canali,
                                const std::vector<int>& numeroTransponder, bool formatoZ47);
