// The record lines of an Iotronic 7121 list as read: the words of each line converted field by field, in file
// order. A transponder line belongs to the satellite line above it; a service line names that satellite line and
// the transponder among its lines by number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formatcore/CampiParola.h"

struct SatelliteIotronic {
    std::string nome;
    std::int16_t lnbBassa = 0, lnbAlta = 0;
    std::string tipoLnb, angolo, estOvest, diseqc12, diseqc;
    std::uint8_t toni22 = 0, uscita12 = 0;
    std::vector<int> transponder; // indexes into RigheIotronic::transponder, in file order
};

struct TransponderIotronic {
    std::int16_t frequenza = 0, symbolRate = 0;
    std::string polarizzazione, fec;
};

struct ServizioIotronic {
    std::string tag, nome;
    std::uint8_t satellite = 0;
    std::int16_t transponder = 0, sid = 0, video = 0, audio = 0, pcr = 0, televideo = 0;
    bool codificato = false, bloccato = false;
    std::string preferiti;
};

struct RigheIotronic {
    std::vector<SatelliteIotronic> satelliti;
    std::vector<TransponderIotronic> transponder;
    std::vector<ServizioIotronic> servizi;
};

// Removes the next word from riga and returns it. A word that begins with a double quote runs to the first space
// after its closing quote; any other word ends at a space or at a double quote, which then starts the next word.
// The spaces after the word are removed from riga.
std::string EstraiParolaFinoApici(std::string& riga);

// The record lines of the text (lines end at CR, LF or both). A transponder line before any satellite line names
// no satellite: it is passed over and noted.
RigheIotronic LeggiRigheIotronic(const std::string& testo, ErroriLettura& errori);
