/*
 * Copies the open list, compares two copies, and checks the links inside the open list itself.
 * DellaLista takes the copy; StesseTabelle and Differenza work on copies alone, while
 * LinkNonValidi reads the list as it stands when called. The describing and checking functions
 * share one convention: the text names the first fault met, and an empty text means none was
 * found. Records are linked twice, by table index and by key, and a link is sound when the record
 * at that index carries that key.
 */
#include "support/ControlliLista.h"

#include <set>
#include <sstream>

Istantanea Istantanea::DellaLista() {
    const auto& m = Lista();
    // Filled by position, so the values must follow the order in which Istantanea declares its
    // fields. Two counters swapped here would still compile.
    return {m.TabCanali,        m.TabTransponder,        m.TabSatelliti,      m.TabLNB, m.TabPreferiti, m.TabProvider,
            m.ProssimoIdCanale, m.ProssimoIdTransponder, m.ProssimoIdProvider};
}

bool StesseTabelle(const Istantanea& x, const Istantanea& y) {
    return x.canali == y.canali && x.transponder == y.transponder && x.satelliti == y.satelliti && x.lnb == y.lnb &&
           x.preferiti == y.preferiti && x.provider == y.provider;
}

namespace {

// Writes the declared count before the PIDs really held, so a count that disagrees with the vector
// can be seen: a count of 2 over the single PID 512 gives "2: 512".
std::string Pid(const std::vector<std::int16_t>& v, Byte n) {
    std::string t = std::to_string(n) + ":";
    for (auto p : v)
        t += " " + std::to_string(p);
    return t;
}

std::string DescriviCanale(const DatiCanale& c) {
    std::ostringstream s;
    // The int casts make a field print as a number even if its type is a character type, which a
    // stream would write as a character. Links are printed as index/key.
    s << "'" << c.Nome << "' sid " << c.SID << " pmt " << c.PMT << " pcr " << c.PCR << " video "
      << Pid(c.VPid, c.NumVPid) << " audio " << Pid(c.APid, c.NumAPid) << " tt " << Pid(c.TPid, c.NumTPid) << " cas "
      << c.CAS << " flag " << int(c.Flag) << " audio-byte " << int(c.Audio) << " extra " << c.ExtraNDF << " tp "
      << c.IndiceTransponder << "/" << c.IdTransponder << " ecm " << c.VEcm << "/" << c.AEcm << " prov "
      << c.IndiceProvider << "/" << c.IdProvider << " tuner " << c.TunerVideo << " vol " << int(c.Volume) << " id "
      << c.IdCanale;
    return s.str();
}

std::string DescriviTransponder(const DatiTransponder& t) {
    std::ostringstream s;
    s << "'" << t.Nome << "' f " << t.Frequenza << " sr " << t.SymbolRate << " pmf " << int(t.PolModFec) << " drift "
      << int(t.FreqDrift) << " sat " << int(t.IndiceSatellite) << "/" << t.IdSatellite << " nid " << t.NID << " tid "
      << t.TID << " onid " << t.ONID << " ris " << int(t.Riservato) << " pilot " << int(t.Pilot) << " gmt "
      << t.GMTError << " spectrum " << t.Spectrum << " id " << t.IdTransponder;
    return s.str();
}

// Takes the satellite and the LNB together because Differenza compares a slot as the pair of them.
std::string DescriviSatellite(const DatiSatellite& s, const DatiLNB& l) {
    std::ostringstream o;
    o << "'" << s.Nome << "' gradi " << s.Gradi << " diseqc " << int(s.DiSEqCID) << " numero " << int(s.Numero)
      << " skew " << int(s.SkewControlV) << "/" << int(s.SkewControlH) << " id " << s.IdSatellite << " lnb "
      << int(l.Switch) << "/" << int(l.Alimentazione) << "/" << int(l.SwitchPort) << "/" << int(l.LNBType) << "/"
      << l.LNBFreqL << "/" << l.LNBFreqH;
    return o.str();
}

std::string DescriviGruppo(const DatiPreferito& g) {
    std::ostringstream s;
    s << "'" << g.Nome << "' " << g.NumVoci << " voci:";
    // A group may hold fewer keys than indices, the very fault a test may have to show; -9999 then
    // stands in for the missing key instead of a read past the end.
    for (std::size_t i = 0; i < g.IndiciCanali.size(); ++i)
        s << " " << g.IndiciCanali[i] << "/" << (i < g.IdCanali.size() ? g.IdCanali[i] : -9999);
    return s.str();
}

template <class T, class F>
std::string DiffTabella(const char* nome, const std::vector<T>& x, const std::vector<T>& y, F descrivi) {
    // Sizes are compared first, so that y[i] exists for each i of the loop. Ten channels against
    // eleven give "canale: 10 / 11 righe" and no row is described.
    if (x.size() != y.size())
        return std::string(nome) + ": " + std::to_string(x.size()) + " / " + std::to_string(y.size()) + " righe";
    for (std::size_t i = 0; i < x.size(); ++i)
        if (!(x[i] == y[i]))
            return std::string(nome) + " " + std::to_string(i) + ": [" + descrivi(x[i]) + "] / [" + descrivi(y[i]) +
                   "]";
    return {};
}

} // namespace

