#include "formatcore/ElementiTralasciati.h"

#include <set>
#include <utility>
#include <vector>

#include "formatcore/ScritturaLista.h"
#include "model/Modello.h"
#include "platform/CodePage1252.h"
#include "platform/Messaggi.h"

namespace {

std::string Conteggio(int quanti, const char* uno, const char* molti) {
    return std::to_string(quanti) + " " + (quanti == 1 ? uno : molti);
}

} // namespace

std::string TestoElementiTralasciati(const ElementiTralasciati& t) {
    const std::vector<std::pair<int, std::pair<const char*, const char*>>> voci = {
        {t.satelliti, {"satellite", "satelliti"}},
        {t.transponder, {"transponder", "transponder"}},
        {t.canali, {"canale", "canali"}},
        {t.gruppi, {"gruppo preferiti", "gruppi preferiti"}},
        {t.voci, {"voce preferiti", "voci preferiti"}},
    };
    std::string elenco;
    for (const auto& [quanti, nomi] : voci) {
        if (quanti <= 0) continue;
        if (!elenco.empty()) elenco += ", ";
        elenco += Conteggio(quanti, nomi.first, nomi.second);
    }
    return "Il formato non pu\xF2 contenere tutta la lista: non saranno scritti " + elenco + ".";
}

void AvvisaElementiTralasciati(const ElementiTralasciati& tralasciati) {
    if (tralasciati.Nessuno()) return;
    AvvisaMessaggio(Cp1252AUtf8(TestoElementiTralasciati(tralasciati)), TipoMessaggio::Esclamazione);
}

ElementiTralasciati CanaliSenzaTransponderScritto(bool soloSelezionati, const std::function<bool(int tp)>& scritto) {
    const auto& m = Lista();
    ElementiTralasciati t;
    std::set<int> transponder;
    for (int i = 0; i < m.NumCanali(); ++i) {
        const int tp = m.TabCanali[i].IndiceTransponder;
        if (tp < 0 || tp >= m.NumTransponder() || scritto(tp)) continue;
        if (soloSelezionati && !CanaleSelezionato(i)) continue;
        ++t.canali;
        transponder.insert(tp);
    }
    t.transponder = static_cast<int>(transponder.size());
    return t;
}

ElementiTralasciati TerrestriTralasciati(bool soloSelezionati) {
    return CanaliSenzaTransponderScritto(soloSelezionati,
                                         [](int tp) { return !Lista().TabTransponder[tp].Terrestre(); });
}
