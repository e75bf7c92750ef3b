// The field encodings and the frame of the clipboard texts.
#include <gtest/gtest.h>

#include <functional>

#include "clipboard/CampiAppunti.h"
#include "clipboard/CorniceAppunti.h"

namespace {

// Puts values through fixed-width decimal fields in three steps: each writer's output is compared
// with a literal text, one LettoreAppunti reads a chain of such texts back, and malformed texts
// must make it throw TestoAppuntiNonValido. The reader moves forward through its text, so reads
// have to follow the order in which the fields stand. Signed numbers travel as their unsigned bit
// pattern, without a sign. The frame gets the same treatment: IntestazioneAppunti builds it, and
// LeggiCornice checks it against the wanted kind and returns its count.
TEST(CampiAppunti, ScrittiComeDiceIlFormato) {
    const struct {
        std::function<void(std::string&)> scrivi;
        std::string atteso;
    } casi[] = {
        {[](std::string& o) { ScriviByte(o, 0); }, "000"},
        {[](std::string& o) { ScriviByte(o, 255); }, "255"},
        {[](std::string& o) { Scrivi16(o, 3401); }, "03401"},
        {[](std::string& o) { Scrivi16(o, -1); }, "65535"},
        {[](std::string& o) { Scrivi16(o, -32768); }, "32768"},
        {[](std::string& o) { Scrivi32(o, 0); }, "0000000000"},
        {[](std::string& o) { Scrivi32(o, static_cast<std::int32_t>(0x80000000u)); }, "2147483648"},
        {[](std::string& o) { Scrivi32(o, -1); }, "4294967295"},
        {[](std::string& o) { ScriviGradi(o, 130); }, "0130"},
        {[](std::string& o) { ScriviGradi(o, 3599); }, "3599"},
        // Never a position the reader refuses: outside the circle, the same place inside it.
        {[](std::string& o) { ScriviGradi(o, 3600); }, "0000"},
        {[](std::string& o) { ScriviGradi(o, 9999); }, "2799"},
        {[](std::string& o) { ScriviGradi(o, -10); }, "3590"},
        {[](std::string& o) { ScriviNome(o, 7, "Hotbird"); }, "007Hotbird"},
        {[](std::string& o) { ScriviNome(o, 0, ""); }, "000"},
        // The placeholder of an empty stored name keeps its length of 0: no later field moves.
        {[](std::string& o) { ScriviNome(o, 0, "\xA0"); }, "000"},
        {[](std::string& o) { ScriviNome(o, 5, "Ab"); }, "005Ab   "},
        {[](std::string& o) { ScriviNome(o, 3, "A_b"); }, "003A_b"},
        {[](std::string& o) {
             // The count comes first, then all the types in three digits, then all the PIDs in
             // five: 002, 001 255, 17034 00032, where 0x4000 | 650 is 16384 + 650 = 17034.
             ScriviGruppo(o, 2, {1, 255}, {0x4000 | 650, 32});
         },
         "0020012551703400032"},
        {[](std::string& o) { ScriviGruppo(o, 0, {0}, {0}); }, "000"},
    };
    for (const auto& c : casi) {
        std::string out;
        c.scrivi(out);
        EXPECT_EQ(out, c.atteso);
    }
}

TEST(CampiAppunti, LettiIndietro) {
    // No separator stands between the fields: a field's width, or the length or count it opens
    // with, is all that tells where the next one starts.
    const std::string testo = std::string("255") + "65535" + "32768" + "2147483648" + "4294967295" + "3199" +
                              "007Hotbird" + "003A_b" + "0020012551703400032" + "000";
    LettoreAppunti l(testo);
    EXPECT_EQ(l.LeggiByte(), 255);
    // 65535 is above the signed range and comes back as 65535 - 65536 = -1.
    EXPECT_EQ(l.Leggi16(), -1);
    EXPECT_EQ(l.Leggi16(), -32768);
    EXPECT_EQ(l.Leggi32(), static_cast<std::int32_t>(0x80000000u));
    EXPECT_EQ(l.Leggi32(), -1);
    EXPECT_EQ(l.LeggiGradi(), 3199);
    Byte n = 0;
    std::string nome;
    // The three digits 007 give the length, then exactly seven characters are taken, so the next
    // read starts at 003.
    l.LeggiNome(n, nome);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(nome, "Hotbird");
    l.LeggiNome(n, nome);
    EXPECT_EQ(nome, "A_b");
    std::vector<Byte> tipi;
    std::vector<std::int16_t> pid;
    l.LeggiGruppo(n, tipi, pid);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(tipi, (std::vector<Byte>{1, 255}));
    EXPECT_EQ(pid, (std::vector<std::int16_t>{0x4000 | 650, 32}));
    // A group of none still holds one element 0 in each array.
    l.LeggiGruppo(n, tipi, pid);
    // The count and both vectors still hold the previous group here, so the read has to replace
    // their contents, not append to them.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(tipi, (std::vector<Byte>{0}));
    EXPECT_EQ(pid, (std::vector<std::int16_t>{0}));
    // Reaching the end shows that the reads together consumed exactly the characters written.
    EXPECT_TRUE(l.AllaFine());
}

TEST(CampiAppunti, CampiMalformatiRifiutati) {
    // The numeric cases cover a field one digit short, a value one above the range, and a letter,
    // space or sign among the digits. 3600 is refused here although ScriviGradi turns it into
    // 0000: the writer wraps, the reader does not.
    const struct {
        std::string testo;
        std::function<void(LettoreAppunti&)> leggi;
    } casi[] = {
        {"25", [](LettoreAppunti& l) { l.LeggiByte(); }},
        {"256", [](LettoreAppunti& l) { l.LeggiByte(); }},
        {"2a5", [](LettoreAppunti& l) { l.LeggiByte(); }},
        {" 25", [](LettoreAppunti& l) { l.LeggiByte(); }},
        {"-0001", [](LettoreAppunti& l) { l.Leggi16(); }},
        {"65536", [](LettoreAppunti& l) { l.Leggi16(); }},
        {"4294967296", [](LettoreAppunti& l) { l.Leggi32(); }},
        {"999999999", [](LettoreAppunti& l) { l.Leggi32(); }},
        {"013", [](LettoreAppunti& l) { l.LeggiGradi(); }},
        {"3600", [](LettoreAppunti& l) { l.LeggiGradi(); }},
        {"9999", [](LettoreAppunti& l) { l.LeggiGradi(); }},
        {"010Hotbird",
         [](LettoreAppunti& l) {
             // The length announces 10 characters but 7 follow.
             Byte n;
             std::string s;
             l.LeggiNome(n, s);
         }},
        {"00200125500650",
         [](LettoreAppunti& l) {
             // The count 2 is followed by both types, 001 and 255, but by a single PID, 00650.
             Byte n;
             std::vector<Byte> a;
             std::vector<std::int16_t> b;
             l.LeggiGruppo(n, a, b);
         }},
        {"x", [](LettoreAppunti& l) { l.Separatore(); }},
        {"\n", [](LettoreAppunti& l) { l.FineRiga(); }},
        {"", [](LettoreAppunti& l) { l.FineRiga(); }},
        {"1", [](LettoreAppunti& l) { l.FineTesto(); }},
    };
    for (const auto& c : casi) {
        // Each case gets its own reader, so a position left by a failed read can't affect the next
        // one.
        LettoreAppunti l(c.testo);
        EXPECT_THROW(c.leggi(l), TestoAppuntiNonValido) << c.testo;
    }
}

TEST(CorniceAppunti, IntestazioniDeiQuattroTipi) {
    EXPECT_EQ(IntestazioneAppunti(TipoAppunti::Canali, 123, 3),
              "Vestrelle - ChList_Clipboard Ver.5\r\nHWND=123\r\n0003\r\n");
    // Unlike the 16 and 32 bit fields, the handle keeps its minus sign.
    EXPECT_EQ(IntestazioneAppunti(TipoAppunti::Transponder, -5, 0),
              "Vestrelle - TrList_Clipboard Ver.5\r\nHWND=-5\r\n0000\r\n");
    // Four digits is the count's minimum width, not its limit: 3 is padded to 0003, while 12345 is
    // written whole.
    EXPECT_EQ(IntestazioneAppunti(TipoAppunti::Satelliti, 1, 12345),
              "Vestrelle - SatList_Clipboard Ver.5\r\nHWND=1\r\n12345\r\n");
    EXPECT_EQ(IntestazioneAppunti(TipoAppunti::Preferiti, 2147483647, 1),
              "Vestrelle - ChPreList_Clipboard Ver.5\r\nHWND=2147483647\r\n0001\r\n");
}

TEST(CorniceAppunti, UnAltroNumeroDiVersioneSiLeggeComeIlQuinto) {
    for (const std::string versione : {"5", "7", "12"}) {
        std::string testo = "Vestrelle - SatList_Clipboard Ver." + versione + "\r\nHWND=-42\r\n12345\r\n";
        LettoreAppunti l(testo);
        EXPECT_EQ(LeggiCornice(l, TipoAppunti::Satelliti), 12345u);
        // The frame ends with the line break after the count, so a successful read leaves the
        // reader where the first item would start.
        EXPECT_TRUE(l.AllaFine());
    }
}

TEST(CorniceAppunti, CorniciMalformateRifiutate) {
    // Apart from the empty text, each one departs from a valid satellite frame in a single place:
    // kind, letter case, missing version, bare LF line ends, handle empty or of 11 digits, count
    // empty or with a letter, and no line break after the count.
    for (const std::string testo : {
             "",
             "Vestrelle - TrList_Clipboard Ver.5\r\nHWND=1\r\n0001\r\n",  // another kind
             "vestrelle - SatList_Clipboard Ver.5\r\nHWND=1\r\n0001\r\n", // letter case counts
             "Vestrelle - SatList_Clipboard Ver.\r\nHWND=1\r\n0001\r\n",
             "Vestrelle - SatList_Clipboard Ver.5\nHWND=1\n0001\n",
             "Vestrelle - SatList_Clipboard Ver.5\r\nHWND=\r\n0001\r\n",
             "Vestrelle - SatList_Clipboard Ver.5\r\nHWND=12345678901\r\n0001\r\n",
             "Vestrelle - SatList_Clipboard Ver.5\r\nHWND=1\r\n\r\n",
             "Vestrelle - SatList_Clipboard Ver.5\r\nHWND=1\r\n00x1\r\n",
             "Vestrelle - SatList_Clipboard Ver.5\r\nHWND=1\r\n0001",
         }) {
        LettoreAppunti l(testo);
        EXPECT_THROW(LeggiCornice(l, TipoAppunti::Satelliti), TestoAppuntiNonValido) << testo;
    }
}

} // namespace
