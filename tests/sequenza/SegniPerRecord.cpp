/*
 * Follows the records behind the marked rows through a command, since an insert or a delete shifts
 * row numbers and makes them useless for comparison. SegniViste::Attuali takes a snapshot in which
 * each row is a RecordSeguito of group, key and occurrence. SegniFuoriPosto takes a second one
 * after the command, with groups traced back to their earlier ids by IdGruppiDopo, and hands both
 * to one ConfrontoVista per view. That class first wants a reason for each mark now present, then
 * looks for old marks that should have stayed. The first snapshot must precede the command, and
 * the rules must be set before the comparison.
 */
#include "SegniPerRecord.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "model/GruppoPreferitiCorrente.h"
#include "model/Modello.h"

// Packs the identity into one number for hashing: occurrence in the low 24 bits, key in the next
// 16, group above them. The key passes through uint16_t so that a negative one does not spread its
// sign into the group bits: -1 becomes 65535. Occurrences have to stay below 2^24 to keep clear of
// the key.
std::uint64_t RecordSeguito::Codice() const {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(gruppo - SenzaRecord)) << 40) |
           (static_cast<std::uint64_t>(static_cast<std::uint16_t>(chiave)) << 24) | static_cast<std::uint32_t>(volta);
}

namespace {

// The records of righe rows whose first numero rows show the records chiave(i) gives: each key with how many rows
// showed it before; the rows past them show none.
template <class Chiave>
std::vector<RecordSeguito> PerChiave(int gruppo, int righe, std::size_t numero, const Chiave& chiave) {
    std::vector<RecordSeguito> record;
    // The clamp keeps a negative row count from turning into a huge unsigned reservation.
    record.reserve(static_cast<std::size_t>(std::max(righe, 0)));
    // One counter for each possible 16-bit key, so the cast key is a valid index without a bounds
    // test.
    std::vector<std::uint16_t> volte(65536, 0);
    for (int r = 1; r <= righe; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        if (i >= numero) {
            // The row number takes the place of the occurrence, which keeps several rows without a
            // record distinct from one another.
            record.push_back({SenzaRecord, 0, r});
            continue;
        }
        const std::int16_t k = chiave(i);
        // Keys 7, 9, 7 give occurrences 0, 0, 1, so two rows with the same key remain two
        // different records.
        record.push_back({gruppo, k, volte[static_cast<std::uint16_t>(k)]++});
    }
    return record;
}

// The row count comes from the view and the records from the model; a view longer than its table
// therefore ends in rows marked SenzaRecord. For the group and entries views, idGruppi, vociGruppi
// and gruppoMostrato must already be filled in s.
std::vector<RecordSeguito> RecordDellaVista(const SegniViste& s, Vista v, int righe) {
    const auto& m = Lista();
    switch (v) {
    case Vista::Canali:
        return PerChiave(-1, righe, m.TabCanali.size(), [&m](std::size_t i) { return m.TabCanali[i].IdCanale; });
    case Vista::Transponder:
        return PerChiave(-1, righe, m.TabTransponder.size(),
                         [&m](std::size_t i) { return m.TabTransponder[i].IdTransponder; });
    case Vista::Satelliti:
        return PerChiave(-1, righe, NumSlotSatelliti, [&m](std::size_t i) { return m.TabSatelliti[i].IdSatellite; });
    // A group is identified by its id alone, so key and occurrence stay 0.
    case Vista::Preferiti: {
        std::vector<RecordSeguito> record;
        for (int r = 1; r <= righe; ++r)
            record.push_back(static_cast<std::size_t>(r) <= s.idGruppi.size()
                                 ? RecordSeguito{s.idGruppi[static_cast<std::size_t>(r - 1)], 0, 0}
                                 : RecordSeguito{SenzaRecord, 0, r});
        return record;
    }
    default: {
        // The entries are looked up by the group's present position but labelled with
        // gruppoMostrato, its id from before the command; that lets entries be matched even if the
        // group has moved.
        const int g = GruppoPreferitiCorrente();
        // Gives the reference below an empty vector to bind to when no group is current, so
        // neither case copies the entries.
        const std::vector<std::int16_t> nessuna;
        const auto& voci = g >= 0 && static_cast<std::size_t>(g) < s.vociGruppi.size()
                               ? s.vociGruppi[static_cast<std::size_t>(g)]
                               : nessuna;
        return PerChiave(s.gruppoMostrato, righe, voci.size(), [&voci](std::size_t i) { return voci[i]; });
    }
    }
}

// The groups after a command, each as the record it was before: those the command says it took out leave their
// places; otherwise the groups stand where they stood and the new ones follow them, or, when groups went without
// the command saying which, each group is the first one left of its name.
std::vector<int> IdGruppiDopo(const SegniViste& prima, const std::vector<int>& tolti) {
    const auto& tab = Lista().TabPreferiti;
    const std::size_t n = tab.size();
    const std::size_t k = prima.nomiGruppi.size();
    std::vector<int> id;
    // The named positions are used only if the numbers add up. With 4 groups, position 1 removed
    // and 3 left, the ids are those of 0, 2 and 3; if the delete did not happen, the count differs
    // and the cases below apply. The first size test keeps the unsigned subtraction from wrapping.
    if (!tolti.empty() && k >= tolti.size() && k - tolti.size() == n) {
        for (std::size_t g = 0; g < k; ++g)
            if (!std::binary_search(tolti.begin(), tolti.end(), static_cast<int>(g))) id.push_back(prima.idGruppi[g]);
        return id;
    }
    // Growth from 3 groups to 5 keeps the three old ids and adds GruppoNuovo + 3 and GruppoNuovo +
    // 4.
    if (n >= k) {
        id = prima.idGruppi;
        for (std::size_t q = k; q < n; ++q)
            id.push_back(GruppoNuovo + static_cast<int>(q));
        return id;
    }
    std::size_t g = 0;
    for (std::size_t q = 0; q < n; ++q) {
        // Old groups are skipped only while more of them are left than places to fill. From A, B,
        // C to A, C: A matches, B is skipped, C keeps its id. Once the numbers are equal, a group
        // is paired by position even if its name differs, as after a rename.
        while (g < k && prima.nomiGruppi[g] != tab[q].Nome && k - g > n - q)
            ++g;
        id.push_back(g < k ? prima.idGruppi[g++] : GruppoNuovo + static_cast<int>(q));
    }
    return id;
}

const char* NomeVista(Vista v) {
    // Indexed by the numeric value of Vista, so the names must stay in the order of that enum.
    static const char* const nomi[] = {"canali", "transponder", "satelliti", "gruppi", "voci"};
    return nomi[static_cast<std::size_t>(v)];
}

// The record at row riga of view v after the command, in words.
std::string Descrizione(Vista v, int riga, const RecordSeguito& r) {
    // Has to come before the table lookups: a row without a record may lie past the end of its
    // table.
    if (r.gruppo == SenzaRecord) return "una riga senza record";
    const auto& m = Lista();
    const auto i = static_cast<std::size_t>(riga - 1);
    const std::string chiave = std::to_string(r.chiave);
    // The occurrence counts from 0 but is worded from 1, so a value of 1 reads "la 2a".
    const std::string volta = r.volta > 0 ? " (la " + std::to_string(r.volta + 1) + "a con la sua chiave)" : "";
    switch (v) {
    case Vista::Canali: {
        const auto& c = m.TabCanali[i];
        // The SID is shown unsigned: a stored -1 prints as 65535.
        return "il canale " + chiave + " '" + c.Nome + "' (SID " + std::to_string(static_cast<std::uint16_t>(c.SID)) +
               ")" + volta;
    }
    case Vista::Transponder:
        return "il transponder " + chiave + " (" + std::to_string(m.TabTransponder[i].Frequenza) + ")" + volta;
    case Vista::Satelliti:
        return "il satellite " + chiave + " '" + m.TabSatelliti[i].Nome + "'" + volta;
    case Vista::Preferiti:
        return "il gruppo '" + m.TabPreferiti[i].Nome + "' " +
               (r.gruppo >= GruppoNuovo ? std::string("(nuovo)")
                                        : "(prima alla riga " + std::to_string(r.gruppo + 1) + ")");
    default:
        return "la voce del canale " + chiave + volta + " nel gruppo " +
               (r.gruppo >= GruppoNuovo ? std::string("nuovo") : "che era alla riga " + std::to_string(r.gruppo + 1));
    }
}

// One view's marks before and after the command, against the command's rule for the view.
class ConfrontoVista {
public:
    // Keeps references to both snapshots and to the rule, which must outlive the object. In views
    // other than the entries view stessoGruppo_ is always true.
    ConfrontoVista(const SegniViste& prima, const SegniViste& dopo, Vista v, const RegolaVista& regola)
        : prima_(prima), p_(prima.viste[static_cast<std::size_t>(v)]), d_(dopo.viste[static_cast<std::size_t>(v)]),
          vista_(v), regola_(regola), stesseRighe_(p_.righe == d_.righe),
          stessoGruppo_(v != Vista::CanaliPre || prima.gruppoMostrato == dopo.gruppoMostrato) {}