// Goes through the same fields as the operator== of Istantanea, so the text is empty exactly when
// the two are equal.
std::string Differenza(const Istantanea& x, const Istantanea& y) {
    if (auto d = DiffTabella("canale", x.canali, y.canali, DescriviCanale); !d.empty()) return d;
    if (auto d = DiffTabella("transponder", x.transponder, y.transponder, DescriviTransponder); !d.empty()) return d;
    // The two arrays have a fixed size and are indexed by the same slot, so no size check is
    // needed, and a change in either half reports the whole slot.
    for (std::size_t s = 0; s < NumSlotSatelliti; ++s)
        if (!(x.satelliti[s] == y.satelliti[s]) || !(x.lnb[s] == y.lnb[s]))
            return "slot " + std::to_string(s) + ": [" + DescriviSatellite(x.satelliti[s], x.lnb[s]) + "] / [" +
                   DescriviSatellite(y.satelliti[s], y.lnb[s]) + "]";
    if (auto d = DiffTabella("gruppo", x.preferiti, y.preferiti, DescriviGruppo); !d.empty()) return d;
    if (auto d =
            DiffTabella("provider", x.provider, y.provider,
                        [](const DatiProvider& p) { return "'" + p.Nome + "' id " + std::to_string(p.IdProvider); });
        !d.empty())
        return d;
    // The counters come last, so that a difference in the tables, which says more, is the one
    // reported.
    if (x.idCanale != y.idCanale || x.idTransponder != y.idTransponder || x.idProvider != y.idProvider)
        return "contatori delle chiavi " + std::to_string(x.idCanale) + "/" + std::to_string(x.idTransponder) + "/" +
               std::to_string(x.idProvider) + " / " + std::to_string(y.idCanale) + "/" +
               std::to_string(y.idTransponder) + "/" + std::to_string(y.idProvider);
    return {};
}

