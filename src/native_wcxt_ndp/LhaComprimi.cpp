/*
 * Compresses bytes into an -lh5- stream. Esegui walks the input, replaces repeats with back
 * references found through hash chains, and collects the codes in simboli_ and posizioni_, two
 * lists that stay parallel. EmettiBlocco turns each full batch, and the rest at the end, into
 * Huffman tables followed by the coded symbols. The hash chains live on across blocks, so a match
 * may reach into an earlier one, while the code tables are built afresh for each block.
 */
#include <algorithm>
#include <array>
#include <bit>

#include "native_wcxt_ndp/LhaBit.h"
#include "native_wcxt_ndp/LhaHuffman.h"
#include "native_wcxt_ndp/LhaLh5.h"

namespace {

using namespace lh5;

constexpr std::size_t DimensioneFinestra = std::size_t{1} << BitDizionario;
// One less than the window, so that any unpacker's ring buffer still holds the byte referred to.
constexpr std::size_t MaxDistanza = DimensioneFinestra - 1;
constexpr int BitHash = 15;
constexpr int MaxCatena = 48;
constexpr std::size_t CodiciPerBlocco = 32768;

// Counts the significant bits: 0 gives 0, 1 gives 1, 5 gives 3. This count is what the position
// table encodes; the bits below the leading one are written raw.
int BitPosizione(std::uint32_t p) {
    return p == 0 ? 0 : 32 - std::countl_zero(p);
}

// Returns how many symbols occur. unico ends as the last one seen, or 0 if there is none, so it
// identifies the symbol only when the count is one.
int Usati(std::span<const std::uint32_t> frequenze, int& unico) {
    int usati = 0;
    unico = 0;
    for (std::size_t s = 0; s < frequenze.size(); ++s)
        if (frequenze[s] > 0) {
            ++usati;
            unico = static_cast<int>(s);
        }
    return usati;
}

class Codificatore {
public:
    explicit Codificatore(std::span<const std::uint8_t> dati)
        : d_(dati), testa_(std::size_t{1} << BitHash, -1), precedente_(DimensioneFinestra, -1) {}
    std::vector<std::uint8_t> Esegui();

private:
    // Reads three bytes from p, so callers first check that a minimum match still fits. The top 15
    // bits of the product select the chain.
    std::uint32_t Hash(std::size_t p) const {
        std::uint32_t v = d_[p] | (d_[p + 1] << 8) | (d_[p + 2] << 16);
        return (v * 2654435761u) >> (32 - BitHash);
    }
    void Inserisci(std::size_t p) {
        if (p + MinCorrispondenza > d_.size()) return;
        auto h = Hash(p);
        // The slot is the position modulo the window, so links older than the window are
        // overwritten and memory stays fixed.
        precedente_[p & (DimensioneFinestra - 1)] = testa_[h];
        testa_[h] = static_cast<std::int64_t>(p);
    }
    std::size_t Cerca(std::size_t pos, std::size_t& distanza) const;
    void EmettiBlocco();
    void ScriviLunghezzePT(std::span<const std::uint8_t> lunghezze, int nbit, int speciale);
    void ScriviLunghezzeC(std::span<const std::uint8_t> lunghezzeC, std::span<const std::uint8_t> lunghezzeT,
                          std::span<const std::uint16_t> codiciT);

