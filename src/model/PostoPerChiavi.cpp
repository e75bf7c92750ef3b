#include "model/PostoPerChiavi.h"

#include <algorithm>
#include <cstdint>
#include <utility>

PostoPerChiavi::PostoPerChiavi(const PostoVista& posto, std::vector<std::int16_t> chiavi)
    : posto_(posto), chiavi_(std::move(chiavi)) {}

namespace {

// Which showing of its key each row of chiavi is (the first row showing a key is 0, the next 1, ...), for the keys of
// cercate alone (sorted): a place marks few rows, and the rows of the others cost nothing but a look-up.
class Volte {
public:
    Volte(const std::vector<std::int16_t>& chiavi, std::vector<std::int16_t> cercate) : cercate_(std::move(cercate)) {
        std::vector<int> viste(cercate_.size(), 0);
        volte_.assign(chiavi.size(), -1);
        for (std::size_t r = 0; r < chiavi.size(); ++r) {
            const auto k = std::lower_bound(cercate_.begin(), cercate_.end(), chiavi[r]);
            if (k != cercate_.end() && *k == chiavi[r])
                volte_[r] = viste[static_cast<std::size_t>(k - cercate_.begin())]++;
        }
    }
    // -1 for a row whose key was not looked for.
    int Di(std::size_t riga0) const { return riga0 < volte_.size() ? volte_[riga0] : -1; }

private:
    std::vector<std::int16_t> cercate_;
    std::vector<int> volte_;
};

// The row (from 1) of chiavi that is the volta-th showing of chiave; 0 when there is none.
int RigaDellaVolta(const std::vector<std::int16_t>& chiavi, std::int16_t chiave, int volta) {
    for (std::size_t r = 0; r < chiavi.size(); ++r)
        if (chiavi[r] == chiave && volta-- == 0) return static_cast<int>(r) + 1;
    return 0;
}

// The row in dopo of the first record after row riga of prima that dopo still shows (a record being a key and
// which showing of it); 0 when none stayed. One pass over each, however many of the records after riga left.
int PrimaRimastaDopo(const std::vector<std::int16_t>& prima, const std::vector<std::int16_t>& dopo, int riga) {
    constexpr std::size_t Chiavi = 1u << 16;
    const auto indice = [](std::int16_t chiave) { return static_cast<std::uint16_t>(chiave); };
    std::vector<int> restano(Chiavi, 0); // the showings of each key now
    for (auto chiave : dopo)
        ++restano[indice(chiave)];
    std::vector<int> viste(Chiavi, 0); // the showings of each key met so far in prima
    for (std::size_t r = 0; r < prima.size(); ++r) {
        const int volta = viste[indice(prima[r])]++;
        if (static_cast<int>(r) + 1 > riga && volta < restano[indice(prima[r])])
            return RigaDellaVolta(dopo, prima[r], volta);
    }
    return 0;
}

} // namespace

PostoVista PostoPerChiavi::In(const std::vector<std::int16_t>& chiavi) const {
    if (posto_.corrente == 0 && posto_.selezione.Vuota()) return {};
    const int vecchieRighe = static_cast<int>(chiavi_.size());
    const auto esiste = [&](int r) { return r >= 1 && r <= vecchieRighe; };
    // The rows the place marks, looked up together.
    std::vector<int> segnate = posto_.selezione.FinoA(vecchieRighe).Righe();
    for (int r : {posto_.corrente, posto_.ancora})
        if (esiste(r)) segnate.push_back(r);
    std::vector<std::int16_t> cercate;
    for (int r : segnate)
        cercate.push_back(chiavi_[static_cast<std::size_t>(r - 1)]);
    std::sort(cercate.begin(), cercate.end());
    cercate.erase(std::unique(cercate.begin(), cercate.end()), cercate.end());
    const Volte prima(chiavi_, cercate);
    const Volte dopo(chiavi, cercate);
    // The row now of each record looked for, by key and showing.
    std::vector<std::pair<std::pair<std::int16_t, int>, int>> nuove;
    for (std::size_t r = 0; r < chiavi.size(); ++r)
        if (dopo.Di(r) >= 0) nuove.push_back({{chiavi[r], dopo.Di(r)}, static_cast<int>(r) + 1});
    std::sort(nuove.begin(), nuove.end());
    auto rigaDi = [&](int vecchia) {
        if (!esiste(vecchia)) return 0;
        const std::pair<std::int16_t, int> voce{chiavi_[static_cast<std::size_t>(vecchia - 1)],
                                                prima.Di(static_cast<std::size_t>(vecchia - 1))};
        const auto trovata = std::lower_bound(nuove.begin(), nuove.end(), std::pair{voce, 0});
        return trovata != nuove.end() && trovata->first == voce ? trovata->second : 0;
    };
    std::vector<int> selezionate;
    for (int r : posto_.selezione.FinoA(vecchieRighe).Righe())
        if (const int nuova = rigaDi(r); nuova > 0) selezionate.push_back(nuova);
    int corrente = rigaDi(posto_.corrente);
    // A current record that left gives way to the first record after it that stayed, else to the last row.
    if (corrente == 0 && posto_.corrente > 0) corrente = PrimaRimastaDopo(chiavi_, chiavi, posto_.corrente);
    if (corrente == 0 && posto_.corrente > 0) corrente = static_cast<int>(chiavi.size());
    const int ancora = rigaDi(posto_.ancora);
    return {corrente, RigheScelte::DaRighe(selezionate), ancora == corrente ? 0 : ancora};
}
