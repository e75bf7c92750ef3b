// A table of the open list: a vector of records that remembers which blocks of records may have changed since it
// last matched a saved copy. The unnamed accesses (indexing, at, front, back, iteration) only read, whether the
// table is const or not, and mark nothing. A write names itself (Scrivi, ScriviDa, ScriviTutto, an insert, an
// erase, a resize) and marks the blocks it reaches; a write through an unnamed access does not compile. The undo
// history then compares only the marked blocks with its last level instead of every record of a large list.
// What a write hands out (a record, a span) is for the command that took it: none outlives an undo level.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

// Records per block: the undo history stores and shares a table in blocks of this size.
constexpr std::size_t RecordPerBlocco = 64;

// A new copy identity, never 0 and never given twice.
std::uint64_t NuovaIdentitaCopia();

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
        SegnaDa(0);
        return std::exchange(v_, {});
    }

    void push_back(const T& r) {
        SegnaDa(v_.size());
        v_.push_back(r);
    }
    void push_back(T&& r) {
        SegnaDa(v_.size());
        v_.push_back(std::move(r));
    }
    void pop_back() {
        SegnaDa(v_.size() - 1);
        v_.pop_back();
    }
    template <class... A> void insert(const_iterator dove, A&&... a) {
        SegnaDa(static_cast<std::size_t>(dove - v_.cbegin()));
        v_.insert(dove, std::forward<A>(a)...);
    }
    void insert(const_iterator dove, std::initializer_list<T> record) {
        SegnaDa(static_cast<std::size_t>(dove - v_.cbegin()));
        v_.insert(dove, record);
    }
    void erase(const_iterator dove) {
        SegnaDa(static_cast<std::size_t>(dove - v_.cbegin()));
        v_.erase(dove);
    }
    void erase(const_iterator da, const_iterator a) {
        SegnaDa(static_cast<std::size_t>(da - v_.cbegin()));
        v_.erase(da, a);
    }
    void resize(std::size_t n) {
        SegnaDa(std::min(n, v_.size()));
        v_.resize(n);
    }
    void resize(std::size_t n, const T& r) {
        SegnaDa(std::min(n, v_.size()));
        v_.resize(n, r);
    }
    template <class... A> void assign(A&&... a) {
        SegnaDa(0);
        v_.assign(std::forward<A>(a)...);
    }
    void clear() {
        SegnaDa(0);
        v_.clear();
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
        if (primo == v_.size()) return primo;
        SegnaDa(primo);
        for (std::size_t i = primo + 1; i < v_.size(); ++i)
            if (!togli(i)) v_[scritto++] = std::move(v_[i]);
        v_.resize(scritto);
        return primo;
    }
    TabellaRecord& operator=(std::initializer_list<T> record) {
        SegnaDa(0);
        v_ = record;
        return *this;
    }
    TabellaRecord& operator=(std::vector<T> record) {
        SegnaDa(0);
        v_ = std::move(record);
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
    void Segna(std::size_t i) {
        const std::size_t k = i / RecordPerBlocco;
        if (k < segnati_.size()) segnati_[k] = 1;
    }
    // Every block at and past the one of record i.
    void SegnaDa(std::size_t i) { segnatiDa_ = std::min(segnatiDa_, i / RecordPerBlocco); }

    static constexpr std::size_t NessunBlocco = static_cast<std::size_t>(-1);
    std::vector<T> v_;
    // Blocks past the known ones count as marked.
    std::vector<std::uint8_t> segnati_;
    std::size_t segnatiDa_ = NessunBlocco;
    std::uint64_t sincronia_ = 0;
};
