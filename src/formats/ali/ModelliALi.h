// The ten receiver models built on ALi chips: what tells them apart in their user database (fixed variants by
// type code), the defaults of their settings and the limits of the export.
#pragma once

#include <cstdint>
#include <string>

struct ModelloALi {
    std::int16_t tipo;
    const char* sezione;  // the type's name: its section in the settings file
    const char* nome;     // the model's name in the dialogs' titles and filters
    const char* dump;     // extension of a database dump
    const char* immagine; // extension of a firmware image
    // Settings defaults.
    bool cas;
    int favNum;
    int favOffset;
    int logicNumber;
    const char* fileSetting;
    // Export limits: channels, transponders, and the characters kept of satellite, channel and provider names.
    int limiteCanali;
    int limiteTransponder;
    int nomeSatellite;
    int nomeCanale;
    int nomeProvider;
};

constexpr std::int16_t PrimoTipoALi = 43;
constexpr std::int16_t UltimoTipoALi = 52;

// The model of a type 43 to 52; any other type raises the subscript error.
const ModelloALi& ModelloDi(std::int16_t tipo);

// Combined satellite and terrestrial receivers: 32-bit frequencies, a second LNB, the "DVB-T" node, the
// favourites block.
bool ConTerrestriALi(std::int16_t tipo);
// Favourite groups without names in the file, and no area after the database.
bool GruppiSenzaNomeALi(std::int16_t tipo);
// Program nodes with three more bytes after the teletext word.
bool ProgrammaLungoALi(std::int16_t tipo);

// A firmware image (by its extension, in any letter case); anything else is a database dump.
bool ImmagineALi(const std::string& percorso);

// The dialogs' filter entries (UTF-8, without the final catch-all entry): dump and image, dump, image.
std::string FiltroALi(std::int16_t tipo);
