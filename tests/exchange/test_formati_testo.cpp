// The text formats of other receivers from the pickers of File > Importa and File > Esporta: each code reaches its
// reader or writer through the dispatch, and a list exported by one code comes back by the import of its family.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "exchange/EsportaLista.h"
#include "exchange/FileNecessari.h"
#include "exchange/ImportaLista.h"
#include "exchange/ScelteFormati.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "platform/finestre/Messaggi.h"
#include "support/DialoghiScriptati.h"
#include "support/ModelloDiProva.h"
#include "support/TestoDiProva.h"

namespace fs = std::filesystem;

namespace {

class FormatiTesto : public ModelloPulito {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        CaricaTestiPredefiniti();
    }

    // Exports the rich list with the export code, then imports the file with the import code in place of the
    // list; the number of channels read.
    int EsportaEReimporta(std::int16_t esporta, std::int16_t importa, const std::string& nome) {
        CostruisciListaRicca();
        const std::string percorso = CartellaTemporanea() + "/" + nome;
        dialoghi.Scegli(percorso, 1);
        EsportaListaMenu(esporta);
        EXPECT_TRUE(fs::exists(percorso)) << nome;
        EXPECT_EQ(messaggi.mostrati.back().tipo, TipoMessaggio::Informazione) << nome;
        messaggi.Rispondi(Risposta::No); // replace the open list
        dialoghi.Scegli(percorso, 1);
        ImportaListaMenu(importa);
        EXPECT_EQ(messaggi.mostrati.back().tipo, TipoMessaggio::Informazione) << messaggi.mostrati.back().testo;
        EXPECT_TRUE(Lista().ListaAperta);
        return Lista().NumCanali();
    }

    DialoghiScriptati dialoghi;
};

} // namespace

TEST_F(FormatiTesto, LeScelteDeiSelettoriSonoDisponibili) {
    for (const auto& s : ScelteImporta())
        for (std::int16_t c : {LISTA_LYNGSAT, LISTA_HUMAX, LISTA_SATCODX, LISTA_NOKIA9701, LISTA_HYUNDAI})
            if (s.codice == c) {
                EXPECT_TRUE(SceltaImportaDisponibile(s)) << s.didascalia;
            }
    int esportazioni = 0;
    for (const auto& s : ScelteEsporta())
        for (std::int16_t c : {LISTA_LYNGSAT, LISTA_HUMAX, LISTA_SATCODX, LISTA_NOKIA9701, LISTA_SATCODX_V10,
                               LISTA_HYUNDAI32, LISTA_HYUNDAI40})
            if (s.codice == c) {
                EXPECT_TRUE(SceltaEsportaDisponibile(s)) << s.didascalia;
                ++esportazioni;
            }
    EXPECT_EQ(esportazioni, 7);
}

TEST_F(FormatiTesto, TitoliFiltriENomiProposti) {
    dialoghi.Annulla();
    std::int16_t codice = LISTA_NOKIA9701;
    ImportaListaMenu(codice);
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Importa Lista Nokia 9701s");
    EXPECT_EQ(dialoghi.mostrati[0].filtro, "Lista Canali Nokia 9701s (*.xch)|*.xch|Tutti i File (*.*)|*.*");
    CostruisciListaRicca();
    dialoghi.Annulla();
    EsportaListaMenu(LISTA_SATCODX_V10);
    EXPECT_EQ(dialoghi.mostrati[1].titolo, "Esporta Lista SatcoDX (V.10)");
    EXPECT_EQ(dialoghi.mostrati[1].nomeFile, "Nuova Lista.sdx");
    dialoghi.Annulla();
    EsportaListaMenu(LISTA_LYNGSAT);
    EXPECT_EQ(dialoghi.mostrati[2].filtro, "Lista Canali LyngsatDAT (*.dat)|*.dat|Tutti i File (*.*)|*.*");
    dialoghi.Annulla();
    EsportaListaMenu(LISTA_HYUNDAI40);
    EXPECT_EQ(dialoghi.mostrati[3].titolo, "Esporta Lista Hyundai 40");
}

// A name typed without an extension gets the chosen entry's, as in Save as; under "Tutti i File" it stays as typed.
TEST_F(FormatiTesto, EsportaAggiungeLEstensioneDellaVoceScelta) {
    CostruisciListaRicca();
    const std::string cartella = CartellaTemporanea();
    dialoghi.Scegli(cartella + "/lista", 1);
    EsportaListaMenu(LISTA_LYNGSAT);
    EXPECT_TRUE(fs::exists(cartella + "/lista.dat"));
    EXPECT_FALSE(fs::exists(cartella + "/lista"));
    dialoghi.Scegli(cartella + "/tutti", 2);
    EsportaListaMenu(LISTA_LYNGSAT);
    EXPECT_TRUE(fs::exists(cartella + "/tutti"));
    dialoghi.Scegli(cartella + "/gia.DAT", 1);
    EsportaListaMenu(LISTA_LYNGSAT);
    EXPECT_TRUE(fs::exists(cartella + "/gia.DAT"));
    EXPECT_FALSE(fs::exists(cartella + "/gia.DAT.dat"));
}

TEST_F(FormatiTesto, OgniCodiceDallaListaAlFileEIndietro) {
    struct Caso {
        std::int16_t esporta, importa;
        const char* nome;
    };
    // Every satellite channel comes back; the terrestrial one does not: none of these formats tunes it.
    const Caso casi[] = {{LISTA_NOKIA9701, LISTA_NOKIA9701, "a.xch"}, {LISTA_LYNGSAT, LISTA_LYNGSAT, "a.dat"},
                         {LISTA_SATCODX, LISTA_SATCODX, "a.sdx"},     {LISTA_SATCODX_V10, LISTA_SATCODX, "b.sdx"},
                         {LISTA_HYUNDAI32, LISTA_HYUNDAI, "a.txt"},   {LISTA_HYUNDAI40, LISTA_HYUNDAI, "b.txt"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(EsportaEReimporta(c.esporta, c.importa, c.nome), 9);
    }
}

TEST_F(FormatiTesto, HumaxAttraversoIConvertitori) {
    CartellaFileNecessari = CartellaTemporanea();
    const std::string cartella = CartellaFileNecessari + "/HNFTools";
    fs::create_directories(cartella);
    for (const char* nome : {"hnf2fvt.exe", "fvt2hnf.exe"}) {
        const std::string programma = cartella + "/" + nome;
        std::ofstream(programma) << "#!/bin/sh\ncp \"$1\" \"$2\"\n";
        fs::permissions(programma, fs::perms::owner_all);
    }
    EXPECT_EQ(EsportaEReimporta(LISTA_HUMAX, LISTA_HUMAX, "a.hnf"), 9);
    EXPECT_EQ(Lista().NumPreferiti(), 20);
    for (const char* nome : {"hnf2fvt.exe", "fvt2hnf.exe"})
        fs::remove(cartella + "/" + nome);

    SvuotaLista();
    messaggi.mostrati.clear();
    std::int16_t codice = LISTA_HUMAX;
    ImportaListaMenu(codice);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo.rfind("Impossibile trovare il file " + cartella + "/hnf2fvt.exe!", 0), 0u);
}
