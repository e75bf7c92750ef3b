#include "formats/tabelle/ScritturaTabella.h"

#include "formatcore/ScritturaLista.h"
#include "model/Modello.h"

void PerOgniCanaleEsportato(bool soloSelezionati, const std::function<void(int, const CanaleRisolto&)>& fai) {
    const auto& m = Lista();
    for (int i = 0; i < m.NumCanali(); ++i) {
        if (soloSelezionati && !CanaleSelezionato(i)) continue;
        fai(i, RisolviCanale(m.TabCanali[i]));
    }
}

bool ScriviTabella(const std::string& path, const std::function<std::string()>& costruisci) {
    return ScriviFileCostruito(path, [&] {
        const std::string testo = costruisci();
        return std::optional(std::vector<Byte>(testo.begin(), testo.end()));
    });
}
