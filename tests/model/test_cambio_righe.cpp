// Rows put into a view or taken out of it: each mark follows its row, against a plain list of rows that is edited
// the slow way; and a place kept by keys comes back on the same records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "model/CambioRighe.h"
#include "model/PostoPerChiavi.h"

namespace {

// The rows of a view as the records they show (record k at row k + 1 before the change), edited one by one.
struct RigheDiRiferimento {
    std::vector<int> record;

    explicit RigheDiRiferimento(int righe) {
        for (int k = 0; k < righe; ++k)
            record.push_back(k);
    }
    void Applica(const CambioRighe& c) {
        if (c.Inserite() > 0) {
            record.insert(record.begin() + (c.Prima() - 1), static_cast<std::size_t>(c.Inserite()), -1);
            return;
        }
        std::vector<int> restano;
        for (std::size_t r = 0; r < record.size(); ++r)
            if (!c.Tolte().Contiene(static_cast<int>(r) + 1)) restano.push_back(record[r]);
        record = restano;
    }
    // Where the record that stood at row riga stands now; 0 when it left.
    int Riga(int riga) const {
        const auto dove = std::find(record.begin(), record.end(), riga - 1);
        return dove == record.end() ? 0 : static_cast<int>(dove - record.begin()) + 1;
    }
};

RigheScelte Casuali(std::mt19937& caso, int righe, int quante) {
    std::vector<int> scelte;
    std::uniform_int_distribution<int> riga(1, righe);
    for (int k = 0; k < quante; ++k) {
        const int r = riga(caso);
        // Runs that stop and start beside the edges of the undo history's 64-record blocks, and single rows.
        const int lunga = std::uniform_int_distribution<int>(0, 3)(caso) == 0 ? 70 : 1;
        for (int x = r; x < r + lunga && x <= righe; ++x)
            scelte.push_back(x);
    }
    return RigheScelte::DaRighe(scelte);
}

CambioRighe CambioCasuale(std::mt19937& caso, int righe) {
    if (std::uniform_int_distribution<int>(0, 1)(caso) == 0)
        return CambioRighe::Inserite(std::uniform_int_distribution<int>(1, righe + 1)(caso),
                                     std::uniform_int_distribution<int>(1, 200)(caso));
    return CambioRighe::Tolte(Casuali(caso, righe, std::uniform_int_distribution<int>(1, 12)(caso)));
}

TEST(CambioRighe, OgniSegnoSegueLaSuaRigaComeInUnaListaModificataUnaRigaAllaVolta) {
    std::mt19937 caso(1234);
    for (int prova = 0; prova < 400; ++prova) {
        // Views up to past 32,767 rows, where 16-bit row numbers would wrap.
        const int righe = prova % 4 == 0 ? 32767 + prova % 3 : std::uniform_int_distribution<int>(1, 400)(caso);
        const auto cambio = CambioCasuale(caso, righe);
        const auto segnate = Casuali(caso, righe, 8);
        RigheDiRiferimento riferimento(righe);
        riferimento.Applica(cambio);
        SCOPED_TRACE(prova);
        ASSERT_EQ(cambio.NumeroDopo(righe), static_cast<int>(riferimento.record.size()));
        std::vector<int> attese;
        for (int r : segnate.Righe())
            if (const int dopo = riferimento.Riga(r); dopo > 0) attese.push_back(dopo);
        ASSERT_EQ(cambio.Righe(segnate), RigheScelte::DaRighe(attese));
        for (int r : {1, righe, segnate.Prima(), righe / 2 + 1})
            ASSERT_EQ(cambio.Riga(r), riferimento.Riga(r)) << "row " << r;
        std::vector<int> perRiga(static_cast<std::size_t>(righe));
        for (int k = 0; k < righe; ++k)
            perRiga[static_cast<std::size_t>(k)] = k;
        cambio.Applica(perRiga, -1);
        ASSERT_EQ(perRiga, riferimento.record);
    }
}

TEST(CambioRighe, UnaRigaCorrenteTolta) {
    struct Caso {
        const char* nome;
        int righe, corrente;
        std::vector<int> tolte;
        int attesa;
    };
    const Caso casi[] = {
        {"the row that followed takes its place", 10, 4, {4}, 4},  {"past a run taken with it", 10, 4, {3, 4, 5, 6}, 3},
        {"the last row taken: the new last row", 10, 10, {10}, 9}, {"every row taken: none", 3, 2, {1, 2, 3}, 0},
        {"a row that stays keeps its record", 10, 7, {2, 3}, 5},   {"no current row", 10, 0, {2}, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(CambioRighe::Tolte(RigheScelte::DaRighe(c.tolte)).RigaVicina(c.corrente, c.righe), c.attesa);
    }
}

TEST(CambioRighe, IlPostoDiUnaVistaSegueISuoiRecord) {
    // Rows 2 and 5 selected, row 2 current; Shift extends from row 5.
    const PostoVista posto{2, RigheScelte::DaRighe({2, 5}), 5};
    const auto inserite = posto.Dopo(CambioRighe::Inserite(2, 1), 5);
    EXPECT_EQ(inserite, (PostoVista{3, RigheScelte::DaRighe({3, 6}), 6}));
    const auto tolte = posto.Dopo(CambioRighe::Tolte(RigheScelte::DaRighe({1, 5})), 5);
    EXPECT_EQ(tolte, (PostoVista{1, RigheScelte::Riga(1), 0}));
    EXPECT_EQ(posto.Dopo(CambioRighe::Inserite(6, 3), 5), posto) << "rows added after the last move nothing";
}

// A place as the cases write it: the current row, the selected rows, the row Shift extends from.
struct Posto {
    int corrente = 0;
    std::vector<int> selezionate;
    int ancora = 0;
    PostoVista Vero() const { return {corrente, RigheScelte::DaRighe(selezionate), ancora}; }
};

TEST(PostoPerChiavi, IlPostoTornaSuiRecordCheLoAvevano) {
    using Chiavi = std::vector<std::int16_t>;
    struct Caso {
        const char* nome;
        Chiavi prima;
        Posto posto;
        Chiavi dopo;
        Posto atteso;
    };
    const std::vector<Caso> casi = {
        {"an entry above the current one leaves", {10, 20, 30, 40}, {4, {4}}, {10, 30, 40}, {3, {3}}},
        {"the current entry leaves: the one that followed it", {10, 20, 30}, {2, {1, 2}}, {10, 30}, {2, {1}}},
        {"the current entry and most after it leave, a channel twice: the first that stayed",
         {5, 6, 5, 7, 8},
         {2, {}},
         {5, 8},
         {2, {}}},
        {"the last entry leaves: the new last", {10, 20, 30}, {3, {}}, {10, 20}, {2, {}}},
        {"every entry leaves", {10, 20}, {1, {1}}, {}, {0, {}}},
        {"a channel twice in the group: each entry by its turn", {7, 8, 7, 9}, {3, {3}}, {8, 7, 7, 9}, {3, {3}}},
        {"keys past 32,767 as signed 16-bit", {-32768, -1, 32767}, {1, {1, 3}, 3}, {32767, -1, -32768}, {3, {1, 3}, 1}},
        {"the anchor's entry leaves: Shift extends from the current one",
         {1, 2, 3},
         {1, {1, 2, 3}, 3},
         {1, 2},
         {1, {1, 2}, 0}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(PostoPerChiavi(c.prima, c.dopo).In(c.posto.Vero()), c.atteso.Vero());
    }
}

} // namespace
