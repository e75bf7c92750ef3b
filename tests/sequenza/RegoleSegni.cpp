/*
 * Translates what a command is allowed to do into one rule per view, stored in s.regolaSegni: a
 * role, a predicate for records the command may mark, and a list of records that may lose their
 * selection. The rules are read later by the comparison in SegniPerRecord.cpp, which calls the
 * predicates with rows as they are after the command. Several rules also read s.segniPrima, so the
 * marks from before the command must be stored there first. Predicates own or share what they
 * need, because they outlive the function that sets them.
 */
#include "RegoleSegni.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <unordered_set>

#include "clipboard/CampiAppunti.h"
#include "clipboard/CorniceAppunti.h"
#include "clipboard/ScambioCanali.h"
#include "clipboard/ScambioSatelliti.h"
#include "clipboard/ScambioTransponder.h"
#include "model/AiutiTesto.h"
#include "model/Modello.h"

namespace {

using Chiavi = std::unordered_set<std::int16_t>;

// Takes the keys by value and moves them into the closure, so the rule stays valid after the
// caller's set is gone. The key alone decides: every row with a listed key matches, whichever
// occurrence it is.
std::function<bool(const RecordSeguito&, int)> InChiavi(Chiavi chiavi) {
    return [chiavi = std::move(chiavi)](const RecordSeguito& r, int) { return chiavi.count(r.chiave) > 0; };
}

template <class T, class F> Chiavi ChiaviDi(const std::vector<T>& record, F chiave) {
    Chiavi chiavi;
    for (const auto& r : record)
        chiavi.insert(chiave(r));
    return chiavi;
}

// The keys a paste puts back: a cut's records keep theirs, a copy's take new ones.
Chiavi ChiaviIncollate(const IncollaFatto& f) {
    // An empty set for copied channels and transponders does not forbid marking them: their
    // records were not in the list before, and the check accepts new records anyway. Satellites
    // give their keys for a copy as well as a cut.
    switch (f.vista) {
    case Vista::Canali:
        return f.taglio ? ChiaviDi(f.canali, [](const DatiCanale& c) { return c.IdCanale; }) : Chiavi{};
    case Vista::Transponder:
        return f.taglio ? ChiaviDi(f.transponder, [](const DatiTransponder& t) { return t.IdTransponder; }) : Chiavi{};
    case Vista::Satelliti:
        return ChiaviDi(f.satelliti, [](const DatiSatellite& s) { return s.IdSatellite; });
    default:
        return Chiavi(f.voci.begin(), f.voci.end());
    }
}

// What the clipboard holds, as far as a paste could meet it: the satellites, the transponders and the channels of its
// items (a channel at the index of its transponder).
struct VociAppunti {
    std::vector<DatiSatellite> satelliti;
    std::vector<DatiTransponder> transponder;
    std::vector<DatiCanale> canali;

