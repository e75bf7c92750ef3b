#include <gtest/gtest.h>

#include <string>

#include "formatcore/PaginaHtmlIntera.h"
#include "platform/FileBinario.h"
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
        {"<html><body>x</body></ht", false},
        {"<html><body>x</body>\n", false},
        {"<!doctype html>\n", false},
        {"<html>", false},
        {"SATCODX103 ...\nSATCODX103 ...\n", true}, // no document begun: nothing to tell
        {"", true},
    };
    for (const auto& c : casi)
        EXPECT_EQ(PaginaHtmlIntera(c.testo), c.intera) << c.testo;
}

// The public pages and lists are whole; the King Of Sat page cut anywhere before its close is not.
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
    const std::size_t chiusura = pagina.rfind("</html>");
    ASSERT_NE(chiusura, std::string::npos);
    for (const std::size_t taglio : {std::size_t{20}, pagina.size() / 2, chiusura, chiusura + 5})
        EXPECT_FALSE(PaginaHtmlIntera(pagina.substr(0, taglio))) << taglio;
    EXPECT_TRUE(PaginaHtmlIntera(pagina.substr(0, chiusura + 6)));
}
