// GoldBox files built in the test from the format's layout: blocks with their headers, whole files of units, and the
// records of each table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Record.h"

using Bytes = std::vector<std::uint8_t>;

struct BloccoDiProva {
    std::string tag;
    Bytes dati;
    std::int64_t lunghezza = -1; // the stated data length; -1 states the data's own size
    std::uint16_t offsetTag = 32;
};

// A file of units: a lead unit of zero bytes, then one unit per block (with 8-byte heads in a Strong file).
// modello is the signature's fifth byte of a Strong file, 0 for Pioneer-Philips.
Bytes FileGoldBox(Byte modello, const std::vector<BloccoDiProva>& blocchi);

struct CanaleGB {
    std::string nome = "Canale";
    Byte flag = 0x04, numero = 1;
    std::uint16_t sid = 100, video = 0x200, audio = 0x201, ecmVideo = 0, ecmAudio = 0, pcr = 0x200;
    Byte preferiti = 0, alto = 0;
};
Bytes TabellaCanali(const std::vector<CanaleGB>& canali, bool conTCN);
Bytes TabellaNomi(const std::vector<CanaleGB>& canali);

struct TransponderGB {
    std::int32_t intermedia = 1178000000; // 11778 MHz in the low band
    std::uint16_t tid = 1093, nid = 1;
    Byte codice = 1, symbolRate = 0, fec = 2, b11 = 0;
};
Bytes TabellaTransponder(const std::vector<TransponderGB>& tp);

struct SatelliteGB {
    std::string nome = "Astra";
    Byte vuoto = 0, porta = 0, motore = 0;
    std::string posizione = "19.2E";
};
Bytes TabellaSatelliti(const std::vector<SatelliteGB>& sat);

Bytes TabellaSymbolRate(const std::vector<std::uint32_t>& valori);
