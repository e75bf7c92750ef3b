#include "exchange/EsitoImportazione.h"

#include <algorithm>

#include "model/ServiziAggiunta.h"

namespace {

// What the rule of an import's outcome reads of the list the read started from.
struct Inizio {
    bool tabelleUguali;             // the channels, transponders and providers hold what they held
    bool primiGruppiUguali;         // the groups it held are still the first ones, as they were
    std::size_t gruppi;             // how many groups it held
    const ListaSenzaTabelle& resto; // its satellite slots
};

// Asked only where the transponders are those the list held: a slot then has transponders in both lists or in
// neither, so a slot whose records changed counts where either record holds data or the slot has transponders.
bool SatellitiUguali(const ListaSenzaTabelle& prima) {
    const auto& m = Lista();
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        if (prima.TabSatelliti[s] == m.TabSatelliti[s] && prima.TabLNB[s] == m.TabLNB[s]) continue;
        if (SatelliteConDati(prima.TabSatelliti[s], prima.TabLNB[s], false) ||
            SatelliteConDati(m.TabSatelliti[s], m.TabLNB[s], false) ||
            SatelliteHaTransponder(static_cast<std::int16_t>(s)))
            return false;
    }
    return true;
}

// A group the import added is something the file brought, unless it is one of the reader's fixed groups, still
// empty.
bool GruppiAggiuntiVuoti(std::size_t prima, const GruppiFissiAggiunti& fissi) {
    const auto& gruppi = Lista().TabPreferiti;
    for (std::size_t g = prima; g < gruppi.size(); ++g)
        if (gruppi[g].NumVoci != 0 || !fissi.Contiene(g)) return false;
    return true;
}

bool Cambiati(const Inizio& inizio, const GruppiFissiAggiunti& fissi) {
    return !inizio.tabelleUguali || !inizio.primiGruppiUguali || !GruppiAggiuntiVuoti(inizio.gruppi, fissi) ||
           !SatellitiUguali(inizio.resto);
}

} // namespace

bool RecordCambiati(const ModelloLista& inizio, const GruppiFissiAggiunti& fissi) {
    const auto& m = Lista();
    const auto& gruppi = m.TabPreferiti;
    const auto& primi = inizio.TabPreferiti;
    return Cambiati(
        {.tabelleUguali = m.TabCanali == inizio.TabCanali && m.TabTransponder == inizio.TabTransponder &&
                          m.TabProvider == inizio.TabProvider,
         .primiGruppiUguali = gruppi.size() >= primi.size() && std::equal(primi.begin(), primi.end(), gruppi.begin()),
         .gruppi = primi.size(),
         .resto = inizio},
        fissi);
}

bool RecordCambiati(const ListaSalvata& inizio, const GruppiFissiAggiunti& fissi) {
    return Cambiati({.tabelleUguali = inizio.Canali().Invariata() && inizio.Transponder().Invariata() &&
                                      inizio.Provider().Invariata(),
                     .primiGruppiUguali = inizio.Preferiti().PrimiInvariati(),
                     .gruppi = inizio.Preferiti().Iniziali(),
                     .resto = inizio.Resto()},
                    fissi);
}

EsitoImportazione DecidiEsitoImportazione(const EsitoLettura& lettura, bool unione, bool recordPersi,
                                          const ModelloLista& inizio, const GruppiFissiAggiunti& fissi) {
    if (!lettura.Riuscito()) return EsitoImportazione::Fallita;
    // A file cut before its channels, or whose channel records were all bad, would put a shell of the file in place
    // of the list.
    if (!unione && Lista().NumCanali() == 0 && recordPersi) return EsitoImportazione::Fallita;
    return RecordCambiati(inizio, fissi) ? EsitoImportazione::Riuscita : EsitoImportazione::Niente;
}
