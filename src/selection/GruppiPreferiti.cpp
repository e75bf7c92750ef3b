/*
 * Creates and renames favourite groups, finds the channels a group can still take and adds them.
 * Groups, channels and transponders are given as table indexes from 0, whereas satellite choices
 * count from 1, with 0 for no filter. The functions that write throw an ErroreRuntime before
 * changing any group if their own checks fail, and mark the list as modified afterwards.
 */
#include "selection/GruppiPreferiti.h"

#include "model/Modello.h"

#include "selection/TestiSelezione.h"
#include <utility>

bool SpazioPerNuovoGruppo() {
    return Lista().TabPreferiti.size() < static_cast<std::size_t>(MaxPreferiti);
}

// Inserting adds TmpPreferito as a whole and ignores gruppo. Renaming copies just the name and its
// length, so the group keeps its channels.
void SalvaNomePreferito(const std::string& nome, int gruppo) {
    auto& m = Lista();
    ImpostaNome(m.TmpPreferito, nome);
    if (m.ModoEditor == MODO_INSERISCI) {
        if (!SpazioPerNuovoGruppo()) throw ErroreRuntime::Overflow();
        DatiPreferito nuovo = m.TmpPreferito;
        m.AggiungiPreferito(nuovo);
    } else {
        if (gruppo < 0 || gruppo >= static_cast<int>(m.TabPreferiti.size()))
            throw ErroreRuntime::IndiceFuoriIntervallo();
        auto& g = m.TabPreferiti.Scrivi(static_cast<std::size_t>(gruppo));
        g.Nome = m.TmpPreferito.Nome;
        g.LenNome = m.TmpPreferito.LenNome;
    }
    // Reached only if nothing was thrown, so the flag confirms a finished change.
    m.OkPreferito = true;
    ListaModificata();
}

// Choice 0 gives -1, no satellite; choice 1 gives slot 0, choice NumSlotSatelliti the last slot,
// and anything higher terrestrial.
int SatelliteDellaVoce(int voceSatellite) {
    if (voceSatellite <= 0) return -1;
    return voceSatellite > NumSlotSatelliti ? SatelliteTerrestre : voceSatellite - 1;
}

std::vector<int> TransponderDelFiltro(int voceSatellite) {
    std::vector<int> tp;
    const int sat = SatelliteDellaVoce(voceSatellite);
    // No satellite chosen means no transponders to offer, not all of them.
    if (sat < 0) return tp;
    const auto& tab = Lista().TabTransponder;
    for (std::size_t i = 0; i < tab.size(); ++i)
        if (tab[i].IndiceSatellite == sat) tp.push_back(static_cast<int>(i));
    return tp;
}

std::vector<int> CanaliPerGruppo(int gruppo, const FiltroInserimento& filtro) {
    const auto& m = Lista();
    // One flag per channel, so membership is a single lookup in the loop below.
    std::vector<char> nelGruppo(m.TabCanali.size(), 0);
    if (gruppo >= 0 && gruppo < static_cast<int>(m.TabPreferiti.size())) {
        const auto& g = m.TabPreferiti[static_cast<std::size_t>(gruppo)];
        for (int i = 0; i < g.NumVoci && i < static_cast<int>(g.IndiciCanali.size()); ++i) {
            const auto c = g.IndiciCanali[static_cast<std::size_t>(i)];
            // An entry pointing outside the channel table is skipped; it would write past the
            // flags.
            if (c >= 0 && static_cast<std::size_t>(c) < nelGruppo.size()) nelGruppo[static_cast<std::size_t>(c)] = 1;
        }
    }
    const int sat = SatelliteDellaVoce(filtro.voceSatellite);
    std::vector<int> canali;
    for (std::size_t i = 0; i < m.TabCanali.size(); ++i) {
        if (nelGruppo[i]) continue;
        const auto& c = m.TabCanali[i];
        // The transponder filter counts only along with a satellite; a negative one accepts all of
        // that satellite's transponders.
        if (sat >= 0) {
            if (TransponderSicuro(c.IndiceTransponder).IndiceSatellite != sat) continue;
            if (filtro.transponder >= 0 && c.IndiceTransponder != filtro.transponder) continue;
        }
        canali.push_back(static_cast<int>(i));
    }
    return canali;
}

int AggiungiCanaliAlGruppo(int gruppo, const std::vector<int>& canali) {
    const auto& m = Lista();
    if (gruppo < 0 || gruppo >= static_cast<int>(m.TabPreferiti.size())) throw ErroreRuntime::IndiceFuoriIntervallo();
    // A group too full for the whole batch takes none of it.
    if (m.TabPreferiti[static_cast<std::size_t>(gruppo)].NumVoci + canali.size() >
        static_cast<std::size_t>(MaxRecord16))
        throw ErroreRuntime::Overflow();
    int aggiunti = 0;
    for (int c : canali) {
        AggiungiCanaleAPreferito(static_cast<std::int16_t>(gruppo), static_cast<std::int16_t>(c));
        ++aggiunti;
    }
    // An empty batch leaves the list unmodified.
    if (aggiunti > 0) {
        ListaModificata();
        ServiziVista().AggiornaContatori();
    }
    return aggiunti;
}
