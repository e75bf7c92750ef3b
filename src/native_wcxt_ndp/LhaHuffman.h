// Huffman codes of the LHA methods: code lengths limited to 16 bits, canonical codes (shorter codes first, equal
// lengths in symbol order), and a table-driven decoder that accepts only complete codes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "native_wcxt_ndp/LhaBit.h"

// Lengths for the symbols by frequency; a symbol of frequency 0 gets length 0. Needs two or more used symbols.
std::vector<std::uint8_t> LunghezzeHuffman(std::span<const std::uint32_t> frequenze, int maxLunghezza);
std::vector<std::uint16_t> CodiciCanonici(std::span<const std::uint8_t> lunghezze);

class TabellaHuffman {
public:
    // Builds the decoder from code lengths; false when they do not form one complete prefix code.
    bool Costruisci(std::span<const std::uint8_t> lunghezze);
    // A table of one symbol, read with no bits at all.
    void Singolo(int simbolo) {
        singolo_ = true;
        simboloSingolo_ = simbolo;
    }
    int Decodifica(LettoreBitLHA& r) const {
        if (singolo_) return simboloSingolo_;
        auto e = tabella_[r.Guarda(BitTabella)];
        if (e != Lungo) {
            r.Consuma(e & 0x1F);
            return e >> 5;
        }
        return DecodificaLungo(r);
    }

private:
    static constexpr int BitTabella = 10;
    static constexpr std::uint16_t Lungo = 0xFFFF;
    int DecodificaLungo(LettoreBitLHA& r) const;

    bool singolo_ = false;
    int simboloSingolo_ = 0;
    std::array<std::uint16_t, 1 << BitTabella> tabella_{};
    std::array<std::uint16_t, 17> conteggio_{};
    std::array<std::uint32_t, 17> primoCodice_{};
    std::array<std::uint16_t, 17> primoIndice_{};
    std::vector<std::uint16_t> simboli_;
};
