#include "formats/coship2500/ImportaCoship.h"

#include "formats/coship2500/RigheCoship.h"

const char* const GruppiCoship[8] = {"Movies", "Music", "Cartoons", "News", "Sports", "Education", "Adult", "Leisure"};

namespace {

// The favourite word is a mask: bit n names group n.
void GruppiDellaMaschera(const std::string& preferiti, std::vector<int>& gruppi, ErroriLettura& errori) {
    const auto maschera = ByteParola(preferiti, errori);
    for (int bit = 0; bit < 8; ++bit)
        if (maschera & (1 << bit)) gruppi.push_back(bit);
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
