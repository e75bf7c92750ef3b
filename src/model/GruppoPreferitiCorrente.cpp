/*
 * Translates between rows of the group view, indexes in the group table and group identities.
 * Indexes shift when groups move, so an identity is turned back into an index by searching the
 * table at the time of use.
 */
#include "model/GruppoPreferitiCorrente.h"

#include <algorithm>

#include "model/Modello.h"
#include "model/ServiziVista.h"

int GruppoDellaRiga(int riga) {
    return riga >= 1 && riga <= static_cast<int>(Lista().TabPreferiti.size()) ? riga - 1 : -1;
}

int GruppoPreferitiCorrente() {
    return GruppoDellaRiga(ServiziVista().ElementoCorrente(Vista::Preferiti));
}

int GruppoDelleVociMostrate() {
    const int g = GruppoPreferitiCorrente();
    const auto& s = ServiziVista();
    if (g < 0 || !s.MostraLeVociDi(g)) return -1;
    const auto& gruppo = Lista().TabPreferiti[static_cast<std::size_t>(g)];
    // A negative count becomes 0 before the cast, which would otherwise make it huge.
    const auto voci = static_cast<std::size_t>(std::max<int>(gruppo.NumVoci, 0));
    // The count must fit both parallel lists, so that a row can index either one.
    const bool intero = voci <= gruppo.IndiciCanali.size() && voci <= gruppo.IdCanali.size();
    return intero && s.NumeroRighe(Vista::CanaliPre) == static_cast<int>(voci) ? g : -1;
}

std::uint64_t IdentitaGruppo(int gruppo) {
    // Only negative values are caught: any other index must lie within the table.
    return gruppo < 0 ? 0 : Lista().TabPreferiti[static_cast<std::size_t>(gruppo)].Identita;
}

int GruppoDiIdentita(std::uint64_t identita) {
    // 0 is what IdentitaGruppo gives for no group, so it must not reach the search.
    if (identita == 0) return -1;
    const auto& tab = Lista().TabPreferiti;
    for (std::size_t g = 0; g < tab.size(); ++g)
        if (tab[g].Identita == identita) return static_cast<int>(g);
    return -1;
}
