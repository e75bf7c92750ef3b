// The outside converters that some formats go through, named by their family's rows. They are not part of the
// program: the user puts them in the one folder of converters in the program folder. Each runs with an argument
// list, never through a shell, with a time limit, and only an exit status of 0 counts. A converter that is a Windows
// program runs through a Windows-program launcher found on PATH, with the same arguments, limit and status rule.
#pragma once

#include <chrono>
#include <string>

// The converter's path in the program folder.
std::string PercorsoConvertitore(const std::string& programma);

// True when the converter is there and can run on this machine; otherwise a beep and one message: the file that
// is missing and where it must be, or the launcher that a Windows program needs.
bool ConvertitoreUtilizzabile(const std::string& programma);

// The same, silently: whether a command that needs it can work here (the pickers preselect nothing else).
bool ConvertitoreFunzionaQui(const std::string& programma);

// Runs the converter on sorgente to produce destinazione; true when it ended with status 0 and destinazione holds
// something.
bool EseguiConvertitore(const std::string& programma, const std::string& sorgente, const std::string& destinazione);

// How long a converter may run, on the program's clock: far more than a converter takes on a busy machine.
inline constexpr std::chrono::milliseconds LimiteConvertitore = std::chrono::minutes(2);
