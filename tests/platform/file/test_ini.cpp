/*
 * Checks INI text read from memory and INI files edited on disk: how sections and keys match, how
 * long a value may be, what an edit leaves alone, and that a failed write changes nothing. The
 * local helpers read and write raw bytes in binary mode, so the comparisons cover line endings and
 * blank lines too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "platform/file/Ini.h"
#include "support/ModelloDiProva.h"

namespace {

std::string Leggi(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void Scrivi(const std::string& percorso, const std::string& testo) {
    std::ofstream(percorso, std::ios::binary) << testo;
}

TEST(Ini, LetturaComeIlSistemaSenzaMaiuscole) {
    // Of the two Opzioni sections the first one wins, so Lingua is English.ini and not Seconda.
    // Outer blanks and quotes are dropped but blanks inside quotes stay, and only the first =
    // splits a line: Uguale gives a=b.
    auto f = FileIni::DaTesto("; comment\r\n[Opzioni]\r\n  Lingua = English.ini  \r\nVuota=\r\nCitata=\"  a b \"\r\n"
                              "Uguale=a=b\r\n[label]\r\n7=Lista\r\n007=Altro\r\n[Opzioni]\r\nLingua=Seconda\r\n");
    // Keys match as text, not as numbers: 07 finds neither 7 nor 007. A missing key or section
    // reads as empty, just like a key without a value.
    const struct {
        const char *sezione, *chiave, *atteso;
    } casi[] = {
        {"Opzioni", "Lingua", "English.ini"},
        {"OPZIONI", "lingua", "English.ini"},
        {"Opzioni", "Vuota", ""},
        {"Opzioni", "Manca", ""},
        {"Manca", "Lingua", ""},
        {"Opzioni", "Citata", "  a b "},
        {"Opzioni", "Uguale", "a=b"},
        {"Label", "7", "Lista"},
        {"Label", "07", ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(f.Leggi(c.sezione, c.chiave), c.atteso) << c.sezione << "/" << c.chiave;
}

TEST(Ini, ValoriTagliatiA254Caratteri) {
    auto f = FileIni::DaTesto("[S]\nK=" + std::string(300, 'x') + "\n");
    EXPECT_EQ(f.Leggi("S", "K").size(), 254u);
}

TEST(Ini, FileMancante) {
    auto cartella = CartellaTemporanea();
    EXPECT_EQ(LeggiINI("S", "K", cartella + "/manca.ini"), "");
    EXPECT_EQ(LeggiINI("S", "K", ""), "");
}

TEST(Ini, ScritturaTieneIlResto) {
    auto cartella = CartellaTemporanea();
    const std::string p = cartella + "/prova.ini";
    EXPECT_TRUE(ScriviINI("Finestra", "Maximized", "0", p));
    EXPECT_EQ(Leggi(p), "[Finestra]\nMaximized=0\n");
    Scrivi(p, "; mio\r\n[Finestra]\r\nTop=10\r\n\r\n[File]\r\nFileRecente1=a.qvs\r\n");
    EXPECT_TRUE(ScriviINI("finestra", "LEFT", "20", p));
    EXPECT_TRUE(ScriviINI("Finestra", "top", "30", p));
    EXPECT_TRUE(ScriviINI("Opzioni", "Lingua", "Italiano.ini", p));
    // Added lines take the file's CRLF endings. LEFT goes after the section's last key, before the
    // blank line; Top is replaced in place and takes the caller's spelling, while the section
    // header keeps its own.
    EXPECT_EQ(Leggi(p), "; mio\r\n[Finestra]\r\ntop=30\r\nLEFT=20\r\n\r\n[File]\r\nFileRecente1=a.qvs\r\n\r\n"
                        "[Opzioni]\r\nLingua=Italiano.ini\r\n");
    EXPECT_TRUE(CancellaINI("FILE", "filerecente1", p));
    EXPECT_EQ(LeggiINI("File", "FileRecente1", p), "");
    EXPECT_EQ(LeggiINI("Finestra", "Top", p), "30");
}

TEST(Ini, UnValoreNonAggiungeRighe) {
    auto cartella = CartellaTemporanea();
    const std::string p = cartella + "/prova.ini";
    // Each CR and LF becomes a space, hence the two spaces before and after [Finestra]; kept as
    // they are, they would open a real section and set Maximized in it.
    EXPECT_TRUE(ScriviINI("Opzioni", "Proxy", "host\r\n[Finestra]\r\nMaximized=-1", p));
    EXPECT_EQ(LeggiINI("Finestra", "Maximized", p), "");
    EXPECT_EQ(LeggiINI("Opzioni", "Proxy", p), "host  [Finestra]  Maximized=-1");
}

TEST(Ini, ScritturaFallitaLasciaIlVecchioFile) {
    // A file in a folder where nothing can be created (root included): the write fails and is reported, the old
    // file stays as it was.
    const std::string p = "/proc/version";
    const std::string prima = Leggi(p);
    ASSERT_FALSE(prima.empty());
    EXPECT_FALSE(ScriviINI("S", "K", "2", p));
    EXPECT_EQ(Leggi(p), prima);
    // Root is not held back by a folder's mode bits, so the case below would not fail for it.
    if (::geteuid() == 0) return;
    auto cartella = CartellaTemporanea();
    const std::string q = cartella + "/prova.ini";
    Scrivi(q, "[S]\nK=1\n");
    ::chmod(cartella.c_str(), 0500);
    EXPECT_FALSE(ScriviINI("S", "K", "2", q));
    ::chmod(cartella.c_str(), 0700);
    EXPECT_EQ(LeggiINI("S", "K", q), "1");
}

TEST(Ini, FileIlleggibileNonVieneSovrascritto) {
    auto cartella = CartellaTemporanea();
    // A folder where the file should be: it cannot be read, and must not be replaced by a file of one key.
    const std::string p = cartella + "/cartella.ini";
    ::mkdir(p.c_str(), 0700);
    EXPECT_FALSE(ScriviINI("S", "K", "2", p));
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}

} // namespace
