/*
 * Turns symbol frequencies into limited code lengths, lengths into canonical codes, and lengths
 * into a decoding table. The encoding side calls LunghezzeHuffman and then CodiciCanonici, while
 * the decoder needs only the lengths, because both sides derive the same codes from them.
 * Costruisci must succeed before a multi-symbol table is decoded. It fills a lookup by the next 10
 * bits for short codes and per-length ranges that DecodificaLungo searches for codes of 11 to 16
 * bits.
 */
#include "native_wcxt_ndp/LhaHuffman.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

#include "native_wcxt_ndp/LhaLh5.h"

namespace {

// Depth of every leaf of a Huffman tree over the used symbols; 0 for unused ones.
std::vector<std::uint8_t> Profondita(std::span<const std::uint32_t> f, int& massima) {
    using Nodo = std::pair<std::uint64_t, int>;
    std::priority_queue<Nodo, std::vector<Nodo>, std::greater<>> coda;
    // Leaves take numbers 0 to n-1 and merged nodes follow; n leaves need at most n-1 merges, so
    // 2n entries suffice.
    std::vector<int> padre(f.size() * 2, -1);
    for (std::size_t s = 0; s < f.size(); ++s)
        if (f[s] > 0) coda.push({f[s], static_cast<int>(s)});
    int prossimo = static_cast<int>(f.size());
    while (coda.size() > 1) {
        auto a = coda.top();
        coda.pop();
        auto b = coda.top();
        coda.pop();
        padre[a.second] = padre[b.second] = prossimo;
        coda.push({a.first + b.first, prossimo++});
    }
    std::vector<int> prof(static_cast<std::size_t>(prossimo), 0);
    // A parent always has a higher number than its children, so going downwards its depth is known
    // first. Frequencies {5,1,1} give depths {1,2,2}.
    for (int n = prossimo - 1; n >= 0; --n)
        if (padre[n] >= 0) prof[n] = prof[padre[n]] + 1;
    std::vector<std::uint8_t> lunghezze(f.size(), 0);
    massima = 0;
    for (std::size_t s = 0; s < f.size(); ++s) {
        if (f[s] == 0) continue;
        massima = std::max(massima, prof[s]);
        lunghezze[s] = static_cast<std::uint8_t>(std::min(prof[s], 255));
    }
    return lunghezze;
}

} // namespace

std::vector<std::uint8_t> LunghezzeHuffman(std::span<const std::uint32_t> frequenze, int maxLunghezza) {
    std::vector<std::uint32_t> f(frequenze.begin(), frequenze.end());
    // Repeated halving ends with all used weights at 1 and a balanced tree, so maxLunghezza must
    // be at least the base-2 logarithm of the used symbol count, rounded up.
    for (;;) {
        int massima = 0;
        auto lunghezze = Profondita(f, massima);
        if (massima <= maxLunghezza) return lunghezze;
        // Flatten the distribution until the deepest code fits; used symbols stay used.
        for (auto& v : f)
            if (v > 0) v = std::max<std::uint32_t>(1, v >> 1);
    }
}

std::vector<std::uint16_t> CodiciCanonici(std::span<const std::uint8_t> lunghezze) {
    std::array<std::uint32_t, 18> conteggio{};
    for (auto l : lunghezze)
        ++conteggio[l];
    // Unused symbols must not take up code space, or every code would shift.
    conteggio[0] = 0;
    std::array<std::uint32_t, 18> prossimo{};
    std::uint32_t codice = 0;
    for (int l = 1; l <= 16; ++l) {
        // Lengths {1,2,2} start length 1 at 0 and length 2 at (0+1)<<1 = 2, giving the codes 0, 10
        // and 11.
        codice = (codice + conteggio[l - 1]) << 1;
        prossimo[l] = codice;
    }
    std::vector<std::uint16_t> codici(lunghezze.size(), 0);
    for (std::size_t s = 0; s < lunghezze.size(); ++s)
        if (lunghezze[s] > 0) codici[s] = static_cast<std::uint16_t>(prossimo[lunghezze[s]]++);
    return codici;
}

bool TabellaHuffman::Costruisci(std::span<const std::uint8_t> lunghezze) {
    singolo_ = false;
    conteggio_.fill(0);
    std::uint32_t kraft = 0;
    for (auto l : lunghezze) {
        // Checked before l serves as an array index and a shift count.
        if (l > lh5::MaxLunghezzaCodice) return false;
        if (l == 0) continue;
        ++conteggio_[l];
        // A code of length l covers 2^(16-l) of the 65536 possible 16-bit values. {1,2,2} gives
        // 32768+16384+16384, exactly full; a smaller sum leaves gaps and a larger one means
        // overlapping codes.
        kraft += 1u << (16 - l);
    }
    if (kraft != (1u << 16)) return false;

    std::uint32_t codice = 0;
    std::uint16_t indice = 0;
    for (int l = 1; l <= 16; ++l) {
        primoCodice_[l] = codice;
        primoIndice_[l] = indice;
        codice = (codice + conteggio_[l]) << 1;
        indice = static_cast<std::uint16_t>(indice + conteggio_[l]);
    }
    simboli_.assign(indice, 0);
    // A running copy, since DecodificaLungo needs primoIndice_ unchanged.
    auto posto = primoIndice_;
    for (std::size_t s = 0; s < lunghezze.size(); ++s)
        if (lunghezze[s] > 0) simboli_[posto[lunghezze[s]]++] = static_cast<std::uint16_t>(s);

    tabella_.fill(Lungo);
    auto codici = CodiciCanonici(lunghezze);
    for (std::size_t s = 0; s < lunghezze.size(); ++s) {
        int l = lunghezze[s];
        if (l == 0 || l > BitTabella) continue;
        // Every 10-bit value that begins with the code gets the same entry: code 10 of length 2
        // fills 512 to 767.
        std::uint32_t inizio = static_cast<std::uint32_t>(codici[s]) << (BitTabella - l);
        std::uint32_t quanti = 1u << (BitTabella - l);
        // The symbol sits above five bits of length, so it must be below 2048. The length is at
        // most 10, so no entry can equal Lungo.
        auto voce = static_cast<std::uint16_t>((s << 5) | static_cast<std::size_t>(l));
        std::fill_n(tabella_.begin() + inizio, quanti, voce);
    }
    return true;
}

int TabellaHuffman::DecodificaLungo(LettoreBitLHA& r) const {
    std::uint32_t p = r.Guarda(16);
    for (int l = BitTabella + 1; l <= 16; ++l) {
        std::uint32_t codice = p >> (16 - l);
        // The offset within the codes of this length is also the offset within their symbols in
        // simboli_.
        std::uint32_t scarto = codice - primoCodice_[l];
        if (codice >= primoCodice_[l] && scarto < conteggio_[l]) {
            r.Consuma(l);
            return simboli_[primoIndice_[l] + scarto];
        }
    }
    throw ErroreFormatoLHA();
}
