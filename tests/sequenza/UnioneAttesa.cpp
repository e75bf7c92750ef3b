/*
 * Works out, apart from the program, what a merge should make of a list, and compares that with
 * what it did make. UnioneAttesa copies the list before the merge and places the file's
 * satellites, transponders, providers and channels in it, in that order, since each step turns the
 * file's indices into the list's for the next. DifferenzaUnione then compares expected and real
 * tables as text, so that a mismatch reads as a message. Record keys are left out of the
 * comparison.
 */
#include "UnioneAttesa.h"

#include "model/AiutiTesto.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace {

// Marks a satellite or transponder of the file that has no place in the list. It is never a valid
// index, so it must be tested before being used as one.
constexpr int Fuori = -1;

// The slot a satellite of the file takes while merging, written with it where the rules say. With every slot in
// use and none within half a degree the satellite stays out, with its transponders and channels: the last slot,
// reused as it stands, would put them under a satellite that is not theirs.
int Slot(Istantanea& l, const DatiSatellite& sat, const DatiLNB& lnb, bool aggiorna) {
    // Copies all but IdSatellite: the slot keeps its own key, so the transponders already linked
    // to it stay linked.
    auto scrivi = [&](std::size_t s) -> int {
        auto& d = l.satelliti[s];
        d.LenNome = sat.LenNome;
        d.Nome = sat.Nome;
        d.Gradi = sat.Gradi;
        d.DiSEqCID = sat.DiSEqCID;
        d.SkewControlV = sat.SkewControlV;
        d.SkewControlH = sat.SkewControlH;
        l.lnb[s] = lnb;
        return static_cast<int>(s);
    };
    auto primo = [&](auto condizione) -> std::optional<std::size_t> {
        for (std::size_t s = 0; s < NumSlotSatelliti; ++s)
            if (condizione(l.satelliti[s])) return s;
        return std::nullopt;
    };
    // Letter case aside as the program's code page has it: "Š" and "š" are one letter.
    auto stessoNome = [&](const DatiSatellite& d) { return UgualiMinuscolo(d.Nome, sat.Nome); };
    // Name and position together win, then position alone, then name alone. For "A" at 192, a slot
    // "B" at 192 is preferred to a slot "A" at 130. Position 0 is not searched alone, because
    // every empty slot has it.
    auto uguale = primo([&](const DatiSatellite& d) { return stessoNome(d) && d.Gradi == sat.Gradi; });
    if (!uguale && sat.Gradi != 0) uguale = primo([&](const DatiSatellite& d) { return d.Gradi == sat.Gradi; });
    if (!uguale) uguale = primo(stessoNome);
    if (uguale) return aggiorna ? scrivi(*uguale) : static_cast<int>(*uguale);
    // An empty slot is written even without the update option, as it holds nothing to preserve.
    if (auto libero = primo([](const DatiSatellite& d) { return d.LenNome == 0 && d.Gradi == 0; }))
        return scrivi(*libero);
    // A near satellite is shared as it stands, never overwritten, not even with the update option:
    // 190 and 195 are near, 190 and 196 are not.
    if (auto vicino = primo([&](const DatiSatellite& d) { return std::abs(d.Gradi - sat.Gradi) <= 5; }))
        return static_cast<int>(*vicino);
    return Fuori;
}

int Polarita(const DatiTransponder& t) {
    return t.PolModFec & 3;
}

// The transponder of the file placed in the list: its equal (exact frequency first, then within 2 MHz), or a new
// one at the end.
std::int16_t Transponder(Istantanea& l, DatiTransponder t, bool aggiorna) {
    // Expects t to carry the list's slot already, not the file's. Transponders added earlier in
    // the same merge are searched too, so near doubles within the file collapse into one.
    auto cerca = [&](int scarto) -> int {
        for (std::size_t i = 0; i < l.transponder.size(); ++i) {
            const auto& e = l.transponder[i];
            if (e.IndiceSatellite == t.IndiceSatellite && Polarita(e) == Polarita(t) &&
                std::abs(e.Frequenza - t.Frequenza) <= scarto)
                return static_cast<int>(i);
        }
        return -1;
    };
    // Two passes, so that a close neighbour earlier in the list cannot take the place of an exact
    // match: 11002 finds 11002 even when 11000 comes first.
    int i = cerca(0);
    if (i < 0) i = cerca(2);
    if (i >= 0) {
        if (aggiorna) {
            // The file's values replace the record but the list's key stays, since the channels
            // already there refer to it.
            t.IdTransponder = l.transponder[static_cast<std::size_t>(i)].IdTransponder;
            l.transponder[static_cast<std::size_t>(i)] = t;
        }
        return static_cast<std::int16_t>(i);
    }
    l.transponder.push_back(t);
    return static_cast<std::int16_t>(l.transponder.size() - 1);
}

