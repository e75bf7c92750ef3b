// Insert, delete and modify commands and the view procedures they share, on the model with in-memory views and
// stand-in dialogs.
#include <functional>

#include "ListaDiProva.h"
#include "editing/ComandiModifica.h"
#include "editing/Dialoghi.h"
#include "editing/Selezioni.h"
#include "model/ElementiCorrenti.h"
#include "model/Formattatore.h"
#include "model/PostoVista.h"
#include "model/Testi.h"
#include "model/TestiViste.h"
#include "model/Undo.h"
#include "platform/codici/CodePage1252.h"
#include "support/NomiCasi.h"

namespace {

class Comandi : public ListaEditing {
protected:
    // The channel editor stand-in: Ok with a channel named nome on transponder 0.
    void EditorCanaleOk(const std::string& nome) {
        CollegaDialogo(Dialogo::ModCanale, [this, nome] {
            ++aperture;
            modoVisto = m().ModoEditor;
            m().TmpCanale = CanaleDiProva(nome, 7, 0);
            m().OkCanale = true;
        });
    }
    // Takes channel positions and looks up their keys in the channel table, so Canali has to run
    // first. Groups are named G1, G2 and so on, from the size of the table before each is added.
    void Gruppi(std::initializer_list<std::vector<std::int16_t>> gruppi) {
        m().TabPreferiti.clear();
        for (const auto& voci : gruppi) {
            DatiPreferito g;
            ImpostaNome(g, "G" + std::to_string(m().TabPreferiti.size() + 1));
            g.NumVoci = static_cast<std::int16_t>(voci.size());
            g.IndiciCanali = voci;
            for (auto c : voci)
                g.IdCanali.push_back(m().TabCanali[static_cast<std::size_t>(c)].IdCanale);
            m().TabPreferiti.push_back(g);
        }
        Riempi();
    }
    int aperture = 0;
    // The starting value 99 shows that no editor has been opened yet.
    std::int16_t modoVisto = 99;
};

// An empty view has no row to select, yet the insert goes ahead. The transponder is needed, since
// without one the command only warns.
TEST_F(Comandi, InserisciInUnaVistaVuotaVaAllIndiceZero) {
    Transponder(1);
    EditorCanaleOk("Nuovo");
    TastoInsCanali();
    ASSERT_EQ(m().NumCanali(), 1);
    EXPECT_EQ(m().TabCanali[0].Nome, "Nuovo");
    EXPECT_EQ(modoVisto, MODO_INSERISCI);
    EXPECT_EQ(viste.NumeroRighe(Vista::Canali), 1);
    EXPECT_EQ(LivelloUndo(), 1);
}

// Row 3 is position 2, so C3 and those after it move down by one. The new channel takes key 5, the
// first one after 0 to 4, and the counter goes on to 6. Row 3 stays selected and now shows the new
// channel.
TEST_F(Comandi, InserisciAllaRigaCorrenteSpostaGliAltriSotto) {
    Canali(5);
    Seleziona(Vista::Canali, {3});
    EditorCanaleOk("Nuovo");
    InserisciCanale();
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"C1", "C2", "Nuovo", "C3", "C4", "C5"}));
    EXPECT_EQ(m().TabCanali[2].IdCanale, 5);
    EXPECT_EQ(m().ProssimoIdCanale, 6);
    EXPECT_EQ(viste.NumeroRighe(Vista::Canali), 6);
    EXPECT_TRUE(viste.RigaSelezionata(Vista::Canali, 3));
}

// With rows in the view but none selected there is no place to insert at, so the command ends
// before the editor opens.
TEST_F(Comandi, InserisciSenzaSelezioneNonApreNulla) {
    Canali(3);
    EditorCanaleOk("Nuovo");
    InserisciCanale();
    EXPECT_EQ(aperture, 0);
    EXPECT_EQ(m().NumCanali(), 3);
}

TEST_F(Comandi, InserisciSenzaTransponderAvvisa) {
    // The editor is connected although it must not open: its counter is what proves that the
    // warning came first.
    EditorCanaleOk("Nuovo");
    TastoInsCanali();
    EXPECT_EQ(aperture, 0);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Bisogna prima inserire almeno un Transponder!");
    EXPECT_EQ(messaggi.beep, 1);
}

TEST_F(Comandi, InserisciAnnullatoNonCambiaNulla) {
    Canali(2);
    Seleziona(Vista::Canali, {1});
    CollegaDialogo(Dialogo::ModCanale, [] {});
    InserisciCanale();
    EXPECT_EQ(m().NumCanali(), 2);
    EXPECT_EQ(LivelloUndo(), 0);
}

