/*
 * Collects the distinct symbol rates and leads from chosen rates back to the transponders that use
 * them. Rates are stored in signed 16 bits but compared unsigned, so a stored -30536 counts as
 * 35000. Rows are 1-based positions in the table passed in, so a search and the selection after it
 * must use the same table.
 */
#include "selection/TabellaSymbolRate.h"

#include "model/Modello.h"

#include "selection/SelezioneNellaVista.h"
#include <utility>

std::vector<std::int16_t> CostruisciTabSR() {
    std::vector<std::int16_t> tab;
    // One flag for each 16-bit value makes the test for duplicates a single lookup.
    std::vector<char> visto(65536, 0);
    for (const auto& t : Lista().TabTransponder) {
        if (t.Terrestre()) continue;
        char& v = visto[static_cast<std::uint16_t>(t.SymbolRate)];
        if (v) continue;
        v = 1;
        tab.push_back(t.SymbolRate);
    }
    return tab;
}

std::vector<int> RigheSRCercate(const std::vector<std::int16_t>& tabSR, std::int64_t da, std::int64_t a) {
    std::vector<int> righe;
    for (std::size_t i = 0; i < tabSR.size(); ++i) {
        const std::int64_t r = static_cast<std::uint16_t>(tabSR[i]);
        // With da 22000, an a of 0 finds 22000 alone, while an a of 27500 finds 22000 to 27500,
        // both ends included.
        const bool dentro = a <= 0 ? r == da : (r >= da && r <= a);
        if (dentro) righe.push_back(static_cast<int>(i) + 1);
    }
    return righe;
}

void SelezionaTransponderDelSR(const std::vector<std::int16_t>& tabSR, const std::vector<int>& righe) {
    std::vector<char> scelto(65536, 0);
    // No unsigned rate equals -1, so without a valid row nothing is selected and corrente stays 0.
    int ultimo = -1;
    for (int r : righe) {
        if (r < 1 || r > static_cast<int>(tabSR.size())) continue;
        const auto sr = static_cast<std::uint16_t>(tabSR[static_cast<std::size_t>(r - 1)]);
        scelto[sr] = 1;
        ultimo = sr;
    }
    const auto& tab = Lista().TabTransponder;
    std::vector<int> selezione;
    int corrente = 0;
    for (std::size_t c = 0; c < tab.size(); ++c) {
        const auto sr = static_cast<std::uint16_t>(tab[c].SymbolRate);
        if (!scelto[sr]) continue;
        selezione.push_back(static_cast<int>(c) + 1);
        // The test for 0 keeps the first transponder of the last chosen rate; later ones are
        // selected but do not become current.
        if (sr == ultimo && corrente == 0) corrente = static_cast<int>(c) + 1;
    }
    SelezionaNellaVista(Vista::Transponder, selezione, corrente);
}
