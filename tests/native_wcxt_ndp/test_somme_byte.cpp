// The byte sums of list files: the 8-bit sum behind the NDF/NDP check byte and the signed 16-bit sum of a stretch,
// read from files on disk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "native_wcxt_ndp/SommeByte.h"
#include "platform/file/FileBinario.h"
#include "platform/programma/ErroreRuntime.h"
#include "support/ModelloDiProva.h"

namespace {

std::string FileCon(const std::string& nome, const std::vector<std::uint8_t>& dati) {
    auto path = CartellaTemporanea() + "/" + nome;
    ScriviFileAtomico(path, dati);
    return path;
}

TEST(SommeByte, EsempiDelleDueSomme) {
    auto abc = FileCon("abc", {'a', 'b', 'c'});
    EXPECT_EQ(SommaByteFile(abc, 3), 38); // 294 modulo 256
    EXPECT_EQ(SommaByteFile(abc, 2), 195);
    EXPECT_EQ(SommaByteFile16(abc, 2, 2), 197); // "b" and "c": the start is counted from 1
    EXPECT_EQ(SommaByteFile16(abc, 1, 3), 294);

    auto ff = FileCon("ff", std::vector<std::uint8_t>(256, 0xFF));
    EXPECT_EQ(SommaByteFile(ff, 256), 0);         // 65280 modulo 256
    EXPECT_EQ(SommaByteFile16(ff, 1, 256), -256); // 65280 as a signed 16-bit value

    // Nothing to add gives 0, wherever it starts.
    EXPECT_EQ(SommaByteFile(abc, 0), 0);
    EXPECT_EQ(SommaByteFile(abc, -5), 0);
    EXPECT_EQ(SommaByteFile16(abc, 3, 0), 0);
}

TEST(SommeByte, LaSomma16HaSegno) {
    struct Caso {
        std::vector<std::uint8_t> dati;
        std::int16_t atteso;
    };
    // 128 bytes of 0xFF and one of 0x80 add up to 32768; 128 of 0xFF and one of 0x7F to 32767.
    std::vector<std::uint8_t> base(128, 0xFF);
    auto piu = [&](std::uint8_t b) {
        auto d = base;
        d.push_back(b);
        return d;
    };
    const Caso casi[] = {
        {piu(0x80), -32768},
        {piu(0x7F), 32767},
        {std::vector<std::uint8_t>(258, 0xFF), static_cast<std::int16_t>(65790 - 65536)},
    };
    for (const auto& c : casi) {
        auto path = FileCon("s16", c.dati);
        EXPECT_EQ(SommaByteFile16(path, 1, static_cast<std::int32_t>(c.dati.size())), c.atteso);
    }
}

TEST(SommeByte, FileMancanteOSommaOltreLaFineSollevanoErrore) {
    auto abc = FileCon("abc", {'a', 'b', 'c'});
    EXPECT_THROW(SommaByteFile(CartellaTemporanea() + "/manca", 1), ErroreRuntime);
    EXPECT_THROW(SommaByteFile16(CartellaTemporanea() + "/manca", 1, 1), ErroreRuntime);
    EXPECT_THROW(SommaByteFile(abc, 4), ErroreRuntime);
    EXPECT_THROW(SommaByteFile16(abc, 3, 2), ErroreRuntime);
    EXPECT_THROW(SommaByteFile16(abc, 0, 1), ErroreRuntime);
}

} // namespace
