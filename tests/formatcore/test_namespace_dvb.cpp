/*
 * Checks how a transponder's namespace is computed as a hexadecimal text, with the orbital
 * position above the low sixteen bits and the frequency with a polarisation bit in them.
 * CalcolaNamespace leaves the low part zero for some networks, and NamespaceUnivoco is tested
 * apart for which ONID, TSID and position count as unique. NamespaceConFrequenza takes no network
 * numbers and is checked with the frequency in place. Tables feed the parameterised tests, and
 * each row becomes a test with its own name.
 */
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
    // The position has no leading zeros but the low part has four digits: position 0 with 12000
    // MHz, 0x2EE0, gives "02EE0".
    const char* atteso;
};

// Position part and low part, as the receivers' files carry them, the frequency in MHz. A west position keeps its
// place on the circle (3550 is DDE, 5.0 W) as the receivers' own scans give it, never a negative 16-bit form.
// Polarisation codes: 0 V, 1 H, 2 R, 3 L.
const CasoNamespace Casi[] = {
    {192, 11778, 0x0001, 0, 0, "C00000"},
    {192, 12345, 0x0001, 7, 3, "C00000"},
    {192, 11778, 0x0085, 0, 1, "C00000"},
    {130, 10719, 0x0001, 0, 1, "8229DF"},
    {130, 10719, 0x0001, 0, 0, "82A9DF"},
    {3550, 11000, 0x0000, 0, 0, "DDEAAF8"},
    {192, 11778, 0x0000, 0, 0, "C0AE02"},
    {192, 11778, 0x0000, 0, 1, "C02E02"},
    {192, 11778, 0x0000, 0, 2, "C0AE02"},
    {192, 11778, 0x0000, 0, 3, "C02E02"},
    {282, 11000, 0x0002, 0, 0, "11A0000"},
    {3300, 11000, 0x0002, 0, 0, "CE4AAF8"},
    {260, 10772, 0x0002, 2, 0, "104AA14"},
    {300, 11000, 0x0002, 0, 1, "12C2AF8"},
    {0, 12000, 0x0000, 0, 1, "02EE0"},
    {1801, 12000, 0x0000, 0, 1, "7092EE0"},
    {1800, 12000, 0x0000, 0, 1, "7082EE0"},
    {-300, 11000, 0x0002, 0, 0, "CE4AAF8"},
    {3599 + 3600, 12000, 0x0000, 0, 1, "E0F2EE0"},
    {1801, -5000, 0x0000, 0, 3, "7096C78"}, // 60536 MHz keeps 15 bits, bit 15 is the polarisation's
};

// "Pos192_Freq11778_Onid0001_Tsid0_Pol0": every field, so that no two rows share a name.
std::string NomeCaso(const CasoNamespace& c) {
    // Four hexadecimal digits and the closing NUL need five bytes, and a 16-bit onid never prints
    // more.
    char onid[8];
    std::snprintf(onid, sizeof onid, "%04X", c.onid);
    // GoogleTest takes only letters, digits and underscores in the name of a parameterised test,
    // so a minus sign is written as "Meno".
    const std::string posizione = c.posizione < 0 ? "Meno" + std::to_string(-c.posizione) : std::to_string(c.posizione);
    const std::string frequenza = c.frequenza < 0 ? "Meno" + std::to_string(-c.frequenza) : std::to_string(c.frequenza);
    return "Pos" + posizione + "_Freq" + frequenza + "_Onid" + onid + "_Tsid" + std::to_string(c.tsid) + "_Pol" +
           std::to_string(c.polarizzazione);
}
// GoogleTest finds PrintTo through the namespace of its argument's type, so it has to stay in the
// same namespace as CasoNamespace.
void PrintTo(const CasoNamespace& c, std::ostream* os) {
    *os << NomeCaso(c) << " -> " << c.atteso;
}

class NamespaceDVB : public ::testing::TestWithParam<CasoNamespace> {};

} // namespace

