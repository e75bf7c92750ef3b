// The key counters of channels and transponders. A counter's value is the next key to try: a key is given only
// when nothing uses it (the open list's tables, or whatever holds keys outside them, as the copy buffers do), and
// past 32767 the counter goes on from 0, so that keys never run out while a table has room. What is in use is learnt
// by one pass when the counter first needs it and again each time it starts over from 0; in between, the counter
// marks the keys it gives, and a deleted record's key waits for the next pass.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

constexpr int NumChiavi = 32768;

// One flag per key 0 to 32767.
using ChiaviUsate = std::vector<bool>;

// Marks a key as used; a negative value is no key.
inline void SegnaChiave(ChiaviUsate& usate, std::int16_t chiave) {
    if (chiave >= 0) usate[static_cast<std::size_t>(chiave)] = true;
}
inline bool ChiaveUsata(const ChiaviUsate& usate, std::int16_t chiave) {
    return chiave >= 0 && usate[static_cast<std::size_t>(chiave)];
}

// Who uses the keys of one kind.
struct UsiChiavi {
    // Marks the keys the open list's tables use.
    std::function<void(ChiaviUsate&)> tabelle;
    // Marks the keys held outside the tables.
    std::function<void(ChiaviUsate&)> fuori;
    // Those outside forget every key the tables do not use (marked in the argument).
    std::function<void(const ChiaviUsate&)> dimentica;
};

class ContatoreChiavi {
public:
    ContatoreChiavi(std::int16_t valore = 0) : valore_(valore) {}
    // A value set from outside (a list read, an undo level put back) comes with tables the counter has not seen:
    // what it knew to be in use is forgotten.
    ContatoreChiavi& operator=(std::int16_t valore);
    operator std::int16_t() const { return valore_; }
    std::int16_t operator++(int);

    // The next free key. When the tables and the holders outside use every key, the holders first forget the keys
    // of records the tables no longer hold; only tables that use every key themselves raise the overflow error.
    std::int16_t Prendi(const UsiChiavi& usi);

private:
    void Conosci(const UsiChiavi& usi, bool dimenticaFuori);

    std::int16_t valore_;
    ChiaviUsate usate_; // empty: not known
};
