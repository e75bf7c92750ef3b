// A table of the open list: a vector of records that remembers which blocks of records may have changed since it
// last matched a saved copy. The unnamed accesses (indexing, at, front, back, iteration) only read, whether the
// table is const or not, and mark nothing. A write names itself (Scrivi, ScriviDa, ScriviTutto, an insert, an
// erase, a resize) and marks the blocks it reaches; a write through an unnamed access does not compile. The undo
// history then compares only the marked blocks with its last level instead of every record of a large list.
// What a write hands out (a record, a span) is for the command that took it: none outlives an undo level.
// Whatever watches the writes (the records as they stood before a span of writes, OriginaliTabella.h; an index,
// IndiceTabella.h) is told of each before it is made, with what it does: records written where they stand, put in,
// taken out, or all replaced.
// A table can show in a view, row by row: a write that puts records in or takes them out tells the view which rows
// came and went, so that the view's rows and the marks on them follow their records.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "model/CambioRighe.h"

// What shows the records of a table as rows, told of each write that puts records in or takes them out (with the
// table's size before it). A write that replaces every record at once tells it before it writes, while the records
// the rows show are still there: the rows then no longer show the table until they are filled again. Records put in
// another order are not told: a row keeps its marks (the command that reorders says where they go), and what a view
// shows per row, or the group whose entries it lists, it reads from the records themselves.
class RigheDiTabella {
public:
    virtual void Cambiate(const CambioRighe& cambio, std::size_t erano) = 0;
    virtual void Sostituite() = 0;

protected:
    ~RigheDiTabella() = default;
};

// Records per block: the undo history stores and shares a table in blocks of this size.
constexpr std::size_t RecordPerBlocco = 64;

// A run of records: from da to a - 1.
struct TrattoRecord {
    std::size_t da = 0;
    std::size_t a = 0;
    std::size_t Quanti() const { return a - da; }
    bool operator==(const TrattoRecord&) const = default;
};

// A write of a table as the table's watchers are told of it, before it is made.
struct ScritturaTabella {
    enum class Tipo {
        Riscrive,    // the records of tratto are written where they stand
        Inserisce,   // new records take the positions of tratto; those that stood from tratto.da on move up
        Toglie,      // the runs of tolti (in order, apart) go; the records after them move down, in their order
        Sostituisce, // every record gives way to others (tratto: all of them)
    };
    Tipo tipo;
    TrattoRecord tratto; // Toglie: from the first record taken out to past the last
    std::span<const TrattoRecord> tolti = {};

    // Of a table of n records, those the write may change or move: those it writes, and for the other kinds every
    // record from the first it reaches to the end.
    TrattoRecord Raggiunti(std::size_t n) const { return tipo == Tipo::Riscrive ? tratto : TrattoRecord{tratto.da, n}; }
};

template <class T> class TabellaRecord;

// Stops the program, saying why: a watcher of a table ended while one made after it was still watching.
[[noreturn]] void OsservatoreFuoriOrdine();

// What watches a table's writes (OriginaliTabella.h, IndiceTabella.h), told of each write before it is made, while
// the records still hold what they held. The watchers of a table make a stack: the one made last is told first and
// the write passes on to the one it found, and each ends before those made before it. One that ended out of that
// order would leave the table telling a watcher that is gone: the program stops there, saying so, tests or not.
template <class T> class OsservatoreScritture {
public:
    OsservatoreScritture(const OsservatoreScritture&) = delete;
    OsservatoreScritture& operator=(const OsservatoreScritture&) = delete;

    // Tells this watcher and those below it; record: the table's records as they stand.
    void Avvisa(const std::vector<T>& record, const ScritturaTabella& scrittura) {
        PrimaDiScrivere(record, scrittura);
        if (precedente_) precedente_->Avvisa(record, scrittura);
    }
    // The watcher this one found on the table; nullptr for none.
    OsservatoreScritture* Precedente() const { return precedente_; }

protected:
    explicit OsservatoreScritture(TabellaRecord<T>& tabella) : tabella_(tabella), precedente_(tabella.Osservatore()) {
        tabella_.OsservaCon(this);
    }
    ~OsservatoreScritture() {
        if (tabella_.Osservatore() != this) OsservatoreFuoriOrdine();
        tabella_.OsservaCon(precedente_);
    }
    TabellaRecord<T>& Tabella() const { return tabella_; }

private:
    virtual void PrimaDiScrivere(const std::vector<T>& record, const ScritturaTabella& scrittura) = 0;

    TabellaRecord<T>& tabella_;
    OsservatoreScritture* precedente_;
};

