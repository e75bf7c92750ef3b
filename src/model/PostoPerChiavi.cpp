#include "model/PostoPerChiavi.h"

#include <utility>

namespace {

constexpr std::size_t NumChiavi = 1u << 16;

std::size_t Indice(std::int16_t chiave) {
    return static_cast<std::uint16_t>(chiave);
}

} // namespace

// One pass over the rows before and one over the rows now; then every mark is found in constant time, so that a place
// that marks every row of a full list costs no more than the rows do.
PostoPerChiavi::PostoPerChiavi(std::vector<std::int16_t> prima, const std::vector<std::int16_t>& dopo)
    : prima_(std::move(prima)), volte_(prima_.size()), inizio_(NumChiavi + 1, 0), righe_(dopo.size()) {
    std::vector<int> viste(NumChiavi, 0);
    for (std::size_t r = 0; r < prima_.size(); ++r)
        volte_[r] = viste[Indice(prima_[r])]++;
    for (auto chiave : dopo)
        ++inizio_[Indice(chiave) + 1];
    for (std::size_t k = 0; k < NumChiavi; ++k)
        inizio_[k + 1] += inizio_[k];
    std::vector<int> posto(inizio_.begin(), inizio_.end() - 1);
    for (std::size_t r = 0; r < dopo.size(); ++r)
        righe_[static_cast<std::size_t>(posto[Indice(dopo[r])]++)] = static_cast<int>(r) + 1;
}

int PostoPerChiavi::Riga(int vecchia) const {
    if (vecchia < 1 || vecchia > static_cast<int>(prima_.size())) return 0;
    const auto i = static_cast<std::size_t>(vecchia - 1);
    const std::size_t chiave = Indice(prima_[i]);
    const int k = inizio_[chiave] + volte_[i];
    return k < inizio_[chiave + 1] ? righe_[static_cast<std::size_t>(k)] : 0;
}

RigheScelte PostoPerChiavi::Righe(const RigheScelte& righe) const {
    std::vector<char> segni(righe_.size(), 0);
    for (const auto& t : righe.FinoA(static_cast<int>(prima_.size())).Tratti())
        for (int r = t.da; r <= t.a; ++r)
            if (const int nuova = Riga(r); nuova > 0) segni[static_cast<std::size_t>(nuova - 1)] = 1;
    return RigheScelte::DaSegni(segni);
}

PostoVista PostoPerChiavi::In(const PostoVista& posto) const {
    if (posto.corrente == 0 && posto.selezione.Vuota()) return {};
    int corrente = Riga(posto.corrente);
    // A current record that left gives way to the first record after it that stayed, else to the last row.
    for (int r = posto.corrente + 1; corrente == 0 && posto.corrente > 0 && r <= static_cast<int>(prima_.size()); ++r)
        corrente = Riga(r);
    if (corrente == 0 && posto.corrente > 0) corrente = static_cast<int>(righe_.size());
    const int ancora = Riga(posto.ancora);
    return {corrente, Righe(posto.selezione), ancora == corrente ? 0 : ancora};
}