// The providers of the file placed in the list, in the file's order: merging, each finds the first provider of the
// same name (case and trailing blanks aside) or is added; an empty name is no provider.
std::vector<int> Provider(Istantanea& l, const std::vector<DatiProvider>& file) {
    // For a name of blanks only, find_last_not_of gives npos, and adding 1 wraps to 0: the result
    // is an empty string.
    auto senzaBlank = [](const std::string& n) { return n.substr(0, n.find_last_not_of(' ') + 1); };
    std::vector<int> indice;
    for (const auto& p : file) {
        if (p.Nome.empty()) {
            // The result has one entry for each provider of the file, so one without a name still
            // takes its place, as -1.
            indice.push_back(-1);
            continue;
        }
        // The search covers providers added by this same loop, so two equal names in the file
        // share one entry.
        int i = 0;
        while (i < static_cast<int>(l.provider.size()) &&
               !UgualiMaiuscolo(senzaBlank(l.provider[static_cast<std::size_t>(i)].Nome), senzaBlank(p.Nome)))
            ++i;
        if (i == static_cast<int>(l.provider.size())) l.provider.push_back(p);
        indice.push_back(i);
    }
    return indice;
}

// A channel of the file that finds its double: with the update option, it takes the file's values but for what
// the list's channel keeps.
DatiCanale Aggiornato(DatiCanale in, const DatiCanale& esistente) {
    // In these fields -1 means that the file brings no value, so the list's own is kept instead of
    // being erased.
    if (in.VEcm == -1) in.VEcm = esistente.VEcm;
    if (in.AEcm == -1) in.AEcm = esistente.AEcm;
    in.IdCanale = esistente.IdCanale;
    if (in.IndiceProvider == -1) {
        in.IndiceProvider = esistente.IndiceProvider;
        in.IdProvider = esistente.IdProvider;
    }
    return in;
}

} // namespace

