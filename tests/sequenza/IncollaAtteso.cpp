/*
 * Checks a paste by rebuilding, from the buffer and the list before it, what the list after it
 * must hold. PrimaDiIncollare captures both and has to run before the paste; DifferenzaIncolla
 * runs after it and hands over to the check of the view. The row and slot checks read the current
 * position live, at checking time, so it must still be where the block starts. For channels and
 * transponders, Resto first proves the size and the rows outside the block, and only then are the
 * pasted rows indexed and their links followed by key.
 */
#include "IncollaAtteso.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "model/BufferCopia.h"
#include "model/ElementiCorrenti.h"
#include "model/GruppoPreferitiCorrente.h"

namespace {

// The first record with the key wins; -1 means that none has it, which the callers take as a link
// that can no longer be made.
template <class T, class F> int Posizione(const std::vector<T>& tab, std::int16_t chiave, F chiaveDi) {
    for (std::size_t i = 0; i < tab.size(); ++i)
        if (chiaveDi(tab[i]) == chiave) return static_cast<int>(i);
    return -1;
}

int PosizioneTransponder(const std::vector<DatiTransponder>& tab, std::int16_t chiave) {
    return Posizione(tab, chiave, [](const DatiTransponder& t) { return t.IdTransponder; });
}

int PosizioneProvider(const std::vector<DatiProvider>& tab, std::int16_t chiave) {
    return Posizione(tab, chiave, [](const DatiProvider& p) { return p.IdProvider; });
}

// The result is an index into the slot array, compared by the satellite's key and not by its
// Numero, which changes with the slot.
int SlotDi(const std::array<DatiSatellite, NumSlotSatelliti>& slot, std::int16_t chiave) {
    for (std::size_t s = 0; s < NumSlotSatelliti; ++s)
        if (slot[s].IdSatellite == chiave) return static_cast<int>(s);
    return -1;
}

// A transponder as its channels see it: everything but its key.
bool StessoTransponder(DatiTransponder x, DatiTransponder y) {
    // Both records are passed by value, so levelling the key here leaves the caller's tables
    // untouched.
    x.IdTransponder = y.IdTransponder;
    return x == y;
}

// A satellite as its transponders see it: everything but its slot number.
bool StessoSatellite(DatiSatellite x, DatiSatellite y) {
    x.Numero = y.Numero;
    return x == y;
}

// i counts from the start of the pasted block, not from the top of the table: record 0 of a block
// at row 5 is row 5.
std::string Incollato(const char* cosa, std::size_t i, const std::string& d) {
    return std::string("incolla ") + cosa + " " + std::to_string(i) + ": " + d;
}

// The table after a paste of n records at p, the originals of a cut (those whose key is in tolte) gone: what is
// left outside the pasted block must be the table before, in its order.
// Where the block went: at the current record, or at the top of a table the paste found empty.
template <class T, class F>
std::size_t PosizioneBlocco(int corrente, const std::vector<T>& prima, const std::unordered_set<std::int16_t>& tolte,
                            F chiave) {
    // all_of is also true for a table without rows, so both an empty table and one whose rows were
    // all cut give 0. Otherwise a current record of -1 is raised to 0 before the cast, which would
    // turn it into a huge position.
    const bool vuota = std::all_of(prima.begin(), prima.end(), [&](const T& r) { return tolte.count(chiave(r)) > 0; });
    return vuota ? 0 : static_cast<std::size_t>(std::max(corrente, 0));
}

// Skips the block and walks the other rows beside the survivors of prima. With 5 rows before, 2 of
// them cut and a block of 2 at 1, three survive and 5 rows are expected: rows 1 and 2 are skipped,
// and rows 0, 3 and 4 are compared with survivors 0, 1 and 2.
template <class T, class F>
std::string Resto(const char* cosa, const std::vector<T>& prima, const std::vector<T>& dopo, std::size_t p,
                  std::size_t n, const std::unordered_set<std::int16_t>& tolte, F chiave,
                  const std::function<bool(const T&, const T&)>& uguali) {
    std::vector<const T*> restano;
    for (const auto& r : prima)
        if (!tolte.count(chiave(r))) restano.push_back(&r);
    // This must come before the loop: it guarantees that exactly n rows are skipped, so that j
    // stays inside restano, and it lets the callers index dopo from p to p + n - 1.
    if (dopo.size() != restano.size() + n || p + n > dopo.size())
        return std::string("incolla ") + cosa + ": " + std::to_string(dopo.size()) + " righe dopo, attese " +
               std::to_string(restano.size() + n) + " (blocco di " + std::to_string(n) + " a " + std::to_string(p) +
               ")";
    for (std::size_t i = 0, j = 0; i < dopo.size(); ++i) {
        if (i >= p && i < p + n) continue;
        if (!uguali(*restano[j], dopo[i]))
            return std::string("incolla ") + cosa + ": la riga " + std::to_string(i) + " fuori dal blocco e' cambiata";
        ++j;
    }
    return {};
}

// Each group's entries as channel keys, a moved channel's old key read as its new one.
std::string GruppiDopoCanali(const IncollaFatto& f, const Istantanea& dopo,
                             const std::unordered_map<std::int16_t, std::int16_t>& nuovaChiave) {
    if (f.prima.preferiti.size() != dopo.preferiti.size()) return "incolla canali: i gruppi sono cambiati";
    for (std::size_t g = 0; g < dopo.preferiti.size(); ++g) {
        auto attese = f.prima.preferiti[g].IdCanali;
        // Each old key is translated once, so chains are not followed: with 5 read as 7 and 7 read
        // as 9, an entry 5 becomes 7 and not 9. After a copy the map is empty and the entries must
        // be the same, in the same order.
        for (auto& k : attese)
            if (auto n = nuovaChiave.find(k); n != nuovaChiave.end()) k = n->second;
        if (attese != dopo.preferiti[g].IdCanali)
            return "incolla canali: il gruppo " + std::to_string(g) + " non tiene le voci che aveva";
    }
    return {};
}

std::string IncollaCanali(const IncollaFatto& f, const Istantanea& dopo) {
    const auto& prima = f.prima;
    std::vector<DatiCanale> attesi;
    // A channel whose transponder key is no longer in the list has nothing to hang on and is not
    // expected. It stays out of tolte too, so a row of prima with its key still counts as a
    // survivor.
    for (const auto& c : f.canali)
        if (PosizioneTransponder(prima.transponder, c.IdTransponder) >= 0) attesi.push_back(c);
    std::unordered_set<std::int16_t> tolte;
    if (f.taglio)
        for (const auto& c : attesi)
            tolte.insert(c.IdCanale);
    const auto chiave = [](const DatiCanale& c) { return c.IdCanale; };
    const auto p = PosizioneBlocco(CanaleCorrente(), prima.canali, tolte, chiave);
    // The type is spelled out because a lambda cannot be matched to the std::function parameter
    // while T is being deduced. The two indices are levelled since they are table positions, which
    // may shift without the channel itself changing.
    if (auto d = Resto<DatiCanale>("canali", prima.canali, dopo.canali, p, attesi.size(), tolte, chiave,
                                   [&](const DatiCanale& x, const DatiCanale& y) {
                                       auto a = x;
                                       a.IndiceTransponder = y.IndiceTransponder;
                                       a.IndiceProvider = y.IndiceProvider;
                                       return a == y;
                                   });
        !d.empty())
        return d;
    std::unordered_map<std::int16_t, std::int16_t> nuovaChiave;
    for (std::size_t i = 0; i < attesi.size(); ++i) {
        const auto& c = attesi[i];
        const auto& d = dopo.canali[p + i];
        auto e = c;
        // The new key and the transponder index are taken from the result, as the comparison
        // cannot predict them; each has its own check further down.
        e.IdCanale = d.IdCanale;
        e.IndiceTransponder = d.IndiceTransponder;
        // The provider link is rebuilt from its key: a provider found at position 2 gives index 2,
        // while one that has gone leaves both index and key at -1. A key already at -1 is not
        // searched for.
        const int pv = c.IdProvider == -1 ? -1 : PosizioneProvider(prima.provider, c.IdProvider);
        e.IndiceProvider = static_cast<std::int16_t>(pv);
        if (pv < 0) e.IdProvider = -1;
        if (!(e == d)) return Incollato("canale", i, "non e' il canale copiato (campi o provider)");
        // A copy lives beside its original and so needs a key that no channel had before; a moved
        // channel may come back under its own.
        if (!f.taglio && tolte.empty() && std::any_of(prima.canali.begin(), prima.canali.end(), [&](const auto& x) {
                return x.IdCanale == d.IdCanale;
            }))
            return Incollato("canale", i, "la copia ha la chiave di un canale che c'era");
        // Never -1 here, because attesi holds only channels whose transponder was found in this
        // same table. The target is compared by content, without its key, after the range of its
        // index has been checked.
        const auto tp = PosizioneTransponder(prima.transponder, c.IdTransponder);
        if (d.IndiceTransponder < 0 || static_cast<std::size_t>(d.IndiceTransponder) >= dopo.transponder.size() ||
            !StessoTransponder(dopo.transponder[static_cast<std::size_t>(d.IndiceTransponder)],
                               prima.transponder[static_cast<std::size_t>(tp)]))
            return Incollato("canale", i, "non sta sul transponder da cui fu copiato");
        // Filled only for a cut, so that GruppiDopoCanali expects a moved channel in its old
        // groups and a copy in none.
        if (f.taglio) nuovaChiave[c.IdCanale] = d.IdCanale;
    }
    return GruppiDopoCanali(f, dopo, nuovaChiave);
}

std::string IncollaTransponder(const IncollaFatto& f, const Istantanea& dopo) {
    const auto& prima = f.prima;
    std::vector<DatiTransponder> attesi;
    // A terrestrial transponder needs no satellite; any other is expected only if some slot still
    // holds the satellite it names.
    for (const auto& t : f.transponder)
        if (t.Terrestre() || SlotDi(prima.satelliti, t.IdSatellite) >= 0) attesi.push_back(t);
    std::unordered_set<std::int16_t> tolte;
    if (f.taglio)
        for (const auto& t : attesi)
            tolte.insert(t.IdTransponder);
    const auto chiave = [](const DatiTransponder& t) { return t.IdTransponder; };
    const auto p = PosizioneBlocco(TransponderCorrente(), prima.transponder, tolte, chiave);
    if (auto d =
            Resto<DatiTransponder>("transponder", prima.transponder, dopo.transponder, p, attesi.size(), tolte, chiave,
                                   [](const DatiTransponder& x, const DatiTransponder& y) { return x == y; });
        !d.empty())
        return d;
    for (std::size_t i = 0; i < attesi.size(); ++i) {
        const auto& t = attesi[i];
        const auto& d = dopo.transponder[p + i];
        auto e = t;
        e.IdTransponder = d.IdTransponder;
        // The buffered slot index may be out of date, so it is worked out again from the
        // satellite's key; the filter above ensures that SlotDi finds one. A terrestrial
        // transponder keeps the index it had.
        if (!t.Terrestre()) e.IndiceSatellite = static_cast<Byte>(SlotDi(prima.satelliti, t.IdSatellite));
        if (!(e == d)) return Incollato("transponder", i, "non e' il transponder copiato (campi o satellite)");
    }
    // Every channel stays on the transponder it was on: a moved one is found by its key, which it keeps unless the
    // table has taken it meanwhile; a copy has none. A moved transponder is the buffer's record, checked above.
    std::unordered_map<std::int16_t, std::int16_t> nuovaChiave;
    if (f.taglio)
        for (std::size_t i = 0; i < attesi.size(); ++i)
            nuovaChiave[attesi[i].IdTransponder] = dopo.transponder[p + i].IdTransponder;
    if (prima.canali.size() != dopo.canali.size()) return "incolla transponder: i canali sono cambiati";
    for (std::size_t i = 0; i < dopo.canali.size(); ++i) {
        const auto& x = prima.canali[i];
        const auto& y = dopo.canali[i];
        // Channels are paired by row, as this paste must not reorder them. If a cut transponder
        // with key 12 was pasted as 15, a channel that named 12 must now point at the row with key
        // 15; a key outside the map must be found unchanged.
        auto chiave = x.IdTransponder;
        if (auto n = nuovaChiave.find(chiave); n != nuovaChiave.end()) chiave = n->second;
        if (y.IndiceTransponder < 0 || static_cast<std::size_t>(y.IndiceTransponder) >= dopo.transponder.size() ||
            dopo.transponder[static_cast<std::size_t>(y.IndiceTransponder)].IdTransponder != chiave)
            return "incolla transponder: il canale " + std::to_string(i) + " ha cambiato transponder";
    }
    return {};
}

std::string IncollaSatelliti(const IncollaFatto& f, const Istantanea& dopo) {
    const auto& prima = f.prima;
    const auto p = static_cast<std::size_t>(std::max<int>(SatelliteCorrente(), 0));
    // Satellites are written over the slots from p on instead of being inserted, so entries that
    // would fall past the last slot are not compared.
    for (std::size_t i = 0; i < f.satelliti.size() && p + i < NumSlotSatelliti; ++i) {
        auto e = f.satelliti[i];
        // Numero follows the slot, so the expected record takes the number of its destination. The
        // LNB at the same buffer index belongs to the satellite and must arrive with it.
        e.Numero = static_cast<Byte>(p + i);
        if (!(e == dopo.satelliti[p + i]) || !(f.lnb[i] == dopo.lnb[p + i]))
            return Incollato("satellite", i, "lo slot " + std::to_string(p + i) + " non e' quello tagliato");
    }
    // Every transponder follows its satellite: the slot it names holds the satellite it named before.
    if (prima.transponder.size() != dopo.transponder.size()) return "incolla satelliti: i transponder sono cambiati";
    for (std::size_t i = 0; i < dopo.transponder.size(); ++i) {
        const auto& x = prima.transponder[i];
        const auto& y = dopo.transponder[i];
        auto a = x;
        // Only the slot index may differ; the next check decides whether the new one is right.
        a.IndiceSatellite = y.IndiceSatellite;
        if (!(a == y)) return "incolla satelliti: il transponder " + std::to_string(i) + " e' cambiato";
        if (x.Terrestre()) continue;
        // The slot it names now holds its satellite: a moved one as the buffer held it (checked above), any other
        // as it was.
        const bool spostato = std::any_of(f.satelliti.begin(), f.satelliti.end(),
                                          [&](const DatiSatellite& b) { return b.IdSatellite == x.IdSatellite; });
        // The order matters: the range test guards the lookup in dopo, and the satellite's key is
        // compared before its contents. StessoSatellite ignores the slot number because a
        // satellite that was not in the buffer may still have changed slot.
        if (y.IndiceSatellite >= NumSlotSatelliti || dopo.satelliti[y.IndiceSatellite].IdSatellite != x.IdSatellite ||
            (!spostato && (!StessoSatellite(prima.satelliti[x.IndiceSatellite], dopo.satelliti[y.IndiceSatellite]) ||
                           !(prima.lnb[x.IndiceSatellite] == dopo.lnb[y.IndiceSatellite]))))
            return "incolla satelliti: il transponder " + std::to_string(i) + " non segue il suo satellite";
    }
    return {};
}

// The group takes the buffered channels that are still in the list, in the buffer's order, as one block; its other
// entries keep their order around it.
std::string IncollaVoci(const IncollaFatto& f, const Istantanea& dopo) {
    if (f.gruppo < 0 || static_cast<std::size_t>(f.gruppo) >= dopo.preferiti.size()) return {};
    std::unordered_set<std::int16_t> esistenti;
    for (const auto& c : f.prima.canali)
        esistenti.insert(c.IdCanale);
    std::vector<std::int16_t> blocco;
    for (auto k : f.voci)
        if (esistenti.count(k)) blocco.push_back(k);
    // Built from the whole buffer, not just from blocco, so an entry pasted again is not also
    // expected at its old place in the group.
    const std::unordered_set<std::int16_t> incollate(f.voci.begin(), f.voci.end());
    std::vector<std::int16_t> resto;
    for (auto k : f.prima.preferiti[static_cast<std::size_t>(f.gruppo)].IdCanali)
        if (!incollate.count(k)) resto.push_back(k);
    const auto& voci = dopo.preferiti[static_cast<std::size_t>(f.gruppo)].IdCanali;
    if (blocco.empty()) return {};
    // The block may start anywhere, so each position is tried until the entries around it equal
    // resto. With {4, 9, 6} before and {9, 2} in the buffer, resto is {4, 6}; {4, 9, 2, 6} passes
    // at q = 1, where removing the block leaves {4, 6}. Adding the size to q, instead of
    // subtracting it from voci.size(), avoids an unsigned wrap when the group is shorter than the
    // block.
    for (std::size_t q = 0; q + blocco.size() <= voci.size(); ++q) {
        if (!std::equal(blocco.begin(), blocco.end(), voci.begin() + static_cast<std::ptrdiff_t>(q))) continue;
        std::vector<std::int16_t> fuori(voci.begin(), voci.begin() + static_cast<std::ptrdiff_t>(q));
        fuori.insert(fuori.end(), voci.begin() + static_cast<std::ptrdiff_t>(q + blocco.size()), voci.end());
        if (fuori == resto) return {};
    }
    return "incolla voci: il gruppo " + std::to_string(f.gruppo) + " non ha le voci tagliate in un blocco";
}

} // namespace

