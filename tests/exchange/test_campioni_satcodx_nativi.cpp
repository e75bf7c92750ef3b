// The SatcoDX lists that real receivers wrote, saved as the native lists that hold one audio PID per channel: a
// channel whose records give no audio PID reaches the receiver with the file's "no PID" mark, never with PID 0.
#include <gtest/gtest.h>
#include <utility>

#include <string>

#include "exchange/ApriLista.h"
#include "exchange/ComandiFile.h"
#include "exchange/TabellaFormati.h"
#include "formats/satcodx/ListaSatcoDX.h"
#include "model/Modello.h"
#include "support/CampioniPubblici.h"
#include "support/ModelloDiProva.h"
#include "support/TestoDiProva.h"

namespace {

struct TipoUnAudio {
    const char* nome;
    std::int16_t tipo;
    const char* estensione;
};

const TipoUnAudio TipiUnAudio[] = {
    {"DL4700", LISTA_DL4700, "qvs"}, {"REC-Z47", LISTA_RECZ47, "z47"}, {"DL9200", LISTA_DL9200, "qvp"},
    {"REC-T7", LISTA_RECT7, "qv2"},  {"REC-QB8", LISTA_RECQB8, "qvb"},
};

// The parameter is the path of a sample list; the test body then goes through the native types one
// by one.
class CampioniSatcoDXNativi : public ModelloPulito, public ::testing::WithParamInterface<const char*> {};

} // namespace

TEST_P(CampioniSatcoDXNativi, NessunCanaleHaIlPidAudioZero) {
    CAMPIONE_O_SALTA(percorso, GetParam());
    for (const auto& t : TipiUnAudio) {
        SCOPED_TRACE(t.nome);
        // The sample is imported afresh for each type, because the reopening below replaces the
        // model with what the last native file held.
        PreparaImportazione(false);
        ASSERT_TRUE(ImportaListaSatcoDX(percorso));
        const int canali = m().NumCanali();
        // An import without channels would make the zero count at the end pass without checking
        // anything.
        ASSERT_GT(canali, 0);
        m().ListaAperta = true;
        m().TipoListaAperta = t.tipo;
        const auto* nativa = ListaNativaDi(t.tipo);
        ASSERT_NE(nativa, nullptr);
        // The function that sets a type's defaults is optional, hence the null check.
        if (nativa->impostaPredefiniti) nativa->impostaPredefiniti(t.tipo);

        const auto scritto = CartellaTemporanea() + "/campione." + t.estensione;
        ASSERT_TRUE(ScriviListaTipo(scritto, t.tipo));
        ASSERT_TRUE(ApriListaDiTipo(scritto, t.tipo));
        // A writer that dropped the channels without audio would also give a zero count, so their
        // number must survive the round trip.
        ASSERT_EQ(m().NumCanali(), canali);
        // The mask leaves only the PID bits, so a zero PID is found even when other bits of the
        // value are set. A channel that comes back with no audio entry counts as a failure too.
        int audioZero = 0;
        for (const auto& ch : m().TabCanali)
            if (ch.NumAPid == 0 || (ch.APid.at(0) & MascheraPid) == 0) ++audioZero;
        EXPECT_EQ(audioZero, 0);
    }
}

// The file paths hold slashes and dots, which GoogleTest refuses in test names, so the index names
// the case.
INSTANTIATE_TEST_SUITE_P(Campioni, CampioniSatcoDXNativi,
                         ::testing::Values("satcodx/silva_schneider.sdx", "satcodx/sirfi_turksat.sdx",
                                           "satcodx/telefunken105.sdx"),
                         [](const auto& info) { return "campione" + std::to_string(info.index); });
