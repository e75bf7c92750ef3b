// Cut, Copy and Paste within one list, through the internal buffers.
#include <gtest/gtest.h>

#include <functional>

#include "ListaDiProva.h"
#include "clipboard/CopiaIncolla.h"
#include "clipboard/MenuAppunti.h"
#include "editing/ComandiModifica.h"
#include "editing/Dialoghi.h"
#include "editing/Selezioni.h"
#include "editing/Trascinamento.h"
#include "model/BufferCopia.h"
#include "model/ElementiCorrenti.h"
#include "model/Ordinamento.h"
#include "model/ServiziAggiunta.h"
#include "model/Undo.h"
#include "selection/CopiaProvider.h"
#include "support/ComeUtente.h"

namespace {

class IncollaInterno : public ListaAppunti {
protected:
    void SetUp() override {
        ListaAppunti::SetUp();
        CreaLista();
        m().ListaCorrente = VIS_CANALI;
    }
    void Vista_(std::int16_t vista) { m().ListaCorrente = vista; }
    std::vector<int> Selezionate(Vista v) const { return viste.RigheSelezionate(v); }
    void MostraGruppo(int g) {
        viste.DeselezionaTutto(Vista::Preferiti);
        viste.SelezionaRiga(Vista::Preferiti, g + 1, true);
        viste.RiempiCanaliPreferito();
    }
    std::vector<std::int16_t> VociDelGruppo(int g) const {
        const auto& gr = Lista().TabPreferiti[static_cast<std::size_t>(g)];
        return {gr.IndiciCanali.begin(), gr.IndiciCanali.begin() + gr.NumVoci};
    }
    std::vector<std::string> NomiVoci(int g) const {
        std::vector<std::string> nomi;
        for (auto i : VociDelGruppo(g))
            nomi.push_back(Lista().TabCanali[static_cast<std::size_t>(i)].Nome);
        return nomi;
    }
};

using Nomi = std::vector<std::string>;

TEST_F(IncollaInterno, CopiaDiDueCanaliIncollataDavantiAllaRigaCorrente) {
    Seleziona(Vista::Canali, {2, 3});
    Mnu_Copia_Click();
    EXPECT_EQ(m().NumCopiaCanali, 2);
    EXPECT_FALSE(m().FlagModificata);
    const int livello = LivelloUndo();
    Seleziona(Vista::Canali, {4});
    Mnu_Incolla_Click();
    EXPECT_EQ(NomiCanali(), (Nomi{"Alfa", "Beta", "Gamma", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta",
                                  "Iota", "Terra"}));
    // The copies join the selection; the channel the user pasted at stays selected below them.
    EXPECT_EQ(Selezionate(Vista::Canali), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(viste.ElementoCorrente(Vista::Canali), 4);
    EXPECT_EQ(CanaleCorrente(), 3);
    // The copies have keys of their own and belong to no group; the originals stay in theirs.
    EXPECT_NE(m().TabCanali[3].IdCanale, m().TabCanali[1].IdCanale);
    EXPECT_FALSE(viste.RigaSpuntata(Vista::Canali, 4));
    EXPECT_TRUE(viste.RigaSpuntata(Vista::Canali, 2));
    EXPECT_TRUE(CollegamentiGiusti());
    EXPECT_TRUE(m().FlagModificata);
    EXPECT_EQ(LivelloUndo(), livello + 1);
    EXPECT_EQ(m().NumCopiaCanali, 2);

    // The same copy pasted again: two more channels, every key still unique.
    Mnu_Incolla_Click();
    EXPECT_EQ(m().NumCanali(), 14);
    EXPECT_TRUE(ChiaviUniche(m().TabCanali, [](const DatiCanale& c) { return c.IdCanale; }));
    EXPECT_TRUE(CollegamentiGiusti());
}

TEST_F(IncollaInterno, ConLUltimaRigaCorrenteLaCopiaVaInFondo) {
    Seleziona(Vista::Canali, {2, 3});
    Mnu_Copia_Click();
    Seleziona(Vista::Canali, {10});
    Mnu_Incolla_Click();
    EXPECT_EQ(NomiCanali().back(), "Gamma");
    EXPECT_EQ(m().TabCanali[10].Nome, "Beta");
    EXPECT_EQ(Selezionate(Vista::Canali), (std::vector<int>{11, 12}));
    EXPECT_EQ(CanaleCorrente(), 10);
}

TEST_F(IncollaInterno, InUnaVistaVuotaIlBufferDiventaLaTabella) {
    Seleziona(Vista::Canali, {1, 2});
    Mnu_Copia_Click();
    m().TabCanali.clear();
    m().TabPreferiti.clear();
    viste.RiempiListaCanali();
    Mnu_Incolla_Click();
    EXPECT_EQ(NomiCanali(), (Nomi{"Alfa", "Beta"}));
    EXPECT_EQ(Selezionate(Vista::Canali), (std::vector<int>{1, 2}));
    EXPECT_EQ(viste.ElementoCorrente(Vista::Canali), 1);
}

TEST_F(IncollaInterno, TaglioDiCanaliNeiPreferitiIncollatoDopoLUltimaRiga) {
    Seleziona(Vista::Canali, {2, 3});
    Mnu_Taglia_Click();
    EXPECT_TRUE(viste.RigaSegnataTaglio(Vista::Canali, 2));
    EXPECT_TRUE(viste.RigaSegnataTaglio(Vista::Canali, 3));
    EXPECT_FALSE(viste.RigaSegnataTaglio(Vista::Canali, 1));
    EXPECT_FALSE(m().FlagModificata);
    const auto chiavi = std::make_pair(m().TabCanali[1].IdCanale, m().TabCanali[2].IdCanale);
    Seleziona(Vista::Canali, {10});
    Mnu_Incolla_Click();
    EXPECT_EQ(NomiCanali(),
              (Nomi{"Alfa", "Delta", "Epsilon", "Zeta", "Eta", "Theta", "Iota", "Terra", "Beta", "Gamma"}));
    // Moved channels keep their keys and their group.
    EXPECT_EQ(m().TabCanali[8].IdCanale, chiavi.first);
    EXPECT_EQ(m().TabCanali[9].IdCanale, chiavi.second);
    EXPECT_EQ(NomiVoci(0), (Nomi{"Beta", "Gamma", "Delta"}));
    EXPECT_TRUE(viste.RigaSpuntata(Vista::Canali, 9));
    EXPECT_TRUE(viste.RigaSpuntata(Vista::Canali, 2)); // Delta, now row 2
    EXPECT_FALSE(viste.RigaSpuntata(Vista::Canali, 3));
    EXPECT_EQ(Selezionate(Vista::Canali), (std::vector<int>{9, 10}));
    EXPECT_EQ(m().NumCopiaCanali, 0);
    EXPECT_TRUE(CollegamentiGiusti());
}

TEST_F(IncollaInterno, TaglioAncoraSelezionatoVaInFondo) {
    Seleziona(Vista::Canali, {2, 3});
    Mnu_Taglia_Click();
    Mnu_Incolla_Click();
    EXPECT_EQ(NomiCanali().back(), "Gamma");
    EXPECT_EQ(m().TabCanali[7].Nome, "Terra");
    EXPECT_EQ(Selezionate(Vista::Canali), (std::vector<int>{9, 10}));
}

TEST_F(IncollaInterno, TaglioDiTuttiICanaliNonPerdeNulla) {
    Seleziona(Vista::Canali, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const auto prima = NomiCanali();
    Mnu_Taglia_Click();
    Mnu_Incolla_Click();
    EXPECT_EQ(NomiCanali(), prima);
    EXPECT_EQ(NomiVoci(0), (Nomi{"Beta", "Gamma", "Delta"}));
    EXPECT_TRUE(CollegamentiGiusti());
}

TEST_F(IncollaInterno, UnaCopiaDopoUnTaglioTogliIlGrigio) {
    Seleziona(Vista::Canali, {1, 2, 3});
    Mnu_Taglia_Click();
    Seleziona(Vista::Canali, {5, 6});
    Mnu_Copia_Click();
    for (int r = 1; r <= 10; ++r)
        EXPECT_FALSE(viste.RigaSegnataTaglio(Vista::Canali, r)) << r;
    EXPECT_EQ(m().NumCopiaCanali, 2);
    Seleziona(Vista::Canali, {1});
    Mnu_Incolla_Click();
    EXPECT_EQ(m().NumCanali(), 12);
    EXPECT_EQ(m().TabCanali[0].Nome, "Epsilon");
    EXPECT_EQ(m().TabCanali[2].Nome, "Alfa");
}

// The cut grey is on the records the waiting cut holds, whatever draws their rows again or puts them in another
// order, in every view that can be cut; a new cut moves the grey to its own rows, and a cut that no longer waits
// leaves none.
TEST_F(IncollaInterno, IlGrigioStaSuiRecordCheIlTaglioTiene) {
    struct Caso {
        const char* nome;
        std::int16_t lista;
        Vista vista;
        std::vector<int> tagliate;
        std::function<void()> agisci; // with the first row alone selected
        std::vector<int> grigie;
        std::function<void()> prepara = [] {};
    };
    auto ridisegnaICanali = [this] {
        for (std::int16_t i = 0; i < m().NumCanali(); ++i)
            viste.AggiornaRigaCanale(i);
    };
    // Group "Sport" lists Beta twice: Beta, Gamma, Beta.
    const auto betaDueVolte = [this] {
        auto& g = m().TabPreferiti.Scrivi(0);
        g.IndiciCanali = {1, 2, 1};
        g.IdCanali = {101, 102, 101};
        g.NumVoci = 3;
        MostraGruppo(0);
    };
    const std::vector<Caso> casi = {
        {"channels drawn again", VIS_CANALI, Vista::Canali, {2, 3}, ridisegnaICanali, {2, 3}},
        {"channels sorted by name", VIS_CANALI, Vista::Canali, {2, 3}, [] { OrdinaCanali(ORD_CH_NOME); }, {2, 6}},
        {"a channel dragged below",
         VIS_CANALI,
         Vista::Canali,
         {2, 3},
         [] { TrascinaElementi(Vista::Canali, 10); },
         {1, 2}},
        {"transponders sorted by frequency",
         VIS_TRANSPONDER,
         Vista::Transponder,
         {1, 2},
         [] { OrdinaTransponder(ORD_TP_FREQ); },
         {3, 4}},
        {"a transponder dragged below",
         VIS_TRANSPONDER,
         Vista::Transponder,
         {1, 2},
         [] { TrascinaElementi(Vista::Transponder, 4); },
         {1, 4}},
        {"satellites sorted by position",
         VIS_SATELLITI,
         Vista::Satelliti,
         {2},
         [] { OrdinaSatelliti(ORD_SAT_GRADI); },
         {64}},
        {"a satellite dragged above",
         VIS_SATELLITI,
         Vista::Satelliti,
         {2},
         [] { TrascinaElementi(Vista::Satelliti, 3); },
         {1}},
        {"entries sorted by name",
         VIS_PREFERITI,
         Vista::CanaliPre,
         {3},
         [] { OrdinaCanaliPreferito(ORD_PRE_NOME); },
         {2}},
        {"an entry dragged below",
         VIS_PREFERITI,
         Vista::CanaliPre,
         {3},
         [] { TrascinaElementi(Vista::CanaliPre, 3); },
         {2}},
        {"a channel twice in the group, its other entry deleted",
         VIS_PREFERITI,
         Vista::CanaliPre,
         {3},
         [] { TogliVociSelezionate(); },
         {2},
         betaDueVolte},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        CreaLista();
        Vista_(c.lista);
        MostraGruppo(0);
        c.prepara();
        Seleziona(c.vista, c.tagliate);
        Mnu_Taglia_Click();
        Seleziona(c.vista, {1});
        c.agisci();
        EXPECT_EQ(viste.RigheSegnateTaglio(c.vista).Righe(), c.grigie);
    }
}

// A new cut moves the grey to its own rows; a cut that no longer waits leaves none.
TEST_F(IncollaInterno, UnNuovoTaglioSpostaIlGrigio) {
    Seleziona(Vista::Canali, {2, 3});
    Mnu_Taglia_Click();
    Seleziona(Vista::Canali, {5});
    Mnu_Taglia_Click();
    EXPECT_EQ(viste.RigheSegnateTaglio(Vista::Canali).Righe(), (std::vector<int>{5}));
    m().NumCopiaCanali = 0;
    EXPECT_TRUE(viste.RigheSegnateTaglio(Vista::Canali).Vuota());
}

TEST_F(IncollaInterno, LUndoSvuotaIBufferETogliIlGrigio) {
    SalvaStatoIniziale();
    ImpostaNome(m().TabSatelliti[63], "Prova"); // a change to undo
    ListaModificata();
    Seleziona(Vista::Canali, {2});
    Mnu_Taglia_Click();
    ApplicaUndo();
    EXPECT_EQ(m().NumCopiaCanali, 0);
    EXPECT_FALSE(viste.RigaSegnataTaglio(Vista::Canali, 2));
    Seleziona(Vista::Canali, {5});
    Mnu_Incolla_Click();
    EXPECT_EQ(m().NumCanali(), 10);
    EXPECT_EQ(m().TabCanali[1].Nome, "Beta");
}

TEST_F(IncollaInterno, SenzaRigaSelezionataIlPasteNonFaNulla) {
    Seleziona(Vista::Canali, {2});
    Mnu_Copia_Click();
    viste.DeselezionaTutto(Vista::Canali);
    Mnu_Incolla_Click();
    EXPECT_EQ(m().NumCanali(), 10);
    EXPECT_EQ(m().NumCopiaCanali, 1);
    EXPECT_FALSE(m().FlagModificata);
}

TEST_F(IncollaInterno, UnaTabellaPienaRifiutaIlPaste) {
    Seleziona(Vista::Canali, {1, 2});
    Mnu_Copia_Click();
    auto c = m().TabCanali[9];
    while (m().NumCanali() < MaxRecord16)
        m().TabCanali.push_back(c);
    viste.RiempiListaCanali();
    Seleziona(Vista::Canali, {1});
    Mnu_Incolla_Click();
    EXPECT_EQ(m().NumCanali(), MaxRecord16);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Si è superato il numero massimo di Canali consentito! (32767)");
    EXPECT_EQ(m().NumCopiaCanali, 2);
}

TEST_F(IncollaInterno, UnTransponderTagliatoPortaConSeISuoiCanali) {
    Vista_(VIS_TRANSPONDER);
    Seleziona(Vista::Transponder, {1});
    Mnu_Taglia_Click();
    Seleziona(Vista::Transponder, {4});
    Mnu_Incolla_Click();
    // The last row was current: the transponder goes after it.
    EXPECT_EQ(m().TabTransponder[2].Frequenza, 7060);
    EXPECT_EQ(m().TabTransponder[3].Frequenza, 11766);
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 3);
    EXPECT_EQ(m().TabCanali[9].IndiceTransponder, 2);
    EXPECT_TRUE(CollegamentiGiusti());
    EXPECT_TRUE(TransponderHaCanali(3));
}

TEST_F(IncollaInterno, UnaCopiaDiTransponderNonHaCanali) {
    Vista_(VIS_TRANSPONDER);
    Seleziona(Vista::Transponder, {1});
    Mnu_Copia_Click();
    Seleziona(Vista::Transponder, {1});
    Mnu_Incolla_Click();
    Mnu_Incolla_Click();
    EXPECT_EQ(m().NumTransponder(), 6);
    EXPECT_FALSE(TransponderHaCanali(0));
    EXPECT_FALSE(TransponderHaCanali(1));
    EXPECT_TRUE(TransponderHaCanali(2));
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 2);
    EXPECT_TRUE(ChiaviUniche(m().TabTransponder, [](const DatiTransponder& t) { return t.IdTransponder; }));
    EXPECT_TRUE(CollegamentiGiusti());
}

// Copied transponders whose satellite has gone from the list stay out, and the message names them.
TEST_F(IncollaInterno, TransponderIlCuiSatelliteNonCEPiuRestanoFuori) {
    Vista_(VIS_TRANSPONDER);
    Seleziona(Vista::Transponder, {1, 2, 3});
    Mnu_Copia_Click();
    // The Hotbird slot takes another satellite: its key changes.
    m().TabSatelliti[0].IdSatellite = 40;
    Seleziona(Vista::Transponder, {4});
    Mnu_Incolla_Click();
    EXPECT_EQ(m().NumTransponder(), 5);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo,
              "Elementi non incollati perché ciò a cui erano collegati non esiste più: 2 transponder!");
}

