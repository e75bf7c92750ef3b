/*
 * Checks that no code appears twice in the format table, that a row with a native part has reader,
 * writer and extensions, and that dialog entries and list types convert both ways.
 */
#include <gtest/gtest.h>

#include <set>

#include "exchange/ComandiFile.h"
#include "exchange/TabellaFormati.h"
#include "model/Record.h"

TEST(TabellaFormati, OgniCodiceUnaVoltaEOgniTipoNativoConLettoreEScrittore) {
    std::set<std::int16_t> codici;
    for (const auto& r : TabellaFormati()) {
        // The second member of insert's result is false for a code already in the set, so a
        // repeated code fails here and is named.
        EXPECT_TRUE(codici.insert(r.codice).second) << r.codice;
        if (!r.nativa) continue;
        EXPECT_TRUE(r.nativa->leggi) << r.codice;
        EXPECT_TRUE(r.nativa->scrivi) << r.codice;
        EXPECT_FALSE(r.nativa->estensioni.empty()) << r.codice;
    }
}

TEST(TabellaFormati, LeVociDeiDialoghiSeguonoIlTipo) {
    // The entries of the Open and Save-as dialogs, in their order.
    const std::int16_t ordine[] = {LISTA_RECZ47, LISTA_DL4700, LISTA_DL9200, LISTA_RECT7,
                                   LISTA_RECQB8, LISTA_DLT6,   LISTA_RECT5,  LISTA_NDP};
    for (int voce = 1; voce <= 8; ++voce) {
        EXPECT_EQ(TipoDaVoceFiltro(voce), ordine[voce - 1]);
        EXPECT_EQ(VoceFiltroDaTipo(ordine[voce - 1]), voce);
    }
    EXPECT_EQ(TipoDaVoceFiltro(9), LISTA_NDP); // all files
    EXPECT_EQ(ListaNativaDi(1), nullptr);
}
