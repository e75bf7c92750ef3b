#include "exchange/EsitoImportazione.h"

#include <algorithm>
#include <bitset>

#include "model/ServiziAggiunta.h"

namespace {

std::bitset<NumSlotSatelliti> SlotConTransponder(const ModelloLista& lista) {
    std::bitset<NumSlotSatelliti> slot;
    for (const auto& t : lista.TabTransponder)
        if (t.IndiceSatellite < NumSlotSatelliti) slot.set(t.IndiceSatellite);
    return slot;
}

bool SatellitiUguali(const ModelloLista& prima, const ModelloLista& dopo) {
    const auto conTransponderPrima = SlotConTransponder(prima);
    const auto conTransponderDopo = SlotConTransponder(dopo);
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        if (!SatelliteConDati(prima.TabSatelliti[s], prima.TabLNB[s], conTransponderPrima[s]) &&
            !SatelliteConDati(dopo.TabSatelliti[s], dopo.TabLNB[s], conTransponderDopo[s]))
            continue;
        if (prima.TabSatelliti[s] != dopo.TabSatelliti[s] || prima.TabLNB[s] != dopo.TabLNB[s]) return false;
    }
    return true;
}

// A group the import added is something the file brought, unless it is one of the reader's fixed groups, still
// empty.
bool GruppiUguali(const std::vector<DatiPreferito>& prima, const std::vector<DatiPreferito>& dopo,
                  const GruppiFissiAggiunti& fissi) {
    if (dopo.size() < prima.size() || !std::equal(prima.begin(), prima.end(), dopo.begin())) return false;
    for (std::size_t g = prima.size(); g < dopo.size(); ++g)
        if (dopo[g].NumVoci != 0 || !fissi.Contiene(g)) return false;
    return true;
}

} // namespace

bool RecordCambiati(const ModelloLista& inizio, const GruppiFissiAggiunti& fissi) {
    const auto& m = Lista();
    return m.TabCanali != inizio.TabCanali || m.TabTransponder != inizio.TabTransponder ||
           m.TabProvider != inizio.TabProvider || !SatellitiUguali(inizio, m) ||
           !GruppiUguali(inizio.TabPreferiti, m.TabPreferiti, fissi);
}

EsitoImportazione DecidiEsitoImportazione(const EsitoLettura& lettura, bool unione, bool recordPersi,
                                          const ModelloLista& inizio, const GruppiFissiAggiunti& fissi) {
    if (!lettura.Riuscito()) return EsitoImportazione::Fallita;
    // A file cut before its channels, or whose channel records were all bad, would put a shell of the file in place
    // of the list.
    if (!unione && Lista().NumCanali() == 0 && recordPersi) return EsitoImportazione::Fallita;
    return RecordCambiati(inizio, fissi) ? EsitoImportazione::Riuscita : EsitoImportazione::Niente;
}
