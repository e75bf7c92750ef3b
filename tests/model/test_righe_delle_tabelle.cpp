// A view that shows a table: a write that puts records in or takes them out moves the view's rows and marks at once,
// with no refill after it; a write that replaces the records leaves the marks to the refill, which gives them to the
// same records by their keys; a write that went past the view is caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "model/PostoVista.h"
#include "model/RigheDelleTabelle.h"
#include "support/ModelloDiProva.h"

namespace {

class RigheDelleTabelle : public ModelloPulito {
protected:
    // Channels with the keys given, in that order, shown in the channel view.
    void Canali(const std::vector<std::int16_t>& chiavi) {
        std::vector<DatiCanale> canali;
        for (auto chiave : chiavi) {
            canali.push_back(CanaleDiProva("K" + std::to_string(chiave), 1));
            canali.back().IdCanale = chiave;
        }
        m().TabCanali = std::move(canali);
        viste.RiempiListaCanali();
    }
    static std::vector<std::int16_t> Chiavi(const RigheScelte& righe) {
        std::vector<std::int16_t> chiavi;
        for (int r : righe.Righe())
            chiavi.push_back(Lista().TabCanali.at(static_cast<std::size_t>(r - 1)).IdCanale);
        return chiavi;
    }
    static std::int16_t Chiave(int riga) { return Lista().TabCanali.at(static_cast<std::size_t>(riga - 1)).IdCanale; }
};

std::vector<std::int16_t> Da0A(int n) {
    std::vector<std::int16_t> chiavi;
    for (int k = 0; k < n; ++k)
        chiavi.push_back(static_cast<std::int16_t>(k));
    return chiavi;
}

TEST_F(RigheDelleTabelle, UnIntervalloTolto) {
    struct Caso {
        const char* nome;
        int da, a; // the rows taken out
        PostoVista atteso;
    };
    // Rows 2, 7 and 9 of 10 selected, 9 current, Shift extending from 7.
    const PostoVista posto{9, RigheScelte::DaRighe({2, 7, 9}), 7};
    const Caso casi[] = {
        {"above every mark but the first", 3, 5, {6, RigheScelte::DaRighe({2, 4, 6}), 4}},
        {"the first row", 1, 1, {8, RigheScelte::DaRighe({1, 6, 8}), 6}},
        {"from the anchor to the row before the current one", 7, 8, {7, RigheScelte::DaRighe({2, 7}), 0}},
        {"the current row and those after it: the new last row, unselected",
         9,
         10,
         {8, RigheScelte::DaRighe({2, 7}), 7}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Canali(Da0A(10));
        ImpostaPosto(Vista::Canali, posto);
        m().TabCanali.erase(m().TabCanali.cbegin() + (c.da - 1), m().TabCanali.cbegin() + c.a);
        EXPECT_EQ(viste.NumeroRighe(Vista::Canali), 10 - (c.a - c.da + 1));
        EXPECT_EQ(PostoAttuale(Vista::Canali), c.atteso);
    }
}

TEST_F(RigheDelleTabelle, RigheSparseToltoEMesse) {
    Canali(Da0A(200));
    // Scattered marks, either side of the 64-record blocks' edges.
    ImpostaPosto(Vista::Canali, {130, RigheScelte::DaRighe({1, 63, 64, 65, 128, 130, 199}), 64});
    const auto prima = Chiavi(viste.Selezione(Vista::Canali));
    m().TabCanali.TogliPosizioni([](std::size_t i) { return i % 3 == 1 && i != 64; });
    auto dopo = Chiavi(viste.Selezione(Vista::Canali));
    std::vector<std::int16_t> restano;
    for (auto k : prima)
        if (k % 3 != 1 || k == 64) restano.push_back(k);
    EXPECT_EQ(dopo, restano);
    EXPECT_EQ(Chiave(viste.ElementoCorrente(Vista::Canali)), 129);
    EXPECT_EQ(Chiave(viste.Ancora(Vista::Canali)), 63);
    m().TabCanali.insert(m().TabCanali.cbegin() + 10, 5, CanaleDiProva("nuovo", 1));
    EXPECT_EQ(viste.NumeroRighe(Vista::Canali), static_cast<int>(m().TabCanali.size()));
    EXPECT_EQ(Chiavi(viste.Selezione(Vista::Canali)), restano);
    EXPECT_EQ(Chiave(viste.ElementoCorrente(Vista::Canali)), 129);
}

// The records given back in another order, keys past 32,767 included: the refill after it finds the user's records.
TEST_F(RigheDelleTabelle, RecordSostituitiRitrovatiPerChiave) {
    const std::vector<std::int16_t> chiavi{-32768, 5, -1, 32767, 7, 100, -2};
    Canali(chiavi);
    ImpostaPosto(Vista::Canali, {4, RigheScelte::DaRighe({1, 3, 4}), 1}); // -32768, -1, 32767; from -32768
    std::vector<DatiCanale> rovesciati(m().TabCanali.begin(), m().TabCanali.end());
    std::reverse(rovesciati.begin(), rovesciati.end());
    rovesciati.erase(rovesciati.begin() + 1); // -2 leaves
    m().TabCanali = rovesciati;
    EXPECT_EQ(viste.NumeroRighe(Vista::Canali), 7) << "the view shows the records it showed until it is filled";
    EXPECT_FALSE(viste.MostraLaTabella(Vista::Canali));
    viste.RiempiListaCanali();
    EXPECT_TRUE(viste.MostraLaTabella(Vista::Canali));
    // Now 100, 7, 32767, -1, 5, -32768.
    EXPECT_EQ(Chiavi(viste.Selezione(Vista::Canali)), (std::vector<std::int16_t>{32767, -1, -32768}));
    EXPECT_EQ(Chiave(viste.ElementoCorrente(Vista::Canali)), 32767);
    EXPECT_EQ(Chiave(viste.Ancora(Vista::Canali)), -32768);
}

// A full list with every row selected: the marks come back on every record.
TEST_F(RigheDelleTabelle, OgniRigaSelezionataDiUnaListaPiena) {
    Canali(Da0A(32767));
    ImpostaPosto(Vista::Canali, {32767, RigheScelte::Intervallo(1, 32767), 1});
    StaccaViste();
    viste.RiempiListaCanali();
    EXPECT_EQ(PostoAttuale(Vista::Canali), (PostoVista{32767, RigheScelte::Intervallo(1, 32767), 1}));
}

// A command that says where the place goes: its refills keep nothing.
TEST_F(RigheDelleTabelle, UnComandoCheDaIlPostoDaSe) {
    Canali(Da0A(5));
    ImpostaPosto(Vista::Canali, {3, RigheScelte::DaRighe({2, 3})});
    const PostoDalComando posto;
    viste.RiempiListaCanali();
    EXPECT_EQ(PostoAttuale(Vista::Canali), PostoVista{});
}

TEST_F(RigheDelleTabelle, UnaScritturaCheScavalcaLaVistaSiScopre) {
    Canali(Da0A(3));
    viste.AggiungiRiga(Vista::Canali); // a row no record stands behind
    EXPECT_THROW(m().TabCanali.push_back(CanaleDiProva("x", 1)), std::logic_error);
}

} // namespace