    // The satellite of a terrestrial transponder is left out, so it cannot make a slot count as
    // met.
    void Satellite(const DatiTransponder& t, const DatiSatellite& s) {
        if (!t.Terrestre()) satelliti.push_back(s);
    }
};

// The view decides which text format is read; for the group and entries views the result stays
// empty.
VociAppunti LeggiAppunti(Vista v) {
    VociAppunti voci;
    try {
        const auto testo = TestoDagliAppunti();
        if (v == Vista::Canali)
            for (const auto& c : LeggiTestoCanali(testo)) {
                // Transponder and channel are appended together once per item, which keeps the two
                // vectors in step; CanalePossibile uses one index for both.
                voci.Satellite(c.transponder, c.satellite);
                voci.transponder.push_back(c.transponder);
                voci.canali.push_back(c.canale);
            }
        else if (v == Vista::Transponder)
            for (const auto& t : LeggiTestoTransponder(testo)) {
                voci.Satellite(t.transponder, t.satellite);
                voci.transponder.push_back(t.transponder);
            }
        else if (v == Vista::Satelliti)
            for (const auto& s : LeggiTestoSatelliti(testo))
                voci.satelliti.push_back(s.satellite);
    } catch (const TestoAppuntiNonValido&) {
        // A text of another kind pastes nothing.
    }
    return voci;
}

// A slot that an item's satellite may have found or filled: the same name, or a position within half a degree.
bool SlotPossibile(const VociAppunti& voci, int riga) {
    const auto& s = Lista().TabSatelliti[static_cast<std::size_t>(riga - 1)];
    return std::any_of(voci.satelliti.begin(), voci.satelliti.end(), [&s](const DatiSatellite& x) {
        // Gradi is compared in tenths: 130 and 135 may be the same slot, 130 and 136 are not
        // unless their names agree, ignoring case.
        return UgualiMinuscolo(s.Nome, x.Nome) || std::abs(s.Gradi - x.Gradi) <= 5;
    });
}

// The polarisation must be equal, while the frequency may differ by up to 2: 11000 meets 11002 but
// not 11003.
bool TransponderSimile(const DatiTransponder& a, const DatiTransponder& b) {
    return a.Polarizzazione() == b.Polarizzazione() && std::abs(a.Frequenza - b.Frequenza) <= 2;
}

bool TransponderPossibile(const VociAppunti& voci, int riga) {
    const auto& t = Lista().TabTransponder[static_cast<std::size_t>(riga - 1)];
    return std::any_of(voci.transponder.begin(), voci.transponder.end(),
                       [&t](const DatiTransponder& x) { return TransponderSimile(t, x); });
}

bool CanalePossibile(const VociAppunti& voci, int riga) {
    const auto& m = Lista();
    const auto& c = m.TabCanali[static_cast<std::size_t>(riga - 1)];
    // A channel whose transponder index lies outside the table can match no item; the test also
    // protects the table access that follows.
    if (c.IndiceTransponder < 0 || c.IndiceTransponder >= m.NumTransponder()) return false;
    const auto& t = m.TabTransponder[static_cast<std::size_t>(c.IndiceTransponder)];
    // The same SID is not enough: the item's own transponder, at the same index, must resemble the
    // one the channel sits on.
    for (std::size_t i = 0; i < voci.canali.size(); ++i)
        if (voci.canali[i].SID == c.SID && TransponderSimile(t, voci.transponder[i])) return true;
    return false;
}

using Possibile = bool (*)(const VociAppunti&, int);

// One reading of the clipboard serves the rules of up to three views; the shared pointer in each
// closure keeps it alive until the last rule is dropped.
std::function<bool(const RecordSeguito&, int)> Incontrabile(std::shared_ptr<const VociAppunti> voci, Possibile p) {
    return [voci = std::move(voci), p](const RecordSeguito&, int riga) { return p(*voci, riga); };
}

// Replaces the whole rule of the view, so a later call for the same view wins. Without a predicate
// the function object is empty, and the check tests for that before calling it.
void Imposta(Sessione& s, Vista v, RuoloVista ruolo, std::function<bool(const RecordSeguito&, int)> scelto = {},
             std::vector<RecordSeguito> lasciati = {}) {
    s.regolaSegni[v] = {ruolo, std::move(scelto), std::move(lasciati)};
}

const std::vector<RecordSeguito>& RighePrima(const Sessione& s, Vista v) {
    return s.segniPrima.viste[static_cast<std::size_t>(v)].righe;
}

// With a filter that excludes nothing, this is the last row that showed a record, or an empty
// vector if there was none.
std::vector<RecordSeguito> UltimaRiga(const Sessione& s, Vista v) {
    return UltimoCheResta(RighePrima(s, v), [](const RecordSeguito&) { return false; });
}

} // namespace

// Under Propria the check no longer asks that old marks survive; it still wants a reason for each
// mark found after the command.
void SegniPropri(Sessione& s, Vista v) {
    Imposta(s, v, RuoloVista::Propria);
}

void SegniPropriConRifiutate(Sessione& s, Vista v, const std::vector<int>& righe) {
    // Rows are turned into keys now because a delete renumbers them. The rows must be valid in the
    // marks taken before the command; at() throws for one out of range.
    Chiavi chiavi;
    for (int r : righe)
        chiavi.insert(RighePrima(s, v).at(static_cast<std::size_t>(r - 1)).chiave);
    Imposta(s, v, RuoloVista::Propria, InChiavi(std::move(chiavi)));
}

// The old selection must survive, but the current row is free to move, since the check holds it in
// place only for passive views.
void SegniTenuti(Sessione& s, Vista v) {
    Imposta(s, v, RuoloVista::Tiene);
}

void SegniIncolla(Sessione& s, const IncollaFatto& fatto) {
    // A paste into a group changes its entries, so the rule goes to the entries view.
    const Vista v = fatto.vista == Vista::Preferiti ? Vista::CanaliPre : fatto.vista;
    auto chiavi = ChiaviIncollate(fatto);
    const auto incollato = [&chiavi](const RecordSeguito& r) { return chiavi.count(r.chiave) > 0; };
    // The records the paste takes out and puts back are marked as pasted ones (into an empty group of entries the
    // first alone); the last of the others leaves the selection when the paste goes after it.
    auto lasciati = UltimoCheResta(RighePrima(s, v), incollato);
    // Listing a record here permits it to lose its selection and does not require it. With rows
    // 10, 20, 30 and a cut 30 pasted back, the list holds 20, the last of the others, and 30
    // itself.
    for (const auto& r : RighePrima(s, v))
        if (incollato(r)) lasciati.push_back(r);
    // The key set is moved away here, so this has to stay last: incollato refers to that same set.
    Imposta(s, v, RuoloVista::Tiene, InChiavi(std::move(chiavi)), std::move(lasciati));
}

