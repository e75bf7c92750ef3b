/*
 * Checks a cursor that reads bytes and its writing counterpart: both byte orders, reads at an
 * offset or at the cursor, errors at the bounds, and text fields of fixed width.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/file/LettoreByte.h"
#include "platform/programma/ErroreRuntime.h"

TEST(LettoreByte, LeggeNeiDueOrdini) {
    std::vector<std::uint8_t> d{0x12, 0x34, 0x56, 0x78, 0x9A};
    LettoreByte l(d);
    EXPECT_EQ(l.U16LEAt(0), 0x3412);
    EXPECT_EQ(l.U16BEAt(0), 0x1234);
    EXPECT_EQ(l.U32LEAt(1), 0x9A785634u);
    EXPECT_EQ(l.U32BEAt(0), 0x12345678u);
    // The reads at an offset left the cursor at 0; these three move it by 2, 2 and 1, using up all
    // five bytes.
    EXPECT_EQ(l.I16BE(), 0x1234);
    EXPECT_EQ(l.I16LE(), static_cast<std::int16_t>(0x7856));
    EXPECT_EQ(l.U8(), 0x9A);
    EXPECT_EQ(l.Rimanenti(), 0u);
}

TEST(LettoreByte, UnaLetturaOltreLaFineEUnErrore) {
    std::vector<std::uint8_t> d{1, 2, 3};
    LettoreByte l(d);
    l.Salta(2);
    try {
        l.U16LE();
        FAIL() << "read past the end";
    } catch (const ErroreRuntime& e) {
        EXPECT_EQ(e.Numero(), 62);
    }
    EXPECT_EQ(l.Posizione(), 2u) << "a failed read does not move the cursor";
    // As a size_t, -2 is close to the maximum: offset + 4 would wrap to 2 and wrongly pass a check
    // against the size of 3.
    EXPECT_THROW(l.U32BEAt(static_cast<std::size_t>(-2)), ErroreRuntime) << "no wrap-around on huge offsets";
    EXPECT_THROW(l.Blocco(2), ErroreRuntime);
    EXPECT_THROW(l.Vai(4), ErroreRuntime);
    EXPECT_NO_THROW(l.Vai(3));
}

TEST(LettoreByte, IlTestoSiFermaAlPrimoZero) {
    std::vector<std::uint8_t> d{'A', 'B', 0, 'C', 'D'};
    LettoreByte l(d);
    // The text ends at the zero, but the cursor passes the whole field of 5.
    EXPECT_EQ(l.Testo(5), "AB");
    EXPECT_EQ(l.Posizione(), 5u);
}

TEST(ScrittoreByte, CresceScriveERiempie) {
    ScrittoreByte s;
    s.U16BE(0x1234);
    s.U32LE(0xAABBCCDD);
    s.Testo("NDP", 5);
    s.Testo("TOOLONG", 3, ' ');
    EXPECT_EQ(s.Dati(),
              (std::vector<std::uint8_t>{0x12, 0x34, 0xDD, 0xCC, 0xBB, 0xAA, 'N', 'D', 'P', 0, 0, 'T', 'O', 'O'}));
    s.Vai(0);
    s.U8(0xFF);
    EXPECT_EQ(s.Dati()[0], 0xFF);
    EXPECT_EQ(s.Dati().size(), 14u) << "patching inside does not grow";
}