class IncollaSlotSatelliti : public IncollaInterno {
protected:
    void SetUp() override {
        IncollaInterno::SetUp();
        Vista_(VIS_SATELLITI);
        for (int s = 0; s < 13; ++s) {
            ImpostaNome(m().TabSatelliti[static_cast<std::size_t>(s)], 'S' + std::to_string(s));
            m().TabSatelliti[static_cast<std::size_t>(s)].Gradi = static_cast<std::int16_t>(100 + s);
        }
        DatiTransponder t = m().TabTransponder[1];
        t.IndiceSatellite = 10;
        t.IdSatellite = 10;
        t.IdTransponder = 60;
        m().TabTransponder.push_back(t);
        RiempiTutteLeViste();
    }
    std::vector<std::string> NomiSlot(int quanti) const {
        std::vector<std::string> nomi;
        for (int s = 0; s < quanti; ++s)
            nomi.push_back(Lista().TabSatelliti[static_cast<std::size_t>(s)].Nome);
        return nomi;
    }
};

TEST_F(IncollaSlotSatelliti, DueSlotSpostatiDavantiAlDecimo) {
    Seleziona(Vista::Satelliti, {1, 2});
    Mnu_Taglia_Click();
    EXPECT_EQ(m().NumCopiaSatelliti, 2);
    EXPECT_TRUE(viste.RigaSegnataTaglio(Vista::Satelliti, 1));
    Seleziona(Vista::Satelliti, {11});
    Mnu_Incolla_Click();
    EXPECT_EQ(NomiSlot(13), (Nomi{"S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S0", "S1", "S10", "S11", "S12"}));
    for (int s = 0; s < NumSlotSatelliti; ++s)
        EXPECT_EQ(m().TabSatelliti[static_cast<std::size_t>(s)].Numero, s);
    EXPECT_EQ(m().TabTransponder[0].IndiceSatellite, 8);
    EXPECT_EQ(m().TabTransponder[1].IndiceSatellite, 8);
    EXPECT_EQ(m().TabTransponder[2].IndiceSatellite, 9);
    EXPECT_EQ(m().TabTransponder[4].IndiceSatellite, 10);
    // The moved slots and the slot the user pasted at, below them.
    EXPECT_EQ(Selezionate(Vista::Satelliti), (std::vector<int>{9, 10, 11}));
    EXPECT_EQ(m().NumCopiaSatelliti, 0);
    EXPECT_TRUE(CollegamentiGiusti());
    EXPECT_EQ(ContaSatelliti(), 13);
}

