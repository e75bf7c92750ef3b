/*
 * Translates a code rate between the list's code, its fraction text and a family's number: the
 * fraction functions index or search TestiFec, while NumeroFec indexes the table that NumeriDi
 * picks.
 */
#include "formatcore/CodiciFec.h"

#include <array>

namespace {

// A numbering: the number of each of the list's codes 0 to 9, and of a code past 9 on DVB-S and on DVB-S2.
struct Numeri {
    std::array<int, 10> codici;
    int oltreDVBS;
    int oltreDVBS2;
};

const Numeri& NumeriDi(NumerazioneFec numerazione) {
    static const Numeri enigma{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 1};
    static const Numeri neutrinoDVBS{{0, 1, 2, 3, 4, 5, 0, 0, 0, 0}, 0, 0};
    static const Numeri frontend{{9, 1, 2, 3, 5, 7, 8, 10, 4, 11}, 9, 9};
    static const Numeri frontendDVBS{{0, 1, 2, 3, 5, 7, 0, 0, 4, 0}, 0, 0};
    switch (numerazione) {
    case NumerazioneFec::Enigma:
        return enigma;
    case NumerazioneFec::NeutrinoDVBS:
        return neutrinoDVBS;
    case NumerazioneFec::Frontend:
        return frontend;
    case NumerazioneFec::FrontendDVBS:
        break;
    }
    return frontendDVBS;
}

} // namespace

std::string FrazioneFec(int codice, int ultimo, const char* altrimenti) {
    // altrimenti must not be null, since it becomes a std::string. The UltimoFec bound keeps a
    // larger ultimo from indexing past the texts.
    if (codice < 1 || codice > ultimo || codice > UltimoFec) return altrimenti;
    return TestiFec[static_cast<std::size_t>(codice)];
}

Byte CodiceDaFrazioneFec(const std::string& frazione, int ultimo) {
    for (int codice = 1; codice <= ultimo && codice <= UltimoFec; ++codice)
        if (frazione == TestiFec[static_cast<std::size_t>(codice)]) return static_cast<Byte>(codice);
    return 0;
}

int NumeroFec(Byte polModFec, NumerazioneFec numerazione) {
    const Numeri& n = NumeriDi(numerazione);
    // The high four bits give 0 to 15, so 10 to 15 fall past the table and bits 2 and 3 decide:
    // with Enigma, 0xA4 is code 10 and gives 1, 0xA0 gives 0.
    const int codice = polModFec >> 4;
    if (codice < static_cast<int>(n.codici.size())) return n.codici[codice];
    return (polModFec & 0x0C) != 0 ? n.oltreDVBS2 : n.oltreDVBS;
}
