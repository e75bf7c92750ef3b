// The texts that the list views and the info panels write for the records: positions, polarisation, FEC, LNB,
// power and switch texts, terrestrial channel numbers and bandwidths, and the channel classification the colours
// and icons follow. Texts are Windows-1252 bytes like the names they are joined with.
#pragma once

#include <cstdint>
#include <string>

#include "model/Record.h"
#include "model/TestiFec.h"

std::string NumeroHex16(std::int16_t v);

// A position in tenths of a degree: "019.2°E", "179.9°W".
std::string TestoPosizione(std::int16_t gradi);
// "V", "H", "R" or "L" from bits 0-1 of PolModFec.
std::string LetteraPolarizzazione(Byte polModFec);
// "S2 QPSK", "S2 8PSK" or "DVB-S" from bits 2-3 of PolModFec.
std::string TestoTrasmissione(Byte polModFec);
// The broadcast channel number of a terrestrial transponder's frequency (tenths of MHz).
int CanaleTerrestre(int frequenza);
// The bandwidth in MHz of a terrestrial transponder's bandwidth code.
int BandaTerrestre(std::int16_t codice);

// LNB texts of the satellite view and panel; an empty optional-like result is "".
struct TestiLNB {
    bool scritti = false; // false for a type byte with both top bits set: nothing is written
    std::string tipo;     // "Single", "Univ."/"Universal" or "Ocs"
    std::string freqL;
    std::string freqH;
    bool freqHValida = false; // the high frequency applies (universal and "Ocs")
    bool usa22KHz = false;    // the 22 kHz bit applies (single and "Ocs")
};
TestiLNB TestoLNB(const DatiLNB& lnb, bool nomeBreve);
std::string TestoAlimentazione(Byte alimentazione);
// DiSEqC 1.0/1.1 switch of bits 0-1 and its ports; the port text is empty when there is no switch.
std::string TestoSwitch(Byte sw);
std::string TestoPortaSwitch(Byte sw, Byte porta);
// Motor of bits 2-3: the list view writes "1.2/Usals", the panels "Usals/1.2".
std::string TestoMotore(Byte sw, bool perPannello);

// The channel tests of the renderers.
const DatiTransponder& TransponderDellaRiga(const DatiCanale& c);
bool CodificatoPerIcona(const DatiCanale& c);
bool CodificatoPerColore(const DatiCanale& c);
bool CanaleDati(const DatiCanale& c);
bool CanaleTerrestreTp(const DatiTransponder& t);
// The element colour of a channel (ColoreElemento index) and whether it is bold; perPreferiti picks the HD test of
// the favourite-entry view.
int ColoreCanale(const DatiCanale& c, bool perPreferiti, bool& grassetto);
// Image (1 to 258) of a channel and of a transponder in the image list of the views.
int IconaCanale(const DatiCanale& c);
int IconaTransponder(std::int16_t indice);

// "12 - 11778 V - 019.2°E" or "3 - 8580 - Ch.69 (8MHz)".
std::string TestoTransponder(std::int16_t indice);
