/*
 * Follows a temporary file from creation to removal: its path joins folder, prefix, a distinct
 * part and suffix, and the file goes when its object leaves scope, unless the path was taken over
 * first.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/file/FileTemporaneo.h"
#include "platform/programma/ErroreRuntime.h"
#include "support/ModelloDiProva.h"

namespace {

bool Esiste(const std::string& p) {
    return ::access(p.c_str(), F_OK) == 0;
}

TEST(FileTemporaneo, CreatoERimosso) {
    auto cartella = CartellaTemporanea();
    std::string p;
    {
        FileTemporaneo a("lista", ".ndp", cartella);
        FileTemporaneo b("lista", ".ndp", cartella);
        p = a.Percorso();
        EXPECT_TRUE(Esiste(p));
        EXPECT_NE(a.Percorso(), b.Percorso());
        EXPECT_EQ(p.substr(p.size() - 4), ".ndp");
        EXPECT_EQ(p.rfind(cartella + "/lista-", 0), 0u);
    }
    EXPECT_FALSE(Esiste(p));
    std::string tenuto;
    {
        FileTemporaneo c("x", "", cartella);
        // Trattieni gives the path to the caller, who now owns the file: it must outlive the
        // scope.
        tenuto = c.Trattieni();
    }
    EXPECT_TRUE(Esiste(tenuto));
    EXPECT_THROW(FileTemporaneo("x", "", cartella + "/manca"), ErroreRuntime);
}

} // namespace
