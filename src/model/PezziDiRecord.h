// A sequence of records told as the pieces it is made of, each a run of records that lie elsewhere (in a table, or
// in a copy kept of some of its records): what a table held, pieced together without copying a record.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

template <class T> class PezziDiRecord {
public:
    explicit PezziDiRecord(std::span<const T> tutti) { Metti(0, tutti); }

    // The records from da to da + n - 1 leave. Each cut may put a piece in, and so move the pieces: every position
    // is taken once both cuts are made.
    void Togli(std::size_t da, std::size_t n) {
        const std::size_t i = Taglia(da);
        const std::size_t fine = Taglia(da + n);
        pezzi_.erase(Posto(i), Posto(fine));
    }
    // The records of pezzo go in at da.
    void Metti(std::size_t da, std::span<const T> pezzo) {
        if (pezzo.empty()) return;
        const std::size_t i = Taglia(da);
        pezzi_.insert(Posto(i), pezzo);
    }
    // The records of pezzo take the place of as many from da on.
    void Cambia(std::size_t da, std::span<const T> pezzo) {
        Togli(da, pezzo.size());
        Metti(da, pezzo);
    }
    // Every record gives way to those of pezzo.
    void Sostituisci(std::span<const T> pezzo) {
        pezzi_.clear();
        Metti(0, pezzo);
    }

    // Whether these records are the first of altri, in order: a piece that lies where altri holds the same position
    // is known the same without comparing its records.
    bool PrimiDi(std::span<const T> altri) const {
        std::size_t p = 0;
        for (const auto& pezzo : pezzi_) {
            if (pezzo.size() > altri.size() - p) return false;
            const auto stesso = altri.subspan(p, pezzo.size());
            if (pezzo.data() != stesso.data() && !std::equal(pezzo.begin(), pezzo.end(), stesso.begin())) return false;
            p += pezzo.size();
        }
        return true;
    }

private:
    // The index of the piece that starts at record da, a piece split there when da falls inside it (the number of
    // pieces when da is past the last record).
    std::size_t Taglia(std::size_t da) {
        std::size_t inizio = 0;
        for (std::size_t i = 0; i < pezzi_.size(); ++i) {
            if (inizio == da) return i;
            const std::size_t n = pezzi_[i].size();
            if (da < inizio + n) {
                const auto pezzo = pezzi_[i];
                pezzi_[i] = pezzo.first(da - inizio);
                pezzi_.insert(Posto(i + 1), pezzo.subspan(da - inizio));
                return i + 1;
            }
            inizio += n;
        }
        return pezzi_.size();
    }

    // Where piece i stands, read after any cut that may move the pieces.
    typename std::vector<std::span<const T>>::iterator Posto(std::size_t i) {
        return pezzi_.begin() + static_cast<std::ptrdiff_t>(i);
    }

    std::vector<std::span<const T>> pezzi_;
};
