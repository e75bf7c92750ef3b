#include "exchange/EsitoImportazione.h"

#include <algorithm>

namespace {

bool SatellitiUguali(const ModelloLista& prima, const ModelloLista& dopo) {
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        if (!SatelliteInUso(prima.TabSatelliti[s]) && !SatelliteInUso(dopo.TabSatelliti[s])) continue;
        if (prima.TabSatelliti[s] != dopo.TabSatelliti[s] || prima.TabLNB[s] != dopo.TabLNB[s]) return false;
    }
    return true;
}

bool GruppiUguali(const std::vector<DatiPreferito>& prima, const std::vector<DatiPreferito>& dopo) {
    if (dopo.size() < prima.size() || !std::equal(prima.begin(), prima.end(), dopo.begin())) return false;
    return std::all_of(dopo.begin() + static_cast<std::ptrdiff_t>(prima.size()), dopo.end(),
                       [](const DatiPreferito& p) { return p.NumVoci == 0; });
}

} // namespace

bool RecordCambiati(const ModelloLista& inizio) {
    const auto& m = Lista();
    return m.TabCanali != inizio.TabCanali || m.TabTransponder != inizio.TabTransponder ||
           m.TabProvider != inizio.TabProvider || !SatellitiUguali(inizio, m) ||
           !GruppiUguali(inizio.TabPreferiti, m.TabPreferiti);
}

EsitoImportazione DecidiEsitoImportazione(const EsitoLettura& lettura, bool unione, bool recordPersi,
                                          const ModelloLista& inizio) {
    if (!lettura.Riuscito()) return EsitoImportazione::Fallita;
    // A file cut before its channels, or whose channel records were all bad, would put a shell of the file in place
    // of the list.
    if (!unione && Lista().NumCanali() == 0 && recordPersi) return EsitoImportazione::Fallita;
    return RecordCambiati(inizio) ? EsitoImportazione::Riuscita : EsitoImportazione::Niente;
}
