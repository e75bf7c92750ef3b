#include "model/PostoPerChiavi.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

std::uint32_t Codice(std::int16_t chiave, int volta) {
    return (static_cast<std::uint32_t>(static_cast<std::uint16_t>(chiave)) << 16) | static_cast<std::uint32_t>(volta);
}

} // namespace

PostoPerChiavi::PostoPerChiavi(const PostoVista& posto, std::vector<std::int16_t> chiavi)
    : posto_(posto), chiavi_(std::move(chiavi)) {}

std::vector<PostoPerChiavi::Voce> PostoPerChiavi::Voci(const std::vector<std::int16_t>& chiavi) {
    std::vector<Voce> voci;
    voci.reserve(chiavi.size());
    std::unordered_map<std::int16_t, int> viste;
    for (auto chiave : chiavi)
        voci.push_back({chiave, viste[chiave]++});
    return voci;
}

PostoVista PostoPerChiavi::In(const std::vector<std::int16_t>& chiavi) const {
    std::unordered_map<std::uint32_t, int> righe; // the row of each record now
    const auto nuove = Voci(chiavi);
    for (std::size_t r = 0; r < nuove.size(); ++r)
        righe.emplace(Codice(nuove[r].chiave, nuove[r].volta), static_cast<int>(r) + 1);
    const auto vecchie = Voci(chiavi_);
    auto rigaDi = [&](int vecchia) {
        if (vecchia < 1 || vecchia > static_cast<int>(vecchie.size())) return 0;
        const auto& v = vecchie[static_cast<std::size_t>(vecchia - 1)];
        const auto trovata = righe.find(Codice(v.chiave, v.volta));
        return trovata == righe.end() ? 0 : trovata->second;
    };
    std::vector<int> selezionate;
    for (const auto& t : posto_.selezione.Tratti())
        for (int r = t.da; r <= t.a; ++r)
            if (const int nuova = rigaDi(r); nuova > 0) selezionate.push_back(nuova);
    int corrente = 0;
    for (int r = posto_.corrente; r >= 1 && r <= static_cast<int>(vecchie.size()) && corrente == 0; ++r)
        corrente = rigaDi(r);
    if (corrente == 0 && posto_.corrente > 0) corrente = static_cast<int>(chiavi.size());
    const int ancora = rigaDi(posto_.ancora);
    return {corrente, RigheScelte::DaRighe(selezionate), ancora == corrente ? 0 : ancora};
}
