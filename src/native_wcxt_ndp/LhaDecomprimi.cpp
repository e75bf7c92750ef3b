/*
 * Expands an -lh5- stream to exactly the promised size or throws ErroreFormatoLHA. Esegui decodes
 * literals and copies until the output is full, and calls NuovoBlocco whenever restanti_ reaches
 * zero. All methods read from the one bit stream r_, so their order is the format's: the T table
 * must come first because the C lengths are coded with it. Missing input reads as zeros, so
 * truncation is caught by the Esaurito tests around each block header and at the end.
 */
#include <algorithm>
#include <array>
#include <cstring>

#include "native_wcxt_ndp/LhaBit.h"
#include "native_wcxt_ndp/LhaHuffman.h"
#include "native_wcxt_ndp/LhaLh5.h"

namespace {

using namespace lh5;

class Decodificatore {
public:
    Decodificatore(std::span<const std::uint8_t> pacchetto, std::size_t dimensione)
        : r_(pacchetto), dimensione_(dimensione), dimensionePacchetto_(pacchetto.size()) {}

    std::vector<std::uint8_t> Esegui();

private:
    void NuovoBlocco();
    void LeggiLunghezzePT(int nn, int nbit, int speciale, TabellaHuffman& tabella);
    void LeggiLunghezzeC();
    void Spazio(std::size_t n);

