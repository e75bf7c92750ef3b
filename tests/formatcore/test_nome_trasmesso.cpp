#include <gtest/gtest.h>

#include <string>

#include "formatcore/NomeTrasmesso.h"

// Names as receivers store them from the broadcast become Windows-1252 names without their table selector.
TEST(NomeTrasmesso, TheSelectorGoesAndTheLettersAreThoseOfItsTable) {
    struct Caso {
        std::string byte;
        TabellaNome predefinita;
        std::string atteso;
    };
    using std::string_literals::operator""s;
    const Caso casi[] = {
        {"WDR HD K\xF6ln", TabellaNome::Windows1252, "WDR HD K\xF6ln"},
        {"\x05"
         "CNN T\xDCRK",
         TabellaNome::Windows1252, "CNN T\xDCRK"},
        {"\x05"
         "U\xC7"
         "ANKU\xDE \xD0\xDD\xF0\xFD\xFE",
         TabellaNome::Windows1252,
         "U\xC7"
         "ANKUS GIgis"},
        {"U\xC7"
         "ANKU\xDE",
         TabellaNome::Turca,
         "U\xC7"
         "ANKUS"},
        {"\x10\x00\x09"
         "ALTA\xDE"s,
         TabellaNome::Windows1252, "ALTAS"},
        {"\x01\xC1\xD2\xB1", TabellaNome::Windows1252, "\xC1\xD2\xB1"},
        {"\x1F\x01"
         "abc",
         TabellaNome::Windows1252, "abc"},
        {"\x15"
         "K\xC3\xB6ln \xC5\x9F",
         TabellaNome::Windows1252, "K\xF6ln s"},
        {"WDR HD K\xC3\xB6ln", TabellaNome::Windows1252, "WDR HD K\xF6ln"},
        {"MDR TH\xC3\x9CRINGEN \xE2\x82\xAC \xC4\x9E", TabellaNome::Turca, "MDR TH\xDCRINGEN \x80 G"},
        {"\xE2\x98\x83", TabellaNome::Windows1252, "?"},
        {"N24/WELT Interimskanal\0\0\xE4"s, TabellaNome::Windows1252, "N24/WELT Interimskanal"},
        {"\x05"s, TabellaNome::Windows1252, ""},
        {"", TabellaNome::Windows1252, ""},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.byte);
        EXPECT_EQ(NomeDaTrasmissione(caso.byte, caso.predefinita), caso.atteso);
    }
}

TEST(NomeTrasmesso, OnlyASelectorOfATableWeKnowNamesIt) {
    EXPECT_EQ(TabellaDelSelettore("\x05"
                                  "ABC",
                                  TabellaNome::Windows1252),
              TabellaNome::Turca);
    EXPECT_EQ(TabellaDelSelettore("\x15"
                                  "ABC",
                                  TabellaNome::Windows1252),
              TabellaNome::Utf8);
    EXPECT_EQ(TabellaDelSelettore("\x01"
                                  "ABC",
                                  TabellaNome::Windows1252),
              TabellaNome::Windows1252);
    EXPECT_EQ(TabellaDelSelettore("ABC", TabellaNome::Turca), TabellaNome::Turca);
}