TEST_F(IncollaSlotSatelliti, TuttiISessantaquattroSlotTagliatiTornanoAlLoroPosto) {
    for (int s = 1; s <= NumSlotSatelliti; ++s)
        viste.SelezionaRiga(Vista::Satelliti, s, true);
    const auto prima = NomiSlot(NumSlotSatelliti);
    Mnu_Taglia_Click();
    Mnu_Incolla_Click();
    EXPECT_EQ(NomiSlot(NumSlotSatelliti), prima);
    EXPECT_TRUE(CollegamentiGiusti());
}

TEST_F(IncollaSlotSatelliti, UnPasteCheSpingerebbeSatellitiOltreLUltimoSlotERifiutato) {
    Seleziona(Vista::Satelliti, {1, 2});
    Mnu_Taglia_Click();
    // The cut slots were taken by other satellites meanwhile: the removal frees nothing.
    m().TabSatelliti[0].IdSatellite = 90;
    m().TabSatelliti[1].IdSatellite = 91;
    for (int s = 13; s < NumSlotSatelliti; ++s)
        ImpostaNome(m().TabSatelliti[static_cast<std::size_t>(s)], 'P' + std::to_string(s));
    const auto prima = m().TabSatelliti;
    Seleziona(Vista::Satelliti, {5});
    Mnu_Incolla_Click();
    EXPECT_EQ(m().TabSatelliti, prima);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Si è superato il numero massimo di Satelliti consentito! (64)");
    EXPECT_EQ(m().NumCopiaSatelliti, 2);

    // With the last slots free the paste takes two of them and loses no satellite.
    for (int s = 13; s < NumSlotSatelliti; ++s)
        m().TabSatelliti[static_cast<std::size_t>(s)] =
            DatiSatellite{0, "", 0, 0, 0, 0, 0, static_cast<std::int16_t>(s)};
    Mnu_Incolla_Click();
    EXPECT_EQ(ContaSatelliti(), 15);
    EXPECT_EQ(m().TabSatelliti[4].Nome, "S0");
    EXPECT_EQ(m().TabSatelliti[14].Nome, "S12");
    EXPECT_TRUE(messaggi.mostrati.size() == 1u);
}

