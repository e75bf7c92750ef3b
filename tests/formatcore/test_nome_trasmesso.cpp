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
         Iso8859(9),
         "U\xC7"
         "ANKUS"},
        {"\x10\x00\x09"
         "ALTA\xDE"s,
         TabellaNome::Windows1252, "ALTAS"},

        {"\x1F\x01"
         "abc",
         TabellaNome::Windows1252, "abc"},
        {"\x15"
         "K\xC3\xB6ln \xC5\x9F",
         TabellaNome::Windows1252, "K\xF6ln s"},
        {"MDR TH\xC3\x9CRINGEN \xE2\x82\xAC \xC4\x9E", TabellaNome::Utf8, "MDR TH\xDCRINGEN \x80 G"},
        {"\xE2\x98\x83", TabellaNome::Utf8, "?"},
        {"N24/WELT Interimskanal\0\0\xE4"s, TabellaNome::Windows1252, "N24/WELT Interimskanal"},
        {"\x05"s, TabellaNome::Windows1252, ""},
        {"", TabellaNome::Windows1252, ""},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.byte);
        EXPECT_EQ(NomeDaTrasmissione(caso.byte, caso.predefinita), caso.atteso);
    }
}

// Mended: a selector of another ISO 8859 table was dropped and its bytes read as Windows-1252, a two-byte name read
// empty at its first zero byte, and 0x10 named only the Turkish table. Each table's letters become the code page's,
// "?" where it has none; the tables' control codes are no letters. A name without a selector is read in the table
// given: bytes that happen to be UTF-8 stay as they are.
TEST(NomeTrasmesso, OgniTabellaDelleTrasmissioni) {
    using std::string_literals::operator""s;
    const struct {
        std::string byte;
        TabellaNome predefinita;
        std::string atteso;
    } casi[] = {
        {"\x01"
         "\xBF\xD5\xE0\xD2\xEB\xD9 \xFD"
         "1",
         TabellaNome::Windows1252,
         "?????? \xA7"
         "1"}, // 8859-5: Cyrillic, and its section sign
        {"\x01\xC1\xD2\xB1", TabellaNome::Windows1252, "???"},
        {"\x02\xC7 TV", TabellaNome::Windows1252, "? TV"},                        // 8859-6
        {"\x03\xA3 \xC1\xE1", TabellaNome::Windows1252, "\xA3 ??"},               // 8859-7: pound sign, Greek letters
        {"\x04\xE0\xAB", TabellaNome::Windows1252, "?\xAB"},                      // 8859-8
        {"\x06\xA9\xC4", TabellaNome::Windows1252, "?\xC4"},                      // 8859-10: Đ has no place, Ä has
        {"\x07\xA1", TabellaNome::Windows1252, "?"},                              // 8859-11: Thai
        {"\x09\xD0\xE6", TabellaNome::Windows1252, "\x8A?"},                      // 8859-13: Š, ę
        {"\x0A\xA6\xFF", TabellaNome::Windows1252, "?\xFF"},                      // 8859-14
        {"\x0B\xA4 \xA6\xBC\xBE", TabellaNome::Windows1252, "\x80 \x8A\x8C\x9F"}, // 8859-15: € Š Œ Ÿ
        {"\x10\x00\x02\xA9\xE8"s, TabellaNome::Windows1252, "\x8A?"},             // 8859-2 by its number
        {"\x10\x00\x0F\xA4"s, TabellaNome::Windows1252, "\x80"},
        {"\x10\x00\x01\x80\xA4"s, TabellaNome::Windows1252, "\xA4"}, // 8859-1; 0x80 a control code
        {"\x10\x00\x0C\xA4"s, TabellaNome::Windows1252, "\xA4"},     // 8859-12 does not exist
        {"\x08\xE9", TabellaNome::Windows1252, "\xE9"},              // nor does its selector name one
        {"\x12\xE9", TabellaNome::Windows1252, "\xE9"},              // Korean: not read
        {"\x11\x00"
         "A\x00\xE9\x20\xAC\x04\x10\x01\x5E\xD8\x3D"s,
         TabellaNome::Windows1252, "A\xE9\x80?S?"}, // two bytes a letter
        {"\x11\x00"
         "A\x00\x00\x00"
         "B"s,
         TabellaNome::Windows1252, "A"}, // up to the NUL character
        {"\x11\x00"
         "A\xE0\x86\x00"
         "B\xE0\x87\x00"s,
         TabellaNome::Windows1252, "AB"}, // emphasis marks
        {"\x0B"
         "A\x86"
         "B\x87\x8A",
         TabellaNome::Windows1252, "AB"},
        {"\x15"
         "\xD0\x96 \xC3\xA9",
         TabellaNome::Windows1252, "? \xE9"},
        {"WDR HD K\xC3\xB6ln", TabellaNome::Windows1252, "WDR HD K\xC3\xB6ln"},
        {"CAF\xC9\x92S", TabellaNome::Windows1252, "CAF\xC9\x92S"},
        {"WDR HD K\xC3\xB6ln", TabellaNome::Utf8, "WDR HD K\xF6ln"},
        {"K\xF6ln", TabellaNome::Utf8, "K?ln"},
        {"\xBF\xD5", Iso8859(5), "??"},
        {"\xA4", Iso8859(15), "\x80"},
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
              Iso8859(9));
    EXPECT_EQ(TabellaDelSelettore("\x15"
                                  "ABC",
                                  TabellaNome::Windows1252),
              TabellaNome::Utf8);
    EXPECT_EQ(TabellaDelSelettore("\x01"
                                  "ABC",
                                  TabellaNome::Windows1252),
              Iso8859(5));
    EXPECT_EQ(TabellaDelSelettore("\x11"
                                  "ABC",
                                  TabellaNome::Windows1252),
              TabellaNome::Ucs2);
    EXPECT_EQ(TabellaDelSelettore("\x08"
                                  "ABC",
                                  TabellaNome::Windows1252),
              TabellaNome::Windows1252);
    EXPECT_EQ(TabellaDelSelettore("\x12"
                                  "ABC",
                                  TabellaNome::Windows1252),
              TabellaNome::Windows1252);
    EXPECT_EQ(TabellaDelSelettore("ABC", Iso8859(9)), Iso8859(9));
}

