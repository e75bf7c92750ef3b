/*
 * Edits a detached copy of the provider table and its key counter, leaving the open list alone
 * until Applica. A channel refers to its provider both by key and by table position; rows move
 * freely here, so the key carries the link and Applica works the position out again. When an
 * insertion renumbers the keys, chiaviLista_ maps the open list's keys to the copy's, and CanaliDi
 * and Applica read channel keys through it.
 */
#include "selection/CopiaProvider.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "model/Modello.h"
#include "model/SeguiChiaviProvider.h"

CopiaProvider::CopiaProvider() : tab_(Lista().TabProvider), prossimoId_(Lista().ProssimoIdProvider) {}

int CopiaProvider::Aggiungi(DatiProvider p, int corrente) {
    // Checked before a key is taken, so a refused insertion leaves the table and the counter as
    // they were.
    if (Num() >= MaxRecord16) throw ErroreRuntime::Overflow();
    auto presa = PrendiChiaveProvider(tab_, prossimoId_);
    p.IdProvider = presa.chiave;
    if (!presa.rinumerate.empty()) SeguiChiaviRinumerate(std::move(presa.rinumerate));
    const int n = Num();
    // With 5 rows, corrente 3 puts the new record third and pushes the old third row to fourth;
    // corrente 0 or 5 gives position 6.
    const int posizione = (corrente < 1 || corrente >= n) ? n + 1 : corrente;
    tab_.insert(tab_.begin() + (posizione - 1), std::move(p));
    return posizione;
}

void CopiaProvider::SeguiChiaviRinumerate(NuoveChiaviProvider nuova) {
    if (chiaviLista_.empty()) {
        // Until the first renumbering a provider has the same key in the list and in the copy, so
        // the map is taken as it comes.
        chiaviLista_ = std::move(nuova);
        return;
    }
    // A later renumbering starts from the copy's keys, not the list's, so the two maps are
    // chained: if list key 7 had become 3 and 3 now becomes 1, entry 7 must hold 1. Entries
    // without a key stay at -1.
    for (auto& k : chiaviLista_)
        if (k >= 0) k = nuova[static_cast<std::uint16_t>(k)];
}

void CopiaProvider::Rinomina(int riga, const DatiProvider& nome) {
    if (riga < 1 || riga > Num()) return;
    auto& r = tab_[static_cast<std::size_t>(riga - 1)];
    // The key is left alone, so the provider's channels stay linked to it.
    r.Nome = nome.Nome;
    r.LenNome = nome.LenNome;
}

void CopiaProvider::Cancella(const std::vector<int>& righe) {
    // Rows are marked before any record moves, so the numbers refer to the table as it was and a
    // repeated row counts once.
    std::vector<char> via(tab_.size(), 0);
    for (int r : righe)
        if (r >= 1 && r <= Num()) via[static_cast<std::size_t>(r - 1)] = 1;
    std::vector<DatiProvider> restanti;
    for (std::size_t i = 0; i < tab_.size(); ++i)
        if (!via[i]) restanti.push_back(std::move(tab_[i]));
    tab_ = std::move(restanti);
}

int CopiaProvider::Sposta(const std::vector<int>& righe, int bersaglio) {
    const int n = Num();
    if (righe.empty() || bersaglio < 1 || bersaglio > n) return 0;
    std::vector<char> nelBlocco(static_cast<std::size_t>(n), 0);
    for (int r : righe)
        if (r >= 1 && r <= n) nelBlocco[static_cast<std::size_t>(r - 1)] = 1;
    if (nelBlocco[static_cast<std::size_t>(bersaglio - 1)]) return 0;
    std::vector<DatiProvider> blocco, altri;
    // This count is also the block's insertion index among the others. Moving rows 2 and 4 of 5 to
    // target 5 leaves 1, 3, 5 with two of them above the target; the result is 1, 3, 2, 4, 5 and
    // the returned position is 3.
    int primaDelBersaglio = 0; // unselected records above the target
    for (int i = 0; i < n; ++i) {
        auto& r = tab_[static_cast<std::size_t>(i)];
        if (nelBlocco[static_cast<std::size_t>(i)]) {
            blocco.push_back(std::move(r));
        } else {
            if (i < bersaglio - 1) ++primaDelBersaglio;
            altri.push_back(std::move(r));
        }
    }
    if (blocco.empty()) return 0;
    // The block lands right in front of the target record, whichever way it was dragged.
    altri.insert(altri.begin() + primaDelBersaglio, std::make_move_iterator(blocco.begin()),
                 std::make_move_iterator(blocco.end()));
    tab_ = std::move(altri);
    return primaDelBersaglio + 1;
}

