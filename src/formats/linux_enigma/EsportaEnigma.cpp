#include "formats/linux_enigma/EsportaEnigma.h"

#include "formatcore/ConfineErrori.h"
#include "formatcore/ElementiTralasciati.h"
#include "formatcore/ScritturaLista.h"
#include "formats/linux_enigma/BouquetEnigma.h"
#include "formats/linux_enigma/CartellaRicevitore.h"
#include "formats/linux_enigma/DatabaseServizi.h"
#include "formats/linux_enigma/SatellitesXml.h"
#include "model/AiutiPercorso.h"

namespace {

int VersioneDatabase(std::int16_t tipo) {
    return tipo == LISTA_ENIGMA1 ? 2 : tipo == LISTA_ENIGMA2 ? 3 : 4;
}

// The version 3 database keeps the line that older receivers read as DVB-S whatever follows. Its DVB-S2
// transponders are still written, since the receivers that read the system fields tune them, and told with their
// count: the version 4 export names them for every receiver.
int TransponderS2InVersione3(const ContestoLinux& c, std::int16_t tipo) {
    if (tipo != LISTA_ENIGMA2) return 0;
    int s2 = 0;
    for (std::size_t k = 0; k < c.transponder.size(); ++k)
        if (c.TransponderNelDatabase(k) && c.lista.TabTransponder[k].DVBS2()) ++s2;
    return s2;
}

// A transponder the list holds twice (the same frequency, polarisation and identifiers at one position) is written
// once: the tuning data of the second is not.
int TransponderRipetuti(const ContestoLinux& c) {
    int ripetuti = 0;
    for (const auto& t : c.transponder)
        if (t.chiaveRipetuta) ++ripetuti;
    return ripetuti;
}

} // namespace

bool EsportaListaEnigma(const std::string& percorso, bool soloSelezionati, std::int16_t tipo) {
    return RiuscitoEntroConfine([&] {
        const ContestoLinux c(Lista(), soloSelezionati);
        std::vector<FileDellInsieme> file;
        file.push_back({"satellites.xml", ScriviSatellitesXml(c, VarianteSatellitesXml::Enigma)});
        file.push_back(
            {tipo == LISTA_ENIGMA1 ? "services" : "lamedb", ScriviDatabaseServizi(c, VersioneDatabase(tipo))});
        file.push_back({"services.locked", ScriviServiziBloccati(c)});
        ScriviBouquetsEnigma(c, tipo, file);
        auto tralasciati = c.Tralasciati();
        tralasciati.transponderS2 = TransponderS2InVersione3(c, tipo);
        tralasciati.transponder += TransponderRipetuti(c);
        if (!ConfermaTralasciati(tralasciati)) return false;
        ScriviCartellaRicevitore(CartellaDaPercorso(percorso), file, true);
        return true;
    });
}
