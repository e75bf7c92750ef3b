#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "exchange/FileNecessari.h"
#include "exchange/TabellaFormati.h"
#include "mainwindow/FrmSceltaFormato.h"
#include "model/Lingua.h"
#include "model/Record.h"
#include "support/ModelloDiProva.h"

TEST(SceltaFormato, OpzioniCodiciEAnnulla) {
    InstallaTabellaFormati();
    CaricaTestiPredefiniti();
    CaricaLingua();
    FrmEsporta esporta;
    EXPECT_EQ(esporta.windowTitle(), "Esporta");
    // Every option is there; those of families not built yet are disabled, the tables are not.
    for (int i = 0; i < 47; ++i)
        ASSERT_NE(esporta.Opzione(i), nullptr);
    EXPECT_TRUE(esporta.Opzione(13)->isEnabled()); // HTML
    EXPECT_TRUE(esporta.Opzione(17)->isEnabled()); // Clarke-Tech
    // The visible choice and the chosen index agree from the start.
    EXPECT_TRUE(esporta.Opzione(esporta.Indice())->isChecked());
    esporta.Opzione(14)->click();
    esporta.Opzione(13)->click();
    esporta.BConferma()->click();
    EXPECT_EQ(esporta.result(), QDialog::Accepted);
    EXPECT_EQ(esporta.Indice(), 13);

    FrmImporta importa;
    EXPECT_EQ(importa.windowTitle(), "Importa");
    importa.Opzione(12)->click();
    importa.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&importa, &esc);
    EXPECT_EQ(importa.Indice(), -1);
    FrmImporta chiusa;
    chiusa.show();
    chiusa.Opzione(13)->click();
    chiusa.close(); // the close box is Annulla
    EXPECT_EQ(chiusa.Indice(), -1);
}

namespace {

int IndiceDi(std::span<const SceltaFormato> scelte, std::int16_t codice) {
    for (std::size_t i = 0; i < scelte.size(); ++i)
        if (scelte[i].codice == codice) return static_cast<int>(i);
    return -1;
}

void ScriviProgramma(const std::string& percorso, const std::string& testo) {
    { std::ofstream(percorso, std::ios::binary) << testo; }
    std::filesystem::permissions(percorso, std::filesystem::perms::owner_all);
}

} // namespace

// The Humax option keeps its place and stays enabled, but the pickers preselect it only when its converter can
// run here: a native program, or a Windows program with a launcher on PATH. Otherwise the first option in tab
// order is preselected.
TEST(SceltaFormato, NonPreselezionaUnaSceltaCheQuiNonFunziona) {
    InstallaTabellaFormati();
    CaricaTestiPredefiniti();
    CaricaLingua();
    const std::string cartella = CartellaTemporanea();
    CartellaFileNecessari = cartella;
    std::filesystem::create_directories(cartella + "/HNFTools");
    std::filesystem::create_directories(cartella + "/bin");
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (cartella + "/bin").c_str(), 1);

    auto convertitori = [&](const std::string& testo) {
        for (const char* nome : {"hnf2fvt.exe", "fvt2hnf.exe"})
            ScriviProgramma(cartella + "/HNFTools/" + nome, testo);
    };
    auto controlla = [&](bool humax) {
        FrmImporta importa;
        FrmEsporta esporta;
        EXPECT_TRUE(importa.Opzione(0)->isEnabled());
        EXPECT_TRUE(esporta.Opzione(0)->isEnabled());
        EXPECT_EQ(importa.Indice(), humax ? 0 : IndiceDi(ScelteImporta(), LISTA_CLARKETECH));
        EXPECT_EQ(esporta.Indice(), humax ? 0 : IndiceDi(ScelteEsporta(), LISTA_CLARKETECH));
        EXPECT_TRUE(importa.Opzione(importa.Indice())->isChecked());
        EXPECT_TRUE(esporta.Opzione(esporta.Indice())->isChecked());
    };
    {
        SCOPED_TRACE("senza convertitori");
        controlla(false);
    }
    {
        SCOPED_TRACE("convertitori nativi");
        convertitori("#!/bin/sh\nexit 0\n");
        controlla(true);
    }
    {
        SCOPED_TRACE("convertitori per Windows senza lanciatore");
        convertitori(std::string("MZ\x90\x00", 4));
        controlla(false);
    }
    {
        SCOPED_TRACE("convertitori per Windows con il lanciatore");
        ScriviProgramma(cartella + "/bin/wine", "#!/bin/sh\nexit 0\n");
        controlla(true);
    }
    setenv("PATH", path.c_str(), 1);
}
