#include "model/PostoPerChiavi.h"

#include <cstdint>
#include <utility>

PostoPerChiavi::PostoPerChiavi(const PostoVista& posto, std::vector<std::int16_t> chiavi)
    : posto_(posto), chiavi_(std::move(chiavi)) {}

namespace {

constexpr std::size_t NumChiavi = 1u << 16;

std::size_t Indice(std::int16_t chiave) {
    return static_cast<std::uint16_t>(chiave);
}

// The rows of a view by the records they show, a record being a key and which showing of it (the first row showing
// a key is its showing 0, the next 1, ...): built with one pass over the rows, looked up in constant time.
class RighePerRecord {
public:
    explicit RighePerRecord(const std::vector<std::int16_t>& chiavi)
        : inizio_(NumChiavi + 1, 0), righe_(chiavi.size()) {
        for (auto chiave : chiavi)
            ++inizio_[Indice(chiave) + 1];
        for (std::size_t k = 0; k < NumChiavi; ++k)
            inizio_[k + 1] += inizio_[k];
        std::vector<int> posto(inizio_.begin(), inizio_.end() - 1);
        for (std::size_t r = 0; r < chiavi.size(); ++r)
            righe_[static_cast<std::size_t>(posto[Indice(chiavi[r])]++)] = static_cast<int>(r) + 1;
    }
    // The row of the volta-th showing of chiave; 0 when there is none.
    int Riga(std::int16_t chiave, int volta) const {
        const int da = inizio_[Indice(chiave)];
        return da + volta < inizio_[Indice(chiave) + 1] ? righe_[static_cast<std::size_t>(da + volta)] : 0;
    }

private:
    std::vector<int> inizio_; // where each key's rows start in righe_
    std::vector<int> righe_;  // rows grouped by key, each key's in their order
};

// Which showing of its key each row is.
std::vector<int> Volte(const std::vector<std::int16_t>& chiavi) {
    std::vector<int> viste(NumChiavi, 0);
    std::vector<int> volte(chiavi.size());
    for (std::size_t r = 0; r < chiavi.size(); ++r)
        volte[r] = viste[Indice(chiavi[r])]++;
    return volte;
}

} // namespace

// Every step is one pass over the rows before or after, or constant per mark: a place that marks every row of a full
// list costs no more than the rows do.
PostoVista PostoPerChiavi::In(const std::vector<std::int16_t>& chiavi) const {
    if (posto_.corrente == 0 && posto_.selezione.Vuota()) return {};
    const int vecchieRighe = static_cast<int>(chiavi_.size());
    const std::vector<int> volte = Volte(chiavi_);
    const RighePerRecord dopo(chiavi);
    auto rigaDi = [&](int vecchia) {
        if (vecchia < 1 || vecchia > vecchieRighe) return 0;
        const auto i = static_cast<std::size_t>(vecchia - 1);
        return dopo.Riga(chiavi_[i], volte[i]);
    };
    std::vector<char> selezionate(chiavi.size(), 0);
    for (const auto& t : posto_.selezione.FinoA(vecchieRighe).Tratti())
        for (int r = t.da; r <= t.a; ++r)
            if (const int nuova = rigaDi(r); nuova > 0) selezionate[static_cast<std::size_t>(nuova - 1)] = 1;
    int corrente = rigaDi(posto_.corrente);
    // A current record that left gives way to the first record after it that stayed, else to the last row.
    for (int r = posto_.corrente + 1; corrente == 0 && posto_.corrente > 0 && r <= vecchieRighe; ++r)
        corrente = rigaDi(r);
    if (corrente == 0 && posto_.corrente > 0) corrente = static_cast<int>(chiavi.size());
    const int ancora = rigaDi(posto_.ancora);
    return {corrente, RigheScelte::DaSegni(selezionate), ancora == corrente ? 0 : ancora};
}
