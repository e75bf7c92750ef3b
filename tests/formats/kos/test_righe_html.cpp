// Page lines and cells: the line reader over every kind of line end and the cell extractor's cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/kos/RigheHtml.h"

namespace {

std::vector<std::string> Righe(const std::string& testo) {
    PaginaHtml p(testo);
    std::vector<std::string> righe;
    while (!p.Finita())
        righe.push_back(p.LeggiRigaHtml());
    return righe;
}

} // namespace

TEST(RigheHtml, UnaPaginaVuotaNonHaRighe) {
    PaginaHtml p("");
    EXPECT_TRUE(p.Finita());
    EXPECT_EQ(p.LeggiRigaHtml(), "");
    EXPECT_EQ(p.LeggiRigaHtml(), "");
}

// A page saved with LF ends is read as lines too, not as one line holding the whole page.
TEST(RigheHtml, OgniFineRigaDivideLeRighe) {
    const std::vector<std::string> attese = {"<a>", "<b>", "<c>"};
    for (const char* fine : {"\r\n", "\n", "\r", "\r\r\n"}) {
        const std::string f = fine;
        EXPECT_EQ(Righe("<a>" + f + "<b>" + f + "<c>" + f), attese) << "fine " << testing::PrintToString(f);
    }
    EXPECT_EQ(Righe("<a>\n<b>\r\n<c>\r"), attese);
}

// The download writes every line of a page that the site ended with CR LF as CR CR LF: one end, not a line and
// an empty line after it.
TEST(RigheHtml, CrCrLfNonAggiungeRigheVuote) {
    PaginaHtml p("uno \r\r\ndue\r\r\n");
    EXPECT_EQ(p.RigaFisica(), "uno ");
    EXPECT_EQ(p.RigaFisica(), "due");
    EXPECT_TRUE(p.Finita());
    PaginaHtml vuote("a\r\rb\n\nc");
    EXPECT_EQ(vuote.RigaFisica(), "a");
    EXPECT_EQ(vuote.RigaFisica(), "");
    EXPECT_EQ(vuote.RigaFisica(), "b");
    EXPECT_EQ(vuote.RigaFisica(), "");
    EXPECT_EQ(vuote.RigaFisica(), "c");
}

TEST(RigheHtml, UnTagSpezzatoSiRiunisce) {
    // The continuation loses its leading spaces; nothing is put between the pieces.
    EXPECT_EQ(Righe("<td\r\n  >A</td>\r\n<b>\r\n"), (std::vector<std::string>{"<td>A</td>", "<b>"}));
    EXPECT_EQ(Righe("<td class=\"x\"\n bgcolor=\"y\">"), (std::vector<std::string>{"<td class=\"x\"bgcolor=\"y\">"}));
    EXPECT_EQ(Righe("<td\r\n  >"), (std::vector<std::string>{"<td>"}));
    // An empty line does not end a logical line that is still open.
    EXPECT_EQ(Righe("testo\r\n\r\n<b>\r\n"), (std::vector<std::string>{"testo<b>"}));
}

TEST(RigheHtml, LUltimaRigaSenzaMaggioreArrivaFinoAllaFine) {
    EXPECT_EQ(Righe("<a>\r\nfine\r\n senza\r\n"), (std::vector<std::string>{"<a>", "finesenza"}));
    EXPECT_EQ(Righe("<a>\r\nultima"), (std::vector<std::string>{"<a>", "ultima"}));
}

namespace {

struct CasoCella {
    const char* riga;
    const char* testo;
    const char* resto;
};

const CasoCella CasiCella[] = {
    {"<td>123</td><td>V</td>", "123", "<td>V</td>"},
    {"<td>V</td>", "V", ""},
    {"", "", ""},
    {"<td>A&nbsp;B<br>C</td>", "A      B\rC", ""},
    {"<td>&nbsp;</td>", "", ""},
    {"<TD>x<BR>y</TD>z", "x\ry", "z"},
    // A cell without an end gives all its text, the last character included, and the line stays.
    {"<td>ABC", "ABC", "<td>ABC"},
    {"<td>ABC<b>", "ABC", "<td>ABC<b>"},
    // Other forms of the tags are ordinary tags.
    {"<td>x<br/></td>", "x", ""},
    {"<td>x<Br>y</Td>z</td>", "xyz", ""},
    // Nested tags go, their text stays.
    {"<td class=\"a\"><a href=\"p.php\"><b>Rai</b> 1</a></td><td>2</td>", "Rai 1", "<td>2</td>"},
    {"<td>  spazi  </td>", "spazi", ""},
    {"<td>\r12 </td>", "\r12", ""},
    {"<td>x<", "x", "<td>x<"},
    {"<td", "", "<td"},
};

} // namespace

TEST(EstraiTestoCella, Casi) {
    for (const auto& c : CasiCella) {
        std::string riga = c.riga;
        EXPECT_EQ(EstraiTestoCella(riga), c.testo) << c.riga;
        EXPECT_EQ(riga, c.resto) << c.riga;
    }
}

TEST(EstraiTestoCella, CelleUnaDopoLAltra) {
    std::string riga = "<td>123</td><td>V</td>";
    EXPECT_EQ(EstraiTestoCella(riga), "123");
    EXPECT_EQ(EstraiTestoCella(riga), "V");
    EXPECT_EQ(riga, "");
    EXPECT_EQ(EstraiTestoCella(riga), "");
    EXPECT_EQ(riga, "");
}

TEST(EstraiTestoCella, LoSpazioDuroCambiaLaRigaDelChiamante) {
    std::string riga = "<td>ABC&nbsp;";
    EXPECT_EQ(EstraiTestoCella(riga), "ABC");
    EXPECT_EQ(riga, "<td>ABC      ");
    EXPECT_EQ(EstraiTestoCella(riga), "ABC"); // the same text again
}

TEST(CelleRiga, UnaRigaDiMolteCelleSiLeggeDaSinistra) {
    std::string riga;
    for (int i = 0; i < 1000; ++i)
        riga += "<td>" + std::to_string(i) + "</td>";
    CelleRiga celle(riga + "<td>ultima");
    bool fine = false;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(celle.Prossima(&fine), std::to_string(i));
        EXPECT_TRUE(fine);
    }
    EXPECT_EQ(celle.Prossima(&fine), "ultima");
    EXPECT_FALSE(fine);
    EXPECT_FALSE(celle.Esaurita());
    EXPECT_EQ(celle.Resto(), "<td>ultima");
    EXPECT_EQ(celle.Prossima(&fine), "ultima");
}
