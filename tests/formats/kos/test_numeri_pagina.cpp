// The numbers, codes and conditional-access names of the page cells.
#include <gtest/gtest.h>

#include "formats/kos/NumeriPagina.h"
#include "platform/programma/ErroreRuntime.h"
#include "support/NumeriConVirgola.h"

// NumeroPagina reads the leading number and ignores what follows, giving 0 when no number starts
// the text. Blanks, tabs and LF are dropped even between digits, so "27500 3/4" becomes 275003 and
// a cell holding rate and FEC must be split before it is passed in. CR does end the number.
TEST(NumeriPagina, NumeroIniziale) {
    const std::pair<const char*, double> casi[] = {
        {"", 0},
        {"abc", 0},
        {"12abc", 12},
        {" 1 2 3", 123},
        {"\t-5", -5},
        {"+7", 7},
        {"19.2°E", 19.2},
        {"1.2.3", 1.2},
        {".5", 0.5},
        {"5.", 5},
        {"-", 0},
        {".", 0},
        {"- 5", -5},
        {"5-", 5},
        {"1\n2", 12},
        {"1\r2", 1},
        {"27500 3/4", 275003},
        {"0x10", 0},
        {"1e3", 1},
        {"1,5", 1},
        {"00012", 12},
        {"-.25", -0.25},
    };
    for (const auto& [testo, valore] : casi)
        EXPECT_DOUBLE_EQ(NumeroPagina(testo), valore) << testo;
}

TEST(NumeriPagina, IlPuntoDecimaleNonDipendeDallaLingua) {
    // Puts a decimal-comma locale in force until the end of the test.
    const NumeriConVirgola virgola;
    // Without such a locale the check below would pass and prove nothing, so the test fails here
    // instead.
    ASSERT_FALSE(virgola.Nome().empty()) << "no locale with a decimal comma can be set up (localedef is missing)";
    EXPECT_DOUBLE_EQ(NumeroPagina("19.2"), 19.2);
}

// Values above 32767 wrap once by 65536, so the accepted range is -32768 to 98303: 98303 - 65536 =
// 32767 still fits, 98304 - 65536 = 32768 does not.
TEST(NumeriPagina, SediciBit) {
    EXPECT_EQ(Numero16("27500"), 27500);
    EXPECT_EQ(Numero16("32767"), 32767);
    EXPECT_EQ(Numero16("32768"), -32768);
    EXPECT_EQ(Numero16("45000"), 45000 - 65536);
    EXPECT_EQ(Numero16("65535"), -1);
    EXPECT_EQ(Numero16("2.5"), 2); // halves to even
    EXPECT_EQ(Numero16("3.5"), 4);
    EXPECT_EQ(Numero16("-32768"), -32768);
    EXPECT_EQ(Numero16("65536"), 0);
    EXPECT_EQ(Numero16("98303"), 32767);
    EXPECT_THROW(Numero16("98304"), ErroreRuntime);
    EXPECT_THROW(Numero16("-32769"), ErroreRuntime);
    // Far beyond the range of a double, and it must still end in the same exception.
    EXPECT_THROW(Numero16(std::string(400, '9')), ErroreRuntime);
    // Too small for a double: it reads as 0 and is no error.
    EXPECT_EQ(Numero16("0." + std::string(400, '0') + "1"), 0);
}

// Frequencies round down, so -0.5 gives -1, and unlike Numero16 they do not wrap: 32768 throws.
TEST(NumeriPagina, FrequenzaEPid) {
    EXPECT_EQ(Frequenza16("10714.75"), 10714);
    EXPECT_EQ(Frequenza16("-0.5"), -1);
    EXPECT_THROW(Frequenza16("32768"), ErroreRuntime);
    EXPECT_EQ(NumeroPid("512"), 512);
    EXPECT_EQ(NumeroPid("8191"), 8191);
    EXPECT_EQ(NumeroPid("8192"), 0); // the low 13 bits
    // 8704 is 8192 + 512, and masking to 13 bits leaves 512.
    EXPECT_EQ(NumeroPid("8704.5"), 512);
    EXPECT_EQ(NumeroPid("-1"), 0x1FFF);
    EXPECT_THROW(NumeroPid("4294967296"), ErroreRuntime);
}

// Positions are held in tenths of a degree.
TEST(NumeriPagina, Posizioni) {
    EXPECT_EQ(GradiPagina("19.2"), 192);
    EXPECT_EQ(GradiPagina("1.25"), 12); // 12.5 tenths, halves to even
    EXPECT_EQ(GradiPagina("0.75"), 8);
    // West is stored as the eastward angle: 3600 - 300 = 3300.
    EXPECT_EQ(GradiOvest(300), 3300);
    // 4000 degrees are 40000 tenths, more than 16 signed bits hold.
    EXPECT_THROW(GradiPagina("4000"), ErroreRuntime);
}

// Case does not matter, and an unknown or empty cell gives 0, the same code as "V".
TEST(NumeriPagina, Polarizzazione) {
    const std::pair<const char*, int> casi[] = {{"V", 0}, {"h", 1}, {"H", 1}, {"L", 3}, {"r", 2}, {"X", 0}, {"", 0}};
    for (const auto& [cella, codice] : casi)
        EXPECT_EQ(CodicePolarizzazione(cella), codice) << cella;
}

// The code sits in the high four bits, leaving the low ones free for polarization and modulation
// in PolModFec. The match is exact: a trailing blank already gives 0.
TEST(NumeriPagina, FEC) {
    const std::pair<const char*, int> casi[] = {{"1/2", 0x10},  {"2/3", 0x20}, {"3/4", 0x30}, {"5/6", 0x40},
                                                {"7/8", 0x50},  {"8/9", 0x60}, {"3/5", 0x70}, {"4/5", 0x80},
                                                {"9/10", 0x90}, {"", 0},       {"3/4 ", 0},   {"auto", 0}};
    for (const auto& [testo, codice] : casi)
        EXPECT_EQ(CodiceFEC(testo), codice) << testo;
}

// Names are found inside longer text, and the codes of several systems are combined with OR.
// Nagravision 2 replaces the plain Nagravision code instead of joining it. The names here are
// lower case and CR separates them.
TEST(NumeriPagina, NomiDiAccesso) {
    const std::pair<const char*, std::int32_t> casi[] = {
        {"", 0},
        {"clear", 0},
        {"viaccess 5.0", CodVia},
        {"tpscrypt", CodVia},
        {"thalescrypt", CodVia},
        {"mediaguard 3", CodSeca},
        {"irdeto 2", CodIrdeto},
        {"nagravision 3", CodNagra},
        {"nagravision 2", CodNagra2},
        {"nagravision 3\rnagravision 2", CodNagra2},
        {"betacrypt", CodBeta},
        {"conax", CodConax},
        {"cryptoworks", CodCrypto},
        {"videoguard", CodNDS},
        {"powervu", CodPowerVU},
        {"neotion shl", CodSkyCrypt},
        {"icecrypt", CodXCrypt},
        {"biss", CodUnknown},
        {"ras", CodUnknown},
        {"dvb scrambling", CodUnknown},
        {"wegener", CodUnknown},
        {"viaccess 3.0\rconax\rirdeto", CodVia | CodConax | CodIrdeto},
    };
    for (const auto& [testo, cas] : casi)
        EXPECT_EQ(CodiciAccesso(testo), cas) << testo;
}
