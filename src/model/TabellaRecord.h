// A table of the open list: a vector of records that remembers which blocks of records may have changed since it
// last matched a saved copy. The unnamed accesses (indexing, at, front, back, iteration) only read, whether the
// table is const or not, and mark nothing. A write names itself (Scrivi, ScriviDa, ScriviTutto, an insert, an
// erase, a resize) and marks the blocks it reaches; a write through an unnamed access does not compile. The undo
// history then compares only the marked blocks with its last level instead of every record of a large list.
// What a write hands out (a record, a span) is for the command that took it: none outlives an undo level.
// The same marks tell whoever keeps the records as they stood before a span of writes (OriginaliTabella.h) which
// records to keep, before the write reaches them.
// A table can show in a view, row by row: a write that puts records in or takes them out tells the view which rows
// came and went, so that the view's rows and the marks on them follow their records.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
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

// What watches a table's writes (OriginaliTabella.h, IndiceTabella.h), told before each write of the records from da
// to a - 1, while they still hold what they held; record is the table's records as they stand.
template <class T> class OsservatoreScritture {
public:
    virtual void PrimaDiScrivere(const std::vector<T>& record, std::size_t da, std::size_t a) = 0;

protected:
    ~OsservatoreScritture() = default;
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
        altra.Avvisa(0, altra.v_.size());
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
                altra.Avvisa(0, altra.v_.size());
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

    // What watches this table's writes; nullptr for none. One that takes another's place passes the writes on to it.
    void OsservaCon(OsservatoreScritture<T>* osservatore) { legame_.osservatore = osservatore; }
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
        Segna(i);
        return v_[i];
    }
    // The records from i to the end, to write: for work that moves records about from one position on.
    std::span<T> ScriviDa(std::size_t i) {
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
    template <class... A> void insert(const_iterator dove, A&&... a) {
        const std::size_t erano = v_.size();
        const auto i = static_cast<std::size_t>(dove - v_.cbegin());
        SegnaDa(i);
        v_.insert(dove, std::forward<A>(a)...);
        if (legame_.righe) Dillo(CambioRighe::Inserite(Riga(i), static_cast<int>(v_.size() - erano)), erano);
    }
    void insert(const_iterator dove, std::initializer_list<T> record) {
        const std::size_t erano = v_.size();
        const auto i = static_cast<std::size_t>(dove - v_.cbegin());
        SegnaDa(i);
        v_.insert(dove, record);
        if (legame_.righe) Dillo(CambioRighe::Inserite(Riga(i), static_cast<int>(v_.size() - erano)), erano);
    }
    void erase(const_iterator dove) { erase(dove, dove + 1); }
    void erase(const_iterator da, const_iterator a) {
        const std::size_t erano = v_.size();
        const auto i = static_cast<std::size_t>(da - v_.cbegin());
        const auto n = static_cast<std::size_t>(a - da);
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
    // decides by position alone and must not read the table: the records move while it is asked. Returns the
    // position of the first record taken out (the table's size when none was).
    template <class F> std::size_t TogliPosizioni(F togli) {
        std::size_t scritto = 0;
        while (scritto < v_.size() && !togli(scritto))
            ++scritto;
        const std::size_t primo = scritto;
        const std::size_t erano = v_.size();
        if (primo == erano) return primo;
        SegnaDa(primo);
        // The rows taken out, as runs, for a view that shows the table.
        std::vector<RigheScelte::Tratto> tolte{{Riga(primo), Riga(primo)}};
        for (std::size_t i = primo + 1; i < erano; ++i) {
            if (!togli(i)) {
                v_[scritto++] = std::move(v_[i]);
            } else if (!legame_.righe) {
                continue;
            } else if (tolte.back().a == Riga(i) - 1) {
                tolte.back().a = Riga(i);
            } else {
                tolte.push_back({Riga(i), Riga(i)});
            }
        }
        v_.resize(scritto);
        if (legame_.righe) Dillo(CambioRighe::Tolte(RigheScelte::DaTratti(std::move(tolte))), erano);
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
        SegnaDa(erano);
        allunga();
        if (legame_.righe) Dillo(CambioRighe::Inserite(Riga(erano), static_cast<int>(n - erano)), erano);
    }
    void Dillo(const CambioRighe& cambio, std::size_t erano) { legame_.righe->Cambiate(cambio, erano); }
    // Every record gives way to those the write puts in.
    template <class F> void Sostituisci(F scrivi) {
        if (legame_.righe) legame_.righe->Sostituite();
        Avvisa(0, v_.size());
        scrivi();
        versione_ = ++scrittureTabelle;
    }
    void Segna(std::size_t i) {
        Avvisa(i, i + 1);
        versione_ = ++scrittureTabelle;
        const std::size_t k = i / RecordPerBlocco;
        if (k < segnati_.size()) segnati_[k] = 1;
    }
    // Every block at and past the one of record i.
    void SegnaDa(std::size_t i) {
        Avvisa(i, v_.size());
        versione_ = ++scrittureTabelle;
        segnatiDa_ = std::min(segnatiDa_, i / RecordPerBlocco);
    }
    void Avvisa(std::size_t da, std::size_t a) {
        if (legame_.osservatore) legame_.osservatore->PrimaDiScrivere(v_, da, a);
    }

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
