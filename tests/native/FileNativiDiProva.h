// Fixture builders for the native list files, written straight from the byte layouts (with their own packed
// decimal and CRC code) so that the readers and writers are checked against the layout, not against each other.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Record.h"
#include "platform/file/LettoreByte.h"
#include "support/ModelloDiProva.h"

using Bytes = std::vector<std::uint8_t>;

// Packed decimal of a value: its decimal digits as hexadecimal digits.
std::uint32_t Bcd(std::uint32_t valore);
// CRC-16/ARC computed bit by bit.
std::uint16_t CrcArc(const std::uint8_t* dati, std::size_t n);

std::string ScriviFileProva(const std::string& nome, const Bytes& dati);
Bytes LeggiFileProva(const std::string& percorso);

// --- DL4700 and REC-Z47 data area ----------------------------------------------------------------------------

struct SatQV {
    std::uint8_t numero = 1;
    std::string nome;
    std::uint32_t primoLO = 0, secondoLO = 0; // MHz
    std::uint8_t motore = 0, flag = 0, porta1 = 0, porta2 = 0;
    std::uint16_t posizione = 0; // tenths of a degree, written as packed decimal
};
struct TpQV {
    std::uint8_t satellite = 1, pol = 1;
    std::uint32_t freq = 0, sr = 0; // MHz, kS/s
    std::uint8_t fec = 0;
};
struct ChQV {
    std::uint16_t sid = 0, tp = 1, pmt = 0, video = 0, audio = 0, pcr = 0;
    std::string nome;
    std::uint8_t flag = 0x04, audioModo = 0;
    std::uint16_t cas = 0, provider = 0; // REC-Z47 only
};

void ScriviSatQV(ScrittoreByte& w, const SatQV& s);
void ScriviTpQV(ScrittoreByte& w, const TpQV& t);
void ScriviChQV(ScrittoreByte& w, const ChQV& c, bool z47);

struct FileDL4700Prova {
    std::vector<SatQV> satelliti;
    std::vector<TpQV> transponder;
    std::vector<ChQV> canali;
    int numeroSatelliti = -1; // the count written; -1 writes the number of records
    int numeroTransponder = -1, numeroCanali = -1;
    Bytes Costruisci() const;
};

struct FileZ47Prova {
    std::vector<SatQV> satelliti; // written as records 1 onwards; the count is 128 unless numeroSatelliti says
    std::vector<TpQV> transponder;
    std::vector<ChQV> canali;
    std::vector<std::string> provider; // providers 1 onwards
    std::uint16_t tv[12][80];
    std::uint16_t radio[12][80];
    std::string nomi[13] = {"All",         "SPORTS",   "MOVIE",    "NEWS", "MUSIC", "CARTOON", "DRAMA",
                            "DOCUMENTARY", "SHOPPING", "RELIGION", "LIFE", "ADULT", "TRAVEL"};
    int numeroSatelliti = 128, numeroTransponder = -1, numeroCanali = -1;
    std::int32_t numeroProvider = -1; // -1: providers + 1
    FileZ47Prova();
    Bytes Costruisci() const;
};

// --- 0x55AA55AA family -----------------------------------------------------------------------------------------

struct SatDL9200 {
    std::uint8_t lnb = 1;
    std::int16_t gradi = 0;
    std::string nome;
    std::uint8_t codiceLNB = 1, banda = 2, codiceSwitch = 0;
};
struct TpDL9200 {
    std::int16_t nid = 0, tid = 0, freq = 0, sr = 0;
    std::uint8_t pol = 1, fec = 0, satellite = 0, sistema = 0, pilot = 0;
};
struct ChDL9200 {
    std::uint16_t tp = 0;
    std::int16_t sid = 0;
    std::string nome;
    std::uint16_t pmt = 0, video = 0x1FFF, audio = 0x1FFF, pcr = 0;
    std::uint8_t codificato = 0, bloccato = 0, cas = 0;
};
struct GruppoDL9200 {
    std::string nome;
    std::vector<std::uint16_t> tv, radio;
};

struct FileDL9200Prova {
    std::uint32_t idModello = 0x06F2D241;
    std::uint32_t magic = 0x55AA55AA;
    std::int16_t maxSatelliti = 32, maxTransponder = 1000, maxCanali = 5000;
    int numeroGruppi = -1; // the G of the limits; -1 gives the number of group records
    std::vector<SatDL9200> satelliti;
    std::vector<TpDL9200> transponder;
    std::vector<ChDL9200> tv, radio;
    std::vector<GruppoDL9200> gruppi;
    bool conF0 = true;
    Bytes f0 = {0xF0, 0, 0, 0, 19, 1, 0x12, 0x34, 0, 1, 1, 2, 'A', 'B', 'C', 3, 'x', 'y', 'z', 0, 0, 0, 0, 0};
    Bytes dopoD0; // bytes put between the limits and the satellites (unknown tags)
    Bytes Costruisci() const;
};

// Rewrites the trailing CRC of a 0x55AA55AA file after a test changed its bytes.
void RifaiCRC(Bytes& file);

// --- model builders ---------------------------------------------------------------------------------------------

// A satellite in slot s with a universal LNB.
void ImpostaSatellite(int slot, const std::string& nome, std::int16_t gradi);
// Appends a transponder / channel with a fresh key and refills the views.
std::int16_t AggiungiTp(DatiTransponder tp);
std::int16_t AggiungiCh(DatiCanale ch);
std::int16_t AggiungiGruppo(const std::string& nome, const std::vector<int>& canali);
void RiempiViste();
// A channel as the native readers give it back (one video and one audio PID, no language, volume 100).
DatiCanale CanaleNativo(const std::string& nome, std::int16_t sid, std::int16_t tp);
