// A set of rows built from rows as the commands gather them: in any order, with repeats, and never a row 0.
#include <gtest/gtest.h>

#include <vector>

#include "model/RigheScelte.h"

namespace {

using Righe = std::vector<int>;
using Tratti = std::vector<RigheScelte::Tratto>;

TEST(RigheScelte, DaRigheInOgniOrdine) {
    struct Caso {
        const char* nome;
        Righe righe;
        Tratti attesi;
    };
    const Caso casi[] = {
        {"ascending", {2, 3, 4, 9}, {{2, 4}, {9, 9}}},
        {"descending", {5, 3}, {{3, 3}, {5, 5}}},
        {"a run backwards", {4, 3, 2}, {{2, 4}}},
        {"shuffled runs", {9, 2, 8, 3, 10}, {{2, 3}, {8, 10}}},
        {"repeats", {3, 3, 1, 3, 2, 1}, {{1, 3}}},
        {"row 0 is no row", {0, 1, 2}, {{1, 2}}},
        {"row 0 alone", {0}, {}},
        {"negative rows, unsorted", {4, -1, 0, -7, 6}, {{4, 4}, {6, 6}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(RigheScelte::DaRighe(c.righe).Tratti(), c.attesi);
    }
}

} // namespace
