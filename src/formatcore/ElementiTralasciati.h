// What a writer cannot put in its file (records past the format's limits, records it has no place for): the user is
// told once, before the file is written, with a count of each kind. The file's bytes are what the format holds.
#pragma once

#include <string>

struct ElementiTralasciati {
    int satelliti = 0;
    int transponder = 0;
    int canali = 0;
    int gruppi = 0; // favourite groups
    int voci = 0;   // favourite entries

    bool Nessuno() const { return satelliti == 0 && transponder == 0 && canali == 0 && gruppi == 0 && voci == 0; }
};

// "Il formato non può contenere tutta la lista: non saranno scritti 3 gruppi preferiti, 20 canali." (Windows-1252)
std::string TestoElementiTralasciati(const ElementiTralasciati& tralasciati);
// One warning when anything is left out; nothing otherwise.
void AvvisaElementiTralasciati(const ElementiTralasciati& tralasciati);

// What a format without terrestrial tuning leaves out of an export of the whole list or of the selected channels:
// the terrestrial channels, and the terrestrial transponders that carry them.
ElementiTralasciati TerrestriTralasciati(bool soloSelezionati);