class IncollaVoci : public IncollaInterno {
protected:
    void SetUp() override {
        IncollaInterno::SetUp();
        Vista_(VIS_PREFERITI);
        auto& g = m().TabPreferiti.Scrivi(0);
        g.IndiciCanali = {0, 1, 2, 3, 4, 5};
        g.IdCanali = {100, 101, 102, 103, 104, 105};
        g.NumVoci = 6;
        RiempiTutteLeViste();
        MostraGruppo(0);
    }
};

TEST_F(IncollaVoci, DueVociSpostateInFondo) {
    Seleziona(Vista::CanaliPre, {2, 3});
    Mnu_Taglia_Click();
    EXPECT_TRUE(viste.RigaSegnataTaglio(Vista::CanaliPre, 2));
    Seleziona(Vista::CanaliPre, {6});
    Mnu_Incolla_Click();
    EXPECT_EQ(NomiVoci(0), (Nomi{"Alfa", "Delta", "Epsilon", "Zeta", "Beta", "Gamma"}));
    EXPECT_EQ(Selezionate(Vista::CanaliPre), (std::vector<int>{5, 6}));
    EXPECT_EQ(m().NumCopiaPreferiti, 0);
    EXPECT_TRUE(CollegamentiGiusti());
}

TEST_F(IncollaVoci, DueVociSpostateDavantiAllaQuinta) {
    Seleziona(Vista::CanaliPre, {2, 3});
    Mnu_Taglia_Click();
    Seleziona(Vista::CanaliPre, {5});
    Mnu_Incolla_Click();
    EXPECT_EQ(NomiVoci(0), (Nomi{"Alfa", "Delta", "Beta", "Gamma", "Epsilon", "Zeta"}));
}

