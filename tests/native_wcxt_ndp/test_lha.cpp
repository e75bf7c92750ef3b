// The -lh5- codec, its CRC-16 and the member header: round trips over data of every shape, and refusal of
// damaged streams without over-reading.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "native_wcxt_ndp/LhaCrc16.h"
#include "native_wcxt_ndp/LhaIntestazione.h"
#include "native_wcxt_ndp/LhaLh5.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The fixed seed gives the same bytes on each run, so a failure can be repeated. Values go from 0
// to alfabeto - 1, which must be positive: 2 yields only zeros and ones.
Bytes Casuali(std::size_t n, unsigned seme, int alfabeto = 256) {
    std::mt19937 g(seme);
    Bytes b(n);
    for (auto& x : b)
        x = static_cast<std::uint8_t>(g() % static_cast<unsigned>(alfabeto));
    return b;
}

Bytes Testo(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Text-like data with repeats at every distance up to beyond the window.
Bytes Strutturati(std::size_t n) {
    Bytes b;
    std::mt19937 g(7);
    const char* parole[] = {"Rai Uno ", "Canale ", "HD ", "Sport ", "News 24 ", "Transponder ", "12345 ", "\xFF\x00"};
    while (b.size() < n) {
        const char* p = parole[g() % 8];
        // length() stops at the first zero, so the last word would lose its second byte. The extra
        // 1 for the word starting with 0xFF copies that zero too, putting binary values among the
        // text.
        b.insert(b.end(), p, p + std::char_traits<char>::length(p) + (p[0] == '\xFF' ? 1 : 0));
        if (g() % 5 == 0) b.push_back(static_cast<std::uint8_t>(g()));
    }
    // The last word may overshoot n, so the surplus is cut off.
    b.resize(n);
    return b;
}

struct Caso {
    const char* nome;
    Bytes dati;
};

// Shapes chosen for their extremes: inputs too short to repeat, one value only, two values, and
// noise that offers almost nothing to compress.
std::vector<Caso> Casi() {
    Bytes tutti(256);
    for (int i = 0; i < 256; ++i)
        tutti[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    Bytes lunghiUguali(300000, 0x41);
    Bytes dueSimboli = Casuali(70000, 3, 2);
    return {
        {"un byte", Bytes{0x5A}},
        {"tre byte", Testo("abc")},
        {"ripetizione corta", Testo("abcabcabcabcabcabcabc")},
        {"tutti i valori", tutti},
        {"un solo simbolo su piu blocchi", lunghiUguali},
        {"due simboli", dueSimboli},
        {"casuali incomprimibili", Casuali(50000, 1)},
        {"strutturati oltre la finestra", Strutturati(400000)},
    };
}

TEST(Lha, CrcDelControlloNoto) {
    auto d = Testo("123456789");
    EXPECT_EQ(CrcLHA(d), 0xBB3D);
    // A CRC can be continued: the value of the first four bytes is the start for the other five
    // and gives the same result as one pass.
    EXPECT_EQ(CrcLHA(std::span(d).subspan(4), CrcLHA(std::span(d).first(4))), 0xBB3D);
    EXPECT_EQ(CrcLHA({}), 0);
}

TEST(Lha, AndataERitornoPerOgniFormaDiDati) {
    for (const auto& c : Casi()) {
        SCOPED_TRACE(c.nome);
        auto p = ComprimiLh5(c.dati);
        // The decoder is told the original size because the compressed stream itself does not
        // record it.
        EXPECT_EQ(DecomprimiLh5(p, c.dati.size()), c.dati);
    }
}

TEST(Lha, DatiRipetitiviSiRiducono) {
    auto d = Strutturati(100000);
    EXPECT_LT(ComprimiLh5(d).size(), d.size() / 3);
    Bytes uguali(300000, 0x41);
    EXPECT_LT(ComprimiLh5(uguali).size(), 200u);
}

TEST(Lha, VuotoDaNullaANulla) {
    EXPECT_TRUE(ComprimiLh5({}).empty());
    EXPECT_TRUE(DecomprimiLh5({}, 0).empty());
}

TEST(Lha, FlussoTroncatoRifiutato) {
    auto d = Strutturati(20000);
    auto p = ComprimiLh5(d);
    // The step samples about a hundred prefixes, from the empty one upwards, and is at least 1 so
    // that the loop always advances.
    for (std::size_t n = 0; n < p.size(); n += std::max<std::size_t>(1, p.size() / 97)) {
        SCOPED_TRACE(n);
        EXPECT_THROW(DecomprimiLh5(std::span(p).first(n), d.size()), ErroreRuntime);
    }
    // The stride can jump over the cut of a single final byte, so that case is tried on its own.
    EXPECT_THROW(DecomprimiLh5(std::span(p).first(p.size() - 1), d.size()), ErroreRuntime);
}

TEST(Lha, DimensioneAttesaDiversaRifiutata) {
    auto d = Strutturati(5000);
    auto p = ComprimiLh5(d);
    // More than the stream holds: it runs out of bits. Fewer: codes are left over.
    EXPECT_THROW(DecomprimiLh5(p, d.size() + 1000), ErroreRuntime);
    // One byte too many or too few must be refused as firmly as a large difference.
    EXPECT_THROW(DecomprimiLh5(p, d.size() + 1), ErroreRuntime);
    EXPECT_THROW(DecomprimiLh5(p, 100), ErroreRuntime);
    EXPECT_THROW(DecomprimiLh5(p, d.size() - 1), ErroreRuntime);
}

TEST(Lha, ByteAlteratiNonLeggonoFuoriDalBuffer) {
    auto d = Strutturati(30000);
    auto p = ComprimiLh5(d);
    std::mt19937 g(11);
    int rifiutati = 0;
    for (int prova = 0; prova < 300; ++prova) {
        auto q = p;
        // The mask runs from 1 to 255, never 0, so the chosen byte really changes.
        q[g() % q.size()] ^= static_cast<std::uint8_t>(1 + g() % 255);
        try {
            auto u = DecomprimiLh5(q, d.size());
            // Some changes still decode, to other bytes. The codec has no checksum of its own, so
            // only the length can be asserted here.
            EXPECT_EQ(u.size(), d.size());
        } catch (const ErroreRuntime& e) {
            EXPECT_EQ(e.Numero(), 321);
            ++rifiutati;
        }
    }
    // Without this, the test would pass even if no damaged stream had ever reached the refusal
    // branch.
    EXPECT_GT(rifiutati, 0);
    // Pure garbage, and a size field far beyond what the stream could hold.
    for (unsigned seme = 0; seme < 50; ++seme) {
        auto r = Casuali(64, seme);
        try {
            DecomprimiLh5(r, 1u << 28);
            ADD_FAILURE() << "garbage accepted";
        } catch (const ErroreRuntime&) {
        }
    }
}

TEST(Lha, BloccoDiLunghezzaZeroRifiutato) {
    // A block opens with a 16-bit count of its codes. Zeros announce a block with none while ten
    // bytes are still due, so decoding could not advance.
    EXPECT_THROW(DecomprimiLh5(Bytes{0, 0, 0, 0, 0, 0, 0, 0}, 10), ErroreRuntime);
}

TEST(Lha, IntestazioneSenzaNomeAndataERitorno) {
    DatiLHA h;
    h.DimensionePacchetto = 1234;
    h.DimensioneOriginale = 98765;
    h.CRC = 0xBEEF;
    ScrittoreByte w;
    ScriviDatiLHA(w, h);
    // The whole header is 27 bytes, but its first byte says 25 because it leaves out itself and
    // the checksum.
    ASSERT_EQ(w.Dati().size(), 27u);
    EXPECT_EQ(w.Dati()[0], 25);
    unsigned somma = 0;
    for (int i = 2; i < 27; ++i)
        somma += w.Dati()[static_cast<std::size_t>(i)];
    EXPECT_EQ(w.Dati()[1], somma % 256);
    LettoreByte r(w.Dati());
    auto l = LeggiDatiLHASenzaNome(r);
    // The method was never set above, so this also fixes -lh5- as the default of DatiLHA.
    EXPECT_EQ(l.Metodo, "-lh5-");
    EXPECT_EQ(l.DimensionePacchetto, 1234u);
    EXPECT_EQ(l.DimensioneOriginale, 98765u);
    EXPECT_EQ(l.CRC, 0xBEEF);
    // The reader must stop right after the header, where the packed data begin.
    EXPECT_EQ(r.Posizione(), 27u);

    // One byte each from the length, checksum, method, packed size, name length, CRC and final
    // field. Flipping one bit either breaks the sum or changes the span it covers.
    for (std::size_t i : {0u, 1u, 5u, 9u, 21u, 23u, 25u}) {
        auto q = w.Dati();
        q[i] ^= 0x01;
        LettoreByte rq(q);
        EXPECT_THROW(LeggiDatiLHASenzaNome(rq), ErroreRuntime) << i;
    }
    LettoreByte corto(std::span(w.Dati()).first(20));
    EXPECT_THROW(LeggiDatiLHASenzaNome(corto), ErroreRuntime);
}

TEST(Lha, IntestazioneConNome) {
    DatiLHA h;
    h.Nome = "corpo.bin";
    ScrittoreByte w;
    ScriviDatiLHA(w, h);
    EXPECT_EQ(w.Dati().size(), 27u + 9u);
    // The nine letters of the name count in the length byte, 25 + 9 = 34. They follow their own
    // length at offset 21 and push the CRC on to offset 31.
    EXPECT_EQ(w.Dati()[0], 25 + 9);
    EXPECT_EQ(w.Dati()[21], 9);
    EXPECT_EQ(std::string(w.Dati().begin() + 22, w.Dati().begin() + 31), "corpo.bin");
}

} // namespace