TEST_F(Comandi, IGruppiSceltiPerIlNuovoCanaleValgonoDopoLInserimento) {
    Canali(3);
    Gruppi({{0}, {1, 2}});
    Seleziona(Vista::Canali, {1});
    CollegaDialogo(Dialogo::ModCanale, [this] {
        m().TmpCanale = CanaleDiProva("Nuovo", 7, 0);
        // One flag for each group, in table order: the new channel joins the second group only.
        GruppiNuovoCanale = {false, true};
        m().OkCanale = true;
    });
    InserisciCanale();
    // The new channel stands at index 0; group 1 keeps channel 0 (now index 1), group 2 gains the new one.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{1}));
    // The old entries 1 and 2 move to 2 and 3 because the new channel went in above them, and only
    // then is the new one added at the end, as 0. In the other order its own position would be
    // shifted too.
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{2, 3, 0}));
    EXPECT_EQ(m().TabPreferiti[1].IdCanali.back(), m().TabCanali[0].IdCanale);
    // The insert and the change to the group make one undo step together.
    EXPECT_EQ(LivelloUndo(), 1);
}

TEST_F(Comandi, InserisciTransponderRicollegaICanali) {
    Transponder(2);
    // Canali finds a transponder table that is not empty and keeps both of its records.
    Canali(1);
    m().TabCanali.Scrivi(0).IndiceTransponder = 1;
    // Index and key are changed together, since a channel refers to its transponder by both.
    m().TabCanali.Scrivi(0).IdTransponder = 1;
    Riempi();
    Seleziona(Vista::Transponder, {1});
    CollegaDialogo(Dialogo::ModTransponder, [this] {
        m().TmpTransponder = TransponderDiProva(12000, SatelliteTerrestre);
        m().OkTransponder = true;
    });
    InserisciTransponder();
    ASSERT_EQ(m().NumTransponder(), 3);
    EXPECT_EQ(m().TabTransponder[0].Frequenza, 12000);
    EXPECT_EQ(m().TabTransponder[0].IdTransponder, 2);
    // The new transponder took position 0 and key 2, so the one that carries the channel moved
    // from 1 to 2. The channel's index has to follow, or it would point to the wrong transponder.
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 2);
}

TEST_F(Comandi, CancellaCanaliDueEQuattroDiCinque) {
    Canali(5);
    Gruppi({{1, 2, 4}, {3}});
    Seleziona(Vista::Canali, {2, 4});
    TastoCancCanali();
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"C1", "C3", "C5"}));
    EXPECT_EQ(viste.NumeroRighe(Vista::Canali), 3);
    // Positions 1 and 3 are deleted. In the first group entry 1 goes, 2 becomes 1 and 4 becomes 2.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{1, 2}));
    // A group that loses its last entry stays in the table, empty.
    EXPECT_EQ(m().TabPreferiti[1].NumVoci, 0);
    EXPECT_EQ(LivelloUndo(), 1);
}

TEST_F(Comandi, CancellaTuttiICanaliSvuotaIGruppi) {
    Canali(3);
    Gruppi({{0, 1}});
    Seleziona(Vista::Canali, {1, 2, 3});
    TastoCancCanali();
    EXPECT_EQ(m().NumCanali(), 0);
    EXPECT_EQ(viste.NumeroRighe(Vista::Canali), 0);
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 0);
}

TEST_F(Comandi, UnTransponderConCanaliNonSiCancella) {
    Transponder(4);
    Canali(1);
    m().TabCanali.Scrivi(0).IndiceTransponder = 2;
    m().TabCanali.Scrivi(0).IdTransponder = 2;
    Riempi();
    Seleziona(Vista::Transponder, {1, 3, 4});
    TastoCancTransponder();
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // The message gives the row the transponder had before the delete. Afterwards it stands on row
    // 2.
    EXPECT_NE(messaggi.mostrati[0].testo.find("Transponder N.3 - 10002"), std::string::npos)
        << messaggi.mostrati[0].testo;
    ASSERT_EQ(m().NumTransponder(), 2);
    EXPECT_EQ(m().TabTransponder[0].Frequenza, 10001);
    EXPECT_EQ(m().TabTransponder[1].Frequenza, 10002);
    // Positions 0 and 3 went, so the transponder kept moved from 2 to 1 and its channel's index
    // moved with it.
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 1);
    EXPECT_TRUE(viste.RigaSelezionata(Vista::Transponder, 2)); // the kept row stays selected
    EXPECT_EQ(viste.ElementoCorrente(Vista::Transponder), 1);  // beside the row that followed the deleted one
}

