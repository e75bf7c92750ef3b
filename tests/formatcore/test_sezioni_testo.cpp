/*
 * Checks that lines are dispatched to the handler of the section last opened, through member
 * function pointers on a collecting struct.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formatcore/SezioniTesto.h"

namespace {

struct Raccolta {
    std::vector<std::string> a, b;
    void A(std::string_view& riga) { a.emplace_back(riga); }
    void B(std::string_view& riga) { b.emplace_back(riga); }
};

TEST(SezioniTesto, OgniRigaVaAllaSezioneDellUltimaIntestazioneNotaSoltanto) {
    Raccolta r;
    SezioniTesto<Raccolta> sezioni{{"[A]", &Raccolta::A}, {"[B]", &Raccolta::B}};
    // An unknown heading closes the open section: "ignota" and "minuscola" reach no handler, nor
    // does "prima", which precedes any heading.
    for (const char* riga :
         {"prima", "[A]", "uno", "", "[X]", "ignota", "[B]", "due", "[A]", "tre", "[a]", "minuscola"})
        sezioni.Riga(r, riga);
    EXPECT_EQ(r.a, (std::vector<std::string>{"uno", "", "tre"}));
    EXPECT_EQ(r.b, (std::vector<std::string>{"due"}));
}

} // namespace
