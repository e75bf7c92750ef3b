// The record lines of a Coship 2500 list as read: the words of each line converted field by field, in file order.
// Lines refer to each other by their order of appearance: a transponder line belongs to the satellite line above
// it, a service line names its antenna, its satellite and that satellite's transponder by number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formatcore/CampiParola.h"

struct AntennaCoship {
    std::string tipoLnb; // "universal" or "normal": only the first letter counts
    std::int16_t lnbBassa = 0, lnbAlta = 0;
    std::string diseqc, toni22, uscita12, tensione;
};

struct SatelliteCoship {
    std::string nome;
    std::int16_t lnbBassa = 0, lnbAlta = 0;
    std::string tipoLnb, angolo, estOvest, diseqc12;
    std::int16_t numeroDiseqc = 0;
    std::vector<int> transponder; // indexes into RigheCoship::transponder, in file order
};

struct TransponderCoship {
    std::int16_t frequenza = 0, symbolRate = 0;
    std::string polarizzazione, fec;
};

struct ServizioCoship {
    std::string tag, nome;
    std::uint8_t antenna = 0, satellite = 0;
    std::int16_t transponder = 0, sid = 0, video = 0, audio = 0, pcr = 0, televideo = 0;
    bool codificato = false, bloccato = false;
    std::uint8_t preferiti = 0;
};

struct RigheCoship {
    std::vector<AntennaCoship> antenne;
    std::vector<SatelliteCoship> satelliti;
    std::vector<TransponderCoship> transponder;
    std::vector<ServizioCoship> servizi;
};

// Removes the next word from riga and returns it: words are separated by blanks; a word that begins with a double
// quote runs to the first blank after its closing quote. The blanks after the word are removed from riga.
std::string EstraiParola(std::string& riga);

// The record lines of the text (lines end at CR, LF or both). A transponder line before any satellite line names
// no satellite: it is passed over and noted.
RigheCoship LeggiRigheCoship(const std::string& testo, ErroriLettura& errori);
