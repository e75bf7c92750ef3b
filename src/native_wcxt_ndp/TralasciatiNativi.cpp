/*
 * Counts what a native format has no room for in the open list. The channel pass marks the
 * channels to be written, and the group pass counts surplus entries among those alone, so a
 * channel already left out is not counted again as an entry.
 */
#include "native_wcxt_ndp/TralasciatiNativi.h"

#include <algorithm>
#include <vector>

#include "formatcore/ScritturaLista.h"
#include "model/Modello.h"

ElementiTralasciati TralasciatiNativi(bool soloSelezionati, const CapienzaNativa& capienza) {
    const auto& m = Lista();
    ElementiTralasciati t;
    std::vector<bool> scritto(m.TabCanali.size(), false);
    for (int i = 0; i < m.NumCanali(); ++i) {
        if (soloSelezionati && !CanaleSelezionato(i)) continue;
        const auto tp = m.TabCanali[i].IndiceTransponder;
        // A transponder index outside the table counts as not terrestrial instead of raising.
        const bool terrestre = tp >= 0 && tp < m.NumTransponder() && m.TabTransponder[tp].Terrestre();
        if (terrestre && !capienza.terrestri)
            ++t.canali;
        else
            scritto[i] = true;
    }
    if (!capienza.terrestri)
        t.transponder = static_cast<int>(std::count_if(m.TabTransponder.begin(), m.TabTransponder.end(),
                                                       [](const DatiTransponder& tp) { return tp.Terrestre(); }));
    t.gruppi = std::max(m.NumPreferiti() - capienza.gruppi, 0);
    if (capienza.vociPerGenere <= 0) return t;
    for (int g = 0; g < std::min<int>(m.NumPreferiti(), capienza.gruppi); ++g) {
        const auto& p = m.TabPreferiti[g];
        int tv = 0, radio = 0;
        // The stored count is clamped to the array, so a negative or oversized one cannot read
        // outside it.
        const int voci = std::min<int>(std::max<int>(p.NumVoci, 0), static_cast<int>(p.IndiciCanali.size()));
        for (int e = 0; e < voci; ++e) {
            const int i = p.IndiciCanali[e];
            if (i < 0 || i >= m.NumCanali() || !scritto[i]) continue;
            ++((m.TabCanali[i].Flag & FlagRadio) ? radio : tv);
        }
        // The kinds do not share places: with 50 per kind, 60 TV and 20 radio entries lose 10.
        t.voci += std::max(tv - capienza.vociPerGenere, 0) + std::max(radio - capienza.vociPerGenere, 0);
    }
    return t;
}
