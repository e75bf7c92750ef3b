// The files that some commands need and the program does not ship (receivers' templates, outside converters): the
// user puts them in the program folder. A command checks them before it shows any dialog.
#pragma once

#include <string>
#include <vector>

// The folder where they are looked for: empty for the program folder; tests point it at a folder of their own.
extern std::string CartellaFileNecessari;

// The full path of a file named as it lies in the program folder ("SettingDLT7.bin", "HNFTools/fvt2hnf.exe").
std::string PercorsoNelProgramma(const std::string& nome);

// Whether every file is there, silently.
bool FileNecessariCiSono(const std::vector<std::string>& nomi);

// True when every file is there; otherwise a beep and one message that names the first missing file with its full
// path and says that it must be put in the program folder.
bool FileNecessariPresenti(const std::vector<std::string>& nomi);
