// The SatcoDX lists that real receivers wrote, read whole and written back with the kind and the name of every
// channel as the file gives them.
#include <gtest/gtest.h>
#include <utility>

#include <algorithm>
#include <map>
#include <vector>

#include "formats/satcodx/ListaSatcoDX.h"
#include "model/Modello.h"
#include "model/TipoCanale.h"
#include "support/CampioniPubblici.h"
#include "support/ModelloDiProva.h"
#include "support/TestoDiProva.h"

namespace {

struct Campione {
    const char* file;
    int televisione, radio;
    std::vector<std::string> nomi; // some of its names, in Windows-1252
};

const Campione Campioni[] = {
    {"satcodx/silva_schneider.sdx",
     948,
     160,
     {"WDR HD K\xF6ln", "MDR TH\xDCRINGEN EF",
      "France 24 (en Fran\xE7"
      "a"}},
    // ISO 8859-9 names, some marked by their table's selector; Windows-1252 has no Turkish S with cedilla.
    {"satcodx/sirfi_turksat.sdx",
     368,
     166,
     {"CNN T\xDCRK HD",
      "U\xC7"
      "ANKUS",
      "TRT EBA TV ILKOKUL HD"}},
    // Version 05: the name's rest after offset 115 in UTF-8, ended by a NUL; 23 records repeat another whole.
    {"satcodx/telefunken105.sdx",
     627,
     87,
     {"Das Erste HD", "WDR HD K\xF6ln", "tv oberfranken HD", "N24/WELT Interimskanal"}},
};

void PrintTo(const Campione& c, std::ostream* os) {
    *os << c.file;
}

class CampioniSatcoDX : public ModelloPulito, public ::testing::WithParamInterface<Campione> {
protected:
    std::map<TipoCanale, int> Tipi() {
        std::map<TipoCanale, int> r;
        for (const auto& ch : m().TabCanali)
            ++r[TipoDelCanale(ch)];
        return r;
    }
};

} // namespace

TEST_P(CampioniSatcoDX, OgniRecordIlSuoCanaleConTipoENomeDelFile) {
    const Campione& c = GetParam();
    CAMPIONE_O_SALTA(percorso, c.file);
    PreparaImportazione(false);
    ASSERT_TRUE(ImportaListaSatcoDX(percorso));
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_EQ(m().NumCanali(), c.televisione + c.radio);
    EXPECT_EQ(Tipi(),
              (std::map<TipoCanale, int>{{TipoCanale::Televisione, c.televisione}, {TipoCanale::Radio, c.radio}}));
    for (const auto& nome : c.nomi)
        EXPECT_TRUE(std::any_of(m().TabCanali.begin(), m().TabCanali.end(), [&](const DatiCanale& ch) {
            return ch.Nome == nome;
        })) << nome;
    for (const auto& ch : m().TabCanali)
        EXPECT_TRUE(std::none_of(ch.Nome.begin(), ch.Nome.end(), [](char b) {
            return static_cast<unsigned char>(b) < 0x20;
        })) << ch.Nome;

    // Written as SatcoDX and read again: the same kinds, no channel taken for data.
    const std::string scritto = CartellaTemporanea() + "/scritto.sdx";
    ASSERT_TRUE(EsportaListaSatcoDX(scritto, false, LISTA_SATCODX));
    const std::string testo = LeggiTestoDiProva(scritto);
    std::map<char, int> lettere;
    for (std::size_t p = 28; p < testo.size(); p += 128)
        ++lettere[testo[p]];
    EXPECT_EQ(lettere, (std::map<char, int>{{'R', c.radio}, {'T', c.televisione}}));
    PreparaImportazione(false);
    ASSERT_TRUE(ImportaListaSatcoDX(scritto));
    EXPECT_EQ(Tipi(),
              (std::map<TipoCanale, int>{{TipoCanale::Televisione, c.televisione}, {TipoCanale::Radio, c.radio}}));
}

INSTANTIATE_TEST_SUITE_P(Campioni, CampioniSatcoDX, ::testing::ValuesIn(Campioni), [](const auto& info) {
    std::string nome = info.param.file + 8;
    return nome.substr(0, nome.find('.'));
});