    std::string Differenza() {
        // This set must be complete before the first call of Segno, as Consentito consults it.
        // Current row and anchor go in beside the selection, so a record that was only current may
        // be selected afterwards without complaint.
        for (const auto& m : p_.selezionate)
            segnatiPrima_.insert(Record(p_, m).Codice());
        for (int r : {p_.corrente, p_.ancora})
            if (r > 0) segnatiPrima_.insert(Record(p_, r).Codice());
        for (int r : d_.selezionate)
            if (auto e = Segno(r, "selezionata", true); !e.empty()) return e;
        if (auto e = Segno(d_.corrente, "corrente", false); !e.empty()) return e;
        // An anchor on the current row has just been checked as the current row.
        if (d_.ancora != d_.corrente)
            if (auto e = Segno(d_.ancora, "da cui si estende la selezione", false); !e.empty()) return e;
        return Tenuti();
    }

private:
    // Rows count from 1; at() throws for 0 or a row past the end, so callers filter out 0 first.
    static RecordSeguito Record(const SegniViste::Segni& s, int riga) {
        return s.righe.at(static_cast<std::size_t>(riga - 1));
    }

    std::string Luogo() const { return std::string("segni: vista ") + NomeVista(vista_); }

    // A mark after the command at row riga (0: none).
    std::string Segno(int riga, const char* segno, bool selezionata) {
        if (riga <= 0) return {};
        const auto r = Record(d_, riga);
        if (Consentito(r, riga, selezionata)) return {};
        return Luogo() + ", riga " + std::to_string(riga) + " " + segno + ": " + Descrizione(vista_, riga, r) +
               ", che l'utente non aveva segnato e il comando non ha scelto";
    }