// A new copy identity, never 0 and never given twice.
std::uint64_t NuovaIdentitaCopia();

// The count of writes to every table of the program: a table's version is the count at its last write, so that two
// versions of any tables are the same only when no write came between.
inline std::uint64_t scrittureTabelle = 0;

template <class T> class TabellaRecord {
public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using const_reference = const T&;
    using const_iterator = typename std::vector<T>::const_iterator;

    TabellaRecord() = default;
    TabellaRecord(std::initializer_list<T> record) : v_(record) {}
    explicit TabellaRecord(std::vector<T> record) : v_(std::move(record)) {}
    // A copy shows in no view, nor does a table made by moving another's records out: the table moved from keeps its
    // view, which no longer shows it as it stands until it is given its records back or refilled. Neither is watched;
    // moving the records out is a write of every one of them to the table moved from.
    TabellaRecord(const TabellaRecord&) = default;
    TabellaRecord(TabellaRecord&& altra) {
        altra.Avvisa(ScritturaTabella::Tipo::Sostituisce, {0, altra.v_.size()});
        v_ = std::move(altra.v_);
        segnati_ = std::move(altra.segnati_);
        segnatiDa_ = altra.segnatiDa_;
        sincronia_ = altra.sincronia_;
        versione_ = altra.versione_;
    }
    // An assigned table keeps its own view, which sees every record replaced; records moved out of a table are written
    // there too.
    TabellaRecord& operator=(const TabellaRecord& altra) {
        if (this != &altra)
            Sostituisci([&] {
                v_ = altra.v_;
                segnati_ = altra.segnati_;
                segnatiDa_ = altra.segnatiDa_;
                sincronia_ = altra.sincronia_;
            });
        return *this;
    }
    TabellaRecord& operator=(TabellaRecord&& altra) {
        if (this != &altra)
            Sostituisci([&] {
                altra.Avvisa(ScritturaTabella::Tipo::Sostituisce, {0, altra.v_.size()});
                v_ = std::move(altra.v_);
                segnati_ = std::move(altra.segnati_);
                segnatiDa_ = altra.segnatiDa_;
                sincronia_ = altra.sincronia_;
            });
        return *this;
    }
    ~TabellaRecord() = default;

    // Changes with every write that may change a record, and with no read: what is worked out from the records can be
    // kept until it changes.
    std::uint64_t Versione() const { return versione_; }

    // The rows that show this table's records; nullptr for none.
    void MostraIn(RigheDiTabella* righe) { legame_.righe = righe; }
    RigheDiTabella* MostrataIn() const { return legame_.righe; }

    // What watches this table's writes, the last made of them (OsservatoreScritture); nullptr for none.
    OsservatoreScritture<T>* Osservatore() const { return legame_.osservatore; }

    // Reading: through a table taken without const as well.
    std::size_t size() const { return v_.size(); }
    bool empty() const { return v_.empty(); }
    const T& operator[](std::size_t i) const { return v_[i]; }
    const T& at(std::size_t i) const { return v_.at(i); }
    const T& front() const { return v_.front(); }
    const T& back() const { return v_.back(); }
    const_iterator begin() const { return v_.begin(); }
    const_iterator end() const { return v_.end(); }
    const_iterator cbegin() const { return v_.cbegin(); }
    const_iterator cend() const { return v_.cend(); }
    const std::vector<T>& Vettore() const { return v_; }
    operator const std::vector<T>&() const { return v_; }
    bool operator==(const TabellaRecord& altra) const { return v_ == altra.v_; }
    bool operator==(const std::vector<T>& altro) const { return v_ == altro; }

    // Writing: each names itself and marks what it may change.
    // Record i, to write.
    T& Scrivi(std::size_t i) {
        Avvisa(ScritturaTabella::Tipo::Riscrive, {i, i + 1});
        Segna(i);
        return v_[i];
    }
    // The records from i to the end, to write: for work that moves records about from one position on.
    std::span<T> ScriviDa(std::size_t i) {
        Avvisa(ScritturaTabella::Tipo::Riscrive, {i, v_.size()});
        SegnaDa(i);
        return std::span<T>(v_).subspan(i);
    }
    // Every record, to write.
    std::span<T> ScriviTutto() { return ScriviDa(0); }
    // Hands the records over, leaving the table empty.
    std::vector<T> TogliTutto() {
        std::vector<T> tolti;
        Sostituisci([&] {
            SegnaDa(0);
            tolti = std::exchange(v_, {});
        });
        return tolti;
    }

    void push_back(const T& r) { insert(v_.cend(), r); }
    void push_back(T&& r) { insert(v_.cend(), std::move(r)); }
    void pop_back() { erase(v_.cend() - 1); }
    // The insertions of a vector; those of a run of records take a run whose length is known before it is read.
    void insert(const_iterator dove, const T& r) {
        Inserisci(dove, 1, [&] { v_.insert(dove, r); });
    }
    void insert(const_iterator dove, T&& r) {
        Inserisci(dove, 1, [&] { v_.insert(dove, std::move(r)); });
    }
    void insert(const_iterator dove, std::size_t n, const T& r) {
        Inserisci(dove, n, [&] { v_.insert(dove, n, r); });
    }
    template <std::input_iterator I>
    requires std::sized_sentinel_for<I, I>
    void insert(const_iterator dove, I da, I a) {
        Inserisci(dove, static_cast<std::size_t>(a - da), [&] { v_.insert(dove, da, a); });
    }
    void insert(const_iterator dove, std::initializer_list<T> record) {
        Inserisci(dove, record.size(), [&] { v_.insert(dove, record); });
    }
    void erase(const_iterator dove) { erase(dove, dove + 1); }
    void erase(const_iterator da, const_iterator a) {
        const std::size_t erano = v_.size();
        const auto i = static_cast<std::size_t>(da - v_.cbegin());
        const auto n = static_cast<std::size_t>(a - da);
        const TrattoRecord tolti{i, i + n};
        Avvisa(ScritturaTabella::Tipo::Toglie, tolti, std::span(&tolti, 1));
        SegnaDa(i);
        v_.erase(da, a);
        if (legame_.righe && n > 0) Dillo(CambioRighe::Tolte(RigheScelte::Intervallo(Riga(i), Riga(i + n - 1))), erano);
    }
    // Records added by a resize are each made anew, not copies of one: a record with an identity takes its own.
    void resize(std::size_t n) {
        Ridimensiona(n, [&] { v_.resize(n); });
    }
    void resize(std::size_t n, const T& r) {
        Ridimensiona(n, [&] { v_.resize(n, r); });
    }
    template <class... A> void assign(A&&... a) {
        Sostituisci([&] {
            SegnaDa(0);
            v_.assign(std::forward<A>(a)...);
        });
    }
    void clear() {
        Sostituisci([&] {
            SegnaDa(0);
            v_.clear();
        });
    }
    void reserve(std::size_t n) { v_.reserve(n); }
    // Takes out the records at the positions togli(i) holds for, the others keeping their order: the records
    // before the first one taken out stay untouched, and only the blocks from there on count as changed. togli
    // decides by position alone: each position is asked once, in order, before any record moves. Returns the
    // position of the first record taken out (the table's size when none was).
    template <class F> std::size_t TogliPosizioni(F togli) {
        const std::size_t erano = v_.size();
        // The records taken out, as runs.
        std::vector<TrattoRecord> tolti;
        for (std::size_t i = 0; i < erano; ++i) {
            if (!togli(i)) continue;
            if (!tolti.empty() && tolti.back().a == i)
                ++tolti.back().a;
            else
                tolti.push_back({i, i + 1});
        }
        if (tolti.empty()) return erano;
        const std::size_t primo = tolti.front().da;
        Avvisa(ScritturaTabella::Tipo::Toglie, {primo, tolti.back().a}, tolti);
        SegnaDa(primo);
        std::size_t scritto = primo;
        for (std::size_t k = 0; k < tolti.size(); ++k) {
            const std::size_t fine = k + 1 < tolti.size() ? tolti[k + 1].da : erano;
            for (std::size_t i = tolti[k].a; i < fine; ++i)
                v_[scritto++] = std::move(v_[i]);
        }
        v_.resize(scritto);
        if (legame_.righe) Dillo(CambioRighe::Tolte(RigheTolte(tolti)), erano);
        return primo;
    }
    TabellaRecord& operator=(std::initializer_list<T> record) {
        Sostituisci([&] {
            SegnaDa(0);
            v_ = record;
        });
        return *this;
    }
    TabellaRecord& operator=(std::vector<T> record) {
        Sostituisci([&] {
            SegnaDa(0);
            v_ = std::move(record);
        });
        return *this;
    }

    // For the undo history: whether the table still describes itself against the saved copy identita, and which
    // blocks may differ from it.
    bool SincronizzataCon(std::uint64_t identita) const { return identita != 0 && sincronia_ == identita; }
    bool BloccoSegnato(std::size_t k) const { return k >= segnatiDa_ || k >= segnati_.size() || segnati_[k] != 0; }
    // The table now holds exactly the records of the saved copy identita.
    void Sincronizza(std::uint64_t identita) {
        sincronia_ = identita;
        segnati_.assign((v_.size() + RecordPerBlocco - 1) / RecordPerBlocco, 0);
        segnatiDa_ = NessunBlocco;
    }

private:
    // The row of the record at position i.
    static int Riga(std::size_t i) { return static_cast<int>(i) + 1; }
    template <class F> void Ridimensiona(std::size_t n, F allunga) {
        const std::size_t erano = v_.size();
        if (n < erano) return erase(v_.cbegin() + static_cast<difference_type>(n), v_.cend());
        Inserisci(v_.cend(), n - erano, allunga);
    }
    // n records put in at dove by inserisci.
    template <class F> void Inserisci(const_iterator dove, std::size_t n, F inserisci) {
        const std::size_t erano = v_.size();
        const auto i = static_cast<std::size_t>(dove - v_.cbegin());
        Avvisa(ScritturaTabella::Tipo::Inserisce, {i, i + n});
        SegnaDa(i);
        inserisci();
        if (legame_.righe) Dillo(CambioRighe::Inserite(Riga(i), static_cast<int>(n)), erano);
    }
    static RigheScelte RigheTolte(const std::vector<TrattoRecord>& tolti) {
        std::vector<RigheScelte::Tratto> righe;
        righe.reserve(tolti.size());
        for (const auto& t : tolti)
            righe.push_back({Riga(t.da), Riga(t.a - 1)});
        return RigheScelte::DaTratti(std::move(righe));
    }
    void Dillo(const CambioRighe& cambio, std::size_t erano) { legame_.righe->Cambiate(cambio, erano); }
    // Every record gives way to those the write puts in.
    template <class F> void Sostituisci(F scrivi) {
        if (legame_.righe) legame_.righe->Sostituite();
        Avvisa(ScritturaTabella::Tipo::Sostituisce, {0, v_.size()});
        scrivi();
        versione_ = ++scrittureTabelle;
    }
    void Segna(std::size_t i) {
        versione_ = ++scrittureTabelle;
        const std::size_t k = i / RecordPerBlocco;
        if (k < segnati_.size()) segnati_[k] = 1;
    }
    // Every block at and past the one of record i.
    void SegnaDa(std::size_t i) {
        versione_ = ++scrittureTabelle;
        segnatiDa_ = std::min(segnatiDa_, i / RecordPerBlocco);
    }
    // The write is told only where something watches: most writes have no watcher.
    void Avvisa(ScritturaTabella::Tipo tipo, TrattoRecord tratto, std::span<const TrattoRecord> tolti = {}) {
        if (legame_.osservatore) legame_.osservatore->Avvisa(v_, {tipo, tratto, tolti});
    }
    friend class OsservatoreScritture<T>;
    void OsservaCon(OsservatoreScritture<T>* osservatore) { legame_.osservatore = osservatore; }

    static constexpr std::size_t NessunBlocco = static_cast<std::size_t>(-1);
    std::vector<T> v_;
    // Blocks past the known ones count as marked.
    std::vector<std::uint8_t> segnati_;
    std::size_t segnatiDa_ = NessunBlocco;
    std::uint64_t sincronia_ = 0;
    std::uint64_t versione_ = 0;
    // Not carried by a copy or a move: a view shows one table, a watcher watches one.
    struct Legame {
        RigheDiTabella* righe = nullptr;
        OsservatoreScritture<T>* osservatore = nullptr;
        Legame() = default;
        Legame(const Legame&) {}
        Legame& operator=(const Legame&) { return *this; }
    };
    Legame legame_;
};
