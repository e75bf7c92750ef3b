/*
 * Checks that a set of files is replaced as a whole: either every named file gets its new bytes,
 * or an error is raised and the old contents stay. The first two tests also count the folder's
 * entries, which would reveal a leftover working file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/file/InsiemeFileAtomico.h"
#include "platform/programma/ErroreRuntime.h"
#include "support/ModelloDiProva.h"

namespace fs = std::filesystem;

namespace {

std::string Contenuto(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void Scrivi(const std::string& percorso, const std::string& testo) {
    std::ofstream(percorso, std::ios::binary) << testo;
}

std::size_t FileNellaCartella(const std::string& cartella) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(cartella), fs::directory_iterator{}));
}

} // namespace

TEST(InsiemeFileAtomico, TuttiIFileSostituitiInsieme) {
    const std::string cartella = CartellaTemporanea();
    Scrivi(cartella + "/a", "vecchio a");
    Scrivi(cartella + "/altro", "non toccato");
    // The folder is given with a closing slash here and without one in the tests below. The count
    // of 3 is a, b and the untouched altro.
    ScriviInsiemeFileAtomico(cartella + "/", {{"a", "nuovo a"}, {"b", "nuovo b"}});
    EXPECT_EQ(Contenuto(cartella + "/a"), "nuovo a");
    EXPECT_EQ(Contenuto(cartella + "/b"), "nuovo b");
    EXPECT_EQ(Contenuto(cartella + "/altro"), "non toccato");
    EXPECT_EQ(FileNellaCartella(cartella), 3u) << "no temporary file left behind";
}

TEST(InsiemeFileAtomico, UnFileCheNonPuoEssereSostituitoLasciaTuttoComEra) {
    const std::string cartella = CartellaTemporanea();
    Scrivi(cartella + "/a", "vecchio a");
    // A folder that is not empty cannot be replaced by a file, so b makes the whole set fail, and
    // a must keep its old text although its own replacement was possible.
    fs::create_directories(cartella + "/b/dentro");
    EXPECT_THROW(ScriviInsiemeFileAtomico(cartella, {{"a", "nuovo a"}, {"b", "nuovo b"}}), ErroreRuntime);
    EXPECT_EQ(Contenuto(cartella + "/a"), "vecchio a");
    EXPECT_EQ(FileNellaCartella(cartella), 2u) << "no temporary file left behind";
}

TEST(InsiemeFileAtomico, UnaCartellaCheNonEsisteEUnErrore) {
    const std::string cartella = CartellaTemporanea() + "/manca";
    try {
        ScriviInsiemeFileAtomico(cartella, {{"a", "x"}});
        FAIL();
    } catch (const ErroreRuntime& e) {
        EXPECT_EQ(e.Numero(), 76);
    }
}
