#include "formats/linux_enigma/EsportaEnigma.h"

#include "formatcore/ConfineErrori.h"
#include "formatcore/ElementiTralasciati.h"
#include "formats/linux_enigma/BouquetEnigma.h"
#include "formats/linux_enigma/CartellaRicevitore.h"
#include "formats/linux_enigma/DatabaseServizi.h"
#include "formats/linux_enigma/SatellitesXml.h"
#include "model/AiutiPercorso.h"

namespace {

int VersioneDatabase(std::int16_t tipo) {
    return tipo == LISTA_ENIGMA1 ? 2 : tipo == LISTA_ENIGMA2 ? 3 : 4;
}

} // namespace

bool EsportaListaEnigma(const std::string& percorso, bool soloSelezionati, std::int16_t tipo) {
    return RiuscitoEntroConfine([&] {
        const ContestoLinux c(Lista(), soloSelezionati);
        AvvisaElementiTralasciati(ElementiTralasciati{.canali = c.CanaliTralasciati()});
        std::vector<FileDellInsieme> file;
        file.push_back({"satellites.xml", ScriviSatellitesXml(c, VarianteSatellitesXml::Enigma)});
        file.push_back(
            {tipo == LISTA_ENIGMA1 ? "services" : "lamedb", ScriviDatabaseServizi(c, VersioneDatabase(tipo))});
        file.push_back({"services.locked", ScriviServiziBloccati(c)});
        ScriviBouquetsEnigma(c, tipo, file);
        ScriviCartellaRicevitore(CartellaDaPercorso(percorso), file, true);
        return true;
    });
}
