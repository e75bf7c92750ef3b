// Drag-and-drop reordering: where a block lands, what is redrawn and selected, and that the links follow.
#include "ListaDiProva.h"
#include "editing/Trascinamento.h"
#include "model/PostoVista.h"
#include "model/Undo.h"

namespace {

// Rows count from 1 here, as on screen. p is the row where the block starts after the move, a and
// b the first and last row to redraw.
struct CasoBlocco {
    std::vector<int> spostate;
    int destinazione;
    std::vector<int> ordine; // new order of the old rows, from 1
    int p, a, b;
};
// "Righe2_3Su6": rows 2 and 3 dropped on row 6.
std::string NomeBlocco(const CasoBlocco& c) {
    std::string nome = "Righe";
    // The underscore keeps 2_3 apart from 23, and is one of the few characters GoogleTest accepts
    // in a test name.
    for (std::size_t i = 0; i < c.spostate.size(); ++i)
        nome += (i ? "_" : "") + std::to_string(c.spostate[i]);
    return nome + "Su" + std::to_string(c.destinazione);
}
// GoogleTest finds this overload by the argument's type and prints a failing case as its block
// name instead of raw bytes.
void PrintTo(const CasoBlocco& c, std::ostream* os) {
    *os << NomeBlocco(c);
}

class Blocco : public ::testing::TestWithParam<CasoBlocco> {};

TEST_P(Blocco, DoveAtterraECosaRidisegna) {
    const auto& c = GetParam();
    Spostamento s = CalcolaSpostamento(c.spostate, c.destinazione, 10);
    ASSERT_FALSE(s.nullo);
    std::vector<int> ordine;
    // The computed order holds old indexes from 0, so one is added before comparing it with the
    // rows from 1.
    for (int i : s.ordine)
        ordine.push_back(i + 1);
    EXPECT_EQ(ordine, c.ordine);
    EXPECT_EQ(s.posizione, c.p);
    EXPECT_EQ(s.primaRidisegnata, c.a);
    EXPECT_EQ(s.ultimaRidisegnata, c.b);
}

// A block goes in just before its target: rows 2 and 3 dropped on 6 have 1, 4 and 5 ahead of them
// and start at row 4. A single row takes the target's number instead, so 3 dropped on 10 ends
// after the old row 10. The redrawn span runs from the lowest to the highest of the dragged rows
// and the target: {2, 8} on 5 gives 2 to 8.
INSTANTIATE_TEST_SUITE_P(Esempi, Blocco,
                         ::testing::Values(CasoBlocco{{2, 3}, 6, {1, 4, 5, 2, 3, 6, 7, 8, 9, 10}, 4, 2, 6},
                                           CasoBlocco{{5, 6}, 2, {1, 5, 6, 2, 3, 4, 7, 8, 9, 10}, 2, 2, 6},
                                           CasoBlocco{{2, 8}, 5, {1, 3, 4, 2, 8, 5, 6, 7, 9, 10}, 4, 2, 8},
                                           CasoBlocco{{3}, 10, {1, 2, 4, 5, 6, 7, 8, 9, 10, 3}, 10, 3, 10},
                                           CasoBlocco{{10}, 9, {1, 2, 3, 4, 5, 6, 7, 8, 10, 9}, 9, 9, 10},
                                           CasoBlocco{{1, 10}, 5, {2, 3, 4, 1, 10, 5, 6, 7, 8, 9}, 4, 1, 10}),
                         [](const auto& info) { return NomeBlocco(info.param); });

TEST(BloccoNullo, SuUnaRigaSpostataOFuoriDalleRighe) {
    // A target inside the block, row 0, an empty selection and row 11 of 10 each give a null move.
    EXPECT_TRUE(CalcolaSpostamento({2, 3}, 3, 10).nullo);
    EXPECT_TRUE(CalcolaSpostamento({2, 3}, 0, 10).nullo);
    EXPECT_TRUE(CalcolaSpostamento({}, 4, 10).nullo);
    EXPECT_TRUE(CalcolaSpostamento({2}, 11, 10).nullo);
}

class Trascina : public ListaEditing {};

TEST_F(Trascina, CanaliSpostatiConIPreferitiCheLiSeguono) {
    Canali(10);
    // The group takes channel indexes from 0, the selection below takes rows from 1: index 1 is
    // C2, which is in the dragged block, and index 7 is C8, which lies past the target and stays
    // put.
    Gruppo({1, 7});
    Seleziona(Vista::Canali, {2, 3});
    const auto livello = LivelloUndo();
    ASSERT_TRUE(TrascinaElementi(Vista::Canali, 6));
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"C1", "C4", "C5", "C2", "C3", "C6", "C7", "C8", "C9", "C10"}));
    EXPECT_EQ(viste.RigheSelezionate(Vista::Canali), (std::vector<int>{4, 5}));
    // The group still lists C2 and C8, now at rows 4 and 8.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{3, 7}));
    EXPECT_EQ(LivelloUndo(), livello + 1);
    EXPECT_TRUE(m().FlagModificata);
}

