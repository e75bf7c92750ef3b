/*
 * Converts between view rows, counted from 1, and table positions, counted from 0, to settle where
 * a paste goes and what is selected after it. PosizioneIncollaAppunti is asked before the
 * insertion; PostoDopoIncollaAppunti belongs after the view has been refilled, since it reads the
 * new row count.
 */
#include "clipboard/RigheVista.h"

#include "formatcore/PuntoInserimento.h"
#include "model/PostoVista.h"

std::vector<char> SelezioneVista(Vista v) {
    auto& s = ServiziVista();
    const int righe = s.NumeroRighe(v);
    std::vector<char> selezione(static_cast<std::size_t>(righe), 0);
    for (int r = 1; r <= righe; ++r)
        selezione[static_cast<std::size_t>(r - 1)] = s.RigaSelezionata(v, r) ? 1 : 0;
    return selezione;
}

int RigaDiInserimento(Vista v) {
    auto& s = ServiziVista();
    if (s.ContaSelezionati(v) == 0) return 0;
    const int corrente = s.ElementoCorrente(v);
    const int righe = s.NumeroRighe(v);
    if (corrente >= 1 && corrente <= righe) return corrente;
    for (int r = 1; r <= righe; ++r)
        if (s.RigaSelezionata(v, r)) return r;
    return 0;
}

void UltimaSeNessunaSelezionata(Vista v) {
    const auto& s = ServiziVista();
    const int righe = s.NumeroRighe(v);
    if (righe > 0 && s.ContaSelezionati(v) == 0) ImpostaPosto(v, PostoVista::SuRiga(righe));
}

void PostoDopoIncollaAppunti(Vista v, int p, int n, const std::vector<int>& riusati) {
    // Items at or after p have moved down by n. With p = 2 and n = 3 the added rows are 3 to 5,
    // old position 4 is now row 8 and old position 1 is still row 2.
    std::vector<int> righe;
    for (int r : riusati)
        righe.push_back((r >= p ? r + n : r) + 1);
    std::sort(righe.begin(), righe.end());
    auto scelte = RigheScelte::DaRighe(righe).Con(p + 1, p + n);
    if (scelte.Vuota() && p < ServiziVista().NumeroRighe(v)) scelte = RigheScelte::Riga(p + 1);
    // When nothing was added the first chosen row becomes current; if there is none either, the
    // view keeps its current item.
    const int corrente = n > 0 ? p + 1 : scelte.Prima();
    ImpostaPosto(v, {corrente ? corrente : ServiziVista().ElementoCorrente(v), scelte});
}

int PosizioneIncollaAppunti(Vista v) {
    auto& s = ServiziVista();
    const int righe = s.NumeroRighe(v);
    // Without a selection p starts on the last row, which the next line turns into the end. With 5
    // rows, no selection gives 4 and then 5, while current row 3 gives 2; an empty view gives 0.
    int p = s.ContaSelezionati(v) > 0 ? RigaDiInserimento(v) - 1 : std::max(righe - 1, 0);
    if (righe > 0 && p == righe - 1) p = righe;
    return p;
}
