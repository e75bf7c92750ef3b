// The program folder (the executable's folder, which holds Lang/ and the data files) and where the settings file
// lives.
#pragma once

#include <string>

// The folder of the running executable, without a separator at its end; "." when it cannot be told.
std::string CartellaProgramma();
// The executable's file name.
std::string NomeEseguibile();
// The settings file: the executable's name and ".ini" beside the executable, or in the user's configuration
// folder when the program folder is not writable (that folder is created then).
std::string PercorsoFileImpostazioni();
