#include "formats/iotronic7121/ImportaIotronic.h"

#include "formats/iotronic7121/RigheIotronic.h"

namespace {

constexpr int NumGruppi = 8;

// Each digit 1 to 8 names a group; "0" alone names none; any other character is an entry that names no group: it
// adds nothing and is counted.
bool GruppiDelleCifre(const std::string& preferiti, std::vector<int>& gruppi, int& vociScartate) {
    if (preferiti == "0") return true;
    for (char c : preferiti) {
        if (c >= '1' && c <= '0' + NumGruppi)
            gruppi.push_back(c - '1');
        else
            ++vociScartate;
    }
    return true;
}

RegoleFabbrica RegoleIotronic() {
    RegoleFabbrica r;
    r.lettereUniversale = "uw";
    r.lettereSingolo = "no";
    r.altraCodice1 = 5750;
    r.singoloConDueOscillatoriUniversale = true;
    for (int g = 0; g < NumGruppi; ++g)
        r.gruppi.push_back("Fav" + std::to_string(g + 1));
    r.gruppiDelServizio = GruppiDelleCifre;
    return r;
}

} // namespace

bool ImportaListaIotronic7121(const std::string& percorso) {
    return ImportaListaFabbrica(percorso, SintassiIotronic, RegoleIotronic());
}
