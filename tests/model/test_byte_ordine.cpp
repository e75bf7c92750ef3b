/*
 * Checks the byte swaps and the word, byte and shift operations on signed integers, where a stray
 * sign bit is the main risk. The swaps are tested against known values and as their own inverse.
 * BitWise is tested by result: RShift moves bits to the left and LShift to the right.
 */
#include <gtest/gtest.h>

#include "model/ByteOrdine.h"

TEST(ByteOrdine, ScambiaByteInteger) {
    struct {
        std::int16_t in, out;
    } casi[] = {{0x0192, -28159}, {0x1234, 0x3412}, {0x0080, -32768}, {-32768, 128},
                {0x00FF, -256},   {-256, 255},      {-1, -1},         {0, 0}};
    for (auto c : casi)
        EXPECT_EQ(ScambiaByteInteger(c.in), c.out) << c.in;
    // The counter is an int because a 16-bit one could not pass 32767 to end the loop. All 65,536
    // values are tried.
    for (int v = -32768; v <= 32767; ++v) {
        auto x = static_cast<std::int16_t>(v);
        ASSERT_EQ(ScambiaByteInteger(ScambiaByteInteger(x)), x);
    }
}

TEST(ByteOrdine, ScambiaByteLongEUnaSempliceInversione) {
    struct {
        std::uint32_t in, out;
    } casi[] = {{0x12345678, 0x78563412},
                {0x00975000, 0x00509700},
                {0x01060000, 0x00000601},
                {0x000000FF, 0xFF000000},
                {0x80000000, 0x00000080},
                {0xFFFFFFFF, 0xFFFFFFFF},
                {0, 0},
                // a packed-decimal 8000 kS/s: must never come back sign-extended
                {0x00800000, 0x00008000},
                {0x00FF0000, 0x0000FF00}};
    for (auto c : casi) {
        EXPECT_EQ(static_cast<std::uint32_t>(ScambiaByteLong(static_cast<std::int32_t>(c.in))), c.out)
            << std::hex << c.in;
        EXPECT_EQ(ScambiaByteLong(ScambiaByteLong(static_cast<std::int32_t>(c.in))), static_cast<std::int32_t>(c.in));
    }
}

// The bytes 01 92 read low byte first make 0x9201, which is -28159 as a signed 16-bit value; the
// swap restores 0x0192.
TEST(ByteOrdine, UnaPosizioneBigEndianLettaComeLittle) {
    std::int16_t letta = static_cast<std::int16_t>(0x01 | (0x92 << 8));
    EXPECT_EQ(letta, -28159);
    EXPECT_EQ(ScambiaByteInteger(letta), 0x0192);
}

TEST(BitWise, Scorrimenti) {
    BitWise b;
    struct {
        std::int32_t n, bits, rshift;
    } sinistra[] = {{1, 4, 16},
                    {0x12345678, 8, 0x34567800},
                    {0x40000000, 1, INT32_MIN},
                    {-1, 31, INT32_MIN},
                    {2, 31, 0},
                    {5, 0, 5},
                    {5, -3, 5},
                    {5, 32, 0}};
    for (auto c : sinistra)
        EXPECT_EQ(b.RShift(c.n, c.bits), c.rshift) << c.n << " << " << c.bits;
    // Zeros come in from the left even for negative numbers, so -1 by 1 gives 2147483647. In both
    // directions a count of zero or less changes nothing and one of 32 or more gives 0.
    struct {
        std::int32_t n, bits, lshift;
    } destra[] = {{256, 4, 16}, {-1, 1, 2147483647}, {-1, 31, 1}, {INT32_MIN, 4, 0x08000000},
                  {7, 0, 7},    {7, 40, 0},          {7, -1, 7}};
    for (auto c : destra)
        EXPECT_EQ(b.LShift(c.n, c.bits), c.lshift) << c.n << " >> " << c.bits;
    for (int bits = 1; bits <= 31; ++bits)
        EXPECT_GE(b.LShift(-12345, bits), 0);
}

TEST(BitWise, PartiDiParoleEByte) {
    BitWise b;
    EXPECT_EQ(b.LoWord(0x1234FFFF), -1);
    EXPECT_EQ(b.LoWord(0x00000012), 18);
    EXPECT_EQ(b.LoWord(0x00008000), -32768);
    EXPECT_EQ(b.HiWord(static_cast<std::int32_t>(0xFFFE0001)), -2);
    std::int32_t d = 0x12345678;
    // With a second argument the call writes into its first. The -1 must fill the low half alone:
    // its sign must not spill into 0x1234.
    b.LoWord(d, -1);
    EXPECT_EQ(d, 0x1234FFFF);
    b.HiWord(d, -2);
    EXPECT_EQ(static_cast<std::uint32_t>(d), 0xFFFEFFFFu);
    std::int16_t w = 0x0012;
    b.HiByte(w, 0xAB);
    EXPECT_EQ(w, -21742);
    b.LoByte(w, 0x34);
    EXPECT_EQ(static_cast<std::uint16_t>(w), 0xAB34);
    // A byte is read back unsigned, as 0xAB, though the word holding it is negative.
    EXPECT_EQ(b.HiByte(w), 0xAB);
    EXPECT_EQ(b.LoByte(w), 0x34);
}
