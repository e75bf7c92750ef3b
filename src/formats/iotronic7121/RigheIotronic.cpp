/*
 * Splits Iotronic 7121 lines into words and reads the last satellite columns; the shared reader
 * gets both functions through one syntax record.
 */
#include "formats/iotronic7121/RigheIotronic.h"

#include "model/AiutiTesto.h"

namespace {

void CodaSatellite(ParoleFabbrica& p, SatelliteFabbrica& s) {
    // Read in the order in which the export writes the columns: diseqc, 22K, 0/12V. Only an exact
    // 22 or 12 turns its setting on.
    s.impianto.diseqc = p.Minuscolo();
    s.impianto.toni22 = p.Byte() == 22;
    s.impianto.uscita12 = p.Byte() == 12;
}

} // namespace

std::string EstraiParolaFinoApici(std::string& riga) {
    std::string parola;
    if (!riga.empty() && riga[0] == '"') {
        const std::size_t chiusa = riga.find('"', 1);
        // Searching after the closing quote keeps the spaces of a name: "ASTRA DEF" stays one
        // word, quotes included. With no closing quote the word ends at the first space of the
        // line.
        const std::size_t spazio = riga.find(' ', chiusa == std::string::npos ? 0 : chiusa + 1);
        if (spazio == std::string::npos) {
            parola = std::move(riga);
            riga.clear();
        } else {
            parola = riga.substr(0, spazio);
            riga.erase(0, spazio + 1);
        }
    } else {
        const std::size_t fine = riga.find_first_of(" \"");
        if (fine == std::string::npos) {
            parola = std::move(riga);
            riga.clear();
        } else {
            parola = riga.substr(0, fine);
            // Unlike the quoted case, the character found stays in riga, since it may be the quote
            // that opens the next word.
            riga.erase(0, fine);
        }
    }
    riga = TogliBlankSinistra(riga);
    return parola;
}

const SintassiFabbrica SintassiIotronic{.estrai = EstraiParolaFinoApici, .codaSatellite = CodaSatellite};
