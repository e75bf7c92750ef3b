/*
 * Fills the global code table and searches it from the start, comparing exact text.
 */
#include "model/CodiciLingua.h"

#include "platform/programma/StatoProgramma.h"

std::array<std::string, NumCodiciLingua> CodiciLingua;

namespace {
const AzzeramentoStato azzeraCodici([] { CaricaCodiciLingua(); });
} // namespace

void CaricaCodiciLingua() {
    // The position is the channel's byte: ENG is 0, ITA 9, CHI 23. Moving an entry changes what
    // stored bytes mean.
    CodiciLingua = {"ENG", "FRA", "SWE", "FIN", "HUN", "CZE", "GER", "POR", "SPA", "ITA", "DAN", "RUS",
                    "ARA", "BUL", "CAT", "DUT", "EGY", "GRE", "EST", "NOR", "POL", "RUM", "TUR", "CHI"};
}

std::uint8_t IndiceLinguaAudio(const std::string& codice) {
    for (int i = 0; i < NumCodiciLingua; ++i)
        if (CodiciLingua[i] == codice) return static_cast<std::uint8_t>(i);
    return 255;
}
