// The selection commands: criteria, carrying a selection to another view, select all and invert.
#include "ListaDiProva.h"
#include "editing/Selezioni.h"

namespace {

// Checks which rows the selection commands mark and which view they leave current. The fixture
// builds three transponders and six channels, each channel differing in the property that some
// criterion looks for, and then fills the views. A command reads the tables or the selection of
// one view and replaces the selection of its target view, so several can run in a row within a
// test. Rows count from 1 and table indices from 0: channel c[0] is row 1.
class SelezioniTest : public ListaEditing {
protected:
    void SetUp() override {
        ListaEditing::SetUp();
        Transponder(3);
        m().TabTransponder.Scrivi(1).PolModFec = 0x0C; // DVB-S2
        m().TabTransponder.Scrivi(2).IndiceSatellite = SatelliteTerrestre;
        m().TabTransponder.Scrivi(0).IndiceSatellite = 4;
        Canali(6);
        const auto c = m().TabCanali.ScriviTutto();
        // The common base is one video and one audio PID, neither of them 0, so that a channel
        // meets the radio or data criterion only through the changes below.
        for (auto& x : c) {
            x.NumVPid = 1, x.VPid = {100}, x.NumAPid = 1, x.APid = {101};
        }
        c[0].NumVPid = 0;
        c[0].Flag = FlagRadio;                                                // radio, free
        c[1].CAS = CodUnknown;                                                // scrambled by an unknown system
        c[2].Flag = FlagCodificato;                                           // scrambled flag, CAS 0
        c[3].IndiceTransponder = 1;                                           // on DVB-S2
        c[4].IndiceTransponder = 2;                                           // terrestrial
        c[5].TunerVideo = 0x03;                                               // tuner 2, H.264
        c[5].NumVPid = 1, c[5].VPid = {0}, c[5].NumAPid = 1, c[5].APid = {0}; // data
        // Provider 0 is a real index and must count as having a provider.
        c[1].IndiceProvider = 0;
        // The views are filled last, once the tables hold their final values.
        Riempi();
    }
    std::vector<int> Righe(Vista v) { return viste.RigheSelezionate(v); }
};

TEST_F(SelezioniTest, CriteriDeiCanali) {
    SelezionaCanali(CriterioCanale::Radio);
    EXPECT_EQ(Righe(Vista::Canali), (std::vector<int>{1}));
    // Tv takes in row 6, the data channel, because it still has a video PID entry, though its
    // value is 0.
    SelezionaCanali(CriterioCanale::Tv);
    EXPECT_EQ(Righe(Vista::Canali), (std::vector<int>{2, 3, 4, 5, 6}));
    // Two separate reasons give HD: row 4 is on a DVB-S2 transponder, row 6 is H.264.
    SelezionaCanali(CriterioCanale::HD);
    EXPECT_EQ(Righe(Vista::Canali), (std::vector<int>{4, 6}));
    SelezionaCanali(CriterioCanale::DTT);
    EXPECT_EQ(Righe(Vista::Canali), (std::vector<int>{5}));
    SelezionaCanali(CriterioCanale::Dati);
    EXPECT_EQ(Righe(Vista::Canali), (std::vector<int>{6}));
    // Either a CAS value or the scrambled flag is enough; Fta then gives exactly the other four
    // rows.
    SelezionaCanali(CriterioCanale::Codificati);
    EXPECT_EQ(Righe(Vista::Canali), (std::vector<int>{2, 3}));
    SelezionaCanali(CriterioCanale::Fta);
    EXPECT_EQ(Righe(Vista::Canali), (std::vector<int>{1, 4, 5, 6}));
    // The search by system goes by CAS, so row 3, with the flag but CAS 0, is left out.
    SelezionaCanaliPerCodifica(14);
    EXPECT_EQ(Righe(Vista::Canali), (std::vector<int>{2}));
    SelezionaCanali(CriterioCanale::Tuner2);
    EXPECT_EQ(Righe(Vista::Canali), (std::vector<int>{6}));
    SelezionaCanali(CriterioCanale::ConProvider);
    EXPECT_EQ(Righe(Vista::Canali), (std::vector<int>{2}));
}

TEST_F(SelezioniTest, SatelliteDelCanaleSaltaITerrestri) {
    // Row 1 leads through transponder 0 to satellite index 4, row 5. Row 5 is on the terrestrial
    // transponder, which has no satellite row to select.
    Seleziona(Vista::Canali, {1, 5});
    Mnu_SelezionaChSatellite_Click();
    EXPECT_EQ(Righe(Vista::Satelliti), (std::vector<int>{5}));
    EXPECT_EQ(m().ListaCorrente, VIS_SATELLITI);
}

TEST_F(SelezioniTest, DueCanaliSulloStessoTransponder) {
    Seleziona(Vista::Canali, {1, 2});
    Mnu_SelezionaChTransponder_Click();
    EXPECT_EQ(Righe(Vista::Transponder), (std::vector<int>{1}));
    EXPECT_EQ(m().ListaCorrente, VIS_TRANSPONDER);
}

TEST_F(SelezioniTest, CanaliDelTransponderSenzaCanaliNonCambiaVista) {
    // With no channels there is nothing to select, so the command must not move the user to an
    // empty view.
    m().TabCanali.clear();
    Riempi();
    m().ListaCorrente = VIS_TRANSPONDER;
    Seleziona(Vista::Transponder, {1});
    Mnu_SelezionaTrCanali_Click();
    EXPECT_EQ(m().ListaCorrente, VIS_TRANSPONDER);
}

TEST_F(SelezioniTest, TransponderDelSatelliteETransponderSenzaCanali) {
    Seleziona(Vista::Satelliti, {5});
    Mnu_SelezionaSaTransponder_Click();
    EXPECT_EQ(Righe(Vista::Transponder), (std::vector<int>{1}));
    // Just channel 0 remains, on transponder 0, which leaves transponder rows 2 and 3 without
    // channels. The views are filled again because the table has changed under them.
    m().TabCanali.resize(1);
    Riempi();
    SelezionaTransponder(CriterioTransponder::SenzaCanali);
    EXPECT_EQ(Righe(Vista::Transponder), (std::vector<int>{2, 3}));
    SelezionaTransponder(CriterioTransponder::DTT);
    EXPECT_EQ(Righe(Vista::Transponder), (std::vector<int>{3}));
}

TEST_F(SelezioniTest, TuttiEInverti) {
    m().ListaCorrente = VIS_CANALI;
    Seleziona(Vista::Canali, {2});
    Mnu_SelezionaInverti_Click();
    EXPECT_EQ(Righe(Vista::Canali), (std::vector<int>{1, 3, 4, 5, 6}));
    Mnu_SelezionaTutti_Click();
    EXPECT_EQ(viste.ContaSelezionati(Vista::Canali), 6);
    // In the favourites view both work on the entries, which may be none.
    m().ListaCorrente = VIS_PREFERITI;
    Mnu_SelezionaTutti_Click();
    // No favourites group was made in this test, so the entries view is empty and the command must
    // cope with zero rows.
    EXPECT_EQ(viste.ContaSelezionati(Vista::CanaliPre), 0);
}

// Both change the marks only, in every view they act on: the keyboard stays on the user's row, even where Invert
// leaves it unselected.
TEST_F(SelezioniTest, TuttiEInvertiTengonoLaRigaCorrente) {
    // Four entries give the favourites view rows to work on, so that row 3 exists in all four
    // views.
    Gruppo({0, 1, 2, 3});
    MostraVoci();
    struct Caso {
        std::int16_t lista;
        Vista vista;
    };
    const Caso casi[] = {{VIS_CANALI, Vista::Canali},
                         {VIS_TRANSPONDER, Vista::Transponder},
                         {VIS_SATELLITI, Vista::Satelliti},
                         {VIS_PREFERITI, Vista::CanaliPre}};
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.vista));
        m().ListaCorrente = c.lista;
        // The last row given becomes the current one, so row 2 is both selected and current before
        // Invert.
        Seleziona(c.vista, {3, 2}); // row 2 current
        Mnu_SelezionaInverti_Click();
        EXPECT_EQ(viste.ElementoCorrente(c.vista), 2);
        EXPECT_FALSE(viste.RigaSelezionata(c.vista, 2));
        EXPECT_TRUE(viste.RigaSelezionata(c.vista, 1));
        Mnu_SelezionaTutti_Click();
        EXPECT_EQ(viste.ElementoCorrente(c.vista), 2);
        // The count is compared with the view's own number of rows, which differs from view to
        // view.
        EXPECT_EQ(viste.ContaSelezionati(c.vista), viste.NumeroRighe(c.vista));
    }
}

} // namespace
