// A group's entries reordered in place, by a sort (which keeps the marks on their rows) or a drag (which moves them
// with the dragged entries): a later command that refills the favourites keeps each mark on the entry its row then
// shows, not on the entry the row showed before the reorder.
#include "ListaDiProva.h"
#include "editing/Trascinamento.h"
#include "model/Ordinamento.h"

namespace {

struct Riordino {
    const char* nome;
    void (*riordina)();
};
void PrintTo(const Riordino& r, std::ostream* os) {
    *os << r.nome;
}

class VociRiordinate : public ListaEditing, public ::testing::WithParamInterface<Riordino> {};

TEST_P(VociRiordinate, UnRiempimentoTieneISegniSulleVociMostrate) {
    Canali(4);
    Gruppo({2, 0, 3, 1});
    MostraVoci();
    Seleziona(Vista::CanaliPre, {1});
    GetParam().riordina();
    const auto righe = viste.RigheSelezionate(Vista::CanaliPre);
    const int corrente = viste.ElementoCorrente(Vista::CanaliPre);
    ASSERT_EQ(righe, std::vector<int>{corrente});
    const auto voce = m().TabPreferiti[0].IdCanali[static_cast<std::size_t>(corrente - 1)];
    // A command on the channels refills the groups and their entries.
    viste.RiempiListaPreferiti();
    EXPECT_EQ(viste.RigheSelezionate(Vista::CanaliPre), righe);
    EXPECT_EQ(viste.ElementoCorrente(Vista::CanaliPre), corrente);
    EXPECT_EQ(m().TabPreferiti[0].IdCanali[static_cast<std::size_t>(corrente - 1)], voce);
}

INSTANTIATE_TEST_SUITE_P(Riordini, VociRiordinate,
                         ::testing::Values(Riordino{"Ordinate", [] { OrdinaCanaliPreferito(ORD_PRE_NOME); }},
                                           Riordino{"Trascinate", [] { TrascinaElementi(Vista::CanaliPre, 4); }}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
