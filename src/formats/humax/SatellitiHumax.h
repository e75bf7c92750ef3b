// What the receiver knows of a satellite by number: the preset names of its antenna records and the positions of
// its satellite numbers, overridden by the optional file "SatellitiHNF.ini" in the program folder (section
// NomiSat: number = name, section GradiSat: number = position in tenths of a degree, west as 3600 minus it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "formats/humax/FileHumax.h"
#include "model/Record.h"
#include "platform/file/Ini.h"

// The name code that stands for the antenna's own name.
constexpr Byte NomeProprioHumax = 17;

// The preset name of a name code from 0 to 16.
std::optional<std::string> NomePresetHumax(Byte codice);
// The built-in position of satellite numbers 1 to 48.
std::optional<std::int16_t> PosizionePresetHumax(Byte numero);

// The data file, read once per import; a missing file, section or key reads as an empty value.
class SatellitiHNF {
public:
    SatellitiHNF(); // the program folder's
    explicit SatellitiHNF(const std::string& percorso);
    std::string Nome(Byte numero) const;
    std::string Gradi(Byte numero) const;

private:
    FileIni file_;
};

// The satellite name of an antenna record: a preset name for codes 0 to 16; for every other code the antenna's own
// name, else the data file's name of its satellite number, else a blank, so that the slot counts as in use.
std::string NomeSatelliteHumax(const AntennaHumax& a, const SatellitiHNF& ini);
// The data file's position of the satellite number, else the built-in one; 0 for a number without either.
std::int16_t GradiSatelliteHumax(const AntennaHumax& a, const SatellitiHNF& ini);
