/*
 * Turns a record's tuning into an index in lista_.transponder; the index map grows with that
 * vector, so its entries hold only while nothing is removed or reordered there.
 */
#include "formats/dvb2000/TransponderDelFile.h"

namespace dvb2000 {

int TransponderDelFile::Indice(const DatiTransponder& tp) {
    const int pol = tp.Polarizzazione();
    if (auto esatto = indici_.find({pol, tp.Frequenza}); esatto != indici_.end()) return esatto->second;
    int trovato = -1;
    // The lowest index wins, not the nearest frequency: with 11000 at index 0 and 11003 at index
    // 1, 11002 gives 0.
    for (int f = tp.Frequenza - 2; f <= tp.Frequenza + 2; ++f) {
        auto it = indici_.find({pol, f});
        if (it != indici_.end() && (trovato < 0 || it->second < trovato)) trovato = it->second;
    }
    if (trovato >= 0) return trovato;
    const int nuovo = static_cast<int>(lista_.transponder.size());
    lista_.transponder.push_back({tp, 0});
    indici_.emplace(std::make_pair(pol, static_cast<int>(tp.Frequenza)), nuovo);
    return nuovo;
}

} // namespace dvb2000
