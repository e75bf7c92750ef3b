// The access keys of captions shown together: one key per caption, none shared, the captions' own keys kept where
// they are free.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/TastiAccesso.h"

namespace {

// The strings in attese pair with didascalie by position, marks included. Each character of
// occupati is one key already taken before the captions are handled.
struct Caso {
    const char* nome;
    std::vector<std::string> didascalie;
    std::string occupati;
    std::vector<std::string> attese;
};

} // namespace

TEST(TastiAccesso, UnTastoPerDidascaliaMaiCondiviso) {
    const Caso casi[] = {
        {"the first caption keeps its own key, the second takes its next letter",
         {"&DL 4700", "&DVB2000"},
         "",
         {"&DL 4700", "D&VB2000"}},
        {"a word's initial before the other letters", {"Sat", "Sky Italia"}, "S", {"S&at", "Sky &Italia"}},
        {"a caption's first character before another's later letter", {"Ab", "Bc"}, "A", {"Ab", "&Bc"}},
        {"keys compare in upper case", {"abc", "Bcd"}, "b", {"&abc", "B&cd"}},
        {"a digit when no letter is free", {"A1", "A2"}, "", {"&A1", "A&2"}},
        {"no key left: no mark", {"A", "a", "B"}, "", {"&A", "a", "&B"}},
        {"a button's key is taken", {"&Annulla lista"}, "A", {"Annulla &lista"}},
        {"a shown \"&\" stays shown", {"Rock && Roll"}, "", {"&Rock && Roll"}},
        {"no letter nor digit: no mark", {"(-)"}, "", {"(-)"}},
    };
    for (const auto& c : casi) {
        // All cases share one EXPECT line, so the name in the trace tells which one failed.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(AssegnaTastiAccesso(c.didascalie, c.occupati), c.attese);
    }
}

// The key comes back in upper case, or 0 without a mark. A doubled "&&" is skipped as a pair, so
// "R&&B &Soul" gives S, not B.
TEST(TastiAccesso, IlTastoSegnato) {
    EXPECT_EQ(TastoAccesso("Sa&msung"), 'M');
    EXPECT_EQ(TastoAccesso("&Ok"), 'O');
    EXPECT_EQ(TastoAccesso("Rock && Roll"), 0);
    EXPECT_EQ(TastoAccesso("Importa"), 0);
    EXPECT_EQ(TastoAccesso("R&&B &Soul"), 'S');
}
