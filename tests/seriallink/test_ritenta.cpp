// The repetition by a number of tries: how many tries run, and what ends them.
#include <gtest/gtest.h>

#include "seriallink/RitentaEntroLimiti.h"

TEST(RitentaAlPiu, ProvePrimaDelSuccessoDelLimiteODellaFine) {
    const struct {
        int volte;
        int riesceAlla;  // the try that succeeds, 0 for none
        int finisceAlla; // the try before which prosegui ends the tries, 0 for none
        bool atteso;
        int prove;
    } casi[] = {
        {10, 3, 0, true, 3},  {10, 0, 0, false, 10}, {10, 10, 0, true, 10}, {10, 11, 0, false, 10},
        {10, 5, 2, false, 1}, {10, 2, 5, true, 2},   {0, 1, 0, false, 0},   {10, 1, 1, false, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.volte << " " << c.riesceAlla << " " << c.finisceAlla);
        int prove = 0;
        const bool esito = RitentaAlPiu(
            c.volte, [&] { return ++prove == c.riesceAlla; }, [&] { return prove + 1 != c.finisceAlla; });
        EXPECT_EQ(esito, c.atteso);
        EXPECT_EQ(prove, c.prove);
    }
    int prove = 0;
    EXPECT_FALSE(RitentaAlPiu(4, [&] { return ++prove > 4; }));
    EXPECT_EQ(prove, 4);
}