// Every selected transponder that keeps its channels is told in one message, in row order, whether the others went
// or none could go: no box follows another.
TEST_F(Comandi, ITransponderConCanaliSiDiconoInUnSoloMessaggio) {
    const auto rifiuto = [](std::int16_t tp) { return Cp1252AUtf8(sPrintF(TestiMsg[8], {TestoTransponder(tp)})); };
    for (const bool altri : {true, false}) {
        SCOPED_TRACE(altri ? "with one to delete" : "none to delete");
        Transponder(4);
        Canali(2);
        // Channel 0 goes to transponder 1 and channel 1 to transponder 3, which are rows 2 and 4.
        // Row 1 is the one that can be deleted.
        for (const auto& [c, tp] : {std::pair{0, 1}, {1, 3}}) {
            m().TabCanali.Scrivi(static_cast<std::size_t>(c)).IndiceTransponder = static_cast<std::int16_t>(tp);
            m().TabCanali.Scrivi(static_cast<std::size_t>(c)).IdTransponder = static_cast<std::int16_t>(tp);
        }
        Riempi();
        // The expected text is built before the delete, because it reads the transponders by
        // position and deleting row 1 moves them.
        const std::string atteso = rifiuto(1) + "\r\n" + rifiuto(3);
        // Both rounds share one fixture, so the messages and beeps of the first must not count in
        // the second.
        messaggi.mostrati.clear();
        messaggi.beep = 0;
        if (altri)
            Seleziona(Vista::Transponder, {1, 2, 4});
        else
            Seleziona(Vista::Transponder, {2, 4});
        TastoCancTransponder();
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo, atteso);
        EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
        EXPECT_EQ(messaggi.beep, 1);
        EXPECT_EQ(m().NumTransponder(), altri ? 3 : 4);
    }
}

TEST_F(Comandi, EliminaTuttiITransponderLasciaQuelliConCanaliSenzaAvvisi) {
    Transponder(3);
    Canali(1);
    m().TabCanali.Scrivi(0).IndiceTransponder = 1;
    m().TabCanali.Scrivi(0).IdTransponder = 1;
    Riempi();
    // The menu command works on the view named here, so this is set before the click.
    m().ListaCorrente = VIS_TRANSPONDER;
    Mnu_EliminaTutto_Click();
    ASSERT_EQ(messaggi.mostrati.size(), 1u); // the question only
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Domanda);
    // Transponders 0 and 2 go. The one at position 1 carries the channel and stays, with no
    // refusal shown, unlike when selected rows are deleted.
    ASSERT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(m().TabTransponder[0].Frequenza, 10001);
}

TEST_F(Comandi, EliminaTuttiICanaliConNoNonCambiaNulla) {
    Canali(2);
    m().ListaCorrente = VIS_CANALI;
    // The answer is queued before the command runs, because the question is asked and answered
    // inside the click.
    messaggi.Rispondi(Risposta::No);
    Mnu_EliminaTutto_Click();
    EXPECT_EQ(m().NumCanali(), 2);
    EXPECT_EQ(LivelloUndo(), 0);
}

// Delete All channels refreshes what deleting a selection refreshes.
class VisteContate : public VisteInMemoria {
public:
    // Only counts. The two overrides that also call the base class do so because the in-memory
    // views have work of their own to do there.
    void SvuotaInfoCanale() override { ++svuotaInfo; }
    void AbilitaComandi() override {
        ++abilita;
        VisteInMemoria::AbilitaComandi();
    }
    void AggiornaContatori() override { ++contatori; }
    void DisegnaRigaTransponder(std::int16_t i) override {
        ++righeTp;
        VisteInMemoria::DisegnaRigaTransponder(i);
    }
    int svuotaInfo = 0, abilita = 0, contatori = 0, righeTp = 0;
};

TEST_F(Comandi, EliminaTuttiICanaliAggiornaPannelloColoriContatoriEComandi) {
    Canali(2);
    VisteContate contate;
    ImpostaServiziVista(&contate);
    // These views start empty and know nothing of the rows in the fixture's views, so they are
    // filled before the command runs.
    contate.RiempiListaCanali();
    contate.RiempiListaTransponder();
    m().ListaCorrente = VIS_CANALI;
    Mnu_EliminaTutto_Click();
    // The fixture's views are put back before the checks: contate is a local object, and nothing
    // may reach it through the service pointer once the test ends.
    ImpostaServiziVista(&viste);
    EXPECT_EQ(m().NumCanali(), 0);
    EXPECT_GE(contate.svuotaInfo, 1);
    EXPECT_GE(contate.abilita, 1);
    EXPECT_GE(contate.contatori, 1);
    // Canali made a single transponder, so there is one row to draw.
    EXPECT_EQ(contate.righeTp, 1);
}

