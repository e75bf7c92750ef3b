#include "formats/coship2500/ImportaCoship.h"

#include "formats/coship2500/RigheCoship.h"
#include "platform/programma/ErroreRuntime.h"

const char* const GruppiCoship[8] = {"Movies", "Music", "Cartoons", "News", "Sports", "Education", "Adult", "Leisure"};

namespace {

// The favourite word is a mask: bit n names group n. A number that does not fit the byte cannot be read.
bool GruppiDellaMaschera(const std::string& preferiti, std::vector<int>& gruppi, int&) {
    Byte maschera = 0;
    try {
        maschera = CampoByte(preferiti);
    } catch (const ErroreRuntime&) {
        return false;
    }
    for (int bit = 0; bit < 8; ++bit)
        if (maschera & (1 << bit)) gruppi.push_back(bit);
    return true;
}

RegoleFabbrica RegoleCoship() {
    RegoleFabbrica r;
    r.lettereUniversale = "u";
    r.lettereSingolo = "n";
    r.antennaDalServizio = true;
    r.gruppi.assign(std::begin(GruppiCoship), std::end(GruppiCoship));
    r.gruppiDelServizio = GruppiDellaMaschera;
    return r;
}

} // namespace

bool ImportaListaCoship2500(const std::string& percorso) {
    return ImportaListaFabbrica(percorso, SintassiCoship, RegoleCoship());
}
