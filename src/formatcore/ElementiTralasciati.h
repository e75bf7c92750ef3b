// What a writer cannot put in its file (records past the format's limits, records it has no place for): the user is
// told once, before the file is written, with a count of each kind. The file's bytes are what the format holds.
#pragma once

#include <functional>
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

// The channels of an export of the whole list or of the selected channels whose transponder the writer does not
// write (scritto(tp) false), and those transponders.
ElementiTralasciati CanaliSenzaTransponderScritto(bool soloSelezionati, const std::function<bool(int tp)>& scritto);
// What a format without terrestrial tuning leaves out: the terrestrial channels and their transponders.
ElementiTralasciati TerrestriTralasciati(bool soloSelezionati);
