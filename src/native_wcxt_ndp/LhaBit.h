// Bit streams of the LHA methods: bits go most significant first. The reader yields zero bits past the end of
// its buffer so that look-ahead near the end is harmless, and tells whether more bits were consumed than exist.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class LettoreBitLHA {
public:
    explicit LettoreBitLHA(std::span<const std::uint8_t> dati) : dati_(dati) { Riempi(); }

    // The next k bits (k <= 32) without consuming them.
    std::uint32_t Guarda(int k) const { return k == 0 ? 0 : static_cast<std::uint32_t>(buf_ >> (64 - k)); }
    void Consuma(int k) {
        buf_ <<= k;
        bits_ -= k;
        if (bits_ < 48) Riempi();
    }
    std::uint32_t Leggi(int k) {
        auto v = Guarda(k);
        Consuma(k);
        return v;
    }
    // True when the bits consumed so far run past the end of the data.
    bool Esaurito() const { return pos_ * 8 - static_cast<std::size_t>(bits_) > dati_.size() * 8; }

private:
    void Riempi() {
        while (bits_ <= 56) {
            std::uint64_t b = pos_ < dati_.size() ? dati_[pos_] : 0;
            ++pos_;
            buf_ |= b << (56 - bits_);
            bits_ += 8;
        }
    }
    std::span<const std::uint8_t> dati_;
    std::size_t pos_ = 0;
    std::uint64_t buf_ = 0;
    int bits_ = 0;
};

class ScrittoreBitLHA {
public:
    void Scrivi(int k, std::uint32_t v) {
        if (k == 0) return;
        buf_ = (buf_ << k) | (v & ((std::uint64_t{1} << k) - 1));
        bits_ += k;
        while (bits_ >= 8) {
            bits_ -= 8;
            dati_.push_back(static_cast<std::uint8_t>(buf_ >> bits_));
        }
    }
    // Pads the last byte with zero bits and hands over the bytes.
    std::vector<std::uint8_t> Chiudi() {
        if (bits_ > 0) Scrivi(8 - bits_, 0);
        return std::move(dati_);
    }

private:
    std::vector<std::uint8_t> dati_;
    std::uint64_t buf_ = 0;
    int bits_ = 0;
};
