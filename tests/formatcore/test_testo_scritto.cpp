#include <gtest/gtest.h>

#include "formatcore/TestoScritto.h"
#include "model/Impostazioni.h"

TEST(TestoScritto, CaratteriDiControlloSostituiti) {
    EXPECT_EQ(SenzaControllo(std::string("a\nb\rc\td\x01\x1F e,\xE9!", 14)), "a_b_c_d__ e,\xE9!");
    EXPECT_EQ(SenzaControllo(std::string("\0x", 2)), "_x");
    CarattereSost = "#";
    EXPECT_EQ(SenzaControllo("a\nb"), "a#b");
    // A substitute that is not printable ASCII would be no better than the character it replaces.
    CarattereSost = "\n";
    EXPECT_EQ(SostitutoScrittura(), '_');
    CarattereSost = "\xE9";
    EXPECT_EQ(SostitutoScrittura(), '_');
}
