/*
 * Checks that LNB codes 1 to 8 and their oscillator frequencies map to each other both ways, and
 * that either lookup answers 0 for a value outside its table.
 */
#include <gtest/gtest.h>

#include "model/LNBSingoli.h"

namespace {

TEST(LNBSingoli, OgniCodiceHaIlSuoOscillatoreEViceversa) {
    const int oscillatori[] = {5150, 9750, 10000, 10050, 10600, 10750, 11200, 11475};
    for (int codice = 1; codice <= 8; ++codice) {
        EXPECT_EQ(OscillatoreLNBSingolo(codice), oscillatori[codice - 1]);
        EXPECT_EQ(CodiceLNBSingolo(oscillatori[codice - 1]), codice);
    }
    for (int codice : {0, 9, 63, -1})
        EXPECT_EQ(OscillatoreLNBSingolo(codice), 0) << codice;
    for (int frequenza : {0, 5750, 11250, 11300, 10601})
        EXPECT_EQ(CodiceLNBSingolo(frequenza), 0) << frequenza;
}

} // namespace
