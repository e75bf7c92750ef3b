#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "model/Formattatore.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "platform/codici/CodePage1252.h"
#include "platform/desktop/CartellaProgramma.h"
#include "support/ModelloDiProva.h"

namespace {

class Lingua : public ::testing::Test {
protected:
    void SetUp() override {
        ImpostaApplicaLingua([this] { ++applicata; });
        cartella = CartellaTemporanea();
    }
    std::string File(const std::string& nome, const std::string& testo) {
        std::string p = cartella + "/" + nome;
        std::ofstream(p, std::ios::binary) << testo;
        return p;
    }
    int applicata = 0;
    std::string cartella;
};

TEST_F(Lingua, TestiPredefiniti) {
    int label = 0, msg = 0;
    for (const auto& t : TestiLabelPredefiniti)
        label += !t.empty();
    for (const auto& t : TestiMsgPredefiniti)
        msg += !t.empty();
    // with label 246 "&Impostazioni", 330, the system proxy choice, and 331-340, what a type's limit counts
    EXPECT_EQ(label, 248);
    // with messages 50-58: the records an import left out, two GoldBox refusals, the items a paste left out, a list
    // past its type's capacity, what an export leaves out, and satellites that share a code; with message 59, the
    // question before a file without channels replaces a list that has some; and 60, satellites that a file's reader
    // splits by their transponders' channel counts
    EXPECT_EQ(msg, 55);
    EXPECT_EQ(TestiLabelPredefiniti[0], "Canale");
    EXPECT_EQ(TestiLabelPredefiniti[91], "Polarit\xE0"); // Windows-1252
    EXPECT_EQ(TestiLabelPredefiniti[246], "&Impostazioni");
    EXPECT_EQ(TestiLabelPredefiniti[260], "Seleziona Transponder HD");
    EXPECT_EQ(TestiLabelPredefiniti[329], "Latitudine");
    EXPECT_EQ(TestiLabelPredefiniti[330], "Usa il proxy del sistema");
    EXPECT_EQ(TestiLabelPredefiniti[331], "Satelliti");
    EXPECT_EQ(TestiLabelPredefiniti[337], "Canali Tv satellitari");
    EXPECT_EQ(TestiLabelPredefiniti[340], "Provider");
    EXPECT_EQ(TestiMsgPredefiniti[0], "La lista \xE8 stata modificata. Salvare i cambiamenti?");
    EXPECT_EQ(TestiMsgPredefiniti[49], "Il carattere inserito non \xE8 valido!");
    for (int i : {19, 87, 89, 119, 135, 149, 155, 164, 193, 199, 207, 209, 214, 219, 223, 230, 261, 299})
        EXPECT_TRUE(TestiLabelPredefiniti[i].empty()) << i;
    for (int i : {9, 11, 13, 18, 22, 24})
        EXPECT_TRUE(TestiMsgPredefiniti[i].empty()) << i;
}

TEST_F(Lingua, IPostiDeiTestiCheIChiamantiFormattano) {
    // Each formatted text takes as many values as its callers pass.
    const struct {
        const std::string* testo;
        int valori;
    } casi[] = {
        {&TestiLabelPredefiniti[182], 1},
        {&TestiLabelPredefiniti[183], 1},
        {&TestiMsgPredefiniti[7], 1},
        {&TestiMsgPredefiniti[12], 2},
        {&TestiMsgPredefiniti[14], 3},
        {&TestiMsgPredefiniti[17], 2},
        {&TestiMsgPredefiniti[21], 1},
        {&TestiMsgPredefiniti[37], 1},
        {&TestiMsgPredefiniti[48], 1},
        {&TestiMsgPredefiniti[MsgRecordScartati], 1},
        {&TestiMsgPredefiniti[MsgNonIncollati], 1},
        {&TestiMsgPredefiniti[MsgOltreCapienzaTipo], 4},
        {&TestiMsgPredefiniti[MsgNonContenuti], 1},
        {&TestiMsgPredefiniti[MsgTransponderS2Vecchi], 1},
        {&TestiMsgPredefiniti[MsgSatellitiStessoCodice], 1},
        {&TestiMsgPredefiniti[MsgSatellitiDivisiPerCanali], 1},
    };
    for (const auto& c : casi) {
        std::vector<ValoreFormato> v(c.valori, std::string("x"));
        EXPECT_NO_THROW(sPrintF(*c.testo, v)) << *c.testo;
    }
    EXPECT_EQ(sPrintF(TestiLabelPredefiniti[182], {std::string("ACK")}), "Ricevuto: ACK");
}

TEST_F(Lingua, FileMancanteOVuoto) {
    for (std::string file : {std::string(), cartella + "/manca.ini"}) {
        FileLingua = file;
        TestiLabel.fill("x");
        CaricaLingua();
        EXPECT_EQ(TestiLabel, TestiLabelPredefiniti);
        EXPECT_EQ(TestiMsg, TestiMsgPredefiniti);
        EXPECT_EQ(applicata, 0);
    }
    FileLingua = File("Vuoto.ini", "");
    CaricaLingua();
    EXPECT_EQ(TestiLabel, TestiLabelPredefiniti);
    EXPECT_EQ(applicata, 1);
}

TEST_F(Lingua, ChiaviDelFile) {
    FileLingua = File("English.ini", "[Label]\r\n0=Channel\r\n007=List\r\n8=\r\n246=Settings\r\n330=Troppo\r\n"
                                     "[MSG]\r\n10=The file %s does not exist!\r\n1=" +
                                         std::string(300, 'y') + "\r\n");
    CaricaLingua();
    EXPECT_EQ(TestiLabel[0], "Channel");
    EXPECT_EQ(TestiLabel[7], "Lista"); // "007" is not key 7
    EXPECT_EQ(TestiLabel[8], "Tutti"); // empty value: built-in text
    EXPECT_EQ(TestiLabel[246], "Settings");
    EXPECT_EQ(TestiMsg[10], "The file %s does not exist!");
    EXPECT_EQ(TestiMsg[1].size(), 254u);
    EXPECT_EQ(TestiMsg[2], TestiMsgPredefiniti[2]);
    EXPECT_EQ(applicata, 1);
}

TEST_F(Lingua, TestiDellaFinestraPrincipale) {
    auto testi = TestiFinestraPrincipale();
    EXPECT_EQ(testi.size(), 143u);
    auto trova = [&](const std::string& controllo, const std::string& chiave = {}, int indice = -1) {
        for (const auto& t : testi)
            if (t.controllo == controllo && t.chiave == chiave && t.indice == indice) return t;
        ADD_FAILURE() << controllo << " " << chiave;
        return TestoControllo{};
    };
    EXPECT_EQ(trova("Mnu_VisCanali").testo, "Canali");
    EXPECT_EQ(trova("Toolbar1", "Elimina").testo, "&Elimina &Selezionati");
    EXPECT_EQ(trova("Toolbar1", "Elimina").proprieta, ProprietaTesto::Tooltip);
    EXPECT_EQ(trova("Toolbar1", "SalvaListaCome").proprieta, ProprietaTesto::VoceTendina);
    EXPECT_EQ(trova("Label58").testo, "LNB Tipo");
    EXPECT_EQ(trova("ListaCanaliPre", "", 2).testo, "N.Canale");
    EXPECT_EQ(trova("ListaSatelliti", "", 7).testo, "Alim.");
    EXPECT_EQ(trova("Mnu_SelezionaCodifica", "", 14).testo, "BISS/&RAS/Sconosciute");
    EXPECT_EQ(trova("Mnu_Impostazioni").testo, "&Impostazioni");
}

// The language file shipped with the program is the built-in table, in Windows-1252. It is written from the table
// by running this test with VESTRELLE_SCRIVI_LINGUA set to the path of data/Lang/Italiano.ini.
TEST_F(Lingua, ItalianoIniEIlTestoPredefinito) {
    if (const char* destinazione = std::getenv("VESTRELLE_SCRIVI_LINGUA"))
        std::ofstream(destinazione, std::ios::binary) << TestoFileLinguaPredefinito();
    std::ifstream f(CartellaProgramma() + "/Lang/Italiano.ini", std::ios::binary);
    ASSERT_TRUE(f.good()) << "Lang/Italiano.ini is not beside the program";
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str(), TestoFileLinguaPredefinito());
    FileLingua = CartellaProgramma() + "/Lang/Italiano.ini";
    CaricaLingua();
    EXPECT_EQ(TestiLabel, TestiLabelPredefiniti);
    EXPECT_EQ(TestiMsg, TestiMsgPredefiniti);
}

} // namespace
