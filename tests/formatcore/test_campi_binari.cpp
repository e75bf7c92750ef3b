/*
 * Checks text cut from a fixed-width field of a byte buffer, and numbers translated through a
 * table of pairs with a fallback.
 */
#include <gtest/gtest.h>

#include <vector>

#include "formatcore/TabellaCodici.h"
#include "formatcore/TestoFinoANul.h"
#include "platform/programma/ErroreRuntime.h"

TEST(CampiBinari, ANameFieldEndsAtItsFirstNulAndReadsNothingPastIt) {
    const std::vector<std::uint8_t> dati = {'x', 'R', 'A', 'I', 0, 'Z', 'a', 'b', 'c'};
    const LettoreByte r(dati);
    EXPECT_EQ(TestoFinoANul(r, 1, 6), "RAI");
    EXPECT_EQ(TestoFinoANul(r, 4, 3), "");
    // A field without NUL is read whole; one that runs past the buffer before a NUL is refused.
    EXPECT_EQ(TestoFinoANul(r, 5, 4), "Zabc");
    // Twenty bytes from offset 1 would overrun the nine-byte buffer, but the NUL at offset 4 ends
    // the reading first.
    EXPECT_EQ(TestoFinoANul(r, 1, 20), "RAI");
    EXPECT_THROW(TestoFinoANul(r, 5, 5), ErroreRuntime);
}

TEST(CampiBinari, ACodeTheTableDoesNotNameGivesTheFallback) {
    const auto porta = [](int codice) { return CodiceTradotto<int>({{2, 1}, {6, 1}, {3, 2}}, codice, -1); };
    EXPECT_EQ(porta(2), 1);
    EXPECT_EQ(porta(6), 1);
    EXPECT_EQ(porta(3), 2);
    EXPECT_EQ(porta(4), -1);
    // With no fallback given, an unlisted code yields 0.
    EXPECT_EQ(CodiceTradotto<int>({{1, 5}}, 0), 0);
}