TEST_F(Trascina, SuUnaRigaSpostataNonCambiaNulla) {
    Canali(5);
    Seleziona(Vista::Canali, {2, 3});
    EXPECT_FALSE(TrascinaElementi(Vista::Canali, 3));
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"C1", "C2", "C3", "C4", "C5"}));
    EXPECT_FALSE(m().FlagModificata);
    // A drag that does nothing must not leave an undo step that would undo nothing.
    EXPECT_EQ(LivelloUndo(), 0);
}

TEST_F(Trascina, SenzaElementoCorrenteOFuoriDalleRigheNonCambiaNulla) {
    Canali(5);
    EXPECT_FALSE(TrascinaElementi(Vista::Canali, 4)); // no current item, nothing selected
    Seleziona(Vista::Canali, {2});
    EXPECT_FALSE(TrascinaElementi(Vista::Canali, 0));
    EXPECT_FALSE(m().FlagModificata);
}

// Row 6 is slot 5. Moving it to the top pushes slots 0 to 4 down by one, so a transponder on slot
// 5 must point to 0 and one on slot 2 to 3.
TEST_F(Trascina, SatelliteInCimaConIlSuoLNBEITransponderCheLoSeguono) {
    for (int s = 0; s < 6; ++s) {
        ImpostaNome(m().TabSatelliti[s], "S" + std::to_string(s));
        m().TabSatelliti[s].Gradi = static_cast<std::int16_t>(100 + s);
    }
    m().TabLNB[5].LNBType = 0x02;
    Transponder(2);
    m().TabTransponder.Scrivi(1).IndiceSatellite = 5;
    m().TabTransponder.Scrivi(1).IdSatellite = m().TabSatelliti[5].IdSatellite;
    m().TabTransponder.Scrivi(0).IndiceSatellite = 2;
    m().TabTransponder.Scrivi(0).IdSatellite = m().TabSatelliti[2].IdSatellite;
    Riempi();
    Seleziona(Vista::Satelliti, {6});
    ASSERT_TRUE(TrascinaElementi(Vista::Satelliti, 1));
    EXPECT_EQ(m().TabSatelliti[0].Nome, "S5");
    EXPECT_EQ(m().TabLNB[0].LNBType, 0x02);
    // Numero belongs to the position, not to the satellite: it must read 0 to 5 again after the
    // move.
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(m().TabSatelliti[s].Numero, s);
    EXPECT_EQ(m().TabSatelliti[1].Nome, "S0");
    EXPECT_EQ(m().TabTransponder[1].IndiceSatellite, 0);
    EXPECT_EQ(m().TabTransponder[0].IndiceSatellite, 3);
}

TEST_F(Trascina, VociDelGruppoRiordinateRestanoDopoUnaCancellazione) {
    Canali(5);
    Gruppo({0, 2, 4});
    MostraVoci();
    Seleziona(Vista::CanaliPre, {3});
    ASSERT_TRUE(TrascinaElementi(Vista::CanaliPre, 1));
    EXPECT_EQ(m().TabPreferiti[0].IdCanali, (std::vector<std::int16_t>{4, 0, 2}));
    // An unrelated channel goes: the group keeps its new order.
    m().TabCanali.erase(m().TabCanali.begin() + 1);
    // The relinking finds the rows again from the ids. With channel 1 gone, ids 0, 2, 3 and 4
    // stand at 0 to 3, so the entries 4, 0, 2 get the indexes 3, 0, 1.
    RicollegaPreferiti();
    EXPECT_EQ(m().TabPreferiti[0].IdCanali, (std::vector<std::int16_t>{4, 0, 2}));
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{3, 0, 1}));
}

