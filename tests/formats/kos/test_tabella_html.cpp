// The rows and cells of today's frequency tables, read by their tags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/kos/TabellaHtml.h"

namespace {

std::vector<std::string> Testi(const RigaHtml& riga) {
    std::vector<std::string> testi;
    for (const auto& c : riga)
        testi.push_back(TestoCella(c.contenuto));
    return testi;
}

} // namespace

TEST(TabellaHtml, RigaDelTransponderETabellaDeiCanali) {
    const auto t = LeggiTabellaFrequenza(
        "\n\t<td class=\"pos\" dir=\"ltr\">28.2&deg;E</td>\n\t<TD Class=\"BLD\">10773.00</TD><td>H\n"
        "</tr></table>\n<div><table class=\"w3 fl\">\n <tr><td class=\"px3\"></td><td class=\"ch\">Nome</td></tr>"
        "\t<tr bgcolor=\"white\"><td class=\"v px3\"></td>\n<td class=\"cr\" \">Clear</td>"
        "<td class=\"ch\">\n   <a title=\"Id: x\" "
        "class=\"A3\">Uno</a></td><td>a<table><tr><td>dentro</td></tr></table>b"
        "<tr><td class=\"r px3\"><td class=s>7</td></table><table class=\"fl\"><tr><td>dopo</td></tr></table>");
    EXPECT_EQ(Testi(t.transponder), (std::vector<std::string>{"28.2&deg;E", "10773.00", "H"}));
    EXPECT_EQ(t.transponder[1].classe, "bld");
    ASSERT_EQ(t.canali.size(), 3u); // the table's end ends the rows: the table after it is not read
    EXPECT_EQ(Testi(t.canali[0]), (std::vector<std::string>{"", "Nome"}));
    // A stray quote after a class ends nothing; a table inside a cell belongs to the cell.
    EXPECT_EQ(Testi(t.canali[1]), (std::vector<std::string>{"", "Clear", "Uno", "adentrob"}));
    EXPECT_TRUE(t.canali[1][0].HaClasse("v"));
    EXPECT_TRUE(t.canali[1][0].HaClasse("px3"));
    EXPECT_FALSE(t.canali[1][0].HaClasse("p"));
    EXPECT_EQ(t.canali[1][1].classe, "cr");
    // Cells and rows without their ends end at the next cell, row or table.
    EXPECT_EQ(Testi(t.canali[2]), (std::vector<std::string>{"", "7"}));
    EXPECT_TRUE(t.canali[2][1].HaClasse("s"));
}

TEST(TabellaHtml, SenzaTabellaDeiCanaliOSenzaFine) {
    EXPECT_TRUE(LeggiTabellaFrequenza("<td>1</td></tr></table><div></div>").canali.empty());
    const auto t = LeggiTabellaFrequenza("<td>1</td><td>2");
    EXPECT_EQ(Testi(t.transponder), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(LeggiTabellaFrequenza("").transponder.empty());
    EXPECT_EQ(Testi(LeggiTabellaFrequenza("<td>x<b").transponder), (std::vector<std::string>{"x"}));
}

TEST(TabellaHtml, TestoERigheDiUnaCella) {
    EXPECT_EQ(TestoCella("\n\t 5400 <a title=\"HD\"><img src=\"/hd.gif\"></a>&nbsp;\n"), "5400");
    EXPECT_EQ(TestoCella("&nbsp;"), "");
    EXPECT_EQ(TestoCella("a<br>b"), "a\rb");
    EXPECT_EQ(RigheDellaCella("5505 nar<br>5501<a title=\"AC3\"></a><BR>x<br/>y<br>"),
              (std::vector<std::string>{"5505 nar", "5501<a title=\"AC3\"></a>", "x<br/>y", ""}));
    EXPECT_EQ(RigheDellaCella(""), (std::vector<std::string>{""}));
}

// A cell takes the columns of its colspan (1 without a number, for 0 or for text; at most 1000); the cells after it
// start after them, and a column that a cell spans holds no cell of its own.
TEST(TabellaHtml, CelleSuPiuColonne) {
    const struct {
        const char* tag;
        std::size_t colonne;
    } casi[] = {
        {"<td>", 1},
        {"<td colspan=\"2\">", 2},
        {"<TD COLSPAN=3 class=x>", 3},
        {"<td class='a' colspan='4'>", 4},
        {"<td colspan=\"0\">", 1},
        {"<td colspan=\"due\">", 1},
        {"<td colspan=\"2x\">", 2},
        {"<td colspan=\"99999999999999999999\">", 1000},
        {"<td data-colspan=\"5\">", 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tag);
        const auto t = LeggiTabellaFrequenza(std::string("<td>a</td>") + c.tag + "b</td><td class=\"s\">c</td>");
        ASSERT_EQ(t.transponder.size(), 3u);
        EXPECT_EQ(t.transponder[1].colonne, c.colonne);
        EXPECT_EQ(ColonneDellaRiga(t.transponder), 2 + c.colonne);
        EXPECT_EQ(CellaDellaColonna(t.transponder, 1), &t.transponder[1]);
        EXPECT_EQ(CellaDellaColonna(t.transponder, 1 + c.colonne), &t.transponder[2]);
        EXPECT_EQ(ColonnaConClasse(t.transponder, "s"), 1 + c.colonne);
        if (c.colonne > 1) {
            EXPECT_EQ(CellaDellaColonna(t.transponder, c.colonne), nullptr);
        }
        EXPECT_EQ(CellaDellaColonna(t.transponder, 2 + c.colonne), nullptr);
    }
    EXPECT_EQ(ColonnaConClasse({}, "s"), std::string::npos);
    EXPECT_EQ(CellaDellaColonna({}, 0), nullptr);
}
