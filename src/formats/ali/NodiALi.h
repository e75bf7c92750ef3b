// The three kinds of node of the ALi user database, field by field, with how each is read from the database and
// written into it. Every multi-byte field is little-endian; names are kept in their stored form (16-bit
// characters, see NomeALi.h). A node starts with its key and a length byte holding its size minus 4.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file/LettoreByte.h"

struct NodoSatelliteALi {
    std::uint32_t id = 0;
    std::uint8_t lunghezza = 0;
    std::uint16_t posizione = 0; // tenths of a degree, west w as 3600 - w
    std::uint16_t parolaAlimentazione = 0;
    std::uint8_t flagLNB = 0;  // bit 0 power; 0x60 the LNB kind
    std::uint8_t flagToni = 0; // bit 2 22 kHz, bit 3 12 V
    std::uint16_t freqBassa = 0;
    std::uint16_t freqAlta = 0;
    std::uint16_t parolaDiSEqC = 0;
    std::uint16_t parolaPosizionatore = 0;
    std::array<std::uint8_t, 10> secondoLNB{}; // the second tuner's copy of the LNB fields, or zeros
    std::string nome;
};

struct NodoTransponderALi {
    std::uint32_t id = 0;
    std::uint8_t lunghezza = 0;
    std::uint16_t frequenza16 = 0; // MHz, the single-tuner models
    std::int32_t frequenza32 = 0;  // MHz, or kHz for terrestrial ones, the combined models
    std::uint16_t symbolRate = 0;
    std::uint16_t parolaPolarizzazione = 0;
    std::uint16_t riservato = 0;
    std::uint16_t parolaBanda = 0; // terrestrial bandwidth, MHz x 256
    std::uint16_t parolaDopoBanda = 0;
    std::uint16_t tid = 0;
    std::uint16_t nid = 0;
};

// What the program node carries besides the common fields, by model and setting.
struct FormaProgrammaALi {
    bool conTerrestri = false; // two more words after the options
    bool lungo = false;        // three more bytes after the teletext word
    bool cas = false;          // the conditional-access list
};

struct NodoProgrammaALi {
    std::uint32_t id = 0;
    std::uint8_t lunghezza = 0;
    std::uint32_t parolaPID = 0; // bit 4 TV, bit 5 scrambled, video PID bits 6-18, PCR PID bits 19-31
    std::uint16_t sid = 0;
    std::uint16_t parolaPMT = 0; // PMT PID bits 0-12, HD bit 15
    std::uint32_t bitPreferiti = 0;
    std::uint16_t parolaModoAudio = 0;
    std::uint16_t parolaOpzioni = 0; // locked, skipped, volume, video coding
    std::uint16_t riservato47 = 0;
    std::uint16_t numeroCanale = 0;
    std::uint32_t parolaTeletext = 0; // teletext PID bits 14-26, default audio bits 27-31
    std::vector<std::uint16_t> ca;
    std::vector<std::uint16_t> audio;
    std::vector<std::uint16_t> audio2;
    std::string nome;
    std::string provider;
};

// Reading at the cursor; a node that runs past the end of the data raises "Input past end of file".
NodoSatelliteALi LeggiNodoSatelliteALi(LettoreByte& r);
// The combined models read their tail by the length byte; the others have one form.
NodoTransponderALi LeggiNodoTransponderALi(LettoreByte& r, bool conTerrestri);
NodoProgrammaALi LeggiNodoProgrammaALi(LettoreByte& r, const FormaProgrammaALi& forma);

// Writing: the node's bytes, its length byte computed from them. A node longer than the length byte can tell, or
// a name or list longer than its count byte can tell, raises the overflow error.
std::vector<std::uint8_t> CodificaNodoALi(const NodoSatelliteALi& n);
// The combined models write the 25-byte form, the others the 17-byte one.
std::vector<std::uint8_t> CodificaNodoALi(const NodoTransponderALi& n, bool conTerrestri);
std::vector<std::uint8_t> CodificaNodoALi(const NodoProgrammaALi& n, const FormaProgrammaALi& forma);
