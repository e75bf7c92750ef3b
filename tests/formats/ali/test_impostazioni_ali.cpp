// The per-model settings file of the ALi receivers and the rows of the family in the table of formats.
#include <gtest/gtest.h>

#include "ProvaALi.h"
#include "exchange/TabellaFormati.h"
#include "formats/ali/ImpostazioniALi.h"
#include "formats/ali/ModelliALi.h"
#include "model/Impostazioni.h"
#include "model/Record.h"
#include "platform/desktop/CartellaProgramma.h"
#include "support/ModelloDiProva.h"

namespace {

// Gives the tests below a common base; the cases change the global SettingsALi, which
// PercorsoImpostazioniALi turns into a path.
class ImpostazioniALiTest : public ModelloPulito {};

// One row of expected defaults: what LeggiImpostazioniALi must return for tipo when the settings
// file gives no value.
struct Predefinito {
    std::int16_t tipo;
    bool cas;
    int favNum, favOffset, logicNumber;
    const char* fileSetting;
};

// ValoriLetti repeats some of these numbers: type 45 is LISTA_ALI_TRS82, whose 8, 234 and 16
// reappear there for the keys a case leaves out. A changed default must be edited in both tables.
const Predefinito Predefiniti[] = {
    {43, true, 32, 0, 16, "TRS-82.bin"},           {44, false, 32, 0, 16, "TRS-82.bin"},
    {45, false, 8, 234, 16, "TRS-82.bin"},         {46, false, 8, 326, 11, "MVision400HD.bin"},
    {47, true, 32, 322, 16, "EdisionMini.bin"},    {48, true, 32, 386, 13, "GoldenMedia9080.bin"},
    {49, true, 32, 250, 16, "NexPro2012HDMI.bin"}, {50, true, 32, 246, 16, "NexPro2012USB.bin"},
    {51, false, 32, 238, 13, "NexPro2012FTA.bin"}, {52, false, 8, 310, 21, "NexPro2500HDMI.bin"},
};

// The checks are EXPECT, not ASSERT, so one run reports every wrong field of every row, and the
// trace tells which type failed.
void VerificaPredefiniti() {
    for (const auto& p : Predefiniti) {
        SCOPED_TRACE(p.tipo);
        const auto s = LeggiImpostazioniALi(p.tipo);
        EXPECT_EQ(s.cas, p.cas);
        EXPECT_EQ(s.favNum, p.favNum);
        EXPECT_EQ(s.favOffset, p.favOffset);
        EXPECT_EQ(s.logicNumber, p.logicNumber);
        EXPECT_EQ(s.fileSetting, p.fileSetting);
    }
}

} // namespace

TEST_F(ImpostazioniALiTest, PredefinitiSenzaFileOSenzaSezione) {
    SettingsALi = "manca-del-tutto.ini";
    VerificaPredefiniti();
    // Two ways of having no value: another section's keys must not leak into any model, and an
    // empty key counts as absent. Type 45 must therefore still give 8 for FavNum, not 0.
    ImpostazioniDiProva ini("[LISTA_ALTRO]\nCAS=1\nFavNum=3\n[LISTA_ALI_TRS82]\nCAS=\nFavNum=\n");
    VerificaPredefiniti();
}

TEST_F(ImpostazioniALiTest, FileDelleImpostazioni) {
    // An empty name falls back to SettingsALi.ini; any other name is joined to the program folder
    // in the same way.
    SettingsALi.clear();
    EXPECT_EQ(PercorsoImpostazioniALi(), CartellaProgramma() + "/SettingsALi.ini");
    SettingsALi = "Altro.ini";
    EXPECT_EQ(PercorsoImpostazioniALi(), CartellaProgramma() + "/Altro.ini");
}

