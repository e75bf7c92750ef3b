// The one rule of the user's place in a view, and the runs of rows it keeps a selection as.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/ElementiCorrenti.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/Undo.h"
#include "support/ModelloDiProva.h"

namespace {

using Righe = std::vector<int>;

TEST(RigheScelte, TrattiDaRigheESegni) {
    struct Caso {
        const char* nome;
        RigheScelte righe;
        Righe attese;
        int tratti;
    };
    const Caso casi[] = {
        {"none", RigheScelte::DaRighe({}), {}, 0},
        {"a run and a row", RigheScelte::DaRighe({2, 3, 4, 9}), {2, 3, 4, 9}, 2},
        {"flags", RigheScelte::DaSegni({1, 1, 0, 1}), {1, 2, 4}, 2},
        {"a row joins the run it touches", RigheScelte::DaRighe({2, 3}).Con(4), {2, 3, 4}, 1},
        {"a run bridging two", RigheScelte::DaRighe({1, 2, 6, 7}).Con(3, 5), {1, 2, 3, 4, 5, 6, 7}, 1},
        {"a run before the others", RigheScelte::DaRighe({10}).Con(1, 2), {1, 2, 10}, 2},
        {"cut at the last row", RigheScelte::DaRighe({1, 5, 6, 7, 9}).FinoA(6), {1, 5, 6}, 2},
        {"an empty run", RigheScelte::Intervallo(5, 4), {}, 0},
        {"a row out of a run", RigheScelte::DaRighe({2, 3, 4}).Senza(3), {2, 4}, 2},
        {"a run's ends out", RigheScelte::DaRighe({2, 3, 4}).Senza(2).Senza(4).Senza(7), {3}, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.righe.Righe(), c.attese);
        EXPECT_EQ(static_cast<int>(c.righe.Tratti().size()), c.tratti);
        EXPECT_EQ(c.righe.Conta(), static_cast<int>(c.attese.size()));
        EXPECT_EQ(c.righe.Prima(), c.attese.empty() ? 0 : c.attese.front());
        for (int r = 0; r <= 12; ++r)
            EXPECT_EQ(c.righe.Contiene(r), std::find(c.attese.begin(), c.attese.end(), r) != c.attese.end()) << r;
    }
}

class Posto : public ModelloPulito {
protected:
    // n channels and transponders, and groups whose entries are the first channels, in the views.
    void Lista(int n, const std::vector<int>& voci = {}) {
        for (int i = 0; i < n; ++i) {
            m().AggiungiTransponder(TransponderDiProva(static_cast<std::int16_t>(11000 + i)));
            m().AggiungiCanale(CanaleDiProva("C" + std::to_string(i), static_cast<std::int16_t>(i)));
        }
        for (int numero : voci) {
            DatiPreferito g;
            for (std::int16_t c = 0; c < numero; ++c)
                g.AggiungiVoce(c, m().TabCanali[static_cast<std::size_t>(c)].IdCanale);
            m().AggiungiPreferito(g);
        }
        RiempiTutteLeViste();
    }
    std::pair<int, Righe> In(Vista v) { return {viste.ElementoCorrente(v), viste.RigheSelezionate(v)}; }
};

// The place a view takes is brought within its rows: the current row past them becomes the last, the rows past
// them leave the selection; the current row is scrolled into view and named by the model's current item.
TEST_F(Posto, UnPostoSiAdattaAlleRigheDellaVista) {
    Lista(10, {3, 5});
    struct Caso {
        const char* nome;
        Vista vista;
        std::pair<int, Righe> posto;
        std::pair<int, Righe> atteso;
        std::int16_t (*elemento)();
        int indice;
    };
    const Caso casi[] = {
        {"channels", Vista::Canali, {4, {2, 4}}, {4, {2, 4}}, CanaleCorrente, 3},
        {"past the last channel", Vista::Canali, {40, {9, 10, 11, 40}}, {10, {9, 10}}, CanaleCorrente, 9},
        {"current and not selected", Vista::Transponder, {7, {}}, {7, {}}, TransponderCorrente, 6},
        {"satellites", Vista::Satelliti, {64, {64}}, {64, {64}}, SatelliteCorrente, 63},
        {"a group is always current", Vista::Preferiti, {0, {}}, {1, {}}, PreferitoCorrente, 0},
        {"the second group", Vista::Preferiti, {2, {2}}, {2, {2}}, PreferitoCorrente, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ImpostaPosto(c.vista, {c.posto.first, RigheScelte::DaRighe(c.posto.second)});
        EXPECT_EQ(In(c.vista), c.atteso);
        EXPECT_EQ(viste.RigaInVista(c.vista), c.atteso.first);
        EXPECT_EQ(c.elemento(), c.indice);
    }
    // The entries shown are the current group's.
    EXPECT_EQ(viste.NumeroRighe(Vista::CanaliPre), 5);
    ImpostaPosto(Vista::CanaliPre, PostoVista::SuRiga(9));
    EXPECT_EQ(In(Vista::CanaliPre), (std::pair{5, Righe{}}));
}

// An empty view has no place: no current row, and the model's current item names none.
TEST_F(Posto, UnaVistaVuotaNonHaPosto) {
    Lista(0);
    ImpostaPosto(Vista::Canali, PostoVista::SuRiga(3));
    EXPECT_EQ(In(Vista::Canali), (std::pair{0, Righe{}}));
    EXPECT_EQ(CanaleCorrente(), -1);
}

// The current items are the views' current rows, whoever moved them: a click or a key moves them as the place rule
// does, and a record that leaves its table gives its row's place to the row now where it stood.
TEST_F(Posto, GliElementiCorrentiSonoLeRigheCorrentiDelleViste) {
    Lista(10, {3, 5});
    struct Caso {
        const char* nome;
        Vista vista;
        int riga;
        std::int16_t (*elemento)();
        int indice;
    };
    const Caso casi[] = {
        {"channel", Vista::Canali, 6, CanaleCorrente, 5},
        {"transponder", Vista::Transponder, 10, TransponderCorrente, 9},
        {"satellite", Vista::Satelliti, 1, SatelliteCorrente, 0},
        {"group", Vista::Preferiti, 2, PreferitoCorrente, 1},
        {"no current channel", Vista::Canali, 0, CanaleCorrente, -1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        viste.ImpostaCorrente(c.vista, c.riga, 0);
        EXPECT_EQ(c.elemento(), c.indice);
    }
    // The current channel's row leaves with it: the row now where it stood, the last, is current.
    viste.ImpostaCorrente(Vista::Canali, 10, 0);
    m().TabCanali.erase(m().TabCanali.cend() - 1);
    EXPECT_EQ(CanaleCorrente(), 8);
}

// Undo and redo leave the current channel a channel of the level they give back, however many the level has.
TEST_F(Posto, IlCanaleCorrenteEUnCanaleDelLivello) {
    Lista(3);
    viste.SelezionaRiga(Vista::Canali, 3, true);
    AzzeraUndo();
    SalvaStatoIniziale();
    {
        const AzioneUtente comando;
        for (int i = 3; i < 12; ++i)
            m().AggiungiCanale(CanaleDiProva("C" + std::to_string(i), static_cast<std::int16_t>(i)));
        viste.RiempiListaCanali();
        ImpostaPosto(Vista::Canali, PostoVista::SuRiga(12));
        ListaModificata();
    }
    ASSERT_EQ(CanaleCorrente(), 11);
    ApplicaUndo();
    EXPECT_EQ(m().NumCanali(), 3);
    EXPECT_EQ(CanaleCorrente(), 2);
    EXPECT_EQ(In(Vista::Canali), (std::pair{3, Righe{3}}));
    ApplicaRedo();
    EXPECT_EQ(CanaleCorrente(), 11);
    EXPECT_EQ(In(Vista::Canali), (std::pair{12, Righe{12}}));
}

} // namespace
