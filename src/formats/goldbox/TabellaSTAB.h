// SatellitiSTAB.xst, the optional table beside the program that names the satellite codes of GoldBox files without
// satellite records: one satellite per line, as key="value" pairs PosSTAB (the code), Position (tenths of a degree,
// west as 3600 minus the west position) and Name.
#pragma once

#include <map>
#include <string>

namespace goldbox {

struct SatelliteSTAB {
    std::string nome; // as the line gives it, possibly empty
    double posizione = 0;
};

// Code -> satellite; the first line of a code counts.
using TabellaSTAB = std::map<int, SatelliteSTAB>;

TabellaSTAB InterpretaTabellaSTAB(const std::string& testo);
// The table in the program folder; an empty table when the file is missing or cannot be read (the satellites are
// then named by their codes).
TabellaSTAB TabellaSTABDelProgramma();

} // namespace goldbox