// Groups dragged: the entries keep their marks while the same group is shown, wherever it went; the entries of a
// group that comes to stand at the row of the one shown start unmarked, though the two share channels.
TEST_F(Trascina, LeVociTengonoISegniSoloNelGruppoCheLiHa) {
    struct Caso {
        const char* nome;
        PostoVista gruppi; // the groups dragged, the current one among them
        int destinazione;
        PostoVista voci; // the entries' place after the drag
    };
    // In the first case G3 is shown, but the drag of G2 and G3 must leave another group current,
    // so the entries lose their marks. In the other two the shown group is still current at its
    // new row, and entries 1 and 2 stay marked.
    const Caso casi[] = {
        {"the current group second in the block", {3, RigheScelte::Intervallo(2, 3)}, 4, {}},
        {"the current group alone", PostoVista::SuRiga(3), 4, {2, RigheScelte::Intervallo(1, 2)}},
        {"the current group first in the block, dragged to the top",
         {2, RigheScelte::Intervallo(2, 3)},
         1,
         {2, RigheScelte::Intervallo(1, 2)}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Canali(6);
        // G1 {C1}, G2 {C2, C3, C4}, G3 {C3, C4, C5}, G4 {C6}.
        auto gruppo = [](const char* nome, std::vector<std::int16_t> canali) {
            DatiPreferito g;
            ImpostaNome(g, nome);
            for (std::int16_t k : canali)
                g.AggiungiVoce(k, k);
            return g;
        };
        m().TabPreferiti = {gruppo("G1", {0}), gruppo("G2", {1, 2, 3}), gruppo("G3", {2, 3, 4}), gruppo("G4", {5})};
        Riempi();
        ImpostaPosto(Vista::Preferiti, c.gruppi);
        ImpostaPosto(Vista::CanaliPre, {2, RigheScelte::Intervallo(1, 2)});
        // The name is copied before the drag, because afterwards the same row may hold another
        // group.
        const std::string mostrato = m().TabPreferiti[static_cast<std::size_t>(c.gruppi.corrente - 1)].Nome;
        ASSERT_TRUE(TrascinaElementi(Vista::Preferiti, c.destinazione));
        const int corrente = viste.ElementoCorrente(Vista::Preferiti);
        ASSERT_EQ(viste.NumeroRighe(Vista::CanaliPre),
                  m().TabPreferiti[static_cast<std::size_t>(corrente - 1)].NumVoci);
        // G2 and G3 both have three entries, so the row count above cannot tell them apart. The
        // name does: the same group must be current exactly in the cases that expect marks.
        EXPECT_EQ(m().TabPreferiti[static_cast<std::size_t>(corrente - 1)].Nome == mostrato, c.voci.corrente != 0);
        EXPECT_EQ(PostoAttuale(Vista::CanaliPre), c.voci);
    }
}

// The transponder at index 3 goes to 0 and its channel follows. The other channel's transponder is
// pushed from 0 to 1.
TEST_F(Trascina, TransponderSpostatiICanaliLiSeguono) {
    Transponder(4);
    Canali(2);
    m().TabCanali.Scrivi(1).IndiceTransponder = 3;
    m().TabCanali.Scrivi(1).IdTransponder = 3;
    Riempi();
    Seleziona(Vista::Transponder, {4});
    ASSERT_TRUE(TrascinaElementi(Vista::Transponder, 1));
    EXPECT_EQ(m().TabTransponder[0].IdTransponder, 3);
    EXPECT_EQ(m().TabCanali[1].IndiceTransponder, 0);
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 1);
}

TEST(SpostaElemento, UnElementoVaAlPostoDelBersaglio) {
    std::vector<int> v{1, 2, 3, 4, 5};
    // Indexes count from 0. The 2 is taken out at 1 and put back at 3, after the elements that
    // closed up, so the opposite call restores the vector.
    SpostaElemento(v, 1, 3);
    EXPECT_EQ(v, (std::vector<int>{1, 3, 4, 2, 5}));
    SpostaElemento(v, 3, 1);
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5}));
    SpostaElemento(v, 2, 2);
    // Index 9 is past the five elements and must leave the vector as it is, like a move onto
    // itself.
    SpostaElemento(v, 2, 9);
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5}));
}

} // namespace
