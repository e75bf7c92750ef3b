// The layout of a TeleSystem TS4.0F list and the receiver's fixed blocks: the header, the six sections with the
// record sizes they state, the eight LNB records and the user-settings block every written file carries, and the
// codes of polarisation, FEC and switch port.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/Record.h"

namespace telesystem {

constexpr std::size_t DimensioneHeader = 16;
constexpr std::size_t DimensioneSezione = 16;

struct Sezione {
    const char* nome;
    std::uint16_t dimensioneDichiarata; // what the section record states
    std::size_t dimensioneRecord;       // what a record takes on disk
};

// The sections in file order. The satellite section states 40 bytes for its 28-byte records and the user block 196
// for its 236 bytes: the receiver's own values, written as they are.
constexpr std::array<Sezione, 6> Sezioni = {{
    {"lnb", 12, 12},
    {"Satelli", 40, 28},
    {"Carrier", 36, 36},
    {"Service", 32, 32},
    {"OSL", 2, 2},
    {"UserBox", 196, 236},
}};
enum IndiceSezione { SezLNB, SezSatelliti, SezCarrier, SezServizi, SezOrdine, SezUserBox };

constexpr std::size_t LunghezzaNome = 20;
constexpr int MaxCanali = 4000;
constexpr int GruppiPreferiti = 4;

struct RecordLNB {
    std::uint32_t flag;
    std::uint32_t oscillatore1;
    std::uint32_t oscillatore2;
};
// The LNB records every written file carries; the last two are given to no satellite.
extern const std::array<RecordLNB, 8> LNBFissi;
// The user-settings block written after the "UserBox" section record.
extern const std::array<std::uint8_t, 236> BloccoUserBox;

// Video and audio words: bits 0-13 equal to this mean no PID.
constexpr std::uint32_t PidAssente = 0x2000;
constexpr std::uint32_t BitChiaro = 0x10000000; // audio word: free to air
constexpr std::uint32_t BitRadio = 0x40000000;  // audio word: radio service

// Polarisation bits of PolModFec from the carrier's code (flag bits 2-3) and back; the table is its own inverse.
Byte PolarizzazioneDaCodice(unsigned codice);
unsigned CodiceDaPolarizzazione(Byte polarizzazione);
// FEC bits of PolModFec (shifted down) from the carrier's code (flag bits 6-8) and back.
Byte FecDaCodice(unsigned codice);
unsigned CodiceDaFec(Byte fec);
// DatiLNB::SwitchPort from an LNB flag word.
Byte PortaDaFlagLNB(std::uint32_t flag);
// The LNB record a satellite slot is written with.
int RecordLNBPer(const DatiLNB& lnb);

} // namespace telesystem
