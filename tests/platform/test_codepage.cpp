/*
 * Checks the conversion between code page 1252 and UTF-8 in both directions, and the substitute
 * used where a character has no byte.
 */
#include <gtest/gtest.h>

#include "platform/CodePage1252.h"

TEST(CodePage1252, OgniByteTornaUgualeDopoIlGiroInUtf8) {
    std::string tutti;
    // Includes the bytes to which 1252 assigns no character, such as 0x81: they must survive the
    // round trip too.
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
    // Each byte of the cut sequence gives its own substitute.
    EXPECT_EQ(Utf8ACp1252("\xE2\x82", '?'), "??") << "truncated sequence";
    EXPECT_EQ(CodiceCp1252(0x4E2D), -1);
}
