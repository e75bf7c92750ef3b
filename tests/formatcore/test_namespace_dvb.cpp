#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "formatcore/NamespaceDVB.h"

namespace {

struct CasoNamespace {
    std::int16_t posizione;
    std::int32_t frequenza;
    std::uint16_t onid, tsid;
    std::uint8_t polarizzazione;
    const char* atteso;
};

// Position part and low part, as the receivers' files carry them. A west position keeps its place on the circle
// (3550 is DDE, 5.0 W) as the receivers' own scans give it, never a negative 16-bit form.
const CasoNamespace Casi[] = {
    {192, 11778, 0x0001, 0, 0, "C00000"},        {192, 12345000, 0x0001, 7, 3, "C00000"},
    {192, 11778, 0x0085, 0, 1, "C00000"},        {130, 10719 * 1000, 0x0001, 0, 1, "828F18"},
    {130, 10719 * 1000, 0x0001, 0, 0, "820F18"}, {3550, 11000 * 1000, 0x0000, 0, 0, "DDE58C0"},
    {192, 11778, 0x0000, 0, 0, "C0AE02"},        {192, 11778, 0x0000, 0, 2, "C02E02"},
    {192, 11778 * 1000, 0x0000, 0, 0, "C037D0"}, {192, 11778 * 1000, 0x0000, 0, 1, "C0B7D0"},
    {282, 11000, 0x0002, 0, 0, "11A0000"},       {3300, 11000, 0x0002, 0, 0, "CE40000"},
    {300, 11000, 0x0002, 0, 1, "12C2AF8"},       {0, 12000, 0x0000, 0, 1, "02EE0"},
    {1801, 12000, 0x0000, 0, 1, "7092EE0"},      {1800, 12000, 0x0000, 0, 1, "7082EE0"},
    {-300, 11000, 0x0002, 0, 0, "CE40000"},      {3599 + 3600, 12000, 0x0000, 0, 1, "E0F2EE0"},
};

// "Pos192_Freq11778_Onid0001_Tsid0_Pol0": every field, so that no two rows share a name.
std::string NomeCaso(const CasoNamespace& c) {
    char onid[8];
    std::snprintf(onid, sizeof onid, "%04X", c.onid);
    const std::string posizione = c.posizione < 0 ? "Meno" + std::to_string(-c.posizione) : std::to_string(c.posizione);
    return "Pos" + posizione + "_Freq" + std::to_string(c.frequenza) + "_Onid" + onid + "_Tsid" +
           std::to_string(c.tsid) + "_Pol" + std::to_string(c.polarizzazione);
}
void PrintTo(const CasoNamespace& c, std::ostream* os) {
    *os << NomeCaso(c) << " -> " << c.atteso;
}

class NamespaceDVB : public ::testing::TestWithParam<CasoNamespace> {};

} // namespace

TEST_P(NamespaceDVB, PartePosizioneEParteBassa) {
    const auto& c = GetParam();
    EXPECT_EQ(CalcolaNamespace(c.posizione, c.frequenza, c.onid, c.tsid, c.polarizzazione), c.atteso);
}

INSTANTIATE_TEST_SUITE_P(EsempiDelFormato, NamespaceDVB, ::testing::ValuesIn(Casi),
                         [](const auto& info) { return NomeCaso(info.param); });

TEST(NamespaceDVBUnivoco, TabellaDegliONID) {
    EXPECT_FALSE(NamespaceUnivoco(0x0000, 1, 192));
    EXPECT_FALSE(NamespaceUnivoco(0x1111, 1, 192));
    EXPECT_FALSE(NamespaceUnivoco(0xFFFF, 1, 192));
    EXPECT_TRUE(NamespaceUnivoco(0x0001, 1, 192));
    EXPECT_FALSE(NamespaceUnivoco(0x0001, 1, 130));
    EXPECT_TRUE(NamespaceUnivoco(0x0002, 1, 287));
    EXPECT_FALSE(NamespaceUnivoco(0x0002, 1, 288));
    EXPECT_FALSE(NamespaceUnivoco(0x0002, 1, 1800));
    EXPECT_TRUE(NamespaceUnivoco(0x0002, 1, 1801));
    EXPECT_TRUE(NamespaceUnivoco(0x0002, 1, 3599));
    EXPECT_FALSE(NamespaceUnivoco(0x00B1, 0x00B0, 192));
    EXPECT_TRUE(NamespaceUnivoco(0x00B1, 0x00B1, 192));
    EXPECT_FALSE(NamespaceUnivoco(0xFF00, 1, 192));
    EXPECT_FALSE(NamespaceUnivoco(0xFFFE, 1, 192));
    EXPECT_TRUE(NamespaceUnivoco(0xFEFF, 1, 192));
}

TEST(NamespaceDVBUnivoco, RiempiZeriNonTagliaMai) {
    EXPECT_EQ(RiempiZeri("C00000", 8), "00C00000");
    EXPECT_EQ(RiempiZeri("FFCE58C0", 8), "FFCE58C0");
    EXPECT_EQ(RiempiZeri("123456789", 8), "123456789");
    EXPECT_EQ(RiempiZeri("02EE0", 4), "02EE0");
    EXPECT_EQ(RiempiZeri("", 2), "00");
}

TEST(NamespaceDVBUnivoco, LaParteAltaELaPosizioneSulCerchio) {
    for (int posizione = 0; posizione < 3600; ++posizione) {
        const std::string ns = CalcolaNamespace(static_cast<std::int16_t>(posizione), 12000, 0, 0, 1);
        ASSERT_EQ(std::stoul(ns, nullptr, 16) >> 16, static_cast<unsigned long>(posizione)) << ns;
    }
}
