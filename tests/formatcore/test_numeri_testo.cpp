/*
 * Checks how text fields become numbers: lenient parsing of a leading number, then the range each
 * field width accepts or refuses by throwing.
 */
#include <gtest/gtest.h>

#include "formatcore/NumeriTesto.h"
#include "platform/programma/ErroreRuntime.h"

TEST(NumeriTesto, NumeroInizialeArrotondatoAlPari) {
    EXPECT_EQ(NumeroTesto("11747.00"), 11747);
    EXPECT_EQ(NumeroTesto(" 1 2"), 12);
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, with the trailing x ignored.
    EXPECT_EQ(NumeroTesto("2.5"), 2);
    EXPECT_EQ(NumeroTesto("3.5x"), 4);
    EXPECT_EQ(NumeroTesto("abc"), 0);
    EXPECT_EQ(NumeroTesto(""), 0);
    EXPECT_EQ(NumeroTesto("-7"), -7);
}

TEST(NumeriTesto, OgniCampoNellaSuaLarghezza) {
    EXPECT_EQ(Campo16SenzaSegno("65535"), -1);
    // Values above 32767 wrap by 65536, so 40000 is stored as -25536.
    EXPECT_EQ(Campo16SenzaSegno("40000"), 40000 - 65536);
    EXPECT_EQ(Campo16SenzaSegno("-5"), -5);
    EXPECT_EQ(Campo16("32767"), 32767);
    EXPECT_EQ(CampoByte("255"), 255);
    EXPECT_EQ(Campo32("-16749716"), -16749716);
    for (const char* fuori : {"65536", "-32769"})
        EXPECT_THROW(Campo16SenzaSegno(fuori), ErroreRuntime) << fuori;
    EXPECT_THROW(Campo16("32768"), ErroreRuntime);
    EXPECT_THROW(CampoByte("256"), ErroreRuntime);
    EXPECT_THROW(CampoByte("-1"), ErroreRuntime);
    EXPECT_THROW(Campo16("1e999"), ErroreRuntime);
}