TEST_F(Comandi, EliminaNonSelezionatiTieneISelezionati) {
    Canali(4);
    Seleziona(Vista::Canali, {1, 2});
    m().ListaCorrente = VIS_CANALI;
    Mnu_EliminaNonSelezionati_Click(FuocoPreferiti::Nessuno);
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"C1", "C2"}));
    // Nothing followed the deleted rows: the new last row is the one the keyboard goes on from, and the rows kept
    // stay unselected, so that Delete again removes none of them.
    EXPECT_EQ(viste.RigheSelezionate(Vista::Canali), std::vector<int>{});
    EXPECT_EQ(viste.ElementoCorrente(Vista::Canali), 2);
    // With nothing selected a second delete has nothing to take, and the names checked next are
    // the same as before.
    Mnu_EliminaSelezionati_Click(FuocoPreferiti::Nessuno);
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"C1", "C2"}));
}

// After a delete in any view the keyboard goes on where the deleted rows were: the row that followed the first of
// them (the new last row when none did) is the current one, and selected unless the user deleted the rows not
// selected or transponders refused stay selected; the current channel or transponder is its item, and the level
// the delete saved keeps that place.
TEST_F(Comandi, DopoUnaCancellazioneLaRigaSeguenteECorrente) {
    // One row of the table below: how to prepare the list, how to delete, and the place expected
    // afterwards. Rows count from 1 and indiceCorrente from 0, so row 2 goes with index 1.
    struct Caso {
        const char* nome;
        Vista vista;
        std::function<void()> prepara; // the list, with the rows to delete selected
        std::function<void()> cancella;
        int corrente; // 0: no row left
        std::vector<int> selezionate;
        std::int16_t indiceCorrente; // CanaleCorrente or TransponderCorrente, -1 for none; other views: not looked at
    };
    // Does the work of Seleziona for a vector, which cannot be passed where an initializer list is
    // expected.
    auto selezionaRighe = [this](Vista v, const std::vector<int>& righe) {
        viste.DeselezionaTutto(v);
        for (int r : righe)
            viste.SelezionaRiga(v, r, true);
    };
    auto selezionaCanali = [this, selezionaRighe](std::vector<int> righe) {
        // The rows and the helper are captured by copy, because the returned function is called
        // from the loop, long after this call has ended.
        return [this, selezionaRighe, righe] {
            Canali(5);
            selezionaRighe(Vista::Canali, righe);
        };
    };
    // Transponders 1 to 4, the third carrying a channel.
    auto selezionaTransponder = [this, selezionaRighe](std::vector<int> righe) {
        return [this, selezionaRighe, righe] {
            // The four transponders come first. Canali alone would make just one, and the channel
            // could not be moved to the third.
            Transponder(4);
            Canali(1);
            m().TabCanali.Scrivi(0).IndiceTransponder = 2;
            m().TabCanali.Scrivi(0).IdTransponder = 2;
            Riempi();
            selezionaRighe(Vista::Transponder, righe);
        };
    };
    // Deleting channels 2 and 4 of 5 leaves C1, C3 and C5: C3 followed the first deleted row and
    // now stands on row 2, index 1. Deleting 4 and 5 leaves nothing after them, so the new last
    // row, 3, is current. With transponders 1 and 4 deleted and the third refused, row 1 is
    // current while the refused one, now on row 2, stays selected.
    const Caso casi[] = {
        {"channels 2 and 4 of 5", Vista::Canali, selezionaCanali({2, 4}), TastoCancCanali, 2, {2}, 1},
        {"the last two channels", Vista::Canali, selezionaCanali({4, 5}), TastoCancCanali, 3, {3}, 2},
        {"the first channel", Vista::Canali, selezionaCanali({1}), TastoCancCanali, 1, {1}, 0},
        {"every channel", Vista::Canali, selezionaCanali({1, 2, 3, 4, 5}), TastoCancCanali, 0, {}, -1},
        {"channels not selected",
         Vista::Canali,
         selezionaCanali({1, 3}),
         [this] {
             m().ListaCorrente = VIS_CANALI;
             Mnu_EliminaNonSelezionati_Click(FuocoPreferiti::Nessuno);
         },
         2,
         {},
         1},
        {"transponders 1 and 4, the third refused",
         Vista::Transponder,
         selezionaTransponder({1, 3, 4}),
         TastoCancTransponder,
         1,
         {2},
         0},
        {"transponders 2 and 4", Vista::Transponder, selezionaTransponder({2, 4}), TastoCancTransponder, 2, {2}, 1},
        {"every transponder without channels",
         Vista::Transponder,
         selezionaTransponder({}),
         [this] {
             m().ListaCorrente = VIS_TRANSPONDER;
             Mnu_EliminaTutto_Click();
         },
         1,
         {1},
         0},
        {"groups 1 and 2 of 3",
         Vista::Preferiti,
         [this] {
             Canali(3);
             // The third group has three entries and the deleted ones have one each, so the number
             // of rows in the entries view tells whose entries are shown.
             Gruppi({{0}, {1}, {0, 1, 2}});
             Seleziona(Vista::Preferiti, {1, 2});
         },
         BPreferitiCanc_Click,
         1,
         {1},
         -1},
        {"entries 2 and 4 of 5",
         Vista::CanaliPre,
         [this] {
             Canali(5);
             Gruppi({{0, 1, 2, 3, 4}});
             viste.SelezionaRiga(Vista::Preferiti, 1, true);
             // The entries view has to be filled from the selected group before rows can be
             // selected in it.
             viste.RiempiCanaliPreferito();
             Seleziona(Vista::CanaliPre, {2, 4});
         },
         TogliVociSelezionate,
         2,
         {2},
         -1},
        {"the last entry",
         Vista::CanaliPre,
         [this] {
             Canali(2);
             Gruppi({{1}});
             viste.SelezionaRiga(Vista::Preferiti, 1, true);
             viste.RiempiCanaliPreferito();
             Seleziona(Vista::CanaliPre, {1});
         },
         TogliVociSelezionate,
         0,
         {},
         -1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        AzzeraUndo();
        // The cases share one fixture. Canali and Transponder replace only their own tables, so
        // the groups of an earlier case would still be there.
        m().TabPreferiti.clear();
        c.prepara();
        // Saved after the preparation, so that the delete adds its level on top of the list it
        // started from.
        SalvaStatoIniziale();
        c.cancella();
        EXPECT_EQ(viste.ElementoCorrente(c.vista), c.corrente);
        EXPECT_EQ(viste.RigheSelezionate(c.vista), c.selezionate);
        if (c.vista == Vista::Canali) {
            EXPECT_EQ(CanaleCorrente(), c.indiceCorrente);
        }
        if (c.vista == Vista::Transponder) {
            EXPECT_EQ(TransponderCorrente(), c.indiceCorrente);
        }
        // The group that followed the deleted ones shows its entries.
        if (c.vista == Vista::Preferiti) {
            EXPECT_EQ(viste.NumeroRighe(Vista::CanaliPre), 3);
        }
        // The place stored with the newest undo level must equal the place on screen, selection
        // included.
        EXPECT_EQ(PostoDelLivello(c.vista, LivelloUndo()), PostoAttuale(c.vista));
    }
}

TEST_F(Comandi, EliminaTuttiNeiPreferitiSvuotaSoloIlGruppoCorrente) {
    Canali(3);
    Gruppi({{0, 1}, {2}});
    viste.SelezionaRiga(Vista::Preferiti, 1, true);
    m().ListaCorrente = VIS_PREFERITI;
    Mnu_EliminaTutto_Click();
    // Only the entries go. The group itself, the other group and the three channels stay.
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 0);
    EXPECT_EQ(m().TabPreferiti[1].NumVoci, 1);
    EXPECT_EQ(m().NumCanali(), 3);
}