    LettoreBitLHA r_;
    std::size_t dimensione_;
    std::size_t dimensionePacchetto_;
    TabellaHuffman tabT_, tabC_, tabP_;
    std::size_t restanti_ = 0;
    std::vector<std::uint8_t> uscita_;
};

void Verifica(bool condizione) {
    if (!condizione) throw ErroreFormatoLHA();
}

// Lengths 0..6 take three bits; longer ones are 7 followed by one more 1 bit per extra unit and a closing 0.
void Decodificatore::LeggiLunghezzePT(int nn, int nbit, int speciale, TabellaHuffman& tabella) {
    int n = static_cast<int>(r_.Leggi(nbit));
    // A zero count announces a table with a single symbol, whose number follows.
    if (n == 0) {
        int c = static_cast<int>(r_.Leggi(nbit));
        Verifica(c < nn);
        tabella.Singolo(c);
        return;
    }
    Verifica(n <= nn);
    std::array<std::uint8_t, NT> lunghezze{};
    int i = 0;
    while (i < n) {
        int c = static_cast<int>(r_.Guarda(3));
        if (c == 7) {
            // The mask starts at the fourth bit, just after the three ones. For 111110 c climbs to
            // 9, and c - 3 = 6 bits are consumed.
            std::uint32_t bit = r_.Guarda(16);
            for (std::uint32_t maschera = 1u << 12; bit & maschera; maschera >>= 1) {
                ++c;
                Verifica(c <= MaxLunghezzaCodice);
            }
            r_.Consuma(c - 3);
        } else {
            r_.Consuma(3);
        }
        lunghezze[static_cast<std::size_t>(i++)] = static_cast<std::uint8_t>(c);
        if (i == speciale) {
            int zeri = static_cast<int>(r_.Leggi(2));
            // The skip may pass n but not the table, since the entries skipped are already zero.
            Verifica(i + zeri <= nn);
            i += zeri;
        }
    }
    Verifica(tabella.Costruisci(std::span(lunghezze).first(static_cast<std::size_t>(nn))));
}

// The literal/length code lengths, themselves coded with the table just read: 0 is one zero length, 1 a run of
// 3..18 zeros, 2 a run of 20..531 zeros, and c above 2 the length c - 2.
void Decodificatore::LeggiLunghezzeC() {
    int n = static_cast<int>(r_.Leggi(CBIT));
    if (n == 0) {
        int c = static_cast<int>(r_.Leggi(CBIT));
        Verifica(c < NC);
        tabC_.Singolo(c);
        return;
    }
    Verifica(n <= NC);
    std::array<std::uint8_t, NC> lunghezze{};
    int i = 0;
    while (i < n) {
        int c = tabT_.Decodifica(r_);
        if (c <= 2) {
            int zeri = c == 0 ? 1 : c == 1 ? static_cast<int>(r_.Leggi(4)) + 3 : static_cast<int>(r_.Leggi(CBIT)) + 20;
            // Checked before i moves, so a run cannot push the next write outside the array.
            Verifica(i + zeri <= NC);
            i += zeri;
        } else {
            lunghezze[static_cast<std::size_t>(i++)] = static_cast<std::uint8_t>(c - 2);
        }
    }
    Verifica(tabC_.Costruisci(lunghezze));
}

void Decodificatore::NuovoBlocco() {
    Verifica(!r_.Esaurito());
    restanti_ = r_.Leggi(16);
    // An empty block would make the decrement in Esegui wrap around.
    Verifica(restanti_ > 0);
    LeggiLunghezzePT(NT, TBIT, 3, tabT_);
    LeggiLunghezzeC();
    LeggiLunghezzePT(NP, PBIT, -1, tabP_);
    Verifica(!r_.Esaurito());
}

// The output grows as it fills, so a size field that promises more than the stream holds costs no memory.
void Decodificatore::Spazio(std::size_t n) {
    if (n <= uscita_.size()) return;
    // Doubling keeps regrowth rare. The cap still leaves room for n, since callers never ask for
    // more than dimensione_.
    std::size_t nuova = std::min(dimensione_, std::max(n, uscita_.size() * 2));
    uscita_.resize(nuova);
}

std::vector<std::uint8_t> Decodificatore::Esegui() {
    // Starts at eight times the packed size, at least 65536 bytes, but never above the promised
    // size.
    uscita_.resize(std::min(dimensione_, std::max<std::size_t>(dimensionePacchetto_ * 8, 1 << 16)));
    std::size_t pos = 0;
    while (pos < dimensione_) {
        if (restanti_ == 0) NuovoBlocco();
        --restanti_;
        int c = tabC_.Decodifica(r_);
        if (c < 256) {
            Spazio(pos + 1);
            uscita_[pos++] = static_cast<std::uint8_t>(c);
            continue;
        }
        std::size_t lunghezza = static_cast<std::size_t>(c - 256 + MinCorrispondenza);
        int j = tabP_.Decodifica(r_);
        // j is the bit count of the distance minus one. With j = 3 and extra bits 01 the result is
        // 4 + 1 + 1 = 6.
        std::size_t distanza = (j == 0 ? 0 : (std::size_t{1} << (j - 1)) + r_.Leggi(j - 1)) + 1;
        // Must precede the copy: the source may not start before the output, nor the match run
        // past its end.
        Verifica(distanza <= pos && lunghezza <= dimensione_ - pos);
        Spazio(pos + lunghezza);
        // Taken only after Spazio, whose resize may move the buffer.
        std::uint8_t* p = uscita_.data() + pos;
        const std::uint8_t* da = p - distanza;
        if (distanza >= lunghezza) {
            std::memcpy(p, da, lunghezza);
        } else {
            // Source and target overlap, so bytes are copied in order and reuse those just
            // written: distance 1 repeats the last byte.
            for (std::size_t k = 0; k < lunghezza; ++k)
                p[k] = da[k];
        }
        pos += lunghezza;
    }
    // The stream must end where the size says: no codes left over in the block, no bits missing.
    Verifica(restanti_ == 0 && !r_.Esaurito());
    uscita_.resize(dimensione_);
    return std::move(uscita_);
}

} // namespace

std::vector<std::uint8_t> DecomprimiLh5(std::span<const std::uint8_t> pacchetto, std::size_t dimensione) {
    // The packed bytes are not examined when nothing is expected.
    if (dimensione == 0) return {};
    return Decodificatore(pacchetto, dimensione).Esegui();
}
