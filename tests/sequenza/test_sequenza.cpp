// Random sequences of the program's commands on one list, checked after every command. The build runs 48 seeds
// (every fourth starts from a large list: the 4th, 8th and 12th from 6,000, 6,001 and 32,767 channels), each a test
// of its own, so that CTest spreads them over the machine; by hand:
//   VESTRELLE_SEQUENZA_SEME=n       the first seed (default 1)
//   VESTRELLE_SEQUENZA_SEMI=k       how many seeds, one sequence and one test each (default 48); every fourth seed
//                                   starts from a list of 1,000 to 32,767 channels and runs at most 40 commands
//   VESTRELLE_SEQUENZA_PASSI=n      commands per sequence (default 400)
//   VESTRELLE_SEQUENZA_RIPETI='...' runs the steps of a failure report instead, as the one test of the seeds
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ComandiSequenza.h"
#include "SelezioneCasuale.h"
#include "Sequenza.h"

namespace {

std::uint32_t Variabile(const char* nome, std::uint32_t predefinito) {
    const char* v = std::getenv(nome);
    return v && *v ? static_cast<std::uint32_t>(std::strtoul(v, nullptr, 10)) : predefinito;
}

// The failure of a sequence, shrunk, as a line that replays it.
std::string Rapporto(const Passi& passi) {
    const Passi ridotta = RiduciSequenza(passi);
    const auto guasto = EseguiSequenza(ridotta);
    std::string testo = guasto ? "passo " + std::to_string(guasto->passo) + ", " + guasto->descrizione
                               : std::string("(la sequenza ridotta non fallisce piu')");
    return testo + "\nVESTRELLE_SEQUENZA_RIPETI='" + TestoPassi(ridotta) + "' bin/test_sequenza";
}

const char* Ripeti() {
    const char* ripeti = std::getenv("VESTRELLE_SEQUENZA_RIPETI");
    return ripeti && *ripeti ? ripeti : nullptr;
}

// One sequence: the steps drawn from a seed, or none for the steps of a failure report.
using Seme = std::optional<std::uint32_t>;

std::vector<Seme> Semi() {
    if (Ripeti()) return {std::nullopt};
    const auto primo = Variabile("VESTRELLE_SEQUENZA_SEME", 1);
    const auto quanti = Variabile("VESTRELLE_SEQUENZA_SEMI", 48);
    std::vector<Seme> semi;
    for (std::uint32_t k = 0; k < quanti; ++k)
        semi.emplace_back(primo + k);
    return semi;
}

std::string NomeDelSeme(const ::testing::TestParamInfo<Seme>& info) {
    return info.param ? "Seme" + std::to_string(*info.param) : "Ripeti";
}

class ComandiCasuali : public ::testing::TestWithParam<Seme> {};

TEST_P(ComandiCasuali, LascianoLaListaSana) {
    if (!GetParam()) {
        const auto guasto = EseguiSequenza(LeggiPassi(Ripeti()));
        EXPECT_FALSE(guasto) << "passo " << guasto->passo << ", " << guasto->descrizione;
        return;
    }
    const auto seme = *GetParam();
    const auto passi = PassiCasuali(seme, static_cast<int>(Variabile("VESTRELLE_SEQUENZA_PASSI", 400)));
    std::size_t giudicati = 0;
    if (EseguiSequenza(passi, &giudicati)) {
        ADD_FAILURE() << "seme " << seme << ": " << Rapporto(passi);
        return;
    }
    std::cout << giudicati << " comandi controllati\n";
}

INSTANTIATE_TEST_SUITE_P(Sequenza, ComandiCasuali, ::testing::ValuesIn(Semi()), NomeDelSeme);

// The rows a step selects: runs, and scattered rows that reach the edges of the first blocks of 64 records in a
// view long enough, and never more rows than a short view holds; the current row is one of them.
TEST(Sequenza, LeSelezioniSparseRaggiungonoIBordiDeiBlocchi) {
    for (const int righe : {1, 2, 3, 5, 64, 65, 200, 32767}) {
        SCOPED_TRACE(std::to_string(righe) + " rows");
        std::set<int> sparse;
        for (std::uint32_t primo = 0; primo < 40; ++primo)
            for (std::uint32_t quanti = 0; quanti < 1200; quanti += 7) {
                const auto scelte = RigheDaSelezionare(righe, primo * 7919, quanti);
                const std::set<int> distinte(scelte.begin(), scelte.end());
                ASSERT_EQ(distinte.size(), scelte.size());
                ASSERT_GE(*distinte.begin(), 1);
                ASSERT_LE(*distinte.rbegin(), righe);
                if (quanti / 100 % 3 != 2) {
                    ASSERT_EQ(*distinte.rbegin() - *distinte.begin() + 1, static_cast<int>(scelte.size()));
                    ASSERT_EQ(scelte.front(), *distinte.begin());
                    continue;
                }
                ASSERT_EQ(scelte.size(), std::min<std::size_t>(static_cast<std::size_t>(righe), 2 + quanti % 4));
                sparse.insert(distinte.begin(), distinte.end());
            }
        // The rows beside the first edge lie in a view of 65 rows or more, beside the second in one of 129.
        for (const int bordo : {63, 64, 65, 127, 128, 129})
            if (righe >= (bordo < 100 ? 65 : 129)) {
                EXPECT_TRUE(sparse.count(bordo)) << bordo;
            }
    }
    EXPECT_TRUE(RigheDaSelezionare(0, 5, 200).empty());
}

TEST(Sequenza, UnPassoSiRileggeDalSuoTesto) {
    const auto passi = PassiCasuali(7, 30);
    const auto riletti = LeggiPassi(TestoPassi(passi));
    ASSERT_EQ(riletti.size(), passi.size());
    for (std::size_t i = 0; i < passi.size(); ++i)
        EXPECT_EQ(TestoPassi({riletti[i]}), TestoPassi({passi[i]}));
}

} // namespace