Istantanea UnioneAttesa(const Istantanea& prima, const Istantanea& entrata, const OpzioniUnione& o,
                        IncontriUnione* incontri) {
    // Collects the records met when the caller passes no incontri, so the code below need not test
    // for null.
    IncontriUnione nessuno;
    auto& incontrati = incontri ? *incontri : nessuno;
    Istantanea l = prima;
    std::vector<int> slotDi(NumSlotSatelliti, Fuori);
    // A satellite without a name is not placed; its slot stays Fuori, and its transponders and
    // channels are left out with it.
    for (std::size_t s = 0; s < NumSlotSatelliti; ++s)
        if (entrata.satelliti[s].LenNome > 0) {
            slotDi[s] = Slot(l, entrata.satelliti[s], entrata.lnb[s], o.aggiornaSat);
            if (slotDi[s] != Fuori)
                incontrati.satelliti.push_back(l.satelliti[static_cast<std::size_t>(slotDi[s])].IdSatellite);
        }
    std::vector<int> tpDi;
    for (auto t : entrata.transponder) {
        // A terrestrial transponder has no slot to translate, so its IndiceSatellite must never be
        // used as an index into slotDi.
        if (!t.Terrestre() && slotDi[t.IndiceSatellite] == Fuori) {
            // tpDi must stay parallel to the file's transponders, because channels look themselves
            // up in it by the file's index.
            tpDi.push_back(Fuori);
            continue;
        }
        if (!t.Terrestre()) t.IndiceSatellite = static_cast<Byte>(slotDi[t.IndiceSatellite]);
        tpDi.push_back(Transponder(l, t, o.aggiornaTp));
        // An index below the old size is a transponder the list had before; one added by this
        // merge is not reported, even if the file meets it again.
        if (static_cast<std::size_t>(tpDi.back()) < prima.transponder.size())
            incontrati.transponder.push_back(prima.transponder[static_cast<std::size_t>(tpDi.back())].IdTransponder);
    }
    const auto providerDi = Provider(l, entrata.provider);
    // Doubles are sought only among the channels present before the merge: new ones wait in nuovi,
    // so two equal channels of the file are both added.
    const auto esistenti = l.canali.size();
    std::vector<DatiCanale> nuovi;
    for (auto c : entrata.canali) {
        const auto tp = tpDi.at(static_cast<std::size_t>(c.IndiceTransponder));
        if (tp == Fuori) continue;
        c.IndiceTransponder = static_cast<std::int16_t>(tp);
        // A channel without a provider keeps -1, and one whose provider has an empty name gets -1
        // from the map.
        if (c.IndiceProvider >= 0)
            c.IndiceProvider = static_cast<std::int16_t>(providerDi.at(static_cast<std::size_t>(c.IndiceProvider)));
        // A double has the same transponder, by the list's index, and the same SID. With
        // canaliDoppi off the search never starts and every channel goes in as new.
        std::size_t j = 0;
        while (o.canaliDoppi && j < esistenti &&
               !(l.canali[j].IndiceTransponder == c.IndiceTransponder && l.canali[j].SID == c.SID))
            ++j;
        if (!o.canaliDoppi || j == esistenti) {
            nuovi.push_back(c);
            continue;
        }
        incontrati.canali.push_back(l.canali[j].IdCanale);
        if (o.aggiornaCh) l.canali[j] = Aggiornato(c, l.canali[j]);
    }
    // New channels go before the current one, or at the end if it is the last. In a list of 10,
    // current 4 inserts at 4, 9 at 10, -1 at 0 and 25 at 10. The test for an empty list keeps
    // size() - 1 from wrapping.
    auto dove = static_cast<std::size_t>(std::max(o.canaleCorrente, 0));
    if (!l.canali.empty() && dove == l.canali.size() - 1) ++dove;
    dove = std::min(dove, l.canali.size());
    l.canali.insert(l.canali.begin() + static_cast<std::ptrdiff_t>(dove), nuovi.begin(), nuovi.end());
    return l;
}