std::int16_t CopiaProvider::ChiaveNellaCopia(std::int16_t chiaveLista) const {
    // -1 means no provider and must not reach the map, where as an unsigned 16-bit index it would
    // read entry 65535.
    if (chiaviLista_.empty() || chiaveLista == -1) return chiaveLista;
    return static_cast<std::int16_t>(chiaviLista_[static_cast<std::uint16_t>(chiaveLista)]);
}

CopiaProvider::CanaliDelProvider CopiaProvider::CanaliDi(const std::vector<int>& righe) const {
    std::unordered_map<std::int16_t, bool> chiavi;
    std::int16_t ultima = 0;
    bool conUltima = false;
    for (int r : righe) {
        if (r < 1 || r > Num()) continue;
        ultima = tab_[static_cast<std::size_t>(r - 1)].IdProvider;
        conUltima = true;
        chiavi[ultima] = true;
    }
    CanaliDelProvider esito;
    const auto& canali = Lista().TabCanali;
    for (std::size_t i = 0; i < canali.size(); ++i) {
        const auto& c = canali[i];
        const std::int16_t chiave = ChiaveNellaCopia(c.IdProvider);
        if (c.IndiceProvider < 0 || !chiavi.count(chiave)) continue;
        esito.righe.push_back(static_cast<int>(i) + 1);
        // The topmost channel of the last valid row's provider becomes current: for rows 2 and 5
        // it is the first channel of the provider in row 5, and it stays 0 if that provider has no
        // channels.
        if (conUltima && esito.corrente == 0 && chiave == ultima) esito.corrente = static_cast<int>(i) + 1;
    }
    return esito;
}

bool CopiaProvider::ComeLaLista() const {
    const auto& m = Lista();
    // The counter and the key map are compared too, since Applica would write them even when the
    // rows are equal.
    return prossimoId_ == m.ProssimoIdProvider && chiaviLista_.empty() &&
           std::equal(tab_.begin(), tab_.end(), m.TabProvider.begin(), m.TabProvider.end());
}

void CopiaProvider::Applica() const {
    auto& m = Lista();
    m.TabProvider = tab_;
    m.ProssimoIdProvider = prossimoId_;
    if (!chiaviLista_.empty()) ChiaviProviderRinumerate(chiaviLista_);
    // The first record of each key, as a search from the top finds it.
    std::unordered_map<std::int16_t, std::int16_t> posizione;
    // Going from the end lets the lower index overwrite the higher: a key held at indexes 2 and 6
    // ends up with 2.
    for (std::size_t j = tab_.size(); j-- > 0;)
        posizione[tab_[j].IdProvider] = static_cast<std::int16_t>(j);
    for (std::size_t i = 0; i < m.TabCanali.size(); ++i) {
        const auto& c = m.TabCanali[i];
        auto p = posizione.find(ChiaveNellaCopia(c.IdProvider));
        // A channel whose provider was deleted from the copy loses both its index and its key,
        // like one that never had a provider.
        const bool senza = c.IdProvider == -1 || p == posizione.end();
        const std::int16_t indice = senza ? std::int16_t{-1} : p->second;
        const std::int16_t chiave = senza ? std::int16_t{-1} : p->first;
        if (c.IndiceProvider == indice && c.IdProvider == chiave) continue;
        auto& scritto = m.TabCanali.Scrivi(i);
        scritto.IndiceProvider = indice;
        scritto.IdProvider = chiave;
    }
    auto& v = ServiziVista();
    v.AggiornaInfo();
    v.AggiornaCanaliPreferito();
    // Comes last, when table, counter and channel links agree, so that one undo step covers them
    // together.
    ListaModificata();
}
