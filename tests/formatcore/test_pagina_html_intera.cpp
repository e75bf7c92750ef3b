#include <gtest/gtest.h>

#include <string>

#include "formatcore/PaginaHtmlIntera.h"
#include "platform/file/FileBinario.h"
#include "support/CampioniPubblici.h"

TEST(PaginaHtmlIntera, LaFineDelDocumento) {
    const struct {
        const char* testo;
        bool intera;
    } casi[] = {
        {"<!DOCTYPE html>\n<html>\n<body>x</body>\n</html>\n", true},
        {"<HTML><BODY>x</BODY></HTML>", true},
        {"<html><body>x</body></html> ", true},
        {"<html><body>x</body></html>\n<!-- dopo la fine -->", true},
        // A whole page may leave out the close of its document, or of its body.
        {"<html><body>x</body></ht", true},
        {"<!DOCTYPE html>\n<html><body>x</body>\n", true},
        {"<html><body>x</html>", true},
        {"\xEF\xBB\xBF <!-- prima -->\n<?xml version=\"1.0\"?>\n<html><body>x</body>", true},
        {"<html><body>x", false},
        {"<!doctype html>\n", false},
        {"<html>", false},
        {"\xEF\xBB\xBF\n<!-- prima -->\n<html><body>x", false},
        // Stopped inside what would begin the document.
        {"<!DOC", false},
        {"  <ht", false},
        {"<", false},
        {"<!-- un commento ", false},
        // No document begun: nothing to tell, whatever the lines name.
        {"SATCODX103 ...\nSATCODX103 ...\n", true},
        {"SATCODX103Astra 19.2E       TMPG2011747000<html> Uno\n", true},
        {"uno\r\ndue\ntre", true},
        {"", true},
    };
    for (const auto& c : casi)
        EXPECT_EQ(PaginaHtmlIntera(c.testo), c.intera) << c.testo;
}

// The public pages and lists are whole; the King Of Sat page cut anywhere before the close of its body is not,
// and without the close of its document it is whole.
TEST(PaginaHtmlIntera, ICampioniSonoInteri) {
    for (const char* campione : {"kos/kos_28.2E.html", "satcodx/silva_schneider.sdx", "satcodx/telefunken105.sdx",
                                 "satcodx/sirfi_turksat.sdx"}) {
        CAMPIONE_O_SALTA(percorso, campione);
        const auto dati = LeggiFileIntero(percorso);
        EXPECT_TRUE(PaginaHtmlIntera(std::string(dati.begin(), dati.end()))) << campione;
    }
    CAMPIONE_O_SALTA(kos, "kos/kos_28.2E.html");
    const auto dati = LeggiFileIntero(kos);
    const std::string pagina(dati.begin(), dati.end());
    const std::size_t fineCorpo = pagina.rfind("</body>");
    const std::size_t chiusura = pagina.rfind("</html>");
    ASSERT_NE(fineCorpo, std::string::npos);
    ASSERT_NE(chiusura, std::string::npos);
    for (const std::size_t taglio : {std::size_t{5}, std::size_t{20}, pagina.size() / 2, fineCorpo, fineCorpo + 5})
        EXPECT_FALSE(PaginaHtmlIntera(pagina.substr(0, taglio))) << taglio;
    EXPECT_TRUE(PaginaHtmlIntera(pagina.substr(0, fineCorpo + 6)));
    EXPECT_TRUE(PaginaHtmlIntera(pagina.substr(0, chiusura)));
}