TEST_F(Comandi, TogliVociDueEQuattroDiCinque) {
    Canali(5);
    Gruppi({{0, 1, 2, 3, 4}, {3}});
    viste.SelezionaRiga(Vista::Preferiti, 1, true);
    viste.RiempiCanaliPreferito();
    Seleziona(Vista::CanaliPre, {2, 4});
    TogliVociSelezionate();
    // Entries 2 and 4 are the channels at positions 1 and 3. The remaining numbers are not
    // shifted, because no channel left the channel table.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 2, 4}));
    EXPECT_EQ(viste.NumeroRighe(Vista::CanaliPre), 3);
    EXPECT_EQ(LivelloUndo(), 1);
}

TEST_F(Comandi, TogliendoLUltimaVoceIlFuocoVaAiGruppi) {
    Canali(2);
    Gruppi({{1}});
    viste.SelezionaRiga(Vista::Preferiti, 1, true);
    viste.RiempiCanaliPreferito();
    viste.FuocoVista(Vista::CanaliPre);
    Seleziona(Vista::CanaliPre, {1});
    TogliVociSelezionate();
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 0);
    // The entries view is left with no row to stand on, so the focus moves to the groups.
    EXPECT_EQ(viste.Fuoco(), Vista::Preferiti);
}

TEST_F(Comandi, SvuotaSlotConTransponderCheRestanoDove) {
    ImpostaNome(m().TabSatelliti[3], "Astra");
    m().TabSatelliti[3].Gradi = 192;
    m().TabSatelliti[3].DiSEqCID = 4;
    m().TabLNB[3] = DatiLNB{1, 2, 3, 4, 5, 6};
    Transponder(1);
    m().TabTransponder.Scrivi(0).IndiceSatellite = 3;
    // Row 4 is slot 3, the one filled above.
    Seleziona(Vista::Satelliti, {4});
    SvuotaSatellitiSelezionati();
    EXPECT_EQ(m().TabSatelliti[3].Nome, "");
    EXPECT_EQ(m().TabSatelliti[3].Gradi, 0);
    EXPECT_EQ(m().TabSatelliti[3].DiSEqCID, 0);
    // An emptied slot does not get an LNB record of zeros only: two of its fields have other
    // values.
    EXPECT_EQ(m().TabLNB[3], (DatiLNB{0, 3, 0, 0x41, 0, 0}));
    // The transponder keeps its slot number. Emptying clears the slot in place and removes no
    // record, so no index has to move.
    EXPECT_EQ(m().TabTransponder[0].IndiceSatellite, 3);
    EXPECT_EQ(LivelloUndo(), 1);
}