    std::span<const std::uint8_t> d_;
    std::vector<std::int64_t> testa_;
    std::vector<std::int64_t> precedente_;
    // The codes of the block being collected: literal/length symbol and, for a match, the distance minus one.
    std::vector<std::uint16_t> simboli_;
    std::vector<std::uint16_t> posizioni_;
    ScrittoreBitLHA w_;
};

// Follows up to 48 earlier positions with the same hash, newest first, and returns the longest
// match, or 0 if it is too short. Only a strictly longer match replaces the best, so among equals
// the nearest wins.
std::size_t Codificatore::Cerca(std::size_t pos, std::size_t& distanza) const {
    std::size_t massima = std::min<std::size_t>(MaxCorrispondenza, d_.size() - pos);
    if (massima < MinCorrispondenza) return 0;
    std::size_t migliore = 0;
    std::int64_t candidato = testa_[Hash(pos)];
    for (int catena = MaxCatena; candidato >= 0 && catena > 0; --catena) {
        auto c = static_cast<std::size_t>(candidato);
        if (pos - c > MaxDistanza) break;
        // A candidate can only beat the best if it also agrees at that offset, so one comparison
        // spares a useless scan.
        if (d_[c + migliore] == d_[pos + migliore]) {
            std::size_t l = 0;
            // The compared text may run past pos into the bytes being matched: a run of one
            // repeated byte matches at distance 1.
            while (l < massima && d_[c + l] == d_[pos + l])
                ++l;
            if (l > migliore) {
                migliore = l;
                distanza = pos - c;
                if (l == massima) break;
            }
        }
        std::int64_t prossimo = precedente_[c & (DimensioneFinestra - 1)];
        // Each step must lead strictly further back, which keeps the walk from looping.
        if (prossimo >= candidato) break;
        candidato = prossimo;
    }
    return migliore >= MinCorrispondenza ? migliore : 0;
}

void Codificatore::ScriviLunghezzePT(std::span<const std::uint8_t> lunghezze, int nbit, int speciale) {
    int n = static_cast<int>(lunghezze.size());
    while (n > 0 && lunghezze[static_cast<std::size_t>(n - 1)] == 0)
        --n;
    w_.Scrivi(nbit, static_cast<std::uint32_t>(n));
    int i = 0;
    while (i < n) {
        int k = lunghezze[static_cast<std::size_t>(i++)];
        // Lengths up to 6 fit in three bits. A longer one is k - 4 ones and a closing zero: 7
        // becomes 1110 and 9 becomes 111110.
        if (k <= 6)
            w_.Scrivi(3, static_cast<std::uint32_t>(k));
        else
            w_.Scrivi(k - 3, (1u << (k - 3)) - 2);
        // After the third length, two bits tell how many zero lengths (0 to 3) follow and are
        // skipped. This may carry i past n, which just ends the loop; a speciale of -1 never
        // matches.
        if (i == speciale) {
            while (i < 6 && lunghezze[static_cast<std::size_t>(i)] == 0)
                ++i;
            w_.Scrivi(2, static_cast<std::uint32_t>((i - 3) & 3));
        }
    }
}

void Codificatore::ScriviLunghezzeC(std::span<const std::uint8_t> lc, std::span<const std::uint8_t> lt,
                                    std::span<const std::uint16_t> ct) {
    auto codice = [&](int s) { w_.Scrivi(lt[static_cast<std::size_t>(s)], ct[static_cast<std::size_t>(s)]); };
    int n = NC;
    while (n > 0 && lc[static_cast<std::size_t>(n - 1)] == 0)
        --n;
    w_.Scrivi(CBIT, static_cast<std::uint32_t>(n));
    int i = 0;
    while (i < n) {
        int k = lc[static_cast<std::size_t>(i++)];
        if (k != 0) {
            // Symbols 0 to 2 stand for runs of zeros, so real lengths are shifted up by two.
            codice(k + 2);
            continue;
        }
        int zeri = 1;
        while (i < n && lc[static_cast<std::size_t>(i)] == 0) {
            ++i;
            ++zeri;
        }
        if (zeri <= 2) {
            for (int z = 0; z < zeri; ++z)
                codice(0);
        } else if (zeri <= 18) {
            codice(1);
            w_.Scrivi(4, static_cast<std::uint32_t>(zeri - 3));
        } else if (zeri == 19) {
            // Nineteen falls between the two run codes, which cover 3 to 18 and 20 upwards, so it
            // is sent as one zero and a run of 18 (15 + 3).
            codice(0);
            codice(1);
            w_.Scrivi(4, 15);
        } else {
            codice(2);
            w_.Scrivi(CBIT, static_cast<std::uint32_t>(zeri - 20));
        }
    }
}

// The frequencies of the code-length alphabet that ScriviLunghezzeC will use.
std::array<std::uint32_t, NT> FrequenzeT(std::span<const std::uint8_t> lc) {
    // The cases must mirror ScriviLunghezzeC exactly. A symbol written there but not counted here
    // would have a zero-length code and vanish from the stream.
    std::array<std::uint32_t, NT> f{};
    int n = NC;
    while (n > 0 && lc[static_cast<std::size_t>(n - 1)] == 0)
        --n;
    int i = 0;
    while (i < n) {
        int k = lc[static_cast<std::size_t>(i++)];
        if (k != 0) {
            ++f[static_cast<std::size_t>(k + 2)];
            continue;
        }
        int zeri = 1;
        while (i < n && lc[static_cast<std::size_t>(i)] == 0) {
            ++i;
            ++zeri;
        }
        if (zeri <= 2) {
            f[0] += static_cast<std::uint32_t>(zeri);
        } else if (zeri <= 18) {
            ++f[1];
        } else if (zeri == 19) {
            ++f[0];
            ++f[1];
        } else {
            ++f[2];
        }
    }
    return f;
}

void Codificatore::EmettiBlocco() {
    if (simboli_.empty()) return;
    std::array<std::uint32_t, NC> fc{};
    std::array<std::uint32_t, NP> fp{};
    for (std::size_t k = 0; k < simboli_.size(); ++k) {
        ++fc[simboli_[k]];
        // Literals have a placeholder in posizioni_, so only matches are counted.
        if (simboli_[k] >= 256) ++fp[static_cast<std::size_t>(BitPosizione(posizioni_[k]))];
    }
    w_.Scrivi(16, static_cast<std::uint32_t>(simboli_.size()));

    std::vector<std::uint8_t> lc(NC, 0), lp(NP, 0);
    std::vector<std::uint16_t> cc(NC, 0), cp(NP, 0);
    int unico = 0;
    if (Usati(fc, unico) >= 2) {
        lc = LunghezzeHuffman(fc, MaxLunghezzaCodice);
        cc = CodiciCanonici(lc);
        auto ft = FrequenzeT(lc);
        std::vector<std::uint8_t> lt(NT, 0);
        std::vector<std::uint16_t> ct(NT, 0);
        int unicoT = 0;
        if (Usati(ft, unicoT) >= 2) {
            lt = LunghezzeHuffman(ft, MaxLunghezzaCodice);
            ct = CodiciCanonici(lt);
            ScriviLunghezzePT(lt, TBIT, 3);
        } else {
            w_.Scrivi(TBIT, 0);
            w_.Scrivi(TBIT, static_cast<std::uint32_t>(unicoT));
        }
        ScriviLunghezzeC(lc, lt, ct);
    } else {
        // With one distinct symbol its number goes in the table header after a zero count. Its
        // code length stays 0, so the loop below writes no bits for it.
        w_.Scrivi(TBIT, 0);
        w_.Scrivi(TBIT, 0);
        w_.Scrivi(CBIT, 0);
        w_.Scrivi(CBIT, static_cast<std::uint32_t>(unico));
    }
    if (Usati(fp, unico) >= 2) {
        lp = LunghezzeHuffman(fp, MaxLunghezzaCodice);
        cp = CodiciCanonici(lp);
        ScriviLunghezzePT(lp, PBIT, -1);
    } else {
        // A block without matches also comes here, with unico 0.
        w_.Scrivi(PBIT, 0);
        w_.Scrivi(PBIT, static_cast<std::uint32_t>(unico));
    }

    for (std::size_t k = 0; k < simboli_.size(); ++k) {
        auto s = simboli_[k];
        w_.Scrivi(lc[s], cc[s]);
        if (s < 256) continue;
        std::uint32_t p = posizioni_[k];
        int b = BitPosizione(p);
        w_.Scrivi(lp[static_cast<std::size_t>(b)], cp[static_cast<std::size_t>(b)]);
        // The leading one is implied by b, and Scrivi masks off the rest. Distance 6 is stored as
        // p = 5, so b = 3 and the raw bits are 01.
        if (b > 1) w_.Scrivi(b - 1, p);
    }
    simboli_.clear();
    posizioni_.clear();
}

std::vector<std::uint8_t> Codificatore::Esegui() {
    simboli_.reserve(CodiciPerBlocco);
    posizioni_.reserve(CodiciPerBlocco);
    std::size_t pos = 0;
    while (pos < d_.size()) {
        std::size_t distanza = 0;
        std::size_t lunghezza = Cerca(pos, distanza);
        if (lunghezza > 0) {
            simboli_.push_back(static_cast<std::uint16_t>(256 + lunghezza - MinCorrispondenza));
            posizioni_.push_back(static_cast<std::uint16_t>(distanza - 1));
            // Every position inside the match is entered, so later matches can start in the middle
            // of it.
            for (std::size_t k = 0; k < lunghezza; ++k)
                Inserisci(pos + k);
            pos += lunghezza;
        } else {
            simboli_.push_back(d_[pos]);
            // The placeholder keeps both lists the same length.
            posizioni_.push_back(0);
            Inserisci(pos);
            ++pos;
        }
        if (simboli_.size() == CodiciPerBlocco) EmettiBlocco();
    }
    EmettiBlocco();
    return w_.Chiudi();
}

} // namespace

std::vector<std::uint8_t> ComprimiLh5(std::span<const std::uint8_t> dati) {
    if (dati.empty()) return {};
    return Codificatore(dati).Esegui();
}
