/*
 * Gives buffered records fresh table positions from the keys they carry. For each table involved a
 * lookup from key to first position is built once; every record is then looked up in it, and
 * TieniCollegati drops those whose callback returns false. The caller's vector is changed in
 * place.
 */
#include "clipboard/RicollegaBuffer.h"

#include <algorithm>

#include "model/Modello.h"
#include "model/PosizioniPerChiave.h"

namespace {

// Keeps the records that collega links, in their order; returns how many it took out.
template <class T, class F> int TieniCollegati(std::vector<T>& records, F collega) {
    const auto prima = records.size();
    records.erase(std::remove_if(records.begin(), records.end(), [&](T& r) { return !collega(r); }), records.end());
    return static_cast<int>(prima - records.size());
}

// The key is taken as unsigned to serve as an index: -2 reads entry 65534. The lookup therefore
// needs an entry for every 16-bit value. A negative result means no record has the key.
std::int16_t Posizione(const std::vector<std::int32_t>& perChiave, std::int16_t chiave) {
    return static_cast<std::int16_t>(perChiave[static_cast<std::uint16_t>(chiave)]);
}

} // namespace

int RicollegaCanaliBuffer(std::vector<DatiCanale>& canali) {
    const auto& m = Lista();
    const auto transponder =
        PrimaPosizionePerChiave(m.TabTransponder, [](const DatiTransponder& t) { return t.IdTransponder; });
    const auto provider = PrimaPosizionePerChiave(m.TabProvider, [](const DatiProvider& p) { return p.IdProvider; });
    return TieniCollegati(canali, [&](DatiCanale& c) {
        c.IndiceTransponder = Posizione(transponder, c.IdTransponder);
        if (c.IndiceTransponder < 0) return false;
        // Key -1 stands for no provider and is not looked up. When a key is no longer found, the
        // next line resets it to -1 as well, so link and key agree.
        c.IndiceProvider = c.IdProvider == -1 ? std::int16_t{-1} : Posizione(provider, c.IdProvider);
        if (c.IndiceProvider < 0) c.IdProvider = -1;
        return true;
    });
}

int RicollegaTransponderBuffer(std::vector<DatiTransponder>& transponder) {
    const auto slot =
        PrimaPosizionePerChiave(Lista().TabSatelliti, [](const DatiSatellite& s) { return s.IdSatellite; });
    return TieniCollegati(transponder, [&](DatiTransponder& t) {
        // Kept before any lookup: a terrestrial transponder does not depend on a satellite key.
        if (t.Terrestre()) return true;
        const auto s = Posizione(slot, t.IdSatellite);
        if (s < 0) return false;
        t.IndiceSatellite = static_cast<Byte>(s);
        return true;
    });
}