struct CasoNome {
    const char* nome;
    std::string digitato;
    std::string salvato;
};
// GoogleTest finds this function by the type of its argument and prints the case's name in
// reports, in place of the raw bytes of the struct.
void PrintTo(const CasoNome& c, std::ostream* os) {
    *os << c.nome;
}

class Rinomina : public ListaEditing, public ::testing::WithParamInterface<CasoNome> {};

TEST_P(Rinomina, EtichettaConfermata) {
    Canali(12);
    // The label is passed by pointer, so that an edit given up can be told from an empty label.
    // The twelve channels make row 12 exist.
    RinominaCanale(12, &GetParam().digitato);
    EXPECT_EQ(m().TabCanali[11].Nome, GetParam().salvato);
    // The stored length has to follow the name that was saved, not the text that was typed.
    EXPECT_EQ(m().TabCanali[11].LenNome, GetParam().salvato.size());
    EXPECT_EQ(LivelloUndo(), 1);
}

// A leading number with its dash is dropped, and the number need not be that of the row: " 7 -
// Rai" on row 12 gives Rai. Only digits count as a number, so "1a - B" stays whole. When nothing
// is left, as with "12 - ", the name becomes the single byte A0, the no-break space of code page
// 1252. A lone dash is kept, and 300 characters are cut to 255.
INSTANTIATE_TEST_SUITE_P(
    Etichette, Rinomina,
    ::testing::Values(CasoNome{"NumeroETrattino", "12 - XYZ", "XYZ"}, CasoNome{"TrattinoIniziale", "-ABC", "ABC"},
                      CasoNome{"TrattinoNelNome", "ABC-DEF", "ABC-DEF"}, CasoNome{"Vuota", "", "\xA0"},
                      CasoNome{"SoloTrattino", "-", "-"}, CasoNome{"SpaziAttorno", " 7 -   Rai", "Rai"},
                      CasoNome{"SoloNumero", "12 - ", "\xA0"}, CasoNome{"NumeroConLettere", "1a - B", "1a - B"},
                      CasoNome{"TroppoLunga", std::string(300, 'x'), std::string(255, 'x')}),
    NomeDelCaso());

TEST_F(Comandi, EtichettaAbbandonataNonCambiaNulla) {
    Canali(2);
    // A null label stands for an edit given up: the name stays and no undo step is made.
    RinominaCanale(2, nullptr);
    EXPECT_EQ(m().TabCanali[1].Nome, "C2");
    EXPECT_EQ(LivelloUndo(), 0);
}

TEST_F(Comandi, IlDuecentocinquantaseiesimoGruppoERifiutato) {
    Canali(1);
    // Filled to the limit directly, so that the next group would be number 256.
    m().TabPreferiti.assign(255, DatiPreferito{});
    Riempi();
    bool aperto = false;
    CollegaDialogo(Dialogo::ModPreferito, [&] { aperto = true; });
    BPreferitiAdd_Click();
    EXPECT_FALSE(aperto);
    EXPECT_EQ(m().NumPreferiti(), 255);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
}