// Position 130 is 0x82 and 10719 MHz is 0x29DF: polarisation 1 gives 8229DF, while 0 sets bit 15
// and gives 82A9DF. Positions are brought onto the circle of 3600 tenths of a degree first, so
// -300 becomes 3300, 0xCE4.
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
    // The same ONID is unique at 192 and not at 130, which is why the table above expects C00000
    // for one and a frequency for the other.
    EXPECT_FALSE(NamespaceUnivoco(0x0001, 1, 130));
    // ONID 2 names its transponders alone only within 0.5 degrees of 28.2 E.
    EXPECT_TRUE(NamespaceUnivoco(0x0002, 1, 282));
    EXPECT_TRUE(NamespaceUnivoco(0x0002, 1, 277));
    EXPECT_TRUE(NamespaceUnivoco(0x0002, 1, 287));
    // The limit is inclusive: 277 and 287 are 5 tenths from 282 and pass, 276 and 288 are 6 away
    // and do not.
    EXPECT_FALSE(NamespaceUnivoco(0x0002, 1, 276));
    EXPECT_FALSE(NamespaceUnivoco(0x0002, 1, 288));
    EXPECT_FALSE(NamespaceUnivoco(0x0002, 1, 260));
    EXPECT_FALSE(NamespaceUnivoco(0x0002, 1, 0));
    EXPECT_FALSE(NamespaceUnivoco(0x0002, 1, 1800));
    EXPECT_FALSE(NamespaceUnivoco(0x0002, 1, 1801));
    EXPECT_FALSE(NamespaceUnivoco(0x0002, 1, 3300));
    EXPECT_FALSE(NamespaceUnivoco(0x0002, 1, 3599));
    // For this ONID the TSID decides: 0x00B0 is refused and 0x00B1 accepted at the same position.
    EXPECT_FALSE(NamespaceUnivoco(0x00B1, 0x00B0, 192));
    EXPECT_TRUE(NamespaceUnivoco(0x00B1, 0x00B1, 192));
    EXPECT_FALSE(NamespaceUnivoco(0xFF00, 1, 192));
    EXPECT_FALSE(NamespaceUnivoco(0xFFFE, 1, 192));
    // 0xFEFF is the last value before 0xFF00, which is refused, so this pins the lower edge of
    // that range.
    EXPECT_TRUE(NamespaceUnivoco(0xFEFF, 1, 192));
}

// Zeros are added on the left up to the width. A longer text comes back whole, since cutting it
// would lose digits of the number.
TEST(NamespaceDVBUnivoco, RiempiZeriNonTagliaMai) {
    EXPECT_EQ(RiempiZeri("C00000", 8), "00C00000");
    EXPECT_EQ(RiempiZeri("FFCE58C0", 8), "FFCE58C0");
    EXPECT_EQ(RiempiZeri("123456789", 8), "123456789");
    EXPECT_EQ(RiempiZeri("02EE0", 4), "02EE0");
    EXPECT_EQ(RiempiZeri("", 2), "00");
}

TEST(NamespaceDVBUnivoco, LaParteAltaELaPosizioneSulCerchio) {
    for (int posizione = 0; posizione < 3600; ++posizione) {
        // ONID 0 keeps the frequency in the low part, and 12000 fits in sixteen bits, so shifting
        // by 16 leaves the position alone: E0F2EE0 gives 0xE0F, 3599.
        const std::string ns = CalcolaNamespace(static_cast<std::int16_t>(posizione), 12000, 0, 0, 1);
        ASSERT_EQ(std::stoul(ns, nullptr, 16) >> 16, static_cast<unsigned long>(posizione)) << ns;
    }
}

namespace {

struct CasoConFrequenza {
    const char* nome;
    std::int16_t posizione;
    std::int32_t frequenza; // MHz
    std::uint8_t polarizzazione;
    const char* atteso;
};

// Transponders as the receivers' own scans name them: position, frequency in MHz, bit 15 for V and R.
const CasoConFrequenza CasiConFrequenza[] = {
    {"Astra192_11362H", 192, 11362, 1, "C02C62"},  {"Astra192_11362V", 192, 11362, 0, "C0AC62"},
    {"Est48_12322V", 48, 12322, 0, "30B022"},      {"Est48_12360V", 48, 12360, 0, "30B048"},
    {"Est70_11221H", 70, 11221, 1, "462BD5"},      {"Est70_11345H", 70, 11345, 1, "462C51"},
    {"Est260_10772V", 260, 10772, 0, "104AA14"},   {"Est260_11012V", 260, 11012, 0, "104AB04"},
    {"Ovest50_11096H", 3550, 11096, 1, "DDE2B58"}, {"Ovest300_11000V", 3300, 11000, 0, "CE4AAF8"},
    {"Est360_12226R", 360, 12226, 2, "168AFC2"},   {"Est360_11881L", 360, 11881, 3, "1682E69"},
};

void PrintTo(const CasoConFrequenza& c, std::ostream* os) {
    *os << c.nome;
}

class NamespaceConFrequenzaDVB : public ::testing::TestWithParam<CasoConFrequenza> {};

} // namespace

// With no ONID to pass, the frequency is there even at 192: 11362 is 0x2C62, so H gives C02C62 and
// V, with bit 15 set, C0AC62.
TEST_P(NamespaceConFrequenzaDVB, PosizioneFrequenzaEPolarizzazione) {
    const auto& c = GetParam();
    EXPECT_EQ(NamespaceConFrequenza(c.posizione, c.frequenza, c.polarizzazione), c.atteso);
}

// The nome of a row is used as the test name as it stands, so it has to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(TransponderReali, NamespaceConFrequenzaDVB, ::testing::ValuesIn(CasiConFrequenza),
                         [](const auto& info) { return std::string(info.param.nome); });
