#include "formats/goldbox/TabellaSTAB.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "model/AiutiFormati.h"
#include "model/AiutiTesto.h"
#include "platform/desktop/CartellaProgramma.h"

namespace goldbox {

TabellaSTAB InterpretaTabellaSTAB(const std::string& testo) {
    TabellaSTAB t;
    std::istringstream righe(testo);
    std::string riga;
    while (std::getline(righe, riga)) {
        const std::string codice = EstraiValoreAttributo("PosSTAB=", riga);
        if (codice.empty()) continue;
        const double n = NumeroIniziale(codice);
        // Only a whole number can equal a record's code byte.
        if (n != std::floor(n) || n < 0 || n > 255) continue;
        t.try_emplace(static_cast<int>(n), SatelliteSTAB{EstraiValoreAttributo("Name=", riga),
                                                         NumeroIniziale(EstraiValoreAttributo("Position=", riga))});
    }
    return t;
}

TabellaSTAB TabellaSTABDelProgramma() {
    // The table is optional data: a file that is missing or cannot be read names no satellite.
    std::ifstream file(CartellaProgramma() + "/SatellitiSTAB.xst", std::ios::binary);
    std::ostringstream testo;
    testo << file.rdbuf();
    return file ? InterpretaTabellaSTAB(testo.str()) : TabellaSTAB{};
}

} // namespace goldbox