TEST_F(ImpostazioniALiTest, ValoriLetti) {
    struct Caso {
        std::int16_t tipo;
        const char* riga;
        bool cas;
        int favNum;
        std::int32_t favOffset;
        int logicNumber;
    };
    // Each row sets one key, so the other columns hold the model's defaults. Numbers are read from
    // the leading part of the text: "300 byte" gives 300, "-2x" is nonzero and so true, "x" gives
    // 0 rather than the default 234. Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4,
    // 12.5 gives 12. LogicNumber stops at 32767.
    const Caso casi[] = {
        {LISTA_ALI_GENERIC_CAS, "CAS=0", false, 32, 0, 16},
        {LISTA_ALI_EDISIONMINI, "CAS=abc", false, 32, 322, 16},
        {LISTA_ALI_NEXPRO2012FTA, "CAS=1", true, 32, 238, 13},
        {LISTA_ALI_NEXPRO2500HDMI, "CAS=-2x", true, 8, 310, 21},
        {LISTA_ALI_EDISIONMINI, "FavNum=16", true, 16, 322, 16},
        {LISTA_ALI_TRS82, "FavNum=2.5", false, 2, 234, 16},
        {LISTA_ALI_TRS82, "FavNum=3.5", false, 4, 234, 16},
        // A group count is kept within 0 and 32: the favourite word has 32 bits.
        {LISTA_ALI_TRS82, "FavNum=-3", false, 0, 234, 16},
        {LISTA_ALI_TRS82, "FavNum=40", false, 32, 234, 16},
        {LISTA_ALI_TRS82, "FavOffset=300 byte", false, 8, 300, 16},
        {LISTA_ALI_TRS82, "FavOffset=x", false, 8, 0, 16},
        {LISTA_ALI_TRS82, "LogicNumber=12.5", false, 8, 234, 12},
        {LISTA_ALI_TRS82, "LogicNumber=99999", false, 8, 234, 32767},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        // The lines end in CR LF here and in a bare LF in the other tests, so the reader has to
        // accept both.
        ImpostazioniDiProva ini(std::string("[") + ModelloDi(c.tipo).sezione + "]\r\n" + c.riga + "\r\n");
        const auto s = LeggiImpostazioniALi(c.tipo);
        EXPECT_EQ(s.cas, c.cas);
        EXPECT_EQ(s.favNum, c.favNum);
        EXPECT_EQ(s.favOffset, c.favOffset);
        EXPECT_EQ(s.logicNumber, c.logicNumber);
    }
    // FileSetting is plain text and replaces the default TRS-82.bin.
    ImpostazioniDiProva ini("[LISTA_ALI_TRS82]\nFileSetting=Mio.bin\n");
    EXPECT_EQ(LeggiImpostazioniALi(LISTA_ALI_TRS82).fileSetting, "Mio.bin");
}

// Ten rows, each with an import and an export face, titled and filtered as the dialogs show them.
TEST_F(ImpostazioniALiTest, RigheDellaTabella) {
    // Walks the types by number, so the LISTA_ALI constants must stay consecutive between these
    // two ends.
    for (std::int16_t tipo = LISTA_ALI_GENERIC_CAS; tipo <= LISTA_ALI_NEXPRO2500HDMI; ++tipo) {
        SCOPED_TRACE(tipo);
        const auto* r = FormatoDi(tipo);
        // ASSERT leaves the test here, because the lines below dereference the row and both its
        // faces.
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(r->importa);
        ASSERT_TRUE(r->esporta);
        EXPECT_FALSE(r->nativa);
        EXPECT_TRUE(r->importa->leggi);
        EXPECT_TRUE(r->esporta->scrivi);
        EXPECT_EQ(r->importa->titolo, ModelloDi(tipo).nome);
        EXPECT_EQ(r->esporta->finale, tipo == LISTA_ALI_MVISION400HD ? "upd" : "udf");
    }
    EXPECT_EQ(FormatoDi(LISTA_ALI_GENERIC_NOCAS)->esporta->titolo, "ALi Generic No CAS");
    // The filter is a run of description|pattern| pairs: both extensions together, then the list
    // alone, then the firmware alone, with the model's title in each description.
    EXPECT_EQ(FormatoDi(LISTA_ALI_GENERIC_CAS)->importa->filtro(),
              "Lista Canali ALi Generic CAS (*.udf;*.abs)|*.udf;*.abs|Lista Canali ALi Generic CAS Lista "
              "(*.udf)|*.udf|Lista Canali ALi Generic CAS Firmware (*.abs)|*.abs|");
    EXPECT_EQ(FormatoDi(LISTA_ALI_MVISION400HD)->esporta->filtro(),
              "Lista Canali M-Vision 400HD (*.upd;*.upb)|*.upd;*.upb|Lista Canali M-Vision 400HD Lista "
              "(*.upd)|*.upd|Lista Canali M-Vision 400HD Firmware (*.upb)|*.upb|");
}
