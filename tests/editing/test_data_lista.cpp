// The list-date bytes: the year encodings, version mode, and dates the header cannot or does not hold.
#include <gtest/gtest.h>

#include "editing/DataLista.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "support/ModelloDiProva.h"

namespace {

struct CasoData {
    int anno, mese, giorno;
    Byte byteAnno;
};
void PrintTo(const CasoData& c, std::ostream* os) {
    *os << c.anno << "-" << c.mese << "-" << c.giorno;
}

class Date : public ::testing::TestWithParam<CasoData> {};

TEST_P(Date, ScrittaERilettaUguale) {
    const auto& c = GetParam();
    DatiHeaderLista h;
    ASSERT_TRUE(ScriviDataHeader(h, c.anno, c.mese, c.giorno));
    EXPECT_EQ(h.Anno, c.byteAnno);
    EXPECT_EQ(h.Mese, c.mese);
    EXPECT_EQ(h.Giorno, c.giorno);
    DataHeader d = LeggiDataHeader(h);
    EXPECT_TRUE(d.modoData);
    EXPECT_TRUE(d.valida);
    EXPECT_EQ(d.anno, c.anno);
}

INSTANTIATE_TEST_SUITE_P(Anni, Date,
                         ::testing::Values(CasoData{2000, 1, 1, 0x80}, CasoData{2024, 6, 30, 0x98},
                                           CasoData{2100, 12, 31, 0xE4}, CasoData{1999, 3, 15, 1},
                                           CasoData{2127, 2, 28, 0xFF}, CasoData{1873, 1, 1, 127},
                                           CasoData{2024, 2, 29, 0x98}),
                         [](const auto& info) {
                             const auto& c = info.param;
                             return "Anno" + std::to_string(c.anno) + "_" + std::to_string(c.mese) + "_" +
                                    std::to_string(c.giorno);
                         });

TEST(DataLista, FuoriDaQuelloCheIlByteTieneNonSiScrive) {
    DatiHeaderLista h;
    h.Anno = 0x98;
    EXPECT_FALSE(ScriviDataHeader(h, 2128, 1, 1));
    EXPECT_FALSE(ScriviDataHeader(h, 1872, 12, 31));
    EXPECT_FALSE(ScriviDataHeader(h, 2023, 2, 29));
    EXPECT_EQ(h.Anno, 0x98);
}

TEST(DataLista, VersioneAreaC7) {
    DatiHeaderLista h;
    ScriviVersioneHeader(h, 2, 7);
    EXPECT_EQ(h.Anno, 0);
    EXPECT_EQ(h.Mese, 2);
    EXPECT_EQ(h.Giorno, 7);
    DataHeader d = LeggiDataHeader(h);
    EXPECT_FALSE(d.modoData);
    EXPECT_EQ(d.area, 2);
    EXPECT_EQ(d.versione, 7);
}

TEST(DataLista, MeseOGiornoNonValidiSonoNessunaData) {
    DatiHeaderLista h;
    h.Anno = 0x98;
    h.Mese = 13;
    h.Giorno = 1;
    EXPECT_FALSE(LeggiDataHeader(h).valida);
    h.Mese = 4;
    h.Giorno = 31;
    EXPECT_FALSE(LeggiDataHeader(h).valida);
    h.Giorno = 0;
    EXPECT_FALSE(LeggiDataHeader(h).valida);
    EXPECT_TRUE(LeggiDataHeader(h).modoData);
}

// The header's date, or its area and version, is no part of an undo level, but a save writes it: once the user
// changed it, a redo would take the list back past that change. Whichever of the three bytes the date dialog's Ok
// changed (the year of a date, the area alone, the version alone), the level it saves ends the redo branch.
struct CambioFuoriDaiLivelli {
    const char* nome;
    void (*prima)(DatiHeaderLista&);
    void (*dopo)(DatiHeaderLista&);
};
void PrintTo(const CambioFuoriDaiLivelli& c, std::ostream* os) {
    *os << c.nome;
}

class DataEUndo : public ModelloPulito, public ::testing::WithParamInterface<CambioFuoriDaiLivelli> {};

TEST_P(DataEUndo, IlCambioChiudeIlRedo) {
    const auto& c = GetParam();
    m().ListaAperta = true;
    c.prima(m().HeaderLista);
    AzzeraUndo();
    SalvaStatoIniziale();
    m().AggiungiCanale(CanaleDiProva("C", 1));
    ListaModificata();
    ApplicaUndo();
    ASSERT_NE(LivelloRedo(), LivelloUndo());
    viste.AbilitaPulsante("Redo", true); // as the window shows it while a redo is possible

    c.dopo(m().HeaderLista);
    ListaModificata();
    EXPECT_EQ(LivelloRedo(), LivelloUndo());
    EXPECT_FALSE(viste.PulsanteAbilitato("Redo"));
}

INSTANTIATE_TEST_SUITE_P(
    Cambi, DataEUndo,
    ::testing::Values(CambioFuoriDaiLivelli{"DataAnno", [](DatiHeaderLista& h) { ScriviDataHeader(h, 2020, 5, 10); },
                                            [](DatiHeaderLista& h) { ScriviDataHeader(h, 2021, 5, 10); }},
                      CambioFuoriDaiLivelli{"SoloArea", [](DatiHeaderLista& h) { ScriviVersioneHeader(h, 1, 7); },
                                            [](DatiHeaderLista& h) { ScriviVersioneHeader(h, 2, 7); }},
                      CambioFuoriDaiLivelli{"SoloVersione", [](DatiHeaderLista& h) { ScriviVersioneHeader(h, 1, 7); },
                                            [](DatiHeaderLista& h) { ScriviVersioneHeader(h, 1, 8); }}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