    bool Consentito(const RecordSeguito& r, int riga, bool selezionata) {
        // Comes before the rule's predicate on purpose: several predicates index the model's
        // tables by row without a bounds test, and a row without a record may lie beyond them.
        if (r.gruppo == SenzaRecord) return false;
        if (segnatiPrima_.count(r.Codice())) return true;
        // A record that was not in the list before is the command's own addition and may be marked
        // under any role.
        if (!PrimaNellaLista(r)) return true;
        if (regola_.scelto && regola_.scelto(r, riga)) return true;
        // An empty optional compares unequal to every record, so when Seguente or Cede finds
        // nothing, the mark is simply not excused.
        if (regola_.ruolo == RuoloVista::Propria && Seguente() == r) return true;
        // The successor of a vanished current record may become current or anchor under any role,
        // but this does not excuse selecting it.
        return !selezionata && Cede() == r;
    }

    // The user's marks the command had to keep on their records, where the view still shows them.
    std::string Tenuti() {
        if (regola_.ruolo == RuoloVista::Propria) return {};
        // One element more than there are rows, so that row numbers serve directly as indices;
        // element 0 is unused.
        std::vector<char> selezionata(d_.righe.size() + 1, 0);
        for (int r : d_.selezionate)
            selezionata[static_cast<std::size_t>(r)] = 1;
        for (int r : p_.selezionate) {
            const auto record = Record(p_, r);
            if (std::find(regola_.lasciati.begin(), regola_.lasciati.end(), record) != regola_.lasciati.end()) continue;
            // 0 means the view no longer shows the record, in which case nothing is asked of its
            // mark.
            const int ora = RigaDopo(r);
            if (ora > 0 && !selezionata[static_cast<std::size_t>(ora)])
                return Luogo() + ": " + Descrizione(vista_, ora, record) + " era selezionato e alla riga " +
                       std::to_string(ora) + " non lo e' piu'";
        }
        // Only a passive view must keep its current row on the same record; under Tiene the
        // command may move it.
        if (regola_.ruolo != RuoloVista::Passiva || p_.corrente == 0) return {};
        const int ora = RigaDopo(p_.corrente);
        if (ora > 0 && d_.corrente != ora)
            return Luogo() + ": " + Descrizione(vista_, ora, Record(p_, p_.corrente)) + " era corrente e alla riga " +
                   std::to_string(ora) + " non lo e' piu' (corrente la riga " + std::to_string(d_.corrente) + ")";
        return {};
    }

