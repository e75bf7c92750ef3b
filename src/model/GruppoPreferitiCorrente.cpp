#include "model/GruppoPreferitiCorrente.h"

#include "model/Modello.h"
#include "model/ServiziVista.h"

int GruppoDellaRiga(int riga) {
    return riga >= 1 && riga <= static_cast<int>(Lista().TabPreferiti.size()) ? riga - 1 : -1;
}

int GruppoPreferitiCorrente() {
    return GruppoDellaRiga(ServiziVista().ElementoCorrente(Vista::Preferiti));
}

std::uint64_t IdentitaGruppo(int gruppo) {
    return gruppo < 0 ? 0 : Lista().TabPreferiti[static_cast<std::size_t>(gruppo)].Identita;
}

int GruppoDiIdentita(std::uint64_t identita) {
    if (identita == 0) return -1;
    const auto& tab = Lista().TabPreferiti;
    for (std::size_t g = 0; g < tab.size(); ++g)
        if (tab[g].Identita == identita) return static_cast<int>(g);
    return -1;
}
