#include "OrdineAtteso.h"

#include <algorithm>
#include <utility>

#include "model/AiutiTesto.h"

namespace {

int Segno(int a, int b) {
    return (a > b) - (a < b);
}

// Names as the user reads them: letter case aside, in the order of the user's language.
int Nomi(const std::string& a, const std::string& b) {
    const int r = ConfrontaNomi(a, b);
    return (r > 0) - (r < 0);
}

int Catena(std::initializer_list<int> chiavi) {
    for (int k : chiavi)
        if (k != 0) return k;
    return 0;
}

// Channels by the keys of modes 1 to 6 (and 31 to 36 for a group's entries); SIDs as they are shown, 0 to 65535.
int Canali(const Istantanea& l, const DatiCanale& a, const DatiCanale& b, int modo) {
    const auto& ta = l.transponder.at(static_cast<std::size_t>(a.IndiceTransponder));
    const auto& tb = l.transponder.at(static_cast<std::size_t>(b.IndiceTransponder));
    const int nome = Nomi(a.Nome, b.Nome), sid = Segno(ValoreSenzaSegno(a.SID), ValoreSenzaSegno(b.SID));
    const int slot = Segno(ta.IndiceSatellite, tb.IndiceSatellite), freq = Segno(ta.Frequenza, tb.Frequenza);
    switch (modo % 30) {
    case 1:
        return Catena({nome, slot, sid});
    case 2:
        return Catena({freq, slot, nome, sid});
    case 3:
        return Catena({Segno(a.IndiceTransponder, b.IndiceTransponder), nome, sid});
    case 4:
        return Catena({slot, nome, sid});
    case 5:
        return Catena({slot, freq, nome, sid});
    default:
        return Catena({slot, freq, sid, nome});
    }
}

int Transponder(const DatiTransponder& a, const DatiTransponder& b, int modo) {
    const int freq = Segno(a.Frequenza, b.Frequenza), slot = Segno(a.IndiceSatellite, b.IndiceSatellite);
    const int pol = Segno(a.PolModFec & 3, b.PolModFec & 3);
    switch (modo) {
    case 10:
        return Catena({freq, slot, pol});
    case 11:
        return Catena({slot, freq, pol});
    case 12:
        return Catena({pol, freq, slot});
    default:
        return Catena({pol, slot, freq});
    }
}

// Positions: by degrees east from 0 to 180, then west from 0.1 to 179.9 (mode 20); along the arc from the far
// east to the far west (mode 22). A west position w is stored as 3600 - w.
int Posizioni(int a, int b, int modo) {
    if (a == b) return 0;
    const bool ovestA = a > 1800, ovestB = b > 1800;
    const bool decrescente = modo == 20 ? ovestA && ovestB : (a < 1800 && b < 1800) || (ovestA && ovestB);
    return decrescente ? Segno(b, a) : Segno(a, b);
}

int Satelliti(const DatiSatellite& a, const DatiSatellite& b, int modo) {
    if (modo == 21) return Catena({Nomi(a.Nome, b.Nome), Segno(a.Gradi, b.Gradi)});
    return Catena({Posizioni(a.Gradi, b.Gradi, modo), Nomi(a.Nome, b.Nome)});
}

// The table a plain stable sort leaves: the records at posizioni ordered by confronta, those of equal keys in the
// order they had, every other record in its place; the first record of dopo that is not that one.
template <class T, class Confronta>
std::string Controlla(const char* nome, const std::vector<T>& prima, const std::vector<T>& dopo,
                      const std::vector<int>& posizioni, Confronta confronta) {
    if (prima.size() != dopo.size()) return std::string(nome) + ": il numero delle righe cambia";
    std::vector<T> ordinati;
    for (int p : posizioni)
        ordinati.push_back(prima.at(static_cast<std::size_t>(p)));
    std::stable_sort(ordinati.begin(), ordinati.end(), [&](const T& a, const T& b) { return confronta(a, b) < 0; });
    auto attesa = prima;
    std::vector<bool> ordinata(prima.size(), false);
    for (std::size_t k = 0; k < posizioni.size(); ++k) {
        attesa[static_cast<std::size_t>(posizioni[k])] = ordinati[k];
        ordinata[static_cast<std::size_t>(posizioni[k])] = true;
    }
    for (std::size_t i = 0; i < prima.size(); ++i)
        if (!(attesa[i] == dopo[i]))
            return std::string(nome) + " " + std::to_string(i) +
                   (ordinata[i] ? ": un ordinamento stabile vi mette un altro record"
                                : ": non era da ordinare ma cambia");
    return {};
}

// A group's entries, each the pair of its channel index and key.
struct Voce {
    std::int16_t indice, id;
    bool operator==(const Voce&) const = default;
};

std::vector<Voce> Voci(const DatiPreferito& g) {
    std::vector<Voce> v;
    for (std::size_t i = 0; i < g.IndiciCanali.size(); ++i)
        v.push_back({g.IndiciCanali[i], g.IdCanali[i]});
    return v;
}

} // namespace

std::string DifferenzaOrdine(const Istantanea& prima, const Istantanea& dopo, const SortFatto& f) {
    const int modo = f.modo;
    if (modo <= 6)
        return Controlla("canale", prima.canali, dopo.canali, f.posizioni,
                         [&](const DatiCanale& a, const DatiCanale& b) { return Canali(prima, a, b, modo); });
    if (modo <= 13) {
        // Channels follow their transponders' keys, so a transponder is compared whole but for nothing else.
        return Controlla("transponder", prima.transponder, dopo.transponder, f.posizioni,
                         [&](const DatiTransponder& a, const DatiTransponder& b) { return Transponder(a, b, modo); });
    }
    if (modo <= 22) {
        using Slot = std::pair<DatiSatellite, DatiLNB>;
        std::vector<Slot> p, d;
        for (std::size_t s = 0; s < NumSlotSatelliti; ++s) {
            p.emplace_back(prima.satelliti[s], prima.lnb[s]);
            d.emplace_back(dopo.satelliti[s], dopo.lnb[s]);
        }
        return Controlla("slot", p, d, f.posizioni,
                         [&](const Slot& a, const Slot& b) { return Satelliti(a.first, b.first, modo); });
    }
    const auto g = static_cast<std::size_t>(f.gruppo);
    if (g >= prima.preferiti.size() || g >= dopo.preferiti.size()) return "gruppo " + std::to_string(g) + " sparito";
    return Controlla("voce", Voci(prima.preferiti[g]), Voci(dopo.preferiti[g]), f.posizioni,
                     [&](const Voce& a, const Voce& b) {
                         return Canali(prima, prima.canali.at(static_cast<std::size_t>(a.indice)),
                                       prima.canali.at(static_cast<std::size_t>(b.indice)), modo);
                     });
}
