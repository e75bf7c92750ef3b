// Putting a permutation in place in a table of the list or in a plain array, writing only what moves.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "model/TabellaRecord.h"

// The record at k, to write.
template <class T> T& RecordDaScrivere(TabellaRecord<T>& tabella, std::size_t k) {
    return tabella.Scrivi(k);
}
template <class Sequenza> auto& RecordDaScrivere(Sequenza& sequenza, std::size_t k) {
    return sequenza[k];
}

// Asks for a record's memory some moves before its own: a permutation reads the records in an order the processor
// cannot guess, and a large table does not fit in its caches.
template <class T> void Anticipa(const T& record) {
    const char* p = reinterpret_cast<const char*>(&record);
    for (std::size_t b = 0; b < sizeof(T); b += 64)
        __builtin_prefetch(p + b);
}

// Puts the record that stood at posto[k] at k, for every k of posto (a permutation of the first positions of the
// table), moving each record once along its cycle. A record already in its place is not written, so that the undo
// history need not compare it.
template <class Sequenza> void Permuta(Sequenza& tabella, const std::vector<int>& posto) {
    constexpr int MossePreviste = 8;
    std::vector<bool> fatto(posto.size(), false);
    auto dopo = [&](std::size_t k) { return static_cast<std::size_t>(posto[k]); };
    for (std::size_t inizio = 0; inizio < posto.size(); ++inizio) {
        if (fatto[inizio] || dopo(inizio) == inizio) continue;
        std::size_t previsto = inizio;
        for (int i = 0; i < MossePreviste; ++i)
            previsto = dopo(previsto);
        auto primo = std::move(RecordDaScrivere(tabella, inizio));
        std::size_t k = inizio;
        for (auto da = dopo(k); da != inizio; da = dopo(k)) {
            Anticipa(tabella[previsto]);
            previsto = dopo(previsto);
            RecordDaScrivere(tabella, k) = std::move(RecordDaScrivere(tabella, da));
            fatto[k] = true;
            k = da;
        }
        RecordDaScrivere(tabella, k) = std::move(primo);
        fatto[k] = true;
    }
}
