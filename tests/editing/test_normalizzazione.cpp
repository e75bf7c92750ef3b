// Name normalisation: the case rules, the position in front, the length cut, and which rows are processed.
#include "ListaDiProva.h"
#include "editing/Dialoghi.h"
#include "editing/Normalizzazione.h"
#include "model/Undo.h"

namespace {

// Checks the functions that rewrite a name as plain text, then AggiustaNomi, which applies such a
// rule to the rows of the list. Unless rows are selected, it works on the whole table; it skips
// empty names, keeps LenNome in step with the text and records an undo step when it has processed
// something. The length operation first asks a dialog, replaced here by a handler that sets
// LunghezzaNomi.
TEST(RegoleNomi, InizialiMaiuscole) {
    EXPECT_EQ(NomeIniziali("news 24 o'clock/sport+more"), "News 24 O'Clock/Sport+More");
    // A letter after anything but a letter is raised, even after a digit, and the others are
    // lowered.
    EXPECT_EQ(NomeIniziali("2nd tv hd"), "2Nd Tv Hd");
    EXPECT_EQ(NomeIniziali("film-one"), "Film-One");
    EXPECT_EQ(NomeIniziali("RAI (uno).due"), "Rai (Uno).Due");
    EXPECT_EQ(NomeIniziali("\xE8 tv"), "\xC8 Tv"); // accented letters follow the code page
    EXPECT_EQ(NomeIniziali(""), "");
}

TEST(RegoleNomi, PrimaLetteraMaiuscola) {
    EXPECT_EQ(NomePrimaMaiuscola("NEWS CHANNEL"), "News channel");
    EXPECT_EQ(NomePrimaMaiuscola("x"), "X");
}

// Positions are tenths of a degree eastwards. Up to 1800 they are east; beyond that the text is
// 3600 minus the value, west: 3300 gives 300, so 30.0W. A whole part of zero is left out.
TEST(RegoleNomi, PosizioneDavanti) {
    EXPECT_EQ(TestoGradiInizio(192), "19.2E");
    EXPECT_EQ(TestoGradiInizio(3300), "30.0W");
    EXPECT_EQ(TestoGradiInizio(5), ".5E");
    EXPECT_EQ(TestoGradiInizio(0), ".0E");
    EXPECT_EQ(TestoGradiInizio(1800), "180.0E");
    EXPECT_EQ(TestoGradiInizio(1801), "179.9W");
}

class AggiustaNomiTest : public ListaEditing {
protected:
    void SetUp() override {
        ListaEditing::SetUp();
        Canali(3);
        ImpostaNome(m().TabCanali.Scrivi(0), "Sport One");
        ImpostaNome(m().TabCanali.Scrivi(1), "Film Channel Extra");
        ImpostaNome(m().TabCanali.Scrivi(2), "");
        m().ListaCorrente = VIS_CANALI;
    }
};

TEST_F(AggiustaNomiTest, LunghezzaTagliaSoloINomiPiuLunghi) {
    CollegaDialogo(Dialogo::LenNome, [] { LunghezzaNomi = 10; });
    AggiustaNomi(OperazioneNome::Lunghezza);
    EXPECT_EQ(m().TabCanali[0].Nome, "Sport One");
    EXPECT_EQ(m().TabCanali[1].Nome, "Film Chann");
    EXPECT_EQ(m().TabCanali[1].LenNome, 10);
    EXPECT_EQ(LivelloUndo(), 1);
}

TEST_F(AggiustaNomiTest, LunghezzaAnnullataNonCambiaNulla) {
    // A handler that leaves LunghezzaNomi unset stands for a cancelled dialog, which must leave no
    // undo step.
    CollegaDialogo(Dialogo::LenNome, [] {});
    AggiustaNomi(OperazioneNome::Lunghezza);
    EXPECT_EQ(m().TabCanali[1].Nome, "Film Channel Extra");
    EXPECT_EQ(LivelloUndo(), 0);
    EXPECT_FALSE(m().FlagModificata);
}

TEST_F(AggiustaNomiTest, SoloLeRigheSelezionateQuandoCeNeSono) {
    Seleziona(Vista::Canali, {2});
    AggiustaNomi(OperazioneNome::Maiuscolo);
    EXPECT_EQ(m().TabCanali[0].Nome, "Sport One");
    EXPECT_EQ(m().TabCanali[1].Nome, "FILM CHANNEL EXTRA");
}

// The undo step depends on a name having been processed, not on its text having changed.
TEST_F(AggiustaNomiTest, NomiGiaMaiuscoliSegnanoComunqueLaModifica) {
    Seleziona(Vista::Canali, {1});
    ImpostaNome(m().TabCanali.Scrivi(0), "ABC");
    AggiustaNomi(OperazioneNome::Maiuscolo);
    EXPECT_EQ(LivelloUndo(), 1);
}

TEST_F(AggiustaNomiTest, NomiVuotiSaltatiSenzaPassoDiUndo) {
    Seleziona(Vista::Canali, {3});
    AggiustaNomi(OperazioneNome::Minuscolo);
    EXPECT_EQ(LivelloUndo(), 0);
}

TEST_F(AggiustaNomiTest, GradiDavantiAiSatelliti) {
    ImpostaNome(m().TabSatelliti[0], "Alpha");
    m().TabSatelliti[0].Gradi = 192;
    ImpostaNome(m().TabSatelliti[1], "Beta");
    m().TabSatelliti[1].Gradi = 3300;
    // This operation works on the satellite table although the current list is the channels.
    AggiustaNomi(OperazioneNome::GradiInizio);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "19.2E Alpha");
    EXPECT_EQ(m().TabSatelliti[0].LenNome, 11);
    EXPECT_EQ(m().TabSatelliti[1].Nome, "30.0W Beta");
    EXPECT_EQ(m().TabSatelliti[2].Nome, ""); // empty slots are skipped
    // No check is made for a position already in front, so a second run adds another.
    AggiustaNomi(OperazioneNome::GradiInizio);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "19.2E 19.2E Alpha");
}

TEST_F(AggiustaNomiTest, GradiDavantiNonSuperaLaLunghezzaDiUnByte) {
    // Even the shortest prefix, such as ".0E " with its space, takes 4 characters: 252 + 4 = 256,
    // one more than LenNome can hold.
    ImpostaNome(m().TabSatelliti[0], std::string(252, 'x'));
    AggiustaNomi(OperazioneNome::GradiInizio);
    EXPECT_EQ(m().TabSatelliti[0].Nome.size(), 255u);
    EXPECT_EQ(m().TabSatelliti[0].LenNome, 255);
}

} // namespace
