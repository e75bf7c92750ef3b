// CRC-16/ARC of the 0x55AA55AA lists: the table, the 1-based range with its count one short, the file form.
#include <gtest/gtest.h>

#include <string>

#include "FileNativiDiProva.h"
#include "native/CRC16.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

// Checks the table-driven CRC against published values and the fixtures' bitwise CrcArc, over
// memory and file input, then the error numbers raised for ranges that cannot be read.
Bytes Testo(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

TEST(CRC16, ValoreDiControlloPubblicato) {
    const auto dati = Testo("123456789");
    EXPECT_EQ(static_cast<std::uint16_t>(CRC16Memoria(dati, 1, 8)), 0xBB3D);
    EXPECT_EQ(static_cast<std::uint16_t>(CRC16File(ScriviFileProva("crc.bin", dati), 1, 8)), 0xBB3D);
}

TEST(CRC16, IntervalloDaUnaPosizioneConConteggioUnoInMeno) {
    const auto dati = Testo("xx123456789yy");
    // Start 3 skips "xx" and count 8 ends at position 11, the "9", so "yy" stays out.
    EXPECT_EQ(static_cast<std::uint16_t>(CRC16Memoria(dati, 3, 8)), 0xBB3D);
    // A count of 0 reads exactly one byte.
    const Bytes uno = {0x07, 0x01, 0x09};
    EXPECT_EQ(static_cast<std::uint16_t>(CRC16Memoria(uno, 2, 0)), 0xC0C1);
    // A count of -1 is an empty range and leaves the CRC at its initial 0.
    EXPECT_EQ(CRC16Memoria(uno, 2, -1), 0);
}

TEST(CRC16, TabellaStandardEIdempotente) {
    InizializzaTabellaCRC16();
    const std::uint16_t primi[] = {0x0000, 0xC0C1, 0xC181, 0x0140, 0xC301, 0x03C0, 0x0280, 0xC241};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(static_cast<std::uint16_t>(TabellaCRC16[i]), primi[i]) << i;
    EXPECT_EQ(static_cast<std::uint16_t>(TabellaCRC16[255]), 0x4040);
    const auto copia = TabellaCRC16;
    InizializzaTabellaCRC16();
    // A second initialisation must rebuild the same entries, not accumulate onto them.
    EXPECT_EQ(copia, TabellaCRC16);
    // The table agrees with the bit-by-bit computation for every single byte.
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t b = static_cast<std::uint8_t>(i);
        // Starting from 0, the CRC of one byte is its table entry.
        EXPECT_EQ(static_cast<std::uint16_t>(TabellaCRC16[i]), CrcArc(&b, 1));
    }
}

TEST(CRC16, SpostaDestra8PrendeIlByteAlto) {
    // 0x8000 is negative as a 16-bit integer; a sign-extending shift would give 0xFF80.
    EXPECT_EQ(SpostaDestra8(static_cast<std::int16_t>(0x8000)), 0x80);
    EXPECT_EQ(SpostaDestra8(0x00FF), 0);
    EXPECT_EQ(SpostaDestra8(-1), 0xFF);
}

TEST(CRC16, IntervalliNonValidiSonoErroriDiEsecuzione) {
    const auto dati = Testo("123456789");
    auto numero = [](auto f) {
        try {
            f();
        } catch (const ErroreRuntime& e) {
            return e.Numero();
        }
        // 0 means nothing was thrown, so a missing error fails the comparison.
        return 0;
    };
    // Count 9 from position 1 needs a tenth byte.
    EXPECT_EQ(numero([&] { CRC16Memoria(dati, 1, 9); }), 62);
    EXPECT_EQ(numero([&] { CRC16Memoria(dati, 0, 3); }), 62);
    // 2 + 0x7FFFFFFF exceeds a signed 32-bit integer, hence a different number from the
    // out-of-range cases.
    EXPECT_EQ(numero([&] { CRC16Memoria(dati, 2, 0x7FFFFFFF); }), 6);
    EXPECT_EQ(numero([&] { CRC16File(CartellaTemporanea() + "/manca.bin", 1, 0); }), 53);
}

} // namespace