// Mended: a field that opened with a NUL was read as an ISO 8859-4 name; UTF-8 took the longer forms of short
// characters (a NUL inside a name, "A" from C1 81) and kept the emphasis marks as "?"; a two-byte name read the
// blanks that fill its field as daggers. Every table reads each bad byte of UTF-8 as "?", leaves out the control
// codes, and ends the name where its field's filling starts.
TEST(NomeTrasmesso, ByteCheNonSonoLettereDelNome) {
    using std::string_literals::operator""s;
    const std::string blank(13, ' ');
    const struct {
        std::string byte;
        TabellaNome predefinita;
        std::string atteso;
    } casi[] = {
        // A NUL first: no name, in any table, and nothing after it.
        {"\x00"
         "ABC"s,
         TabellaNome::Windows1252, ""},
        {"\x00\xDE"s, Iso8859(9), ""},
        {"\x00\xC3\xA9"s, TabellaNome::Utf8, ""},
        // UTF-8: each byte that starts no well-formed character is one "?".
        {"\x15"
         "A\xC0\x80"
         "B",
         TabellaNome::Windows1252, "A??B"},
        {"\x15\xC1\x81", TabellaNome::Windows1252, "??"},
        {"\x15\xE0\x80\x80", TabellaNome::Windows1252, "???"},                  // three bytes for NUL
        {"\x15\xE0\x81\x81", TabellaNome::Windows1252, "???"},                  // three bytes for "A"
        {"\x15\xF0\x80\x80\x80", TabellaNome::Windows1252, "????"},             // four bytes for NUL
        {"\x15\xC2\x81\xE0\x82\x81", TabellaNome::Windows1252, "???"},          // C1 control: left out; then overlong
        {"\x15\xED\xA0\x80 \xED\xBF\xBF", TabellaNome::Windows1252, "??? ???"}, // halves of pairs
        {"\x15\xF4\x90\x80\x80", TabellaNome::Windows1252, "????"},             // past U+10FFFF
        {"\x15\xF5\x80\x80\x80", TabellaNome::Windows1252, "????"},
        {"\x15\xFF"
         "A\x80",
         TabellaNome::Windows1252, "?A?"},
        {"\x15"
         "A\xE2\x82",
         TabellaNome::Windows1252, "A??"}, // cut short
        {"\x15"
         "A\xC3",
         TabellaNome::Windows1252, "A?"},
        {"\x15\xF0\x9F\x98\x80", TabellaNome::Windows1252, "?"}, // a whole character past the plane: one "?"
        {"A\xC0\x80"
         "B",
         TabellaNome::Utf8, "A??B"}, // names without a selector read as UTF-8 alike
        // Emphasis and line breaks in every table: UTF-8 as the ISO and two-byte tables.
        {"\x15\xEE\x82\x86"
         "AB\xEE\x82\x87"
         "C",
         TabellaNome::Windows1252, "ABC"},
        {"\x15"
         "A\xC2\x86"
         "B\xC2\x87"
         "C\xEE\x82\x8A",
         TabellaNome::Windows1252, "ABC"},
        {"\xEE\x82\x86"
         "AB\xEE\x82\x87",
         TabellaNome::Utf8, "AB"},
        {"\x05\x86"
         "AB\x87"
         "C",
         TabellaNome::Windows1252, "ABC"},
        {"\x11\xE0\x86\x00"
         "A\x00"
         "B\xE0\x87\x00"
         "C\x00\x8A"s,
         TabellaNome::Windows1252, "ABC"},
        // The blanks that fill the field after a two-byte name, even or odd in number.
        {"\x11\x00"
         "A\x00"
         "B\x00"
         "C"s +
             blank,
         TabellaNome::Windows1252, "ABC"},
        {"\x11\x00"
         "A\x00"
         "B\x00"
         "C "s,
         TabellaNome::Windows1252, "ABC"},
        {"\x11\x00"
         "A\x04\x20"s +
             blank,
         TabellaNome::Windows1252, "A?"}, // a letter whose low byte is a blank stays
        {"\x11\x00"
         "A\x00\x20\x00"
         "B"s +
             blank,
         TabellaNome::Windows1252, "A B"},
        {"\x11\x20\x20\x00"
         "A"s +
             blank,
         TabellaNome::Windows1252,
         "\x86"
         "A"}, // a dagger inside the name
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.byte);
        EXPECT_EQ(NomeDaTrasmissione(caso.byte, caso.predefinita), caso.atteso);
    }
    EXPECT_EQ(TabellaDelSelettore("\x00"
                                  "ABC"s,
                                  TabellaNome::Windows1252),
              TabellaNome::Windows1252)
        << "a NUL names no table";
}
