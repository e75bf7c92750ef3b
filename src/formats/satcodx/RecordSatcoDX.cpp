/*
 * Translates between the coded characters of a record and the list's own values. No state is kept:
 * each function is a lookup in a constant table or a small switch, and a value without an entry
 * gets a fallback rather than an error. Conditional access has one table for reading and another
 * for writing, so a code that names several systems comes back as a single one.
 */
#include "formats/satcodx/RecordSatcoDX.h"

#include "model/Record.h"

namespace sdx {

namespace {

struct VoceFec {
    char cifra;
    int codice;
};
// Searched in both directions, so a digit and a code may each stand here only once. The digits do
// not follow the codes: '4' is code 8 and '5' is code 4.
const VoceFec TabellaFec[] = {{'1', 1}, {'2', 2}, {'3', 3}, {'4', 8}, {'5', 4}, {'7', 5}, {'8', 6}, {'9', 9}};

struct VoceCodifica {
    const char* codice;
    std::int32_t maschera;
};
// A code may set several bits: "IRCW" gives CodCrypto and CodIrdeto, and CodiceCodifica then
// writes "IRDT", which comes before "CRYW" in its order.
const VoceCodifica CodiciLetti[] = {
    {"MGRD", CodSeca},
    {"NAGV", CodNagra2},
    {"VICS", CodVia},
    {"VGRD", CodNDS},
    {"IRDT", CodIrdeto},
    {"BCRT", CodBeta},
    {"CONX", CodConax},
    {"CRYW", CodCrypto},
    {"POVU", CodPowerVU},
    {"BISS", CodUnknown},
    {"BCNV", CodNagra2 | CodBeta},
    {"COCN", CodCrypto | CodConax | CodNagra2},
    {"COCR", CodCrypto | CodConax},
    {"COMG", CodConax | CodSeca},
    {"CONV", CodConax | CodNagra2},
    {"CWVA", CodCrypto | CodVia},
    {"IRCW", CodCrypto | CodIrdeto},
    {"IRKF", CodSkyCrypt | CodIrdeto},
    {"IRMG", CodIrdeto | CodSeca},
    {"IRNV", CodNagra2 | CodIrdeto},
    {"IRVG", CodNDS | CodIrdeto},
    {"MVC_", CodSeca | CodVia | CodCrypto},
    {"MCVI", CodSeca | CodCrypto | CodVia | CodIrdeto},
    {"MGCW", CodCrypto | CodSeca},
    {"MGIV", CodSeca | CodIrdeto | CodNDS},
    {"MGVC", CodCrypto | CodNDS | CodSeca},
    {"MGVG", CodNDS | CodSeca},
    {"MGVI", CodVia | CodSeca | CodIrdeto},
    {"VCIR", CodVia | CodIrdeto},
    {"VCON", CodConax | CodVia},
    {"VIC_", CodCrypto | CodIrdeto | CodVia},
    {"VIMG", CodVia | CodSeca},
    {"VINA", CodNagra2 | CodVia},
    {"VISK", CodSkyCrypt | CodVia},
    {"VIVG", CodNDS | CodVia},
    {"DRMC", CodXCrypt},
    {"PVU+", CodPowerVU},
    {"RAS_", CodUnknown},
    {"SKYC", CodSkyCrypt},
};

// Written: the first bit of the channel's mask in this order decides the code.
const VoceCodifica CodiciScritti[] = {
    {"MGRD", CodSeca},     {"VICS", CodVia},    {"NAGV", CodNagra | CodNagra2},
    {"IRDT", CodIrdeto},   {"CONX", CodConax},  {"VGRD", CodNDS},
    {"POVU", CodPowerVU},  {"CRYW", CodCrypto}, {"BCRT", CodBeta},
    {"SKYC", CodSkyCrypt}, {"DRMC", CodXCrypt},
};

const char* const InChiaroTrattini = "____";

} // namespace

std::size_t LunghezzaVersione(int versione) {
    if (versione == 3) return LunghezzaV03;
    if (versione == 4) return LunghezzaV04;
    // Versions above 10 are measured as version 10; version 5 falls through to the common 115
    // bytes.
    if (versione >= 10) return LunghezzaV10;
    return FineComune;
}

char CifraFec(int codice) {
    for (const auto& v : TabellaFec)
        if (v.codice == codice) return v.cifra;
    return '0';
}

int CodiceFec(char cifra) {
    for (const auto& v : TabellaFec)
        if (v.cifra == cifra) return v.codice;
    return 0;
}

char CifraPolarizzazione(int polarizzazione) {
    // Must stay the inverse of PolarizzazioneCifra: 2 gives '3' and 3 gives '2'. The mask keeps
    // the index within the four entries.
    static const char cifre[] = {'0', '1', '3', '2'};
    return cifre[polarizzazione & 3];
}

int PolarizzazioneCifra(char cifra) {
    switch (cifra) {
    case '1':
        return 1;
    case '2':
        return 3;
    case '3':
        return 2;
    default:
        return 0;
    }
}

bool InChiaro(const std::string& codice) {
    return codice == InChiaroTrattini || codice == "    ";
}

std::int32_t MascheraCodifica(const std::string& codice) {
    // Tested before the table, or the free-to-air texts would end as CodUnknown.
    if (InChiaro(codice)) return 0;
    for (const auto& v : CodiciLetti)
        if (codice == v.codice) return v.maschera;
    return CodUnknown;
}

std::string CodiceCodifica(std::int32_t cas, bool codificato) {
    // A mask that is zero or negative is looked up only when codificato is set; one that shares no
    // bit with the table still gives "____".
    if (cas > 0 || codificato)
        for (const auto& v : CodiciScritti)
            if (cas & v.maschera) return v.codice;
    return InChiaroTrattini;
}

} // namespace sdx