namespace {

std::string Pid(const std::vector<std::int16_t>& v, Byte n) {
    std::string t;
    // Stops at the shorter of count and vector, so a count larger than its vector cannot cause a
    // read past the end.
    for (std::size_t i = 0; i < std::min<std::size_t>(n, v.size()); ++i)
        t += " " + std::to_string(v[i]);
    return t;
}

// A transponder by every field a merge may write, its key and its satellite's key aside.
std::string Riga(const DatiTransponder& t) {
    std::ostringstream s;
    // The int conversions make one-byte fields print as numbers instead of characters.
    s << "'" << t.Nome << "' " << t.Frequenza << " pol/mod/fec " << int(t.PolModFec) << " sr " << t.SymbolRate
      << " slot " << int(t.IndiceSatellite) << " drift " << int(t.FreqDrift) << " nid " << t.NID << " tid " << t.TID
      << " onid " << t.ONID << " ris " << int(t.Riservato) << " pilot " << int(t.Pilot) << " gmt " << t.GMTError
      << " spectrum " << t.Spectrum;
    return s.str();
}

// A channel by every field a merge may write, its transponder and its provider by what they are, not by key.
std::string Riga(const Istantanea& l, const DatiCanale& c) {
    std::ostringstream s;
    // Indices are resolved in the snapshot the channel belongs to; at throws on a transponder
    // index outside the table, where a wrong one would otherwise read foreign memory.
    const auto& t = l.transponder.at(static_cast<std::size_t>(c.IndiceTransponder));
    const std::string provider =
        c.IndiceProvider < 0 ? "-" : "'" + l.provider.at(static_cast<std::size_t>(c.IndiceProvider)).Nome + "'";
    s << "'" << c.Nome << "' sid " << c.SID << " pmt " << c.PMT << " pcr " << c.PCR << " video"
      << Pid(c.VPid, c.NumVPid) << " tipi"
      << Pid(std::vector<std::int16_t>(c.TipoVPid.begin(), c.TipoVPid.end()), c.NumVPid) << " audio"
      << Pid(c.APid, c.NumAPid) << " lingue"
      << Pid(std::vector<std::int16_t>(c.LinguaAPid.begin(), c.LinguaAPid.end()), c.NumAPid) << " tt"
      << Pid(c.TPid, c.NumTPid) << " cas " << c.CAS << " flag " << int(c.Flag) << " audio-byte " << int(c.Audio)
      << " extra " << c.ExtraNDF << " ecm " << c.VEcm << "/" << c.AEcm << " tuner " << c.TunerVideo << " vol "
      << int(c.Volume) << " provider " << provider << " tp " << c.IndiceTransponder << " (" << Riga(t) << ")";
    return s.str();
}

std::string Riga(const DatiSatellite& s, const DatiLNB& l) {
    std::ostringstream o;
    o << "'" << s.Nome << "' " << s.Gradi << " diseqc " << int(s.DiSEqCID) << " skew " << int(s.SkewControlV) << "/"
      << int(s.SkewControlH) << " lnb " << int(l.Switch) << "/" << int(l.Alimentazione) << "/" << int(l.SwitchPort)
      << "/" << int(l.LNBType) << "/" << l.LNBFreqL << "/" << l.LNBFreqH;
    return o.str();
}

// Rows are compared before sizes, so the message names the first row that differs. The count is
// reported only when the shorter table matches the start of the longer.
template <class T, class F>
std::string Confronta(const char* nome, const std::vector<T>& attese, const std::vector<T>& vere, F riga) {
    for (std::size_t i = 0; i < std::min(attese.size(), vere.size()); ++i)
        if (riga(attese[i]) != riga(vere[i]))
            return std::string(nome) + " " + std::to_string(i) + ": atteso [" + riga(attese[i]) + "], trovato [" +
                   riga(vere[i]) + "]";
    if (attese.size() != vere.size())
        return std::string(nome) + ": attese " + std::to_string(attese.size()) + " righe, trovate " +
               std::to_string(vere.size());
    return {};
}

} // namespace

// Satellites, transponders and providers come before channels, whose text quotes the last two: a
// wrong transponder is thus reported as itself and not through the first channel that uses it.
std::string DifferenzaUnione(const Istantanea& attesa, const Istantanea& dopo) {
    for (std::size_t s = 0; s < NumSlotSatelliti; ++s)
        if (Riga(attesa.satelliti[s], attesa.lnb[s]) != Riga(dopo.satelliti[s], dopo.lnb[s]))
            return "slot " + std::to_string(s) + ": atteso [" + Riga(attesa.satelliti[s], attesa.lnb[s]) +
                   "], trovato [" + Riga(dopo.satelliti[s], dopo.lnb[s]) + "]";
    if (auto d = Confronta("transponder", attesa.transponder, dopo.transponder,
                           [](const DatiTransponder& t) { return Riga(t); });
        !d.empty())
        return d;
    if (auto d = Confronta("provider", attesa.provider, dopo.provider, [](const DatiProvider& p) { return p.Nome; });
        !d.empty())
        return d;
    // Here the count comes first: one channel missing in the middle shifts all those after it, and
    // a row by row message would blame the wrong one.
    if (attesa.canali.size() != dopo.canali.size())
        return "canali: attesi " + std::to_string(attesa.canali.size()) + ", trovati " +
               std::to_string(dopo.canali.size());
    for (std::size_t i = 0; i < attesa.canali.size(); ++i)
        if (Riga(attesa, attesa.canali[i]) != Riga(dopo, dopo.canali[i]))
            return "canale " + std::to_string(i) + ": atteso [" + Riga(attesa, attesa.canali[i]) + "], trovato [" +
                   Riga(dopo, dopo.canali[i]) + "]";
    return {};
}