TEST_F(IncollaVoci, TutteLeVociTagliateTornanoNelGruppo) {
    Seleziona(Vista::CanaliPre, {1, 2, 3, 4, 5, 6});
    Mnu_Taglia_Click();
    Mnu_Incolla_Click();
    EXPECT_EQ(NomiVoci(0), (Nomi{"Alfa", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"}));
    EXPECT_EQ(Selezionate(Vista::CanaliPre), (std::vector<int>{1}));
}

// The view still shows six rows, the sixth current, of a group left with two entries, neither of them cut: the view
// does not show the group's entries row for row, so the paste writes nothing, past its entries or anywhere, and the
// cut waits on.
TEST_F(IncollaVoci, UnaVistaConPiuRigheDelGruppoNonPortaIlPasteOltreLeSueVoci) {
    Seleziona(Vista::CanaliPre, {2, 3});
    Mnu_Taglia_Click();
    auto& g = m().TabPreferiti.Scrivi(0);
    g.IndiciCanali = {0, 3};
    g.IdCanali = {100, 103};
    g.NumVoci = 2;
    Seleziona(Vista::CanaliPre, {6});
    Mnu_Incolla_Click();
    const auto& gruppo = m().TabPreferiti[0];
    ASSERT_EQ(gruppo.IndiciCanali.size(), static_cast<std::size_t>(gruppo.NumVoci));
    ASSERT_EQ(gruppo.IdCanali.size(), static_cast<std::size_t>(gruppo.NumVoci));
    EXPECT_EQ(NomiVoci(0), (Nomi{"Alfa", "Delta"}));
    EXPECT_EQ(m().NumCopiaPreferiti, 2);
    EXPECT_TRUE(CollegamentiGiusti());
}

// The commands that act on the entries' rows one by one leave a group alone while the view's rows are not its
// entries: a Delete, a drag or a sort reaches no entry past the group's, nor one the user did not choose.
TEST_F(IncollaVoci, IComandiSulleRigheNonAgisconoSeLaVistaNonMostraLeVociDelGruppo) {
    const std::vector<std::pair<const char*, std::function<void()>>> comandi = {
        {"Delete", [] { TogliVociSelezionate(); }},
        // Rows 1 and 6 dropped on row 3: a real move, had the view's rows been the group's.
        {"Drag", [] { TrascinaElementi(Vista::CanaliPre, 3); }},
        {"Sort", [] { OrdinaCanaliPreferito(ORD_PRE_NOME); }},
    };
    for (const auto& [nome, comando] : comandi) {
        SCOPED_TRACE(nome);
        // The view shows the group's six entries; the group then keeps two of them, in another order.
        auto& g = m().TabPreferiti.Scrivi(0);
        g.IndiciCanali = {0, 1, 2, 3, 4, 5};
        g.IdCanali = {100, 101, 102, 103, 104, 105};
        g.NumVoci = 6;
        MostraGruppo(0);
        g.IndiciCanali = {3, 0};
        g.IdCanali = {103, 100};
        g.NumVoci = 2;
        Seleziona(Vista::CanaliPre, {1, 6});
        comando();
        const auto& gruppo = m().TabPreferiti[0];
        EXPECT_EQ(gruppo.IdCanali, (std::vector<std::int16_t>{103, 100}));
        EXPECT_EQ(NomiVoci(0), (Nomi{"Delta", "Alfa"}));
    }
}

// Inside an action begun before the user moved the group view's current row to the second group, the entries view
// still shows the first group's six entries, row for row, with rows 2 and 3 selected: every command on the entries
// takes its group from the view, and as the view does not show the current group's entries it does nothing. No
// command copies the rows chosen there out of the second group, writes into it, opens its entry in the editor or a
// dialog on it (the list of the selected entries, the channels to add), empties the waiting cut or the clipboard, or
// marks its channels.
TEST_F(IncollaVoci, IComandiSulleVociNonPrendonoIlGruppoDallaRigaCorrenteDeiGruppi) {
    std::vector<int> aperti;
    CollegaDialogo(Dialogo::ModCanale, [&aperti](int canale) { aperti.push_back(canale); });
    std::vector<int> gruppiAperti; // the groups a dialog on a group's entries was opened for
    for (const Dialogo d : {Dialogo::ModSelezionati, Dialogo::InsPreferiti})
        CollegaDialogo(d, [&gruppiAperti](int gruppo) { gruppiAperti.push_back(gruppo); });
    const std::vector<std::pair<const char*, std::function<void()>>> comandi = {
        {"Copy", [] { Mnu_Copia_Click(); }},
        {"Cut", [] { Mnu_Taglia_Click(); }},
        {"Paste", [] { Mnu_Incolla_Click(); }},
        {"Delete", [] { TogliVociSelezionate(); }},
        {"Delete all", [] { Mnu_EliminaTutto_Click(); }},
        {"Drag", [] { TrascinaElementi(Vista::CanaliPre, 5); }},
        {"Sort", [] { OrdinaCanaliPreferito(ORD_PRE_NOME); }},
        {"Editor", [] { ModificaVoceCorrente(); }},
        {"List of the selected", [] { Mnu_ModificaSelezionati_Click(FuocoPreferiti::Voci); }},
        {"Add channels", [] { AggiungiVociAlGruppo(); }},
        {"Select their channels", [] { Mnu_SelezionaPreCanali_Click(); }},
    };
    for (const auto& [nome, comando] : comandi) {
        SCOPED_TRACE(nome);
        // A cut of the first group's fifth entry waits, on the clipboard too.
        MostraGruppo(0);
        Seleziona(Vista::CanaliPre, {5});
        Mnu_Taglia_Click();
        ASSERT_EQ(m().NumCopiaPreferiti, 1);
        const std::string appuntiPrima = appunti.Testo();
        auto& secondo = m().TabPreferiti.Scrivi(1);
        secondo.IndiciCanali = {7, 6, 8};
        secondo.IdCanali = {107, 106, 108};
        secondo.NumVoci = 3;
        Seleziona(Vista::CanaliPre, {2, 3});
        Seleziona(Vista::Canali, {10});
        Seleziona(Vista::Preferiti, {2});
        ASSERT_EQ(viste.NumeroRighe(Vista::CanaliPre), 6);
        ASSERT_TRUE(viste.MostraLeVociDi(0));
        messaggi.risposte = {Risposta::Si};
        aperti.clear();
        gruppiAperti.clear();
        ComeUtente(comando);
        EXPECT_EQ(NomiVoci(0), (Nomi{"Alfa", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"}));
        EXPECT_EQ(NomiVoci(1), (Nomi{"Theta", "Eta", "Iota"}));
        EXPECT_EQ(m().TabPreferiti[1].IdCanali, (std::vector<std::int16_t>{107, 106, 108}));
        EXPECT_EQ(m().NumCopiaPreferiti, 1);
        EXPECT_EQ(Buffer().BufferVociPreferito, (std::vector<std::int16_t>{104}));
        EXPECT_EQ(appunti.Testo(), appuntiPrima);
        EXPECT_TRUE(aperti.empty());
        EXPECT_TRUE(gruppiAperti.empty()) << "a dialog opened on group " << gruppiAperti.front() + 1;
        EXPECT_EQ(Selezionate(Vista::Canali), (std::vector<int>{10}));
        EXPECT_TRUE(CollegamentiGiusti());
    }
}

// A paste from another copy's clipboard goes into the group chosen in the group view, which the entries view then
// shows: the rows it adds are that group's, also when the view still showed another group's entries.
TEST_F(IncollaVoci, UnPasteDagliAppuntiMostraLeVociDelGruppoInCuiIncolla) {
    Seleziona(Vista::CanaliPre, {2, 3});
    Mnu_Copia_Click();
    DaUnAltraCopia();
    auto& secondo = m().TabPreferiti.Scrivi(1);
    secondo.IndiciCanali = {7};
    secondo.IdCanali = {107};
    secondo.NumVoci = 1;
    Seleziona(Vista::Preferiti, {2});
    ASSERT_TRUE(viste.MostraLeVociDi(0));
    Mnu_IncollaDaClipboard_Click();
    EXPECT_EQ(NomiVoci(1), (Nomi{"Theta", "Beta", "Gamma"}));
    EXPECT_EQ(NomiVoci(0).size(), 6u);
    EXPECT_TRUE(viste.MostraLeVociDi(1));
    EXPECT_EQ(viste.NumeroRighe(Vista::CanaliPre), 3);
    EXPECT_EQ(Selezionate(Vista::CanaliPre), (std::vector<int>{2, 3}));
    EXPECT_TRUE(CollegamentiGiusti());
}

TEST_F(IncollaVoci, InUnAltroGruppo) {
    Seleziona(Vista::CanaliPre, {2, 3});
    Mnu_Taglia_Click();
    MostraGruppo(1);
    Mnu_Incolla_Click();
    EXPECT_EQ(NomiVoci(1), (Nomi{"Beta", "Gamma"}));
    EXPECT_EQ(NomiVoci(0).size(), 6u);
    EXPECT_EQ(m().NumCopiaPreferiti, 0);
    EXPECT_TRUE(CollegamentiGiusti());
}

TEST_F(IncollaVoci, IlBufferTieneICanaliAncheSeLaTabellaCambia) {
    Seleziona(Vista::CanaliPre, {2, 3});
    Mnu_Taglia_Click();
    // A channel inserted in front moves every other one place down before the paste.
    auto nuovo = m().TabCanali[9];
    nuovo.IdCanale = 300;
    m().TabCanali.insert(m().TabCanali.begin(), nuovo);
    RicollegaPreferiti();
    viste.RiempiListaCanali();
    MostraGruppo(1);
    Mnu_Incolla_Click();
    EXPECT_EQ(NomiVoci(1), (Nomi{"Beta", "Gamma"}));
    EXPECT_TRUE(CollegamentiGiusti());
}

TEST_F(IncollaVoci, UnaVoceIlCuiCanaleNonCEPiuResta_FuoriEVieneContata) {
    Seleziona(Vista::CanaliPre, {2, 3});
    Mnu_Taglia_Click();
    Seleziona(Vista::Canali, {2});
    CancellaCanali();
    MostraGruppo(1);
    Mnu_Incolla_Click();
    EXPECT_EQ(NomiVoci(1), (Nomi{"Gamma"}));
    EXPECT_TRUE(CollegamentiGiusti());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo,
              "Elementi non incollati perché ciò a cui erano collegati non esiste più: 1 voce dei preferiti!");
}

TEST_F(IncollaVoci, CopiaNonTocca_IlBuffer) {
    Seleziona(Vista::CanaliPre, {2});
    Mnu_Copia_Click();
    EXPECT_EQ(m().NumCopiaPreferiti, 0);
    Vista_(VIS_SATELLITI);
    Seleziona(Vista::Satelliti, {1});
    Mnu_Copia_Click();
    EXPECT_EQ(m().NumCopiaSatelliti, 0);
}

// What a channel or transponder links to, as the user sees it: a channel's transponder frequency and provider name,
// a transponder's satellite name; "?" for a link that names no record.
std::string Collegamento(Vista v, int riga) {
    const auto& l = Lista();
    const auto i = static_cast<std::size_t>(riga - 1);
    if (v == Vista::Transponder) {
        const auto& t = l.TabTransponder[i];
        if (t.Terrestre()) return "terrestre";
        return t.IndiceSatellite < NumSlotSatelliti ? l.TabSatelliti[t.IndiceSatellite].Nome : "?";
    }
    const auto& c = l.TabCanali[i];
    std::string testo = c.IndiceTransponder >= 0 && c.IndiceTransponder < l.NumTransponder()
                            ? std::to_string(l.TabTransponder[static_cast<std::size_t>(c.IndiceTransponder)].Frequenza)
                            : "?";
    if (c.IndiceProvider == -1) return testo;
    return testo + " " +
           (c.IndiceProvider >= 0 && c.IndiceProvider < l.NumProvider()
                ? l.TabProvider[static_cast<std::size_t>(c.IndiceProvider)].Nome
                : "?");
}

DatiProvider Provider(const std::string& nome) {
    DatiProvider p;
    ImpostaNome(p, nome);
    return p;
}

// Records taken into a buffer, then the list changed under them by a real command, then pasted: every pasted record
// links to what it linked to when it was taken (a provider that has gone leaves the channel without one).
TEST_F(IncollaInterno, IlPasteRicollegaIRecordDalleChiavi) {
    const DatiTransponder nuovoTp = m().TabTransponder[0];
    CollegaDialogo(Dialogo::ModTransponder, [nuovoTp] {
        Lista().TmpTransponder = nuovoTp;
        Lista().TmpTransponder.Frequenza = 10700;
        Lista().OkTransponder = true;
    });
    auto gestore = [](const std::function<void(CopiaProvider&)>& modifica) {
        return [modifica] {
            CopiaProvider copia;
            modifica(copia);
            copia.Applica();
        };
    };
    struct Caso {
        const char* nome;
        std::int16_t vista;
        Vista v;
        bool taglio;
        std::vector<int> righe;
        std::function<void()> cambia;
        int rigaIncolla;
        Nomi atteso;
    };
    const Caso casi[] = {
        {"canale tagliato, transponder ordinati",
         VIS_CANALI,
         Vista::Canali,
         true,
         {1},
         [] { OrdinaTransponder(ORD_TP_POL_SAT); },
         5,
         {"11766 RAI"}},
        {"canali tagliati, un transponder inserito davanti",
         VIS_CANALI,
         Vista::Canali,
         true,
         {4, 5},
         [this] {
             Seleziona(Vista::Transponder, {1});
             InserisciTransponder();
         },
         10,
         {"12000", "12000"}},
        {"canali copiati, un provider aggiunto davanti",
         VIS_CANALI,
         Vista::Canali,
         false,
         {1, 2},
         gestore([](CopiaProvider& c) { c.Aggiungi(Provider("Mediaset"), 1); }),
         9,
         {"11766 RAI", "11766"}},
        {"canali tagliati, il provider cancellato",
         VIS_CANALI,
         Vista::Canali,
         true,
         {1, 2},
         gestore([](CopiaProvider& c) { c.Cancella({1}); }),
         9,
         {"11766", "11766"}},
        {"canale tagliato, due provider spostati davanti",
         VIS_CANALI,
         Vista::Canali,
         true,
         {1},
         gestore([](CopiaProvider& c) {
             c.Aggiungi(Provider("Sky"), 0);
             c.Aggiungi(Provider("Mediaset"), 0);
             c.Sposta({2, 3}, 1);
         }),
         9,
         {"11766 RAI"}},
        {"transponder copiati, satelliti ordinati",
         VIS_TRANSPONDER,
         Vista::Transponder,
         false,
         {1, 3},
         [] { OrdinaSatelliti(ORD_SAT_GRADI); },
         2,
         {"Hotbird", "Astra"}},
        {"transponder tagliati, satelliti ordinati",
         VIS_TRANSPONDER,
         Vista::Transponder,
         true,
         {3, 4},
         [] { OrdinaSatelliti(ORD_SAT_NOME); },
         1,
         {"Astra", "terrestre"}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CreaLista();
        Vista_(caso.vista);
        Seleziona(caso.v, caso.righe);
        if (caso.taglio)
            Mnu_Taglia_Click();
        else
            Mnu_Copia_Click();
        caso.cambia();
        Vista_(caso.vista);
        Seleziona(caso.v, {caso.rigaIncolla});
        Mnu_Incolla_Click();
        // The pasted rows, from the current one; the row the user pasted at follows them.
        const int prima = viste.ElementoCorrente(caso.v);
        Nomi collegamenti;
        for (int r = prima; r < prima + static_cast<int>(caso.righe.size()); ++r)
            collegamenti.push_back(Collegamento(caso.v, r));
        EXPECT_EQ(collegamenti, caso.atteso);
        EXPECT_TRUE(CollegamentiGiusti());
        EXPECT_TRUE(messaggi.mostrati.empty());
    }
}

// Providers whose key counter has run out take the keys 0, 1, 2, ... when the next one is added, through the
// provider manager or the add service: a cut channel's provider key follows, or it would name another provider.
TEST_F(IncollaInterno, UnTaglioSegueLeChiaviDeiProviderRinumerate) {
    const std::function<void()> aggiunte[] = {
        [] {
            CopiaProvider copia;
            copia.Aggiungi(Provider("Mediaset"), 0);
            copia.Applica();
        },
        [] { TrovaOAggiungiProvider("Mediaset"); },
    };
    for (const auto& aggiungi : aggiunte) {
        CreaLista();
        auto sky = Provider("Sky");
        sky.IdProvider = 5;
        m().TabProvider.insert(m().TabProvider.begin(), sky);
        m().TabCanali.Scrivi(0).IndiceProvider = 1; // RAI, key 0
        m().ProssimoIdProvider = -1;
        Seleziona(Vista::Canali, {1});
        Mnu_Taglia_Click();
        aggiungi();
        Seleziona(Vista::Canali, {5});
        Mnu_Incolla_Click();
        // The channel the cut left at row 4 is pasted there, the user's channel below it.
        ASSERT_EQ(Selezionate(Vista::Canali), (std::vector<int>{4, 5}));
        EXPECT_EQ(Collegamento(Vista::Canali, viste.ElementoCorrente(Vista::Canali)), "11766 RAI");
        EXPECT_TRUE(CollegamentiGiusti());
    }
}

// A buffered channel whose transponder has gone from the list stays out of the paste, its original stays where it
// was, and one message says how many stayed out; a buffer with nothing left to paste is emptied.
TEST_F(IncollaInterno, UnCanaleIlCuiTransponderNonCEPiuResta_Fuori) {
    struct Caso {
        std::vector<int> taglio;
        Nomi atteso;
        const char* messaggio;
    };
    const Caso casi[] = {
        {{1, 7}, {"Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Terra", "Alfa"}, "1 canale"},
        {{7, 8, 9}, {"Alfa", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Terra"}, "3 canali"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.messaggio);
        CreaLista();
        messaggi.mostrati.clear();
        Vista_(VIS_CANALI);
        Seleziona(Vista::Canali, caso.taglio);
        Mnu_Taglia_Click();
        // The channels of the Astra transponder are deleted, then the transponder itself.
        Seleziona(Vista::Canali, {7, 8, 9});
        CancellaCanali();
        Seleziona(Vista::Transponder, {3});
        CancellaTransponder();
        ASSERT_EQ(m().NumTransponder(), 3);
        Seleziona(Vista::Canali, {7});
        Mnu_Incolla_Click();
        EXPECT_EQ(NomiCanali(), caso.atteso);
        EXPECT_TRUE(CollegamentiGiusti());
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo,
                  std::string("Elementi non incollati perché ciò a cui erano collegati non esiste più: ") +
                      caso.messaggio + "!");
        EXPECT_EQ(m().NumCopiaCanali, 0);
    }
}

} // namespace
