// The outside converters that some formats go through (the Humax .hnf lists). They are not part of the program:
// the user puts them in the HNFTools folder of the program folder. Each runs with an argument list, never through
// a shell, with a time limit, and only an exit status of 0 counts.
#pragma once

#include <chrono>
#include <string>

// The converter's path in the program folder.
std::string PercorsoConvertitore(const std::string& programma);

// True when the converter is there; otherwise a beep and "Impossibile trovare il file HNFTools/<programma>!".
bool ConvertitorePresente(const std::string& programma);

// Runs the converter on sorgente to produce destinazione; true when it ended with status 0 and destinazione holds
// something.
bool EseguiConvertitore(const std::string& programma, const std::string& sorgente, const std::string& destinazione);

// How long a converter may run; tests shorten it.
extern std::chrono::milliseconds LimiteConvertitore;
