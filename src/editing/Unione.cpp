/*
 * Finds equal transponders or satellite slots and merges each set into its first member. Both
 * searches return a table that gives, for each index, the first equal one, so an index that maps
 * to something else is a double. The merges first redirect the references to the doubles, then
 * select the doubles in the view and run the ordinary delete or empty command on that selection.
 * The first of a set always maps to itself, so one redirection is enough.
 */
#include "editing/Unione.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include "editing/ComandiModifica.h"
#include "model/Formattatore.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/finestre/Messaggi.h"

namespace {

// What two equal transponders share: their own values, and where they are received.
struct ChiaveTp {
    std::uint64_t valori; // frequency, symbol rate and PolModFec
    std::uint64_t luogo;  // terrestrial, or the slot's position, DiSEqC ID and switch ports
    bool operator==(const ChiaveTp&) const = default;
};

// The multiplication spreads the packed bits before the place is mixed in. Two keys with the same
// hash are still told apart by operator==.
struct HashChiaveTp {
    std::size_t operator()(const ChiaveTp& k) const {
        return std::hash<std::uint64_t>()(k.valori * 0x9E3779B97F4A7C15ull ^ k.luogo);
    }
};

ChiaveTp Chiave(const DatiTransponder& t) {
    const auto& m = Lista();
    ChiaveTp k;
    // Frequency takes bits 24 to 39, symbol rate 8 to 23 and PolModFec 0 to 7: 10714, 22000 and
    // 0x35 give 0x29DA55F035. The 16-bit unsigned casts keep a negative value's sign from
    // spreading into the neighbouring bits.
    k.valori = (static_cast<std::uint64_t>(static_cast<std::uint16_t>(t.Frequenza)) << 24) |
               (static_cast<std::uint64_t>(static_cast<std::uint16_t>(t.SymbolRate)) << 8) | t.PolModFec;
    if (t.Terrestre()) {
        // The values 1, 2 << 32 and 3 << 32 mark the three kinds of place, so keys of different
        // kinds cannot match.
        k.luogo = 1;
    } else if (t.IndiceSatellite < NumSlotSatelliti) {
        const auto& s = m.TabSatelliti[t.IndiceSatellite];
        const auto& l = m.TabLNB[t.IndiceSatellite];
        k.luogo = (std::uint64_t{2} << 32) | (static_cast<std::uint64_t>(static_cast<std::uint16_t>(s.Gradi)) << 16) |
                  (static_cast<std::uint64_t>(s.DiSEqCID) << 8) | l.SwitchPort;
    } else {
        // A slot index past the 64 slots has nothing to compare: only the same index is the same place.
        k.luogo = (std::uint64_t{3} << 32) | t.IndiceSatellite;
    }
    return k;
}

void Riferisci(int messaggio, int conteggio) {
    MostraMessaggio(Cp1252AUtf8(sPrintF(TestiMsg[static_cast<std::size_t>(messaggio)], {std::to_string(conteggio)})),
                    TipoMessaggio::Informazione);
}

// The rows of the doubles (those whose first equal item is another) become the view's selection, for the delete that
// follows; the keyboard stays on its row.
template <class Indice> void SelezionaDoppi(Vista v, const std::vector<Indice>& primo) {
    // The shorter of view and table sets the limit, so neither is read past its end.
    const int righe = std::min<int>(ServiziVista().NumeroRighe(v), static_cast<int>(primo.size()));
    std::vector<char> doppi(static_cast<std::size_t>(righe), 0);
    for (int r = 1; r <= righe; ++r)
        doppi[static_cast<std::size_t>(r - 1)] = primo[static_cast<std::size_t>(r - 1)] != r - 1;
    ImpostaPosto(v, {ServiziVista().ElementoCorrente(v), RigheScelte::DaSegni(doppi)});
}

} // namespace

// emplace leaves an existing entry alone and returns it, so a repeated key yields the index that
// came first: keys A, B, A give 0, 1, 0.
std::vector<std::int32_t> TransponderUguali() {
    const auto& tab = Lista().TabTransponder;
    std::vector<std::int32_t> primo(tab.size());
    std::unordered_map<ChiaveTp, std::int32_t, HashChiaveTp> visti;
    visti.reserve(tab.size());
    for (std::size_t i = 0; i < tab.size(); ++i)
        primo[i] = visti.emplace(Chiave(tab[i]), static_cast<std::int32_t>(i)).first->second;
    return primo;
}

// Position alone decides here; name, DiSEqC ID and LNB are not compared. With slots 3 and 7 both
// at 192, entry 7 becomes 3.
std::vector<int> SatellitiUguali() {
    std::vector<int> primo(NumSlotSatelliti);
    std::unordered_map<int, int> visti;
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        primo[static_cast<std::size_t>(s)] = s;
        if (!SatelliteUsato(static_cast<std::int16_t>(s))) continue;
        primo[static_cast<std::size_t>(s)] =
            visti.emplace(Lista().TabSatelliti[static_cast<std::size_t>(s)].Gradi, s).first->second;
    }
    return primo;
}

void UnisciTransponderUguali() {
    auto& m = Lista();
    const auto primo = TransponderUguali();
    int conteggio = 0;
    for (std::size_t j = 0; j < primo.size(); ++j)
        if (primo[j] != static_cast<std::int32_t>(j)) ++conteggio;
    if (conteggio > 0) {
        // Only the channels that move to another transponder are written.
        for (std::size_t i = 0; i < m.TabCanali.size(); ++i) {
            const auto tp = m.TabCanali[i].IndiceTransponder;
            // A channel without a valid transponder index has nothing to redirect and stays as it
            // is.
            if (tp < 0 || static_cast<std::size_t>(tp) >= primo.size()) continue;
            const auto k = primo[static_cast<std::size_t>(tp)];
            if (k == tp) continue;
            auto& c = m.TabCanali.Scrivi(i);
            // Index and ID must change together, and before the delete, while the indices in primo
            // still match the table.
            c.IndiceTransponder = static_cast<std::int16_t>(k);
            c.IdTransponder = m.TabTransponder[static_cast<std::size_t>(k)].IdTransponder;
        }
        SelezionaDoppi(Vista::Transponder, primo);
        CancellaTransponder();
    }
    // Reported even when the count is 0, so the command always gives an answer.
    Riferisci(47, conteggio);
}

void UnisciSatellitiUguali() {
    auto& m = Lista();
    auto& v = ServiziVista();
    const auto primo = SatellitiUguali();
    int conteggio = 0;
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        const int k = primo[static_cast<std::size_t>(s)];
        if (k == s) continue;
        ++conteggio;
        // A transponder moved to slot k is not moved again, because k is the first of its set and
        // never a double itself.
        for (std::size_t i = 0; i < m.TabTransponder.size(); ++i) {
            if (m.TabTransponder[i].IndiceSatellite != s) continue;
            auto& t = m.TabTransponder.Scrivi(i);
            t.IndiceSatellite = static_cast<Byte>(k);
            t.IdSatellite = m.TabSatelliti[static_cast<std::size_t>(k)].IdSatellite;
        }
    }
    if (conteggio > 0) {
        SelezionaDoppi(Vista::Satelliti, primo);
        // Slots are emptied rather than removed, so the indices of the other slots stay valid.
        SvuotaSatellitiSelezionati();
        for (std::int16_t i = 0; i < m.NumCanali(); ++i)
            v.AggiornaRigaCanale(i);
        for (std::int16_t i = 0; i < m.NumTransponder(); ++i)
            v.AggiornaRigaTransponder(i);
    }
    Riferisci(48, conteggio);
}
