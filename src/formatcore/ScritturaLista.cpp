#include "formatcore/ScritturaLista.h"

#include "formatcore/ConfineErrori.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "platform/CodePage1252.h"
#include "platform/ErroreRuntime.h"
#include "platform/FileBinario.h"
#include "platform/Messaggi.h"

bool ScriviFileCostruito(const std::string& path, const std::function<std::optional<std::vector<Byte>>()>& costruisci) {
    return RiuscitoEntroConfine([&] {
        const auto dati = costruisci();
        if (!dati) return false;
        ScriviFileAtomico(path, *dati);
        return true;
    });
}

void AvvisaLimite(int indiceMsg, int limite) {
    AvvisaMessaggio(Cp1252AUtf8(TestiMsg[indiceMsg] + " (" + std::to_string(limite) + ")"),
                    TipoMessaggio::Esclamazione);
}

bool CanaleSelezionato(int canale) {
    return ServiziVista().RigaSelezionata(Vista::Canali, canale + 1);
}

const DatiTransponder& TransponderDelCanale(const DatiCanale& ch) {
    const auto& tab = Lista().TabTransponder;
    if (ch.IndiceTransponder < 0 || ch.IndiceTransponder >= static_cast<int>(tab.size()))
        throw ErroreRuntime::IndiceFuoriIntervallo();
    return tab[ch.IndiceTransponder];
}
