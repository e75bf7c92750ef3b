// When a key was typed, on the program's clock, from the X server's stamp: as late as it was read, a key is placed
// where it was typed, the way of the quickest key read within the last minute giving the distance of the two clocks,
// across the wrap of the X server's clock too.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/qt/tenuta/OrarioDelServer.h"

namespace {

using std::chrono::milliseconds;

const Istante Inizio = Istante{} + std::chrono::hours(1);

struct Lettura {
    std::uint32_t stampato;
    milliseconds letto; // from Inizio
};

struct Caso {
    const char* nome;
    std::vector<Lettura> letture;
    std::uint32_t chiesto; // the stamp asked about
    milliseconds battuto;  // when it was typed, from Inizio
};

} // namespace

TEST(OrarioDelServer, UnTastoLettoTardiVaDoveFuBattuto) {
    const Caso casi[] = {
        {"read 3 s late after one read at once",
         {{5000, milliseconds(0)}, {6000, milliseconds(4000)}},
         6000,
         milliseconds(1000)},
        {"the first read late, the next at once",
         {{5000, milliseconds(2000)}, {7000, milliseconds(2500)}},
         5000,
         milliseconds(500)},
        {"a key read later than another keeps the quicker's way",
         {{100, milliseconds(10)}, {200, milliseconds(900)}},
         300,
         milliseconds(210)},
        {"across the wrap",
         {{0xFFFFFF00u, milliseconds(0)}, {0x00000100u, milliseconds(9000)}},
         0x00000100u,
         milliseconds(512)},
        {"a stamp before the wrap asked after it",
         {{0x00000010u, milliseconds(100)}},
         0xFFFFFFF0u,
         milliseconds(100 - 32)},
        {"a reference a minute old gives way to the next key, late as it is",
         {{1000, milliseconds(0)}, {1000 + 2000, milliseconds(60000)}},
         1000 + 2000,
         milliseconds(60000)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        OrarioDelServer orario;
        for (const Lettura& l : c.letture)
            orario.Letto(l.stampato, Inizio + l.letto);
        const auto battuto = orario.Battuto(c.chiesto);
        ASSERT_TRUE(battuto.has_value());
        EXPECT_EQ(std::chrono::duration_cast<milliseconds>(*battuto - Inizio).count(), c.battuto.count());
        const auto stampa = orario.Stampa(*battuto);
        ASSERT_TRUE(stampa.has_value());
        EXPECT_EQ(*stampa, c.chiesto) << "a moment's stamp is not the stamp it was read from";
    }
}

TEST(OrarioDelServer, SenzaTastiLettiNessunMomento) {
    const OrarioDelServer orario;
    EXPECT_FALSE(orario.Battuto(1000).has_value());
    EXPECT_FALSE(orario.Stampa(Inizio).has_value());
}