namespace {

std::string LinkCanali() {
    const auto& m = Lista();
    for (std::size_t i = 0; i < m.TabCanali.size(); ++i) {
        const auto& c = m.TabCanali[i];
        const auto n = std::to_string(i);
        // The range is checked before the index is used: the cast to size_t below would turn a
        // negative index into a huge one.
        if (c.IndiceTransponder < 0 || c.IndiceTransponder >= m.NumTransponder())
            return "canale " + n + ": transponder " + std::to_string(c.IndiceTransponder) + " fuori tabella";
        if (m.TabTransponder[static_cast<std::size_t>(c.IndiceTransponder)].IdTransponder != c.IdTransponder)
            return "canale " + n + ": transponder " + std::to_string(c.IndiceTransponder) + " con un'altra chiave";
        // -1 means no provider, and must stand in both the index and the key. The continue keeps
        // -1 away from the table; another negative index, such as -2, falls to the range check
        // below.
        if (c.IndiceProvider == -1) {
            if (c.IdProvider != -1)
                return "canale " + n + ": senza provider ma con la chiave " + std::to_string(c.IdProvider);
            continue;
        }
        if (c.IndiceProvider < 0 || c.IndiceProvider >= m.NumProvider())
            return "canale " + n + ": provider " + std::to_string(c.IndiceProvider) + " fuori tabella";
        if (m.TabProvider[static_cast<std::size_t>(c.IndiceProvider)].IdProvider != c.IdProvider)
            return "canale " + n + ": provider " + std::to_string(c.IndiceProvider) + " con un'altra chiave";
    }
    return {};
}

std::string LinkTransponder() {
    const auto& m = Lista();
    for (std::size_t i = 0; i < m.TabTransponder.size(); ++i) {
        const auto& t = m.TabTransponder[i];
        // A terrestrial transponder has no slot to check, so whatever its satellite index and key
        // hold is accepted.
        if (t.Terrestre()) continue;
        const auto n = std::to_string(i);
        // Valid slots run from 0 to NumSlotSatelliti - 1; this must come before the array is
        // indexed.
        if (t.IndiceSatellite >= NumSlotSatelliti)
            return "transponder " + n + ": slot " + std::to_string(t.IndiceSatellite) + " fuori tabella";
        if (m.TabSatelliti[t.IndiceSatellite].IdSatellite != t.IdSatellite)
            return "transponder " + n + ": slot " + std::to_string(t.IndiceSatellite) + " con un'altra chiave";
    }
    return {};
}

std::string LinkPreferiti() {
    const auto& m = Lista();
    for (std::size_t g = 0; g < m.TabPreferiti.size(); ++g) {
        const auto& p = m.TabPreferiti[g];
        const auto n = std::to_string(g);
        // The count and both vectors must agree before the entries are read, since the loop below
        // uses one position for the two vectors. An empty group with a count of 0 passes.
        if (p.NumVoci < 0 || static_cast<std::size_t>(p.NumVoci) != p.IndiciCanali.size() ||
            p.IdCanali.size() != p.IndiciCanali.size())
            return "gruppo " + n + ": NumVoci " + std::to_string(p.NumVoci) + " con " +
                   std::to_string(p.IndiciCanali.size()) + "/" + std::to_string(p.IdCanali.size()) + " voci";
        for (std::size_t v = 0; v < p.IndiciCanali.size(); ++v) {
            const auto c = p.IndiciCanali[v];
            if (c < 0 || c >= m.NumCanali())
                return "gruppo " + n + " voce " + std::to_string(v) + ": canale " + std::to_string(c) +
                       " fuori tabella";
            if (m.TabCanali[static_cast<std::size_t>(c)].IdCanale != p.IdCanali[v])
                return "gruppo " + n + " voce " + std::to_string(v) + ": canale " + std::to_string(c) +
                       " con un'altra chiave";
        }
    }
    return {};
}

// Keys name one record each: the relinks find a record by its key.
template <class Tabella, class F> std::string ChiaviUniche(const char* nome, const Tabella& tab, F chiave) {
    // The insertion fails when the key is already in the set, so the row reported is the later
    // holder: keys 4, 7, 4 report row 2.
    std::set<std::int16_t> viste;
    for (std::size_t i = 0; i < tab.size(); ++i)
        if (!viste.insert(chiave(tab[i])).second)
            return std::string(nome) + " " + std::to_string(i) + ": chiave " + std::to_string(chiave(tab[i])) +
                   " gia' usata";
    return {};
}

std::string Limiti() {
    const auto& m = Lista();
    // The limits are inclusive: a table with exactly the maximum number of records passes.
    if (m.TabCanali.size() > MaxRecord16 || m.TabTransponder.size() > MaxRecord16 ||
        m.TabProvider.size() > MaxRecord16 || m.TabPreferiti.size() > MaxPreferiti)
        return "una tabella oltre il suo limite";
    // Every slot is checked, used or not, so an empty name needs a LenNome of 0.
    for (int s = 0; s < NumSlotSatelliti; ++s)
        if (m.TabSatelliti[static_cast<std::size_t>(s)].Nome.size() !=
            m.TabSatelliti[static_cast<std::size_t>(s)].LenNome)
            return "slot " + std::to_string(s) + ": LenNome diverso dal nome";
    return {};
}

} // namespace

std::string LinkNonValidi() {
    const auto& m = Lista();
    // The checks run in this order and stop at the first text, so one broken link hides those
    // after it.
    for (auto controllo : {LinkCanali, LinkTransponder, LinkPreferiti, Limiti})
        if (auto d = controllo(); !d.empty()) return d;
    // Uniqueness needs its own pass: two records with the same key can both satisfy the link
    // checks, which look only at the record the index points to.
    if (auto d = ChiaviUniche("canale", m.TabCanali, [](const DatiCanale& c) { return c.IdCanale; }); !d.empty())
        return d;
    if (auto d =
            ChiaviUniche("transponder", m.TabTransponder, [](const DatiTransponder& t) { return t.IdTransponder; });
        !d.empty())
        return d;
    if (auto d = ChiaviUniche("provider", m.TabProvider, [](const DatiProvider& p) { return p.IdProvider; });
        !d.empty())
        return d;
    return {};
}
