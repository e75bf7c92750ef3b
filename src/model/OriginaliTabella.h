// A table's records as they stood when this was made, kept block by block as the writes first reach them: the blocks
// a write marks are kept just before it changes them, so that what a span of work changed, or how to take it back,
// costs what the work wrote, not what the table holds. Every record of a block no write reached is still the one it
// was. Made and ended in the order of a stack, so that spans may nest: each keeps its own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <vector>

#include "model/TabellaRecord.h"

template <class T> class OriginaliTabella final : public OsservatoreScritture<T> {
public:
    explicit OriginaliTabella(TabellaRecord<T>& tabella)
        : tabella_(tabella), n_(tabella.size()), tuttiDa_((n_ + Dim - 1) / Dim), precedente_(tabella.Osservatore()) {
        tabella_.OsservaCon(this);
    }
    ~OriginaliTabella() { tabella_.OsservaCon(precedente_); }
    OriginaliTabella(const OriginaliTabella&) = delete;
    OriginaliTabella& operator=(const OriginaliTabella&) = delete;

    // How many records the table held.
    std::size_t Iniziali() const { return n_; }
    // Whether the table holds the records it held, no more and no fewer.
    bool Invariata() const { return tabella_.size() == n_ && PrimiInvariati(); }
    // Whether the records it held are still its first ones, whatever came after them.
    bool PrimiInvariati() const {
        if (tabella_.size() < n_) return false;
        return std::all_of(tenuti_.begin(), tenuti_.end(), [this](const auto& tenuto) {
            const auto& [k, record] = tenuto;
            return std::equal(record.begin(), record.end(), tabella_.begin() + static_cast<std::ptrdiff_t>(k * Dim));
        });
    }
    // Puts the records back as they were, through the table's own writes (the views are told, the blocks marked).
    void Ripristina() const {
        if (tabella_.size() != n_) tabella_.resize(n_);
        for (const auto& [k, record] : tenuti_)
            for (std::size_t j = 0; j < record.size(); ++j)
                tabella_.Scrivi(k * Dim + j) = record[j];
    }

private:
    static constexpr std::size_t Dim = RecordPerBlocco;

    // A write that reaches the table's end reaches every record held past it too: those were taken out by an
    // earlier write, which kept them.
    void PrimaDiScrivere(const std::vector<T>& record, std::size_t da, std::size_t a) override {
        const std::size_t fine = a >= record.size() ? n_ : std::min(a, n_);
        const std::size_t ultimo = std::min((fine + Dim - 1) / Dim, tuttiDa_);
        for (std::size_t k = da / Dim; k < ultimo; ++k)
            if (!tenuti_.contains(k)) Tieni(record, k);
        if (fine == n_) tuttiDa_ = std::min(tuttiDa_, da / Dim);
        if (precedente_) precedente_->PrimaDiScrivere(record, da, a);
    }

    // Block k as the table still holds it: every record of a block no write reached is where it was.
    void Tieni(const std::vector<T>& record, std::size_t k) {
        const std::size_t a = std::min(n_, (k + 1) * Dim);
        if (a > record.size()) throw std::logic_error("a table lost records that no write marked");
        tenuti_.emplace(k, std::vector<T>(record.begin() + static_cast<std::ptrdiff_t>(k * Dim),
                                          record.begin() + static_cast<std::ptrdiff_t>(a)));
    }

    TabellaRecord<T>& tabella_;
    std::size_t n_;
    // Every block from this one to the last is kept (the number of blocks: none).
    std::size_t tuttiDa_;
    std::map<std::size_t, std::vector<T>> tenuti_;
    OsservatoreScritture<T>* precedente_;
};
