// The FORMULA V3 text of a Humax list as its reader takes it, before anything enters the open list: the antennas,
// transponders (TS), providers, favourite entries and services, each in file order. Records refer to each other by
// 0-based position within their section.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/Record.h"

// The antenna records that the format holds.
constexpr int NumAntenneHumax = 32;
// The four favourite lists of the receiver.
constexpr int NumListePreferitiHumax = 4;

struct AntennaHumax {
    std::string oscillatore; // the LNB field as written: a frequency in MHz, or a universal LNB's mark
    Byte numero = 0;         // the satellite number: the motor position and the key of the satellite tables
    Byte codiceNome = 0;     // one of the receiver's preset names, 17 for the antenna's own
    Byte flag = 0;
    std::string nome;
};

struct TransponderHumax {
    Byte antenna = 0;
    std::int16_t frequenza = 0;
    std::int16_t symbolRate = 0;
    Byte polarizzazione = 0; // 0 horizontal, any other vertical
    Byte fec = 0;
    std::int16_t nid = 0;
    std::int16_t tid = 0;
};

struct ServizioHumax {
    char tipo = '\0'; // 'V' television, anything else radio
    std::int16_t sid = 0;
    std::uint16_t pmt = 0; // the PID in bits 0-14, bit 15 the mark that keeps the name
    std::int16_t video = 0;
    std::int16_t audio = 0;
    std::int16_t pcr = 0;
    Byte genere = 0;
    bool bloccato = false;
    bool salta = false;
    bool codificato = false;
    std::int32_t ts = 0;
    std::int32_t provider = 0;
    std::string nome;
};

struct VocePreferitoHumax {
    int lista = 0;             // 0 to 3
    std::int32_t servizio = 0; // a service index, not checked yet
};

struct FileHumax {
    std::vector<AntennaHumax> antenne; // at most 32: further antenna lines are ignored
    std::vector<TransponderHumax> transponder;
    std::vector<std::string> provider;
    std::vector<VocePreferitoHumax> preferiti;
    std::vector<ServizioHumax> servizi;
    int saltati = 0; // favourite entries of a list number outside 0 to 3
};

// Reads the text. A first line other than "[FORMULA V3 FILE]" refuses the file (FileNonValido); an empty file
// raises "Input past end of file"; a number that does not fit its field raises the overflow error.
FileHumax DecodificaHumax(std::span<const std::uint8_t> dati);

// The header line of the text.
extern const char* const IntestazioneHumax;
