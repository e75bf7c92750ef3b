// Whole numbers packed one after the other into one unsigned 64-bit number, the first in the highest bits, so that
// comparing two packed numbers compares their fields in turn: a sort then weighs several keys in one compare.
#pragma once

#include <cstdint>
#include <utility>

class CampiImpaccati {
public:
    // valore must lie in [minimo, minimo + 2^bit). It is stored as its distance from minimo, so that a signed field
    // keeps its order.
    void Aggiungi(int valore, int minimo, int bit) {
        valore_ = valore_ << bit | static_cast<std::uint64_t>(valore - minimo);
        bit_ += bit;
    }
    std::uint64_t Valore() const { return valore_; }
    // The fields in the highest bits, then the 128-bit number alta:bassa as far as 128 bits go, as two words,
    // highest first. The fields take less than 64 bits.
    std::pair<std::uint64_t, std::uint64_t> SeguitiDa(std::uint64_t alta, std::uint64_t bassa) const {
        if (bit_ == 0) return {alta, bassa};
        return {valore_ << (64 - bit_) | alta >> bit_, alta << (64 - bit_) | bassa >> bit_};
    }

private:
    std::uint64_t valore_ = 0;
    int bit_ = 0;
};
