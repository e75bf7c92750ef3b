// The records of the 0x55AA55AA lists (DL9200, REC-T7, REC-QB8), big-endian: the 52-byte satellite record, the
// 16-byte transponder record and the 44-byte channel record. Some fields are kept only by REC-T7 and REC-QB8
// files; tipo says which family member a record belongs to.
#pragma once

#include <cstdint>

#include "model/Record.h"
#include "platform/file/LettoreByte.h"

constexpr std::size_t LunghezzaSatelliteDL9200 = 52;
constexpr std::size_t LunghezzaTransponderDL9200 = 16;
constexpr std::size_t LunghezzaCanaleDL9200 = 44;
constexpr std::size_t LunghezzaNomeGruppoDL9200 = 24;

// Whether a list type keeps the DVB-S2, pilot, LNB, band, switch and conditional-access fields.
inline bool TipoEsteso(int tipo) {
    return tipo == LISTA_RECT7 || tipo == LISTA_RECQB8;
}

void ScriviSatelliteDL9200(ScrittoreByte& w, const DatiSatellite& sat, const DatiLNB& lnb);
void LeggiSatelliteDL9200(LettoreByte& r, int tipo, DatiSatellite& sat, DatiLNB& lnb);

// numeroSatellite: the 0-based satellite record the transponder belongs to.
void ScriviTransponderDL9200(ScrittoreByte& w, const DatiTransponder& tp, int numeroSatellite, int tipo);
DatiTransponder LeggiTransponderDL9200(LettoreByte& r, int tipo, int& numeroSatellite);

// numeroTransponder: the 0-based transponder record the channel belongs to.
void ScriviCanaleDL9200(ScrittoreByte& w, const DatiCanale& ch, int numeroTransponder, int tipo);
DatiCanale LeggiCanaleDL9200(LettoreByte& r, bool radio, int& numeroTransponder);

// A name field of `larghezza` bytes: the name padded with NUL, or cut to larghezza - 1 bytes and one NUL.
void ScriviNomeDL9200(ScrittoreByte& w, const std::string& nome, std::size_t larghezza);

std::uint8_t ByteCASDL9200(std::int32_t cas);
std::int32_t CASDaByteDL9200(std::uint8_t b);
