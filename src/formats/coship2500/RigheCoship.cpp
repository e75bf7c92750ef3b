/*
 * Splits a Coship line into words and reads the columns peculiar to this format, handing both to
 * the shared reader through SintassiCoship. Words are taken strictly in column order, so a column
 * of no interest must still be read to reach the next.
 */
#include "formats/coship2500/RigheCoship.h"

#include "model/AiutiTesto.h"

namespace {

ImpiantoFabbrica Antenna(ParoleFabbrica& p) {
    ImpiantoFabbrica a;
    p.Byte(); // the antenna number: the line's place in the file is what counts
    a.tipoLnb = p.Minuscolo();
    a.bassa = p.Intero();
    a.alta = p.Intero();
    p.Testo(); // fixed, motor or actuator: the satellite line tells
    a.diseqc = p.Minuscolo();
    a.toni22 = p.Minuscolo() == "22";
    a.uscita12 = p.Minuscolo() == "12";
    a.tensione = p.Minuscolo();
    return a;
}

void CodaSatellite(ParoleFabbrica& p, SatelliteFabbrica& s) {
    s.numeroDiseqc = p.Intero();
}

} // namespace

std::string EstraiParola(std::string& riga) {
    std::size_t q = 0;
    if (!riga.empty() && riga[0] == '"') {
        const std::size_t chiusa = riga.find('"', 1);
        // A closing quote is at position 1 or later, so 0 can mean that there is none; the word
        // then ends at the first blank.
        q = chiusa == std::string::npos ? 0 : chiusa;
    }
    const std::size_t spazio = riga.find(' ', q == 0 ? 0 : q + 1);
    std::string parola;
    if (spazio == std::string::npos) {
        parola = std::move(riga);
        riga.clear();
    } else {
        parola = riga.substr(0, spazio);
        riga.erase(0, spazio + 1);
    }
    riga = TogliBlankSinistra(riga);
    return parola;
}

const SintassiFabbrica SintassiCoship{.estrai = EstraiParola, .codaSatellite = CodaSatellite, .antenna = Antenna};
