// The satellite list files of the web dialog and the URL list file it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "exchange/ScaricaPagina.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/file/CartellaTemporaneaEsclusiva.h"
#include "platform/file/FileBinario.h"
#include "support/ModelloDiProva.h"
#include "webimport/VociSatelliti.h"

namespace fs = std::filesystem;

namespace {

// Each call rewrites the same Satelliti.xst, so only the text of the latest call is on disk.
// Binary mode keeps the line endings exactly as the test spells them, and the unnamed stream
// closes at the end of its statement, before the file is read back.
std::vector<VoceSatellite> Voci(const std::string& testo) {
    const std::string percorso = CartellaTemporanea() + "/Satelliti.xst";
    std::ofstream(percorso, std::ios::binary) << testo;
    return LeggiVociSatelliti(percorso);
}

std::string Leggi(const std::string& percorso) {
    const auto b = LeggiFileIntero(percorso);
    return {b.begin(), b.end()};
}

} // namespace

TEST(VociSatelliti, TestoDellaPosizione) {
    // Positions are tenths of a degree going east. Up to 1800 they stay east; above that the text
    // is 3600 minus the value, west: 3592 leaves 8, so 0.8W. Reading stops at the first non-digit,
    // so "19.25" counts as 19 and gives 1.9E, and "abc" counts as 0. An empty value stays empty,
    // and a negative one is not wrapped round.
    const std::pair<const char*, const char*> casi[] = {
        {"192", "19.2E"}, {"3300", "30.0W"}, {"1800", "180.0E"}, {"1801", "179.9W"}, {"0", "0.0E"},    {"3592", "0.8W"},
        {"130", "13.0E"}, {"abc", "0.0E"},   {"", ""},           {"19.25", "1.9E"},  {"-50", "-5.0E"},
    };
    for (const auto& [valore, testo] : casi)
        EXPECT_EQ(TestoPosizione(valore), testo) << valore;
}

TEST(VociSatelliti, VociDelleRighe) {
    // Nine lines give seven entries: the two comments drop out, even with blanks before the
    // semicolon, but the empty line still yields a "No Name" entry. The first Name wins, keys are
    // case-sensitive, and a space after the equals sign makes the URL go unread. The last line
    // counts without a line ending, and the byte FC passes through unchanged.
    const auto voci = Voci("; a comment on the file, not a satellite\r\n"
                           "  ;another one\r\n"
                           "Position=\"192\" Name=\"Sat A\" URL=\"x\"\r\n"
                           "Name=\"Solo nome\" URL=\"y\"\r\n"
                           "URL=\"z\" Position=\"3300\"\r\n"
                           "\r\n"
                           "Position=\"1800\" Name=\"Uno\" Name=\"Due\" name=\"tre\"\r\n"
                           "Position=\"0\" NAME=\"Maiuscolo\" URL= \"staccato\"\r\n"
                           "Name=\"T\xFCrksat\" URL=\"w\"");
    // Must stop the test on a mismatch, because the loop below indexes attese by the size of voci.
    ASSERT_EQ(voci.size(), 7u);
    const std::pair<const char*, const char*> attese[] = {
        {"19.2E - Sat A", "x"}, {"Solo nome", "y"},     {"30.0W - No Name", "z"}, {"No Name", ""},
        {"180.0E - Uno", ""},   {"0.0E - No Name", ""}, {"T\xFCrksat", "w"},
    };
    for (std::size_t i = 0; i < voci.size(); ++i) {
        EXPECT_EQ(voci[i].testo, attese[i].first) << i;
        EXPECT_EQ(voci[i].url, attese[i].second) << i;
    }
}

TEST(VociSatelliti, OgniFineRiga) {
    // "\r\n" has to count as one ending: taken as two, it would add an empty line and so a "No
    // Name" entry between A and B. The final ending starts no further entry.
    for (const char* fine : {"\r\n", "\n", "\r"}) {
        const std::string f = fine;
        const auto voci = Voci("Name=\"A\"" + f + "Name=\"B\"" + f);
        ASSERT_EQ(voci.size(), 2u);
        EXPECT_EQ(voci[1].testo, "B");
    }
    EXPECT_TRUE(Voci("").empty());
    EXPECT_TRUE(LeggiVociSatelliti(CartellaTemporanea() + "/manca.xst").empty());
    EXPECT_TRUE(LeggiVociSatelliti(CartellaTemporanea()).empty()); // a folder
}

TEST(VociSatelliti, FileDiOgniTipo) {
    EXPECT_EQ(FileSatelliti(WEB_KOS_TV), CartellaProgramma() + "/SatellitiKosTv.xst");
    EXPECT_EQ(FileSatelliti(WEB_KOS_RADIO), CartellaProgramma() + "/SatellitiKosRadio.xst");
    EXPECT_EQ(FileSatelliti(WEB_KOS_BOUQUET), CartellaProgramma() + "/SatellitiKosBouquet.xst");
    EXPECT_EQ(FileSatelliti(WEB_SDX), CartellaProgramma() + "/SatellitiSdx.xst");
    // The type for all lists shares the TV file.
    EXPECT_EQ(FileSatelliti(WEB_KOS_TUTTI), CartellaProgramma() + "/SatellitiKosTv.xst");
    // A type without a list gives an empty path.
    EXPECT_EQ(FileSatelliti(5), "");
    // Once set, this folder takes the place of the program folder.
    CartellaFileSatelliti = "/altrove";
    EXPECT_EQ(FileSatelliti(WEB_KOS_TV), "/altrove/SatellitiKosTv.xst");
}

// The lists shipped with the program: every line an entry with a position, a name and a King Of Sat address.
TEST(VociSatelliti, LeListeDelProgramma) {
    for (std::int16_t tipo : {WEB_KOS_TV, WEB_KOS_BOUQUET, WEB_KOS_TUTTI}) {
        const auto voci = LeggiVociSatelliti(FileSatelliti(tipo));
        EXPECT_GT(voci.size(), 10u) << tipo;
        for (const auto& v : voci) {
            EXPECT_EQ(v.url.rfind("https://en.kingofsat.net/", 0), 0u) << v.url;
            EXPECT_EQ(v.testo.find("No Name"), std::string::npos) << v.testo;
        }
    }
    EXPECT_EQ(LeggiVociSatelliti(FileSatelliti(WEB_KOS_TV))[3].testo, "19.2E - Astra 1");
}

TEST(VociSatelliti, FileUrlNellaCartellaTemporanea) {
    const std::string percorso = ScriviFileUrl({"http://a/1", "http://b/2"});
    // Every address ends with "\r\n", the last one included.
    EXPECT_EQ(Leggi(percorso), "http://a/1\r\nhttp://b/2\r\n");
    EXPECT_EQ(fs::path(percorso).filename().string().rfind("UrlTmp", 0), 0u);
    EXPECT_EQ(fs::path(percorso).parent_path(), fs::path(CartellaTemporaneaDiSistema()));
    EXPECT_EQ(fs::path(percorso).extension(), ".txt");
    // The first file still exists here, so the second call has to pick another name.
    const std::string altro = ScriviFileUrl({"x"});
    EXPECT_NE(altro, percorso); // a new file each time
    fs::remove(percorso);
    fs::remove(altro);
}
