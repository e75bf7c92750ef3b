// The rows of a table of the open list by a key each record gives, for a lookup asked once per incoming record.
// The index follows the table through every write, whoever makes it: each write tells it beforehand which rows it
// reaches (OsservatoreScritture), and the next question mends those rows first. So it is never stale, whether a
// service rewrote a row it had found, a block went in before indexed rows, or a change that failed was put back;
// and it may serve imports one after another, each question costing what was written since the last one, not what
// the table holds. Built on its first question. Made and ended in the order of a stack with the table's other
// watchers (OsservatoreScritture, TabellaRecord.h).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/TabellaRecord.h"

// Of the rows that hold a key, the first in table order only: a lookup that needs no other. A first row that leaves
// its key leaves the next one unknown: the index is then built again.
class PrimaRiga {
public:
    std::int16_t Prima() const { return riga_; }
    bool Vuoto() const { return riga_ < 0; }
    void Aggiungi(std::int16_t riga) {
        if (riga_ < 0 || riga < riga_) riga_ = riga;
    }
    // Whether what is left is still known once riga left the key.
    bool Togli(std::int16_t riga) const { return riga != riga_; }
    // The rows from da on are gone.
    void TogliDa(std::size_t da) {
        if (riga_ >= 0 && static_cast<std::size_t>(riga_) >= da) riga_ = -1;
    }

private:
    std::int16_t riga_ = -1;
};

// Every row that holds a key, in table order: for a key whose first row may leave it (a transponder rewritten with
// another frequency). The first row is kept apart, so that a key held once, as most are, takes no vector.
class TutteLeRighe {
public:
    std::int16_t Prima() const { return prima_; }
    bool Vuoto() const { return prima_ < 0; }
    void Aggiungi(std::int16_t riga) {
        if (prima_ < 0) {
            prima_ = riga;
        } else if (riga < prima_) {
            altre_.insert(altre_.begin(), prima_);
            prima_ = riga;
        } else {
            altre_.insert(std::lower_bound(altre_.begin(), altre_.end(), riga), riga);
        }
    }
    bool Togli(std::int16_t riga) {
        if (riga == prima_) {
            prima_ = altre_.empty() ? std::int16_t{-1} : altre_.front();
            if (!altre_.empty()) altre_.erase(altre_.begin());
            return true;
        }
        const auto i = std::lower_bound(altre_.begin(), altre_.end(), riga);
        if (i != altre_.end() && *i == riga) altre_.erase(i);
        return true;
    }
    void TogliDa(std::size_t da) {
        altre_.erase(std::lower_bound(altre_.begin(), altre_.end(), da,
                                      [](std::int16_t r, std::size_t d) { return static_cast<std::size_t>(r) < d; }),
                     altre_.end());
        if (prima_ >= 0 && static_cast<std::size_t>(prima_) >= da) prima_ = -1;
    }

private:
    std::int16_t prima_ = -1;
    std::vector<std::int16_t> altre_; // after prima_, in table order
};

// Righe is PrimaRiga or TutteLeRighe.
template <class T, class Chiave, class Righe> class IndiceTabella final : public OsservatoreScritture<T> {
public:
    using FunzioneChiave = Chiave (*)(const T&);
    using Mappa = std::unordered_map<Chiave, Righe>;

    IndiceTabella(TabellaRecord<T>& tabella, FunzioneChiave chiave)
        : OsservatoreScritture<T>(tabella), chiave_(chiave) {}

    // The index of the table as it stands. A question that fails halfway (memory ran out) leaves the index empty, to
    // be built again, rather than half mended.
    const Mappa& Aggiornato() {
        const auto& tabella = this->Tabella();
        try {
            if (righe_ > tabella.size()) Perse();
            if (!riscritte_.empty()) Rivedi();
            if (righe_ == 0) indice_.reserve(tabella.size());
            for (; righe_ < tabella.size(); ++righe_)
                indice_[chiave_(tabella[righe_])].Aggiungi(static_cast<std::int16_t>(righe_));
        } catch (...) {
            Azzera();
            throw;
        }
        return indice_;
    }

private:
    // A write that reaches the table's end may move every record from da on (an insertion, a removal, a table
    // replaced): those rows leave the index, to be read again. Rows rewritten in place are read again at the next
    // question, under the key they were indexed by.
    // Where memory runs out on the way, the index is emptied instead, and the write goes on.
    void PrimaDiScrivere(const std::vector<T>& record, const ScritturaTabella& scrittura) override {
        const auto [da, a] = scrittura.Raggiunti(record.size());
        try {
            if (da < righe_) {
                if (a >= record.size())
                    Tronca(record, da);
                else
                    for (std::size_t r = da; r < std::min(a, righe_); ++r)
                        if (!riscritte_.contains(r)) riscritte_.emplace(r, chiave_(record[r]));
            }
        } catch (const std::bad_alloc&) {
            Azzera();
        }
    }

    void Tronca(const std::vector<T>& record, std::size_t da) {
        if (righe_ > record.size()) Perse();
        if (da == 0) return Azzera();
        for (std::size_t r = da; r < righe_; ++r) {
            const auto riscritta = riscritte_.find(r);
            const auto i = indice_.find(riscritta != riscritte_.end() ? riscritta->second : chiave_(record[r]));
            if (i == indice_.end()) continue;
            i->second.TogliDa(da);
            if (i->second.Vuoto()) indice_.erase(i);
        }
        std::erase_if(riscritte_, [da](const auto& riscritta) { return riscritta.first >= da; });
        righe_ = da;
    }

    // Every row that left its key leaves it first, so that a key's first row is known before a row joins it.
    void Rivedi() {
        std::vector<std::pair<std::int16_t, Chiave>> spostate;
        for (const auto& [r, era] : riscritte_) {
            Chiave ora = chiave_(this->Tabella()[r]);
            if (ora == era) continue;
            const auto riga = static_cast<std::int16_t>(r);
            const auto i = indice_.find(era);
            if (i == indice_.end() || !i->second.Togli(riga)) return Azzera();
            if (i->second.Vuoto()) indice_.erase(i);
            spostate.emplace_back(riga, std::move(ora));
        }
        riscritte_.clear();
        for (auto& [riga, chiave] : spostate)
            indice_[std::move(chiave)].Aggiungi(riga);
    }

    // Every write that takes records out tells the index first: rows it holds that the table lost mean one did not.
    [[noreturn]] static void Perse() { throw std::logic_error("a table lost records that no write told its index"); }

    void Azzera() {
        indice_.clear();
        riscritte_.clear();
        righe_ = 0;
    }

    FunzioneChiave chiave_;
    Mappa indice_;
    // Rows 0 to righe_ - 1 are in the index, each under its record's key, except those rewritten since, which are
    // still under the key they had.
    std::size_t righe_ = 0;
    std::unordered_map<std::size_t, Chiave> riscritte_;
};
