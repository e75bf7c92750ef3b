// The channel and transponder key counters: keys stay unique and never run out while a table has room.
#include <gtest/gtest.h>
#include <utility>

#include <set>

#include "model/ChiaviTenute.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "support/ModelloDiProva.h"

namespace {

class Chiavi : public ModelloPulito {
protected:
    void Canali(std::initializer_list<std::int16_t> chiavi) {
        for (auto k : chiavi) {
            auto c = CanaleDiProva("C", k);
            c.IdCanale = k;
            m().TabCanali.push_back(c);
        }
    }
    std::vector<std::int16_t> Prendi(int quante) {
        std::vector<std::int16_t> chiavi;
        for (int i = 0; i < quante; ++i)
            chiavi.push_back(m().NuovoIdCanale());
        return chiavi;
    }
};

std::set<std::int16_t> ChiaviCanali() {
    std::set<std::int16_t> chiavi;
    for (const auto& c : Lista().TabCanali)
        chiavi.insert(c.IdCanale);
    return chiavi;
}

} // namespace

TEST_F(Chiavi, AllaFineDelContatoreSiRiprendeDalleChiaviLibere) {
    struct Caso {
        const char* nome;
        std::initializer_list<std::int16_t> tabella;
        std::int16_t contatore;
        std::vector<std::int16_t> attese;
    } casi[] = {
        {"the last key, then the free ones from 0", {0, 1, 3, 32766}, 32767, {32767, 2, 4, 5}},
        {"a used key at the end is skipped", {0, 32767}, 32766, {32766, 1, 2}},
        {"a counter spent by an older version starts from 0", {1, 2}, -1, {0, 3, 4}},
        {"before the end nothing changes", {0, 1, 2}, 3, {3, 4, 5}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        SvuotaLista();
        Canali(c.tabella);
        m().ProssimoIdCanale = c.contatore;
        EXPECT_EQ(Prendi(static_cast<int>(c.attese.size())), c.attese);
    }
}

TEST_F(Chiavi, UnaChiaveCheUnRiferimentoTieneNonVieneData) {
    // Past the end, a key that a favourite entry or a channel's transponder link still names is not free, even
    // when no record holds it.
    Canali({1});
    DatiPreferito g;
    g.IdCanali = {0, 2};
    g.IndiciCanali = {0, 0};
    g.NumVoci = 2;
    m().TabPreferiti.push_back(g);
    m().ProssimoIdCanale = 0;
    EXPECT_EQ(Prendi(1), std::vector<std::int16_t>{3});

    m().TabCanali.Scrivi(0).IdTransponder = 0;
    m().TabTransponder.push_back(TransponderDiProva(11000));
    m().TabTransponder.Scrivi(0).IdTransponder = 1;
    m().ProssimoIdTransponder = 0;
    EXPECT_EQ(m().NuovoIdTransponder(), 2);
}

// A holder outside the tables, registered once: the keys it holds for gone records; empty outside its test.
std::set<std::int16_t>& TenuteDiProva() {
    static std::set<std::int16_t> tenute;
    static const bool registrata =
        (TieniChiavi({[](GenereChiave g, ChiaviUsate& u) {
                          if (g == GenereChiave::Canale)
                              for (auto k : tenute)
                                  SegnaChiave(u, k);
                      },
                      [](GenereChiave g, const ChiaviUsate& u) {
                          if (g != GenereChiave::Canale) return;
                          std::erase_if(tenute, [&](std::int16_t k) { return !ChiaveUsata(u, k); });
                      }}),
         true);
    (void)registrata;
    return tenute;
}

TEST_F(Chiavi, LeChiaviTenuteFuoriDalleTabelleRestanoLoroFinchePossibile) {
    // The holder keeps keys 0 and 1 for gone records. Its keys stay its own while others are free; when only its
    // keys are left, it forgets them and they go to new records.
    auto& tenute = TenuteDiProva();
    tenute = {0, 1};
    for (int k = 2; k < NumChiavi - 1; ++k) {
        auto c = CanaleDiProva("C", 1);
        c.IdCanale = static_cast<std::int16_t>(k);
        m().TabCanali.push_back(c);
    }
    m().ProssimoIdCanale = 0;
    EXPECT_EQ(m().NuovoIdCanale(), 32767);
    EXPECT_EQ(tenute.size(), 2u);
    m().TabCanali.push_back(m().TabCanali.back());
    m().TabCanali.Scrivi(m().TabCanali.size() - 1).IdCanale = 32767;
    EXPECT_EQ(m().NuovoIdCanale(), 0);
    EXPECT_TRUE(tenute.empty());
    tenute.clear();
}

TEST_F(Chiavi, SoloTabelleCheUsanoOgniChiaveFinisconoLeChiavi) {
    // Channels that use every key but one: the last key is found; with every key used, the overflow error.
    for (int k = 0; k < NumChiavi; ++k) {
        auto c = CanaleDiProva("C", 1);
        c.IdCanale = static_cast<std::int16_t>(k == 12345 ? 0 : k);
        m().TabCanali.push_back(c);
    }
    m().ProssimoIdCanale = 20000;
    EXPECT_EQ(m().NuovoIdCanale(), 12345);
    m().TabCanali.Scrivi(12345).IdCanale = 12345;
    EXPECT_THROW(m().NuovoIdCanale(), ErroreRuntime);
}

TEST_F(Chiavi, IRecordGiaAlPostoPrendonoChiaviDiverseDaOgniAltra) {
    // Three channels placed without keys among channels whose keys fill the end of the range: each takes a key
    // of its own, none of a channel placed before or after it.
    Canali({32765, 32766, 32767});
    for (int i = 0; i < 3; ++i) {
        auto c = CanaleDiProva("N", 1);
        c.IdCanale = SenzaChiave;
        m().TabCanali.insert(m().TabCanali.begin() + 1, c);
    }
    Canali({0});
    m().ProssimoIdCanale = 32765;
    m().ChiaviAiCanaliNuovi(1, 4);
    EXPECT_EQ(ChiaviCanali(), (std::set<std::int16_t>{0, 1, 2, 3, 32765, 32766, 32767}));
}

TEST_F(Chiavi, UnLivelloDiUndoRimessoNonFaDareChiaviCheUsa) {
    // The counter wraps in a later level and gives key 0 again after the channel with key 0 was deleted; undoing
    // back to the level that still holds that channel, the counter does not give 0 to a new channel.
    Canali({0, 1, 32767});
    m().ProssimoIdCanale = 32767;
    SalvaStatoIniziale();
    m().TabCanali.erase(m().TabCanali.begin());
    ListaModificata();
    EXPECT_EQ(Prendi(1), std::vector<std::int16_t>{0});
    ApplicaUndo();
    ASSERT_EQ(m().TabCanali.front().IdCanale, 0);
    auto nuova = m().NuovoIdCanale();
    EXPECT_FALSE(ChiaviCanali().count(nuova)) << nuova;
}
