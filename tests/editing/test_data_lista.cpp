// The list-date bytes: the year encodings, version mode, and dates the header cannot or does not hold.
#include <gtest/gtest.h>

#include "editing/DataLista.h"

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

} // namespace