void SegniIncollaAppunti(Sessione& s, Vista v) {
    // The clipboard is read at this point, so it must still hold the pasted text; the list is
    // consulted only when the predicates run.
    const auto voci = std::make_shared<const VociAppunti>(LeggiAppunti(v));
    switch (v) {
    case Vista::Canali:
        // A channel item carries its transponder and satellite along, hence rules for three views;
        // a transponder item needs two and a satellite item one.
        Imposta(s, Vista::Canali, RuoloVista::Propria, Incontrabile(voci, CanalePossibile));
        Imposta(s, Vista::Transponder, RuoloVista::Tiene, Incontrabile(voci, TransponderPossibile));
        Imposta(s, Vista::Satelliti, RuoloVista::Tiene, Incontrabile(voci, SlotPossibile));
        break;
    case Vista::Transponder:
        Imposta(s, Vista::Transponder, RuoloVista::Propria, Incontrabile(voci, TransponderPossibile));
        Imposta(s, Vista::Satelliti, RuoloVista::Tiene, Incontrabile(voci, SlotPossibile));
        break;
    case Vista::Satelliti: {
        // Run with no slot selected, the paste makes the first slot current.
        const bool senzaScelta = s.segniPrima.viste[static_cast<std::size_t>(Vista::Satelliti)].selezionate.empty();
        Imposta(s, Vista::Satelliti, RuoloVista::Propria, [voci, senzaScelta](const RecordSeguito&, int riga) {
            return (senzaScelta && riga == 1) || SlotPossibile(*voci, riga);
        });
        break;
    }
    default: {
        // With no group selected the entries go into the last group, which the group view then shows.
        const auto& gruppi = s.segniPrima.viste[static_cast<std::size_t>(Vista::Preferiti)];
        // Stays -1 when a group was selected or none existed, and the predicate then accepts
        // nothing. With 4 groups and no selection it is 3, matched against the id the group had
        // before the command.
        const int ultimo = gruppi.selezionate.empty() ? static_cast<int>(gruppi.righe.size()) - 1 : -1;
        Imposta(s, Vista::Preferiti, RuoloVista::Propria,
                [ultimo](const RecordSeguito& r, int) { return ultimo >= 0 && r.gruppo == ultimo; });
        Imposta(s, Vista::CanaliPre, RuoloVista::Propria);
        break;
    }
    }
}

// Only the channel view may lose a mark, and only when the new channels go after the last one; in
// the transponder and satellite views every selected record that is still shown must stay
// selected.
void SegniUnione(Sessione& s, const IncontriUnione& incontri, bool dopoLUltimo) {
    Imposta(s, Vista::Canali, RuoloVista::Tiene, InChiavi(Chiavi(incontri.canali.begin(), incontri.canali.end())),
            dopoLUltimo ? UltimaRiga(s, Vista::Canali) : std::vector<RecordSeguito>{});
    Imposta(s, Vista::Transponder, RuoloVista::Tiene,
            InChiavi(Chiavi(incontri.transponder.begin(), incontri.transponder.end())));
    Imposta(s, Vista::Satelliti, RuoloVista::Tiene,
            InChiavi(Chiavi(incontri.satelliti.begin(), incontri.satelliti.end())));
}

void SegniUnioneDellaLista(Sessione& s) {
    // Accepting every record waives only the question of why a mark appeared; the old selection
    // must still be there, apart from the last channel.
    const auto ogni = [](const RecordSeguito&, int) { return true; };
    Imposta(s, Vista::Canali, RuoloVista::Tiene, ogni, UltimaRiga(s, Vista::Canali));
    Imposta(s, Vista::Transponder, RuoloVista::Tiene, ogni);
    Imposta(s, Vista::Satelliti, RuoloVista::Tiene, ogni);
}

void SegniSatellitiUniti(Sessione& s) {
    // Looks at the list as it is when the check runs, after the merge: a slot with no name and
    // position 0 counts as emptied.
    Imposta(s, Vista::Satelliti, RuoloVista::Propria, [](const RecordSeguito&, int riga) {
        const auto& sat = Lista().TabSatelliti[static_cast<std::size_t>(riga - 1)];
        return sat.LenNome == 0 && sat.Gradi == 0;
    });
}

void SegniGruppiTolti(Sessione& s, const std::vector<int>& gruppi) {
    // IdGruppiDopo looks these positions up with a binary search and uses their number to tell
    // whether the groups really went, so they must be ascending and distinct.
    s.regolaSegni.gruppiTolti = gruppi;
    SegniPropri(s, Vista::Preferiti);
    SegniPropri(s, Vista::CanaliPre);
}