    // Whether the record was in the list before the command, shown or not.
    bool PrimaNellaLista(const RecordSeguito& r) {
        if (r.gruppo >= GruppoNuovo) return false;
        if (vista_ == Vista::Preferiti)
            return r.gruppo >= 0 && static_cast<std::size_t>(r.gruppo) < prima_.nomiGruppi.size();
        // Searches the entries of every earlier group, not just the one on display, so that
        // switching to another group does not make its entries pass for new.
        if (vista_ == Vista::CanaliPre) {
            if (r.gruppo < 0 || static_cast<std::size_t>(r.gruppo) >= prima_.vociGruppi.size()) return false;
            const auto& voci = prima_.vociGruppi[static_cast<std::size_t>(r.gruppo)];
            // The occurrence must have existed already: if the group held key 7 twice, occurrences
            // 0 and 1 are old and occurrence 2 is new.
            return std::count(voci.begin(), voci.end(), r.chiave) > r.volta;
        }
        // Built at the first question and kept, because this runs for many marks of the same view.
        if (righePrima_.empty())
            for (const auto& x : p_.righe)
                righePrima_.insert(x.Codice());
        return righePrima_.count(r.Codice()) > 0;
    }

    // The row that shows after the command the record of row riga before it; 0 when the view no longer shows it.
    int RigaDopo(int riga) {
        // When another group is on display, rows before and after have no relation, so each old
        // row counts as no longer shown. Tenuti then demands nothing, and Cede and Seguente offer
        // no successor.
        if (!stessoGruppo_) return 0;
        // With the same records in the same order each row maps to itself, and the lookup table is
        // not needed.
        if (stesseRighe_) return riga;
        if (righeDopo_.empty())
            for (std::size_t i = 0; i < d_.righe.size(); ++i)
                righeDopo_.emplace(d_.righe[i].Codice(), static_cast<int>(i) + 1);
        const auto trovata = righeDopo_.find(Record(p_, riga).Codice());
        return trovata == righeDopo_.end() ? 0 : trovata->second;
    }

    // The record shown after the command by the first row after riga whose record stayed, else by the last row.
    std::optional<RecordSeguito> PrimoDopo(int riga) {
        // From A, B, C, D with B and C removed, starting at row 2 skips C and finds D, now at row
        // 2. If D went too, the last remaining row, A, takes its place.
        for (int r = riga + 1; r <= static_cast<int>(p_.righe.size()); ++r)
            if (const int ora = RigaDopo(r); ora > 0) return Record(d_, ora);
        if (d_.righe.empty()) return std::nullopt;
        return d_.righe.back();
    }

    // Where a current row whose record left goes: to the record that followed it.
    std::optional<RecordSeguito> Cede() {
        // Applies only when the current record itself has gone; while it is still shown, a move of
        // the current row is not excused here.
        if (!stessoGruppo_ || p_.corrente == 0 || RigaDopo(p_.corrente) > 0) return std::nullopt;
        return PrimoDopo(p_.corrente);
    }

    // The record that now stands where the first record the command took out stood.
    std::optional<RecordSeguito> Seguente() {
        if (!stessoGruppo_) return std::nullopt;
        // The first old row whose record is missing marks the start of the deletion. If every
        // record is still shown there is no successor to offer.
        for (int r = 1; r <= static_cast<int>(p_.righe.size()); ++r)
            if (RigaDopo(r) == 0) return PrimoDopo(r);
        return std::nullopt;
    }

