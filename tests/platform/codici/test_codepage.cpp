#include <gtest/gtest.h>

#include "platform/codici/CodePage1252.h"
#include "platform/codici/CodiciIso8859.h"

TEST(CodePage1252, OgniByteTornaUgualeDopoIlGiroInUtf8) {
    std::string tutti;
    for (int b = 1; b < 256; ++b)
        tutti += static_cast<char>(b);
    EXPECT_EQ(Utf8ACp1252(Cp1252AUtf8(tutti)), tutti);
}

TEST(CodePage1252, CaratteriNoti) {
    struct Caso {
        std::string cp;
        std::string utf8;
    } casi[] = {
        {"\x80", "\u20AC"}, {"\xE8", "\u00E8"}, {"\x9C", "\u0153"}, {"\x85", "\u2026"}, {"Rai 1", "Rai 1"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(Cp1252AUtf8(c.cp), c.utf8);
        EXPECT_EQ(Utf8ACp1252(c.utf8), c.cp);
    }
}

TEST(CodePage1252, IlNonRappresentabileDiventaIlSostituto) {
    EXPECT_EQ(Utf8ACp1252("a\u4E2Db", '?'), "a?b");
    EXPECT_EQ(Utf8ACp1252("x\xFFy", '_'), "x_y") << "malformed UTF-8";
    EXPECT_EQ(Utf8ACp1252("\xE2\x82", '?'), "??") << "truncated sequence";
    EXPECT_EQ(CodiceCp1252(0x4E2D), -1);
}

// Mended: the longer forms of short characters were taken as those characters, so C0 80 put a NUL in a text and
// C1 81 read as "A". Each byte that starts no well-formed character is one substitute.
TEST(CodePage1252, OgniByteMalFormatoEUnSostituto) {
    const struct {
        std::string utf8;
        std::string cp;
    } casi[] = {
        {"a\xC0\x80"
         "b",
         "a??b"},
        {"\xC1\x81", "??"},
        {"\xE0\x80\x80", "???"},
        {"\xE0\x83\xA9", "???"}, // "\xE9" in three bytes
        {"\xF0\x80\x81\x81", "????"},
        {"\xED\xA0\x80", "???"},
        {"\xF4\x90\x80\x80", "????"},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xE9\x80?"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Utf8ACp1252(c.utf8), c.cp) << c.utf8;
}

// The ISO 8859 tables, one character or more of each, checked against the standard's charts; the bytes a part
// leaves unassigned, and the part that was never published, give U+FFFD.
TEST(CodiciIso8859, LeTabelleDelleParti) {
    const struct {
        int parte;
        unsigned char byte;
        char32_t punto;
    } casi[] = {
        {1, 0xA4, 0x00A4},  {1, 0x80, 0x0080},  {2, 0xA9, 0x0160},  {2, 0xFF, 0x02D9},  {3, 0xA5, 0xFFFD},
        {3, 0xA6, 0x0124},  {4, 0xA2, 0x0138},  {5, 0xB0, 0x0410},  {5, 0xF0, 0x2116},  {5, 0xFF, 0x045F},
        {6, 0xC7, 0x0627},  {6, 0xA1, 0xFFFD},  {6, 0xBF, 0x061F},  {7, 0xC1, 0x0391},  {7, 0xA4, 0x20AC},
        {7, 0xFF, 0xFFFD},  {8, 0xE0, 0x05D0},  {8, 0xAA, 0x00D7},  {8, 0xFD, 0x200E},  {9, 0xD0, 0x011E},
        {9, 0xFD, 0x0131},  {10, 0xA9, 0x0110}, {10, 0xBD, 0x2015}, {11, 0xA1, 0x0E01}, {11, 0xDB, 0xFFFD},
        {11, 0xFB, 0x0E5B}, {13, 0xD0, 0x0160}, {13, 0xFF, 0x2019}, {14, 0xA1, 0x1E02}, {14, 0xFF, 0x00FF},
        {15, 0xA4, 0x20AC}, {15, 0xBE, 0x0178}, {16, 0xA4, 0x20AC}, {16, 0xAA, 0x0218}, {16, 0xFF, 0x00FF},
        {12, 0xA4, 0xFFFD}, {0, 0x41, 0xFFFD},  {17, 0x41, 0xFFFD}, {5, 0x41, 0x0041},
    };
    for (const auto& c : casi)
        EXPECT_EQ(UnicodeDaIso8859(c.parte, c.byte), c.punto) << c.parte << " " << int{c.byte};
}