TEST_F(Comandi, NuovoGruppoSelezionatoInFondo) {
    Canali(1);
    Gruppi({{0}});
    CollegaDialogo(Dialogo::ModPreferito, [this] {
        DatiPreferito g;
        ImpostaNome(g, "Nuovo");
        // The dialog itself adds the group to the table. The command then only has to move to the
        // new last row.
        m().TabPreferiti.push_back(g);
        m().OkPreferito = true;
    });
    BPreferitiAdd_Click();
    EXPECT_EQ(viste.ElementoCorrente(Vista::Preferiti), 2);
    EXPECT_FALSE(viste.RigaSelezionata(Vista::Preferiti, 1));
}

TEST_F(Comandi, CancellaGruppiTogliLeSpunte) {
    Canali(2);
    Gruppi({{0}, {1}});
    Seleziona(Vista::Preferiti, {1});
    BPreferitiCanc_Click();
    ASSERT_EQ(m().NumPreferiti(), 1);
    EXPECT_EQ(m().TabPreferiti[0].Nome, "G2");
    // Channel 1 was in the deleted group only, so its box is cleared. Channel 2 is still in G2,
    // now the first group, and keeps its mark.
    EXPECT_FALSE(viste.RigaSpuntata(Vista::Canali, 1));
    EXPECT_TRUE(viste.RigaSpuntata(Vista::Canali, 2));
}

// A channel's box says whether it is in a group, whatever rows went before it; the command that selects the channels
// in groups reads the groups, and a Delete after it takes those channels.
TEST_F(Comandi, LeSpunteSeguonoICanaliEIlComandoLeggeIGruppi) {
    Canali(12);
    Gruppi({{0, 3, 8, 10}, {1, 6}});
    Seleziona(Vista::Canali, {1});
    CancellaCanali();
    ASSERT_EQ(m().NumCanali(), 11);
    std::vector<int> spuntate;
    for (int r = 1; r <= viste.NumeroRighe(Vista::Canali); ++r)
        if (viste.RigaSpuntata(Vista::Canali, r)) spuntate.push_back(r);
    // The groups held positions 0, 3, 8, 10, 1 and 6. C1 is gone, and the others each stand one
    // row higher than before, which gives rows 3, 8, 10, 1 and 6.
    EXPECT_EQ(spuntate, (std::vector<int>{1, 3, 6, 8, 10})); // C2, C4, C7, C9, C11
    SelezionaCanali(CriterioCanale::NeiPreferiti);
    EXPECT_EQ(viste.RigheSelezionate(Vista::Canali), spuntate);
    // Eleven channels less the five in groups leave six.
    CancellaCanali();
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"C3", "C5", "C6", "C8", "C10", "C12"}));
}

// The channels of some entries leave the list: the entries left keep their marks, the row Shift extends from
// included, as the window's views keep them.
TEST_F(Comandi, LeVociTengonoLaRigaDaCuiEstendeShift) {
    Canali(11);
    Gruppi({{0, 1, 2, 3, 4, 5, 6, 7}, {8}, {9}, {10}, {1, 5}});
    MostraVoci();
    // Entries 2 to 6 selected by Shift, up from 6.
    ImpostaPosto(Vista::CanaliPre, {2, RigheScelte::Intervallo(2, 6), 6});
    Seleziona(Vista::Canali, {1, 3, 4, 5});
    CancellaCanali();
    ASSERT_EQ(viste.NumeroRighe(Vista::CanaliPre), 4); // C2, C6, C7, C8
    // C1, C3, C4 and C5 are gone. Of the selected entries C2 moved from row 2 to 1 and C6 from row
    // 6 to 2, so the current row is 1 and Shift extends from 2.
    EXPECT_EQ(PostoAttuale(Vista::CanaliPre), (PostoVista{1, RigheScelte::Intervallo(1, 2), 2}));
}

TEST_F(Comandi, ModificaConUnaODueRigheSelezionate) {
    Transponder(3);
    m().ListaCorrente = VIS_TRANSPONDER;
    int editor = 0, elenco = 0, aperto = -1;
    // The editor is given a table position, so the transponder on row 2 arrives as 1.
    CollegaDialogo(Dialogo::ModTransponder, [&](int tp) {
        ++editor;
        aperto = tp;
    });
    CollegaDialogo(Dialogo::ModSelezionati, [&] { ++elenco; });
    Seleziona(Vista::Transponder, {2});
    Mnu_ModificaSelezionati_Click(FuocoPreferiti::Nessuno);
    EXPECT_EQ(editor, 1);
    EXPECT_EQ(aperto, 1);
    Seleziona(Vista::Transponder, {1, 2});
    Mnu_ModificaSelezionati_Click(FuocoPreferiti::Nessuno);
    // Two selected rows open the dialog for several items, and the single editor is not what
    // answers.
    EXPECT_EQ(elenco, 1);
}