    // Members are initialised in the order declared here: stesseRighe_ compares p_ with d_, so
    // those two must stay above it.
    const SegniViste& prima_;
    const SegniViste::Segni& p_;
    const SegniViste::Segni& d_;
    Vista vista_;
    const RegolaVista& regola_;
    bool stesseRighe_;
    bool stessoGruppo_;
    std::unordered_set<std::uint64_t> segnatiPrima_;
    std::unordered_set<std::uint64_t> righePrima_;
    std::unordered_map<std::uint64_t, int> righeDopo_;
};

} // namespace

SegniViste SegniViste::Attuali(std::vector<int> idGruppi) {
    const auto& m = Lista();
    const auto& viste = ServiziVista();
    SegniViste s;
    // Without ids the groups are numbered by position, 0, 1, 2 and so on, which is the numbering a
    // later snapshot refers back to. IdGruppiDopo returns one id per group, so from there an empty
    // vector only means a list without groups.
    if (idGruppi.empty()) {
        idGruppi.resize(m.TabPreferiti.size());
        std::iota(idGruppi.begin(), idGruppi.end(), 0);
    }
    s.idGruppi = std::move(idGruppi);
    for (const auto& g : m.TabPreferiti) {
        s.nomiGruppi.push_back(g.Nome);
        // The declared count is held between 0 and the size of IdCanali, which keeps the iterator
        // range below valid: a NumVoci of -1 yields no entries.
        const auto voci = std::min(static_cast<std::size_t>(std::max<int>(g.NumVoci, 0)), g.IdCanali.size());
        s.vociGruppi.emplace_back(g.IdCanali.begin(), g.IdCanali.begin() + static_cast<std::ptrdiff_t>(voci));
    }
    const int g = GruppoPreferitiCorrente();
    if (g >= 0 && static_cast<std::size_t>(g) < s.idGruppi.size())
        s.gruppoMostrato = s.idGruppi[static_cast<std::size_t>(g)];
    // Must follow the group data above, which RecordDellaVista reads from s for the group and
    // entries views.
    for (int i = 0; i < NumViste; ++i) {
        const auto v = static_cast<Vista>(i);
        auto& segni = s.viste[static_cast<std::size_t>(i)];
        segni.righe = RecordDellaVista(s, v, viste.NumeroRighe(v));
        segni.selezionate = viste.RigheSelezionate(v);
        segni.corrente = viste.ElementoCorrente(v);
        segni.ancora = viste.Ancora(v);
    }
    return s;
}

std::string SegniFuoriPosto(const SegniViste& prima, const RegolaSegni& regola) {
    // The second snapshot is taken here, so the call belongs after the command and before anything
    // else changes the list or the views.
    const auto dopo = SegniViste::Attuali(IdGruppiDopo(prima, regola.gruppiTolti));
    // With DEBUG_SEGNI in the environment, both snapshots of the group and entries views go to
    // stderr, before first, each row as gruppo:chiave:volta.
    if (getenv("DEBUG_SEGNI"))
        for (const auto* x : {&prima, &dopo}) {
            for (int v : {3, 4}) {
                const auto& q = x->viste[v];
                fprintf(stderr, "vista %d corr %d anc %d sel", v, q.corrente, q.ancora);
                for (int r : q.selezionate)
                    fprintf(stderr, " %d", r);
                fprintf(stderr, " righe");
                for (auto& r : q.righe)
                    fprintf(stderr, " %d:%d:%d", r.gruppo, r.chiave, r.volta);
                fprintf(stderr, "\n");
            }
            fprintf(stderr, "--\n");
        }
    // Each view gets a fresh comparison, so the lookup tables built on demand are never shared
    // between views; the first difference ends the loop.
    for (int i = 0; i < NumViste; ++i)
        if (auto d = ConfrontoVista(prima, dopo, static_cast<Vista>(i), regola.viste[static_cast<std::size_t>(i)])
                         .Differenza();
            !d.empty())
            return d;
    return {};
}

std::vector<RecordSeguito> UltimoCheResta(const std::vector<RecordSeguito>& righe,
                                          const std::function<bool(const RecordSeguito&)>& tolto) {
    // Walks from the end and returns at most one record. With rows 10, 20, 30 and a filter that
    // excludes 30, the result is 20; it is empty when every row is excluded or has no record.
    for (auto r = righe.rbegin(); r != righe.rend(); ++r)
        if (r->gruppo != SenzaRecord && !tolto(*r)) return {*r};
    return {};
}
