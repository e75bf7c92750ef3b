#include "native/ScritturaNativa.h"

#include <new>

#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "platform/CodePage1252.h"
#include "platform/ErroreRuntime.h"
#include "platform/FileBinario.h"
#include "platform/Messaggi.h"

void AvvisaLimite(int indiceMsg, int limite) {
    AvvisaMessaggio(Cp1252AUtf8(TestiMsg[indiceMsg] + " (" + std::to_string(limite) + ")"),
                    TipoMessaggio::Esclamazione);
}

bool EntroLimitiQV(bool soloSelezionati) {
    constexpr int MaxTransponder = 1600, MaxCanali = 6000;
    const auto& m = Lista();
    if (m.NumTransponder() > MaxTransponder) {
        AvvisaLimite(44, MaxTransponder);
        return false;
    }
    const int canali = soloSelezionati ? ServiziVista().ContaSelezionati(Vista::Canali) : m.NumCanali();
    if (canali > MaxCanali) {
        AvvisaLimite(45, MaxCanali);
        return false;
    }
    return true;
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

std::vector<int> NumeraTransponderSatellitari(int& scritti) {
    const auto& tab = Lista().TabTransponder;
    std::vector<int> numero(tab.size(), -1);
    scritti = 0;
    for (std::size_t i = 0; i < tab.size(); ++i) {
        if (tab[i].Terrestre()) continue;
        if (tab[i].IndiceSatellite >= NumSlotSatelliti) throw ErroreRuntime::IndiceFuoriIntervallo();
        numero[i] = scritti++;
    }
    return numero;
}

bool SalvaFileNativo(const std::string& path, const std::function<std::optional<std::vector<Byte>>()>& costruisci) {
    try {
        const auto dati = costruisci();
        if (!dati) return false;
        ScriviFileAtomico(path, *dati);
        return true;
    } catch (const ErroreRuntime& e) {
        MostraErroreRuntime(e);
    } catch (const std::bad_alloc&) {
        MostraErroreRuntime(ErroreRuntime::MemoriaEsaurita());
    }
    return false;
}
