#include "formats/iotronic7121/ImportaIotronic.h"

#include "formats/iotronic7121/RigheIotronic.h"

namespace {

constexpr int NumGruppi = 8;

// Each digit 1 to 8 names a group; "0" alone names none; any other character is noted and adds nothing.
void GruppiDelleCifre(const std::string& preferiti, std::vector<int>& gruppi, ErroriLettura& errori) {
    if (preferiti == "0") return;
    for (char c : preferiti) {
        if (c >= '1' && c <= '0' + NumGruppi)
            gruppi.push_back(c - '1');
        else
            errori.Segna(ErroreRuntime::IndiceFuoriIntervallo());
    }
}

RegoleFabbrica RegoleIotronic() {
    RegoleFabbrica r;
    r.lettereUniversale = "uw";
    r.lettereSingolo = "no";
    r.altraCodice1 = 5750;
    for (int g = 0; g < NumGruppi; ++g)
        r.gruppi.push_back("Fav" + std::to_string(g + 1));
    r.gruppiDelServizio = GruppiDelleCifre;
    return r;
}

} // namespace

bool ImportaListaIotronic7121(const std::string& percorso) {
    return ImportaListaFabbrica(percorso, SintassiIotronic, RegoleIotronic());
}
