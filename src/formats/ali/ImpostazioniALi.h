// The per-model settings of the ALi receivers: a settings file beside the program (its name is the setting
// SettingsALi), one section per list type, read afresh by every import and export. A missing file, section,
// key or an empty value leaves the model's default.
#pragma once

#include <cstdint>
#include <string>

// The favourite word of a program node has 32 bits, and the favourites block 32 group records: a group count
// is taken within 0 to 32.
constexpr int MaxGruppiALi = 32;

struct ImpostazioniALi {
    bool cas = false;           // program nodes carry the conditional-access list
    int favNum = 0;             // favourite groups
    std::int32_t favOffset = 0; // from the system area's marker to the site coordinates
    int logicNumber = 0;        // the 64 KB block, from 1, at which the export places the template
    std::string fileSetting;    // the template's file name in the program folder
};

// The full path of a file named in the settings: the program folder and the name.
std::string PercorsoFileALi(const std::string& nome);
// The settings file in use.
std::string PercorsoImpostazioniALi();

ImpostazioniALi LeggiImpostazioniALi(std::int16_t tipo);