TEST_F(Comandi, DoppioClicSenzaElementoCorrenteNonFaNulla) {
    Canali(3);
    EditorCanaleOk("X");
    // No row has been selected since the list was filled, so there is no current channel to open.
    ModificaCanaleCorrente();
    EXPECT_EQ(aperture, 0);
}

// An entry opens its own channel in the channel editor; the channel view keeps its place, and with it the current
// channel.
TEST_F(Comandi, UnaVoceApreIlSuoCanaleELaVistaDeiCanaliNonCambia) {
    Canali(5);
    Gruppi({{3, 1}});
    ImpostaPosto(Vista::Canali, PostoVista::SuRiga(2));
    ImpostaPosto(Vista::Preferiti, PostoVista::SuRiga(1));
    ImpostaPosto(Vista::CanaliPre, PostoVista::SuRiga(1));
    std::vector<int> aperti;
    CollegaDialogo(Dialogo::ModCanale, [&](int canale) {
        aperti.push_back(canale);
        EXPECT_EQ(m().ModoEditor, MODO_MODIFICA);
        m().OkCanale = true;
    });
    ModificaVoceCorrente();
    // The first entry of the group is channel 3. The current channel is 1, so opening the wrong
    // one of the two would show here.
    EXPECT_EQ(aperti, std::vector<int>{3});
    EXPECT_EQ(PostoAttuale(Vista::Canali), PostoVista::SuRiga(2));
    EXPECT_EQ(CanaleCorrente(), 1);
}

} // namespace

TEST_F(Comandi, InserireNonFinisceLeChiaviMentreLaTabellaHaPosto) {
    // Counters at their last key: the inserts take it, then a key no record uses.
    Canali(5);
    // 32767 is the largest value a 16-bit signed key can hold, so adding one to the counter gives
    // no usable key.
    m().ProssimoIdCanale = 32767;
    m().ProssimoIdTransponder = 32767;
    for (int volta = 0; volta < 2; ++volta) {
        Seleziona(Vista::Canali, {1});
        EditorCanaleOk("Nuovo");
        InserisciCanale();
        Seleziona(Vista::Transponder, {1});
        CollegaDialogo(Dialogo::ModTransponder, [this] {
            m().TmpTransponder = TransponderDiProva(12000, SatelliteTerrestre);
            m().OkTransponder = true;
        });
        InserisciTransponder();
    }
    // Both rounds insert at row 1, so the second insert stands above the first. The first took key
    // 32767. The second took 5, the lowest key not used by the channels 0 to 4.
    EXPECT_EQ(m().TabCanali[0].IdCanale, 5);
    EXPECT_EQ(m().TabCanali[1].IdCanale, 32767);
    // The list had one transponder, with key 0, so here the lowest free key is 1.
    EXPECT_EQ(m().TabTransponder[0].IdTransponder, 1);
    EXPECT_EQ(m().TabTransponder[1].IdTransponder, 32767);
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(Comandi, UnaTabellaPienaRifiutaLInserimentoConIlSuoLimite) {
    // Each case names the insert command, a function that fills its table up to the limit by
    // repeating the first record, and the message expected.
    struct Caso {
        const char* nome;
        void (*inserisci)();
        void (*riempi)(ModelloLista&);
        const char* testo;
    } casi[] = {
        {"channels", InserisciCanale, [](ModelloLista& l) { l.TabCanali.resize(MaxRecord16, l.TabCanali[0]); },
         "Si è superato il numero massimo di Canali consentito! (32767)"},
        {"transponders", InserisciTransponder,
         [](ModelloLista& l) { l.TabTransponder.resize(MaxRecord16, l.TabTransponder[0]); },
         "Si è superato il numero massimo di Transponder consentito! (32767)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Canali rebuilds the channel table but keeps transponders that exist, so the case that
        // fills the transponders has to come last. Otherwise both tables would be full in the
        // other case.
        Canali(1);
        c.riempi(m());
        Riempi();
        Seleziona(Vista::Canali, {1});
        // A row is selected in both views, so that either command has a place to insert at and
        // only the limit can stop it.
        Seleziona(Vista::Transponder, {1});
        aperture = 0;
        EditorCanaleOk("Nuovo");
        messaggi.mostrati.clear();
        c.inserisci();
        EXPECT_EQ(aperture, 0);
        // One table is full and the other holds a single record, so the sum is the limit plus one
        // in both cases.
        EXPECT_EQ(m().TabCanali.size() + m().TabTransponder.size(), static_cast<std::size_t>(MaxRecord16) + 1);
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo, c.testo);
    }
}