// The records come from Buffer() but their counts from Lista(), so both must be read before the
// paste can alter either. Satellites and group entries have no copy mode here and are treated as
// cut; a view without a case of its own takes the group entries.
IncollaFatto PrimaDiIncollare(Vista vista) {
    const auto& m = Lista();
    const auto& b = Buffer();
    IncollaFatto f;
    f.vista = vista;
    f.prima = Istantanea::DellaLista();
    switch (vista) {
    case Vista::Canali:
        f.canali = ContenutoBuffer(b.BufferCanali, m.NumCopiaCanali);
        f.taglio = !b.ModoCopiaCanali;
        break;
    case Vista::Transponder:
        f.transponder = ContenutoBuffer(b.BufferTransponder, m.NumCopiaTransponder);
        f.taglio = !b.ModoCopiaTransponder;
        break;
    case Vista::Satelliti:
        f.satelliti = ContenutoBuffer(b.BufferSatelliti, m.NumCopiaSatelliti);
        f.lnb = ContenutoBuffer(b.BufferLNB, m.NumCopiaSatelliti);
        f.taglio = true;
        break;
    default:
        f.voci = ContenutoBuffer(b.BufferVociPreferito, m.NumCopiaPreferiti);
        f.gruppo = GruppoPreferitiCorrente();
        f.taglio = true;
        break;
    }
    return f;
}

std::string DifferenzaIncolla(const IncollaFatto& f, const Istantanea& dopo) {
    // Comes first so that a paste which changed nothing is accepted whatever the buffer holds.
    // IncollaVoci has no test for an empty buffer here because it returns by itself when its block
    // is empty.
    if (StesseTabelle(f.prima, dopo)) return {};
    switch (f.vista) {
    case Vista::Canali:
        return f.canali.empty() ? std::string() : IncollaCanali(f, dopo);
    case Vista::Transponder:
        return f.transponder.empty() ? std::string() : IncollaTransponder(f, dopo);
    case Vista::Satelliti:
        return f.satelliti.empty() ? std::string() : IncollaSatelliti(f, dopo);
    default:
        return IncollaVoci(f, dopo);
    }
}
