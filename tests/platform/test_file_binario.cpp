/*
 * Checks that an atomic write replaces a file whole, that a failed one leaves the target and its
 * folder as they were, and that failures come as ErroreRuntime.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ErroreRuntime.h"
#include "platform/FileBinario.h"
#include "support/ModelloDiProva.h"

namespace fs = std::filesystem;

TEST(FileBinario, ScritturaAtomicaELettura) {
    std::string cartella = CartellaTemporanea();
    std::string p = cartella + "/lista.qvs";
    ScriviFileAtomico(p, std::string("vecchio"));
    // The second write goes over an existing file, so the replacement is tested and not just the
    // creation.
    ScriviFileAtomico(p, std::string("nuovo contenuto"));
    auto dati = LeggiFileIntero(p);
    EXPECT_EQ(std::string(dati.begin(), dati.end()), "nuovo contenuto");
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella), fs::directory_iterator{}), 1)
        << "no temporary file left behind";
}

TEST(FileBinario, UnaScritturaFallitaLasciaIntattoIlVecchioFile) {
    std::string cartella = CartellaTemporanea();
    std::string p = cartella + "/bersaglio";
    fs::create_directory(p); // a folder where the file should go: the rename must fail
    EXPECT_THROW(ScriviFileAtomico(p, std::string("x")), ErroreRuntime);
    EXPECT_TRUE(fs::is_directory(p));
    // The one entry is the folder "bersaglio" itself: the failed write has to remove its temporary
    // file.
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella), fs::directory_iterator{}), 1);
    EXPECT_THROW(ScriviFileAtomico(cartella + "/manca/lista.bin", std::string("x")), ErroreRuntime);
}

TEST(FileBinario, FileMancante) {
    try {
        LeggiFileIntero(CartellaTemporanea() + "/manca.qvs");
        FAIL();
    } catch (const ErroreRuntime& e) {
        EXPECT_EQ(e.Numero(), 53);
    }
    // A folder exists but is no regular file.
    EXPECT_FALSE(EsisteFileRegolare(CartellaTemporanea()));
}
