// M-Vision ST-5 databases: the file as the writer lays it out, the reader on databases built byte by byte, the
// limits and mended faults of the writer, and the round trip.
#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/TabellaFormati.h"
#include "formatcore/ElementiTralasciati.h"
#include "formatcore/InserimentoDelComando.h"
#include "formats/mvision_st5/CodiciMVisionST5.h"
#include "formats/mvision_st5/FormatoMVisionST5.h"
#include "formats/mvision_st5/ListaMVisionST5.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/file/FileBinario.h"
#include "platform/file/LettoreByte.h"
#include "support/ListaRiccaBinaria.h"
#include "support/ModelloDiProva.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace st5;

std::uint16_t U16(const Bytes& b, std::size_t p) {
    return LettoreByte(b).U16LEAt(p);
}
std::uint32_t U32(const Bytes& b, std::size_t p) {
    return LettoreByte(b).U32LEAt(p);
}
// Returns the raw field, NUL padding included, so expected strings must spell out the padding too.
// No bounds are checked here; callers need a buffer that reaches p + n.
std::string Testo(const Bytes& b, std::size_t p, std::size_t n) {
    return {b.begin() + p, b.begin() + p + n};
}
// Byte offset of satellite record i. A record takes 540 bytes: a 28-byte head and then room for
// 256 transponder indices of 16 bits.
std::size_t Sat(int i) {
    return PosSatelliti + DimSatellite * static_cast<std::size_t>(i);
}
std::size_t Tp(int i) {
    return PosTransponder + DimTransponder * static_cast<std::size_t>(i);
}
std::size_t Ch(int i) {
    return PosCanali + DimCanale * static_cast<std::size_t>(i);
}

// A database built record by record.
class FileST5 {
public:
    // Antenna value 2 is also what the writer puts out for a list without a motor, so a test that
    // says nothing about the antenna reads as "none".
    FileST5() : w_(DimFile) {
        w_.U32LE(Firma);
        Antenna(2);
    }

    void Antenna(std::uint32_t a) {
        w_.Vai(PosAntenna);
        w_.U32LE(a);
    }
    // The number of entries in tp goes into the parameters from bit 22 up, so callers pass the
    // other bits and leave the count out. The head written here is 4 + 18 + 2 + 2 + 2 = 28 bytes,
    // which puts the index list at byte 28. The satellite count rises to the highest slot used,
    // and gaps below it are counted as records.
    void Satellite(int i, std::uint32_t parametri, const std::string& nome, std::uint16_t diseqc, std::uint16_t lo1,
                   std::uint16_t lo2, const std::vector<std::uint16_t>& tp) {
        w_.Vai(Sat(i));
        w_.U32LE(parametri | (static_cast<std::uint32_t>(tp.size()) << 22));
        w_.Testo(nome, 18);
        w_.U16LE(diseqc);
        w_.U16LE(lo1);
        w_.U16LE(lo2);
        for (auto t : tp)
            w_.U16LE(t);
        numSat_ = std::max(numSat_, i + 1);
    }
    // Packs the frequency from bit 7, the FEC code from bit 22 and the horizontal flag in bit 25.
    // The low seven bits, where the writer stores the satellite, stay zero: in these databases a
    // transponder gets its satellite from the index list of the satellite record.
    void Transponder(int i, std::uint32_t freq, std::uint32_t fec, bool orizzontale, std::uint16_t sr = 27500,
                     std::uint16_t nid = 1, std::uint16_t tid = 2) {
        w_.Vai(Tp(i));
        w_.U32LE((freq << 7) | (fec << 22) | (orizzontale ? 1u << 25 : 0u));
        w_.U16LE(sr);
        w_.U16LE(nid);
        w_.U16LE(tid);
        numTp_ = std::max(numTp_, i + 1);
    }
    struct RecordCanale {
        // Bit 0 and bit 3. Without bit 3 the channel reads as skipped, so a test that sets its own
        // parameters has to include it for a normal channel.
        std::uint32_t parametri = 0x09;
        std::uint16_t sid = 1;
        std::uint16_t video = 0, pcr = 0;
        std::array<std::uint16_t, 4> audio{};
        std::string nome = "C";
        std::uint16_t televideo = 0, transponder = 0;
        std::uint8_t gruppi = 0, satellite = 0, codifiche = 0;
        std::uint16_t pmt = 0;
    };
    // Appends at the current channel count, with no slot argument. The 42 bytes put the name at
    // 16, teletext at 32, the transponder index at 34, the group bits at 36, the satellite at 37,
    // the scrambling bits at 39 and the PMT at 40, the same offsets the writer tests look at.
    void Canale(const RecordCanale& c) {
        w_.Vai(Ch(numCh_++));
        w_.U32LE(c.parametri | (static_cast<std::uint32_t>(c.sid) << 16));
        w_.U16LE(c.video);
        w_.U16LE(c.pcr);
        for (auto a : c.audio)
            w_.U16LE(a);
        w_.Testo(c.nome, 16);
        w_.U16LE(c.televideo);
        w_.U16LE(c.transponder);
        w_.U8(c.gruppi);
        w_.U8(c.satellite);
        w_.U8(0);
        w_.U8(c.codifiche);
        w_.U16LE(c.pmt);
    }
    void Gruppo(int g, const std::string& nome) {
        w_.Vai(PosNomiGruppi + 16 * static_cast<std::size_t>(g));
        w_.Testo(nome, 16);
    }
    // Replaces the counts the file will declare without touching any record, which is how a table
    // can claim more entries than were built. Call it after the records: Satellite and Transponder
    // may raise their counts again, and Canale writes at the count set here and then adds one.
    void Conteggi(int satelliti, int transponder, int canali) {
        numSat_ = satelliti;
        numTp_ = transponder;
        numCh_ = canali;
    }

    // The counts are stamped into a copy of the buffer, so w_ stays as it was and more records can
    // be added after a call. The transponder count directly follows the satellite count, hence a
    // single move for the two.
    Bytes Dati() {
        Bytes b = w_.Dati();
        ScrittoreByte w(0);
        std::swap(w.Dati(), b);
        w.Vai(PosNumSatelliti);
        w.U32LE(static_cast<std::uint32_t>(numSat_));
        w.U32LE(static_cast<std::uint32_t>(numTp_));
        w.Vai(PosNumCanali);
        w.U32LE(static_cast<std::uint32_t>(numCh_));
        return w.Dati();
    }
    // The file name is fixed, so a second database saved in the same test replaces the first.
    // Import one before saving the next.
    std::string SuDisco() {
        const std::string p = CartellaTemporanea() + "/lista.sdb";
        ScriviFileAtomico(p, Dati());
        return p;
    }

private:
    ScrittoreByte w_;
    int numSat_ = 0, numTp_ = 0, numCh_ = 0;
};

class ProvaST5 : public ModelloPulito {
protected:
    // The base set-up comes first. The texts are loaded here because several tests compare the
    // messages shown with entries of TestiMsg.
    void SetUp() override {
        ModelloPulito::SetUp();
        CaricaTestiPredefiniti();
        path = CartellaTemporanea() + "/uscita.sdb";
    }

    // Fills exactly the slot asked for, so a test can leave holes in the satellite table and see
    // how the writer closes them.
    void Satellite(int slot, const std::string& nome, std::int16_t gradi, DatiLNB lnb = {}) {
        ImpostaNome(m().TabSatelliti[slot], nome);
        m().TabSatelliti[slot].Gradi = gradi;
        m().TabLNB[slot] = lnb;
    }
    // In polModFec the low bits hold the polarisation and the high nibble the FEC: 0x31 is
    // horizontal with 3/4. Returns the model index, which is what Canale expects as tp.
    std::int16_t Transponder(int slot, std::int16_t freq, Byte polModFec = 0) {
        m().TabTransponder.push_back(TransponderDiProva(freq, static_cast<Byte>(slot), polModFec));
        return static_cast<std::int16_t>(m().TabTransponder.size() - 1);
    }
    // The id is the channel count before the append, so ids and table indices agree: the first
    // channel has 0 for both. Callers finish with the returned reference before they add the next
    // channel.
    DatiCanale& Canale(const std::string& nome, std::int16_t sid, std::int16_t tp, Byte flag = 0) {
        auto c = CanaleDiProva(nome, sid, tp);
        c.Flag = flag;
        c.IdCanale = m().NumCanali();
        m().ProssimoIdCanale = static_cast<std::int16_t>(c.IdCanale + 1);
        m().TabCanali.push_back(c);
        return m().TabCanali.Scrivi(m().TabCanali.size() - 1);
    }
    // One vector serves as ids and as indices, which holds only while Canale gives every channel
    // an id equal to its index. The count and the id copy are taken before the vector is moved
    // from.
    void Gruppo(const std::string& nome, std::vector<std::int16_t> canali) {
        DatiPreferito p;
        ImpostaNome(p, nome);
        p.NumVoci = static_cast<std::int16_t>(canali.size());
        p.IdCanali = canali;
        p.IndiciCanali = std::move(canali);
        m().TabPreferiti.push_back(p);
    }
    // The views are refilled from the model before the export. Tests that export a selection do
    // the two steps themselves, because the rows have to be selected in between.
    bool Esporta(bool solo = false) {
        RiempiTutteLeViste();
        return EsportaListaMVisionST5(path, solo);
    }
    Bytes Scritto() { return LeggiFileIntero(path); }
    bool ListaVuota() { return m().NumCanali() == 0 && m().NumTransponder() == 0 && ContaSatelliti() == 0; }

    std::string path;
};

} // namespace

TEST_F(ProvaST5, ListaVuotaScritta) {
    ASSERT_TRUE(Esporta());
    const auto f = Scritto();
    ASSERT_EQ(f.size(), 392704u);
    EXPECT_EQ(Bytes(f.begin(), f.begin() + 4), (Bytes{0x01, 0x01, 0x00, 0xDE}));
    EXPECT_EQ(U32(f, 136), 2u) << "no motor on any slot: none";
    EXPECT_EQ(U16(f, 172), 9750);
    EXPECT_EQ(U16(f, 174), 10600);
    // The terrestrial record sits in slot 126, so the count is 127 although the other 126 records
    // are blank.
    EXPECT_EQ(U32(f, 180), 127u);
    EXPECT_EQ(U32(f, 184), 57u);
    for (int i = 0; i < 128; ++i) {
        if (i == 126) continue;
        EXPECT_EQ(Bytes(f.begin() + Sat(i), f.begin() + Sat(i + 1)), Bytes(540, 0)) << i;
    }
    // Terrestrial type 2, the west bit 0x10 with position 1800, and 57 listed transponders.
    EXPECT_EQ(U32(f, Sat(126)), 2u | 0x10u | (1800u << 5) | (57u << 22));
    EXPECT_EQ(Testo(f, Sat(126) + 4, 18), std::string("TDT-DVB-T\0\0\0\0\0\0\0\0\0", 18));
    // The last of the 57 entries, number 56, points at transponder record 56.
    EXPECT_EQ(U16(f, Sat(126) + 28 + 2 * 56), 56);
    // The low seven bits name satellite slot 126; then come the frequency 1775, FEC code 7, the
    // horizontal bit and bit 28.
    EXPECT_EQ(U32(f, Tp(0)), 126u | (1775u << 7) | (7u << 22) | (1u << 25) | (1u << 28));
    // Records 0 to 7 run from 1775 to 2265, and records 8 to 56 from 4740 to 8580: 8 + 49 = 57
    // default transponders.
    EXPECT_EQ(U32(f, Tp(7)) >> 7 & 0x7FFF, 2265u);
    EXPECT_EQ(U32(f, Tp(8)) >> 7 & 0x7FFF, 4740u);
    EXPECT_EQ(U32(f, Tp(56)) >> 7 & 0x7FFF, 8580u);
    EXPECT_EQ(U32(f, PosNumCanali), 0u);
    // Unused groups still get a name, four letters and twelve NULs to fill the 16 bytes. Reading
    // such a file back therefore yields eight groups.
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(Testo(f, PosNomiGruppi + 16 * g, 16), "Fav" + std::to_string(g + 1) + std::string(12, '\0'));
    EXPECT_EQ(Bytes(f.begin() + 392254, f.end()), Bytes(450, 0));
}

TEST_F(ProvaST5, TabellaLNBScritta) {
    struct Caso {
        Byte tipo;
        std::int16_t l, h;
        bool alta;
        std::uint32_t codice;
        std::uint16_t lo1, lo2;
    };
    // The same code means different things in the two tables: 1 is the pair 9750/10750 in the low
    // one and 11300 in the high one. Oscillators without a code of their own, such as 9000, take
    // high code 5 and carry the real values in lo1 and lo2. The rows of types 0x43 and 0xC1 pass 1
    // and 2 as frequencies and expect zeros, so those inputs must not leak into the record.
    const Caso casi[] = {
        {0x41, 0, 0, false, 0, 9750, 10600},
        {0x42, 0, 0, false, 1, 9750, 10750},
        {0x40, 9750, 10600, false, 0, 9750, 10600},
        {0x40, 9750, 10750, false, 1, 9750, 10750},
        {0x40, 9750, 11300, true, 5, 9750, 11300},
        {0x43, 1, 2, false, 0, 0, 0},
        {0x80, 5150, 10750, true, 5, 5150, 10750},
        {1, 0, 0, false, 2, 5150, 0},
        {2, 0, 0, false, 4, 9750, 0},
        {3, 0, 0, false, 5, 10000, 0},
        {4, 0, 0, true, 5, 10050, 0},
        {5, 0, 0, false, 6, 10600, 0},
        {6, 0, 0, false, 7, 10750, 0},
        {7, 0, 0, true, 0, 11250, 0},
        {8, 0, 0, true, 5, 11475, 0},
        {9, 4000, 0, true, 5, 4000, 0},
        {0, 5150, 0, false, 2, 5150, 0},
        {0, 5750, 0, false, 3, 5750, 0},
        {0, 9750, 0, false, 4, 9750, 0},
        {0, 10000, 0, false, 5, 10000, 0},
        {0, 10600, 0, false, 6, 10600, 0},
        {0, 10750, 0, false, 7, 10750, 0},
        {0, 11200, 0, true, 0, 11200, 0},
        {0, 11250, 0, true, 0, 11250, 0},
        {0, 11300, 0, true, 1, 11300, 0},
        {0, 9000, 0, true, 5, 9000, 0},
        {0, 5150, 10750, true, 2, 5150, 10750},
        {0, 5150, 11300, true, 3, 5150, 11300},
        {0, 5150, 5750, true, 4, 5150, 5750},
        {0, 5150, 9750, true, 5, 5150, 9750},
        {0xC1, 1, 2, false, 0, 0, 0},
    };
    for (const auto& c : casi) {
        DatiLNB lnb;
        lnb.LNBType = c.tipo;
        lnb.LNBFreqL = c.l;
        lnb.LNBFreqH = c.h;
        const auto r = LNBScrittoST5(lnb);
        EXPECT_EQ(r.tabellaAlta, c.alta) << int(c.tipo) << " " << c.l << " " << c.h;
        EXPECT_EQ(r.codice, c.codice) << int(c.tipo) << " " << c.l << " " << c.h;
        EXPECT_EQ(r.lo1, c.lo1) << int(c.tipo) << " " << c.l << " " << c.h;
        EXPECT_EQ(r.lo2, c.lo2) << int(c.tipo) << " " << c.l << " " << c.h;
    }
}

// The reverse of the table above, though not a strict mirror. Oscillators with a numbered type
// come back as that type with zero frequencies (5150 becomes type 1), while others keep type 0 and
// the frequency itself (5750). High code 6 does not occur among the written rows; there the value
// is taken from lo1.
TEST_F(ProvaST5, TabellaLNBLetta) {
    struct Caso {
        bool alta;
        std::uint32_t codice;
        std::uint16_t lo1, lo2;
        Byte tipo;
        std::int16_t l, h;
    };
    const Caso casi[] = {
        {false, 0, 9750, 10600, 0x41, 0, 0},
        {false, 1, 9750, 10750, 0x42, 0, 0},
        {false, 2, 5150, 0, 1, 0, 0},
        {false, 3, 5750, 0, 0, 5750, 0},
        {false, 4, 9750, 0, 2, 0, 0},
        {false, 5, 10000, 0, 3, 0, 0},
        {false, 6, 10600, 0, 5, 0, 0},
        {false, 7, 10750, 0, 6, 0, 0},
        {true, 0, 11250, 0, 7, 0, 0},
        {true, 1, 11300, 0, 0, 11300, 0},
        {true, 3, 5150, 11300, 0x80, 5150, 11300},
        {true, 6, 9000, 0, 0, 9000, 0},
        {true, 5, 9750, 11300, 0x40, 9750, 11300},
    };
    for (const auto& c : casi) {
        DatiLNB lnb;
        // The braces fill the record in declaration order: table, code, lo1, lo2.
        LNBLettoST5({c.alta, c.codice, c.lo1, c.lo2}, lnb);
        EXPECT_EQ(lnb.LNBType, c.tipo) << c.alta << " " << c.codice;
        EXPECT_EQ(lnb.LNBFreqL, c.l) << c.alta << " " << c.codice;
        EXPECT_EQ(lnb.LNBFreqH, c.h) << c.alta << " " << c.codice;
    }
}

// Model slots 1 and 2 become file slots 0 and 1, and the transponders are regrouped by satellite:
// model indices 0, 2, 1, 3 become records 0, 1, 2, 3. The channel checks at the end show that the
// references follow the new numbers.
TEST_F(ProvaST5, SatellitiETransponderScritti) {
    DatiLNB lnb{0x03 | 0x08, 0x04 | 0x01, 0x21, 1, 0, 0}; // single 5150 with tone, 1.0 input 2 behind 1.1 input 3
    Satellite(1, "Un nome di diciotto caratteri", 3300, lnb);
    m().TabSatelliti[1].DiSEqCID = 40;
    Satellite(2, "Universale", 130, DatiLNB{0x00, 0x07, 0, 0x41, 0, 0});
    Transponder(1, 11766, 0x31);           // H, 3/4
    Transponder(2, 12000, 0x02 | 0x80);    // R, 4/5
    Transponder(1, 10700, 0x03 | 0x60);    // L, 8/9
    Transponder(SatelliteTerrestre, 4745); // terrestrial
    Canale("Ter", 5, 3);
    Canale("Uno", 6, 2);
    ASSERT_TRUE(Esporta());
    const auto f = Scritto();
    EXPECT_EQ(U32(f, 136), 0x8000u | 1u) << "a switch, and USALS outnumbers DiSEqC 1.2";
    // Position 3300 is more than half a turn, so it is stored as 3600 - 3300 = 300 with the west
    // bit 0x10. Code 2 from bit 16 is the 5150 oscillator, the 2 from bit 19 is the DiSEqC 1.0
    // input, and the 2 from bit 22 is the number of transponders.
    EXPECT_EQ(U32(f, Sat(0)), 0x08u | 0x10u | (300u << 5) | (2u << 16) | (2u << 19) | (2u << 22));
    // Seventeen characters and a closing NUL: the writer keeps the last byte of the 18 for the
    // terminator.
    EXPECT_EQ(Testo(f, Sat(0) + 4, 18), std::string("Un nome di diciot\0", 18));
    // The motor position has five bits, so 40 is stored as 8; the 1.1 input follows from bit 5.
    // Together they give 8 + 96 = 104.
    EXPECT_EQ(U16(f, Sat(0) + 22), (40 & 0x1F) | (3 << 5));
    EXPECT_EQ(U16(f, Sat(0) + 24), 5150);
    EXPECT_EQ(U16(f, Sat(0) + 26), 0);
    EXPECT_EQ(U16(f, Sat(0) + 28), 0);
    // Entry 1 of the list is the file number of model transponder 2, not its model index.
    EXPECT_EQ(U16(f, Sat(0) + 30), 1);
    EXPECT_EQ(U32(f, Sat(1)), (130u << 5) | (1u << 22)) << "no tone bit for a universal LNB";
    EXPECT_EQ(U16(f, Sat(1) + 28), 2);
    EXPECT_EQ(U32(f, Tp(0)), 0u | (11766u << 7) | (3u << 22) | (1u << 25) | (1u << 28));
    EXPECT_EQ(U16(f, Tp(0) + 4), 27500);
    EXPECT_EQ(U32(f, Tp(1)), 0u | (10700u << 7) | (0u << 22) | (1u << 28)) << "L is written vertical, 8/9 as Auto";
    EXPECT_EQ(U32(f, Tp(2)), 1u | (12000u << 7) | (4u << 22) | (1u << 25) | (1u << 28)) << "R is written horizontal";
    EXPECT_EQ(U32(f, Tp(3)), 126u | (4745u << 7) | (7u << 22) | (1u << 25) | (1u << 28));
    EXPECT_EQ(U32(f, PosNumTransponder), 4u) << "no default terrestrial records with one of the list's own";
    // Channel "Ter" keeps number 3 because the terrestrial transponder also comes last in the
    // file, while "Uno" below moves from model index 2 to record 1.
    EXPECT_EQ(U16(f, Ch(0) + 34), 3);
    EXPECT_EQ(f[Ch(0) + 37], 126);
    EXPECT_EQ(U16(f, Ch(1) + 34), 1);
    EXPECT_EQ(f[Ch(1) + 37], 0);
}

TEST_F(ProvaST5, SatelliteConTrecentoTransponder) {
    Satellite(0, "A", 10);
    for (int i = 0; i < 300; ++i)
        Transponder(0, static_cast<std::int16_t>(10700 + i));
    Canale("Primo", 1, 0);
    Canale("Ultimo listato", 2, 253);
    Canale("Oltre", 3, 254);
    Canale("Ultimo", 4, 299);
    ASSERT_TRUE(Esporta());
    // What no satellite record lists is told once, before the file is written; the reader does not find it.
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // 300 - 254 = 46 transponders are not listed. The channels on 254 and 299 are lost with them,
    // while the one on 253 is still inside.
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestoElementiTralasciati({.transponder = 46, .canali = 2})));
    const auto f = Scritto();
    EXPECT_EQ((U32(f, Sat(0)) >> 22) & 0xFF, 254u);
    EXPECT_EQ(U16(f, Sat(0) + 28 + 2 * 253), 253);
    // This entry lies just past the declared count of 254, so a reader that keeps to the count
    // does not reach it.
    EXPECT_EQ(U16(f, Sat(0) + 28 + 2 * 254), 299) << "the last entry keeps the last transponder";
    // The transponder table itself still holds all 300 records plus the 57 terrestrial defaults;
    // only the satellite's list is short.
    EXPECT_EQ(U32(f, PosNumTransponder), 357u);
    EXPECT_EQ(U16(f, Ch(3) + 34), 299);
    SvuotaLista();
    ASSERT_TRUE(ImportaListaMVisionST5(path));
    // All four channels are in the file, but a transponder is read through the satellite's list,
    // so the two on unlisted ones find nothing to attach to.
    ASSERT_EQ(m().NumCanali(), 2);
    EXPECT_EQ(m().TabCanali[1].Nome, "Ultimo listato");
}

TEST_F(ProvaST5, CioCheIlFileNonPuoContenereEContato) {
    Satellite(0, "A", 10);
    Transponder(0, 11000);
    Transponder(5, 12000); // slot 5 has no name and no position: not written
    Canale("Scritto", 1, 0);
    Canale("Perso", 2, 1);
    for (int g = 0; g < 9; ++g)
        Gruppo("G" + std::to_string(g), {0});
    ASSERT_TRUE(Esporta());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo,
              Cp1252AUtf8(TestoElementiTralasciati({.transponder = 1, .canali = 1, .gruppi = 1, .voci = 1})))
        << "the ninth group goes out with its entry";
    // An export of "Scritto" alone would not have written the transponder of slot 5.
    messaggi.mostrati.clear();
    RiempiTutteLeViste();
    // Rows count from 1, so this selects "Scritto", the first channel.
    viste.SelezionaRiga(Vista::Canali, 1, true);
    EXPECT_TRUE(EsportaListaMVisionST5(path, true));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // The groups are still cut from nine to eight, so that loss is reported for a selection too.
    // The transponder of slot 5 is no longer counted, as no selected channel needs it.
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestoElementiTralasciati({.gruppi = 1, .voci = 1})));
}

TEST_F(ProvaST5, Limiti) {
    Satellite(0, "A", 10);
    Transponder(0, 11000);
    for (int i = 0; i < 5000; ++i)
        Canale("C", static_cast<std::int16_t>(i), 0);
    ASSERT_TRUE(Esporta());
    Canale("C", 1, 0);
    // Kept to show that the refused export below leaves the earlier file byte for byte as it was.
    const auto vecchio = Scritto();
    EXPECT_FALSE(Esporta());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestiMsg[45]) + " (5000)");
    EXPECT_EQ(Scritto(), vecchio);

    // 1991 satellite transponders and the 57 default terrestrial records fill the table; one more is refused
    // before anything is written.
    m().TabCanali.clear();
    m().TabTransponder.clear();
    for (int i = 0; i < 1991; ++i)
        Transponder(0, static_cast<std::int16_t>(10000 + i));
    ASSERT_TRUE(Esporta());
    EXPECT_EQ(U32(Scritto(), PosNumTransponder), 2048u);
    Transponder(0, 12999);
    // Messages from the exports above would otherwise be counted together with the refusal.
    messaggi.mostrati.clear();
    EXPECT_FALSE(Esporta());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestiMsg[44]) + " (2048)");
    // With a terrestrial transponder of its own the list needs no default ones.
    m().TabTransponder.Scrivi(m().TabTransponder.size() - 1).IndiceSatellite = SatelliteTerrestre;
    EXPECT_TRUE(Esporta());
}

TEST_F(ProvaST5, CanaliScritti) {
    Satellite(0, "A", 10);
    Transponder(0, 11000);
    Transponder(5, 11100); // a slot not in use
    // The name has sixteen characters, one more than fits beside the NUL, and the SID is over
    // 32767. The model keeps it as -25536 in a signed 16-bit field, and the file must show 40000
    // again.
    auto& a = Canale("Nome di sedici c", static_cast<std::int16_t>(40000 - 65536), 0, FlagSalta | FlagBloccato);
    a.NumVPid = 1;
    // Bit 13 lies just above the 13 bits of a PID and has to be stripped: 160 is what is written.
    a.VPid = {static_cast<std::int16_t>(0x2000 | 160)};
    a.NumAPid = 5;
    // Five audio PIDs for a record with four places: 165 is dropped, and 164 ends up in the last
    // place at byte 14. The AC3 mark on the first is stripped as well.
    a.APid = {static_cast<std::int16_t>(PidAC3 | 161), 162, 163, 164, 165};
    a.LinguaAPid = {255, 255, 255, 255, 255};
    a.PCR = 170;
    a.PMT = 171;
    a.CAS = CodVia;
    Canale("Codificato", 2, 0, FlagCodificato | FlagRadio).CAS = 0;
    Canale("Orfano", 3, 1);
    Canale("Sistemi", 4, 0, FlagCodificato).CAS = CodIrdeto | CodNagra | CodCrypto | CodNDS;
    // Index 3 is "Sistemi". With "Orfano" left out it becomes record 2 of the file, and the group
    // bit has to be set there.
    Gruppo("Uno", {0, 3});
    Gruppo("Due", {1});
    // A group without channels still uses up a name slot, so the default names start at the
    // fourth.
    Gruppo("Un nome molto lungo", {});
    ASSERT_TRUE(Esporta());
    const auto f = Scritto();
    ASSERT_EQ(U32(f, PosNumCanali), 3u) << "the channel on a slot not in use is left out";
    EXPECT_EQ(U32(f, Ch(0)), (40000u << 16) | 0x01u | 0x02u) << "skipped: no bit 3";
    EXPECT_EQ(U16(f, Ch(0) + 4), 160);
    EXPECT_EQ(U16(f, Ch(0) + 6), 170);
    EXPECT_EQ(U16(f, Ch(0) + 8), 161);
    EXPECT_EQ(U16(f, Ch(0) + 14), 164);
    EXPECT_EQ(Testo(f, Ch(0) + 16, 16), std::string("Nome di sedici \0", 16));
    EXPECT_EQ(f[Ch(0) + 36], 0x01);
    EXPECT_EQ(f[Ch(0) + 39], 0x02) << "systems are written without the scrambled flag too";
    EXPECT_EQ(U16(f, Ch(0) + 40), 171);
    EXPECT_EQ(U32(f, Ch(1)), (2u << 16) | 0x01u | 0x08u | 0x04u);
    // Scrambled with no known system gives 0x80 alone, so the scrambled flag is not lost.
    EXPECT_EQ(f[Ch(1) + 39], 0x80);
    EXPECT_EQ(f[Ch(1) + 36], 0x02);
    EXPECT_EQ(f[Ch(2) + 39], 0x01 | 0x10 | 0x20 | 0x80);
    EXPECT_EQ(f[Ch(2) + 36], 0x01);
    // Entry 2 of the 16-bit order table holds 2: the channels are listed in the order of their
    // records.
    EXPECT_EQ(U16(f, PosOrdineCanali + 4), 2);
    EXPECT_EQ(Testo(f, PosNomiGruppi + 32, 16), std::string("Un nome molto l\0", 16));
    EXPECT_EQ(Testo(f, PosNomiGruppi + 48, 16), "Fav4" + std::string(12, '\0'));
}

TEST_F(ProvaST5, SoloISelezionati) {
    Satellite(0, "A", 10);
    Transponder(0, 11000);
    Canale("Uno", 1, 0);
    Canale("Due", 2, 0);
    RiempiTutteLeViste();
    viste.SelezionaRiga(Vista::Canali, 2, true);
    ASSERT_TRUE(EsportaListaMVisionST5(path, true));
    const auto f = Scritto();
    EXPECT_EQ(U32(f, PosNumCanali), 1u);
    EXPECT_EQ(Testo(f, Ch(0) + 16, 3), "Due");
    // The one satellite transponder plus the 57 terrestrial defaults, which are added for a
    // selection too.
    EXPECT_EQ(U32(f, PosNumTransponder), 58u);
}

TEST_F(ProvaST5, UnSalvataggioFallitoLasciaIlBersaglio) {
    // A directory in place of the target makes the final write fail without any need for file
    // permissions.
    std::filesystem::create_directory(path);
    EXPECT_FALSE(Esporta());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
}

TEST_F(ProvaST5, LetturaDiUnFileCompleto) {
    FileST5 f;
    f.Antenna(1); // USALS for every satellite
    // The name fills all 18 bytes with no NUL, so the reader has to stop at the field's end. Bit
    // 30 selects the high LNB table, where code 1 is 11300.
    f.Satellite(0, 0x08u | (192u << 5) | (1u << 30) | (1u << 16), "DICIOTTO CARATTERI", 7 | (3 << 5), 11300, 0, {0, 1});
    f.Satellite(1, (2u << 19) | 0x10u | (300u << 5), "Ovest", 0, 9750, 10600, {2});
    // Type 2 marks the terrestrial record: its transponders go to SatelliteTerrestre, and it is
    // not counted as a satellite.
    f.Satellite(2, 2u, "Terra", 0, 0, 0, {3, 4});
    f.Transponder(0, 11766, 3, true);
    f.Transponder(1, 11778, 0, false);
    f.Transponder(2, 12000, 4, true);
    f.Transponder(3, 4740, 7, true, 0, 0, 0);
    f.Transponder(4, 1775, 7, true, 0, 0, 0);
    FileST5::RecordCanale c;
    c.sid = 40000;
    c.video = 0x2000 | 101;
    // The 0 and the 0x8001 entries are to be dropped, with 103 moving up behind 102.
    c.audio = {102, 0, 0x8001, 103};
    c.televideo = 0xE104;
    c.pcr = 105;
    c.pmt = 106;
    c.parametri = 0x01 | 0x02 | 0x04 | 0x10; // locked radio, not shown when zapping, marks its transponder
    c.codifiche = 0x81;
    c.nome = "";
    c.transponder = 2;
    c.satellite = 1;
    // Bits 0 and 2. Group 2 has an empty name, so only the membership in "Sport" survives.
    c.gruppi = 0x05;
    f.Canale(c);
    f.Gruppo(0, "Sport");
    f.Gruppo(2, "");
    ASSERT_TRUE(ImportaListaMVisionST5(f.SuDisco()));
    ASSERT_EQ(ContaSatelliti(), 2);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "DICIOTTO CARATTERI");
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 192);
    EXPECT_EQ(m().TabSatelliti[0].DiSEqCID, 7);
    EXPECT_EQ(m().TabLNB[0], (DatiLNB{0x08 | 0x03, 0x03 | 0x04, 0x20, 0, 11300, 0}));
    // West 300 becomes 3600 - 300 = 3300, the opposite of the writer's conversion.
    EXPECT_EQ(m().TabSatelliti[1].Gradi, 3300);
    EXPECT_EQ(m().TabLNB[1], (DatiLNB{0x08 | 0x01, 0x03, 0x01, 0x41, 0, 0}))
        << "the 1.1 input of the satellite before does not carry over";
    ASSERT_EQ(m().NumTransponder(), 5);
    EXPECT_EQ(m().TabTransponder[0].PolModFec, 0x31);
    EXPECT_EQ(m().TabTransponder[0].NID, 1);
    EXPECT_EQ(m().TabTransponder[0].TID, 2);
    EXPECT_EQ(m().TabTransponder[0].ONID, -1);
    EXPECT_EQ(m().TabTransponder[1].PolModFec, 0x00);
    // The writer uses code 4 for 4/5. With parameter bit 0x10 on a channel of this transponder the
    // same code means 9/10, so the reader needs the channel records to settle the FEC.
    EXPECT_EQ(m().TabTransponder[2].PolModFec, 0x91) << "marked by a channel: code 4 reads 9/10";
    EXPECT_EQ(m().TabTransponder[2].IndiceSatellite, 1);
    EXPECT_EQ(m().TabTransponder[3].IndiceSatellite, SatelliteTerrestre);
    EXPECT_EQ(m().TabTransponder[3].SymbolRate, 0);
    EXPECT_EQ(m().TabTransponder[4].Frequenza, 1775);
    // Both terrestrial records carry symbol rate 0 in the file. The reader sets 1 for the one at
    // 1775 and leaves 0 for the one at 4740.
    EXPECT_EQ(m().TabTransponder[4].SymbolRate, 1);
    ASSERT_EQ(m().NumCanali(), 1);
    const auto& ch = m().TabCanali[0];
    // A channel with no name gets a non-breaking space of code page 1252, so the name is not
    // empty.
    EXPECT_EQ(ch.Nome, "\xA0");
    EXPECT_EQ(ch.SID, static_cast<std::int16_t>(40000 - 65536));
    EXPECT_EQ(ch.VPid, std::vector<std::int16_t>{101});
    EXPECT_EQ(ch.APid, (std::vector<std::int16_t>{102, 103}));
    EXPECT_EQ(ch.TPid, std::vector<std::int16_t>{static_cast<std::int16_t>(0xE104)});
    EXPECT_EQ(ch.Flag, FlagRadio | FlagBloccato | FlagSalta | FlagCodificato);
    EXPECT_EQ(ch.CAS, CodIrdeto | CodUnknown);
    EXPECT_EQ(ch.IndiceTransponder, 2);
    ASSERT_EQ(m().NumPreferiti(), 1) << "an empty group name is not a group";
    EXPECT_EQ(m().TabPreferiti[0].Nome, "Sport");
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, std::vector<std::int16_t>{0});
    EXPECT_EQ(m().NumPreferitiImportati, 1);
    EXPECT_EQ(m().NumSatellitiImportati, 2);
    EXPECT_EQ(m().NumTransponderImportati, 5);
}

// In a database that declares 127 satellites, those without channels are skipped together with
// their transponders: "Senza canali" and 11000 are not read. The one-satellite file of the next
// test keeps its satellite even without channels.
TEST_F(ProvaST5, FileDa127SatellitiETransponderCondivisi) {
    FileST5 f;
    f.Satellite(3, 0, "Senza canali", 0, 9750, 10600, {0});
    f.Satellite(5, 0, "Con canali", 0, 9750, 10600, {1, 2});
    f.Satellite(6, 0, "Altro", 0, 9750, 10600, {2});
    f.Satellite(126, 2u, "TDT", 0, 0, 0, {3});
    f.Transponder(0, 11000, 0, false);
    f.Transponder(1, 11100, 0, false);
    f.Transponder(2, 11200, 0, false);
    f.Transponder(3, 4740, 7, true, 0, 0, 0);
    f.Conteggi(127, 4, 0);
    FileST5::RecordCanale c;
    c.transponder = 2;
    c.satellite = 5;
    f.Canale(c);
    c.satellite = 6;
    c.sid = 2;
    f.Canale(c);
    ASSERT_TRUE(ImportaListaMVisionST5(f.SuDisco()));
    EXPECT_EQ(ContaSatelliti(), 2);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Con canali");
    ASSERT_EQ(m().NumTransponder(), 4) << "11200 is read once for each satellite, plus 11100 and the terrestrial one";
    EXPECT_EQ(m().TabTransponder[2].IndiceSatellite, 1);
    ASSERT_EQ(m().NumCanali(), 2);
    // The first channel names satellite 5, whose reading of 11200 has index 1, yet it is attached
    // to index 2. Channels find their transponder by file number, and the later reading has
    // replaced the earlier one.
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 2) << "the last reading of the shared transponder";
}

TEST_F(ProvaST5, SatellitiSenzaCanaliInUnFilePiccolo) {
    FileST5 f;
    f.Satellite(0, 0, "Senza canali", 0, 9750, 10600, {0});
    f.Transponder(0, 11000, 0, false);
    ASSERT_TRUE(ImportaListaMVisionST5(f.SuDisco()));
    EXPECT_EQ(ContaSatelliti(), 1);
    EXPECT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(m().NumCanali(), 0);
}

TEST_F(ProvaST5, InserimentoEPreferiti) {
    Satellite(0, "A", 10);
    Transponder(0, 11000);
    Canale("Primo", 1, 0);
    Canale("Secondo", 2, 0);
    Gruppo("Sport", {0});
    m().ListaAperta = true;
    m().ModalitaUnione = true;
    RiempiTutteLeViste();

    FileST5 f;
    // Same name and position as the satellite already in the model, and below the same frequency,
    // so the new channel can join what is there.
    f.Satellite(0, 10u << 5, "A", 0, 9750, 10600, {0});
    f.Transponder(0, 11000, 0, false);
    FileST5::RecordCanale c;
    c.sid = 9;
    c.gruppi = 0x01;
    c.nome = "Nuovo";
    f.Canale(c);
    f.Gruppo(0, "Sport");
    {
        const InserimentoDelComando punto(PuntoInserimento::AllaRiga(2)); // the last channel: the new one follows it
        ASSERT_TRUE(ImportaListaMVisionST5(f.SuDisco()));
    }
    ASSERT_EQ(m().NumCanali(), 3);
    EXPECT_EQ(m().TabCanali[2].Nome, "Nuovo");
    // The file's "Sport" is merged into the group of the same name, and the new channel is added
    // behind the entry it had.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 2}));

    // The inner block above has ended the first insertion point before this one is made. Row 2 is
    // still "Secondo", but it is no longer the last row.
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(2)); // in the middle: in front of it
    c.sid = 10;
    c.nome = "Medio";
    FileST5 g = f;
    g.Canale(c);
    ASSERT_TRUE(ImportaListaMVisionST5(g.SuDisco()));
    // The second file holds "Nuovo" and "Medio". Both go in front of "Secondo", and the "Nuovo" of
    // the first import stays at the end.
    EXPECT_EQ(m().TabCanali[1].Nome, "Nuovo") << "without the duplicate check every channel of the file is new";
    EXPECT_EQ(m().TabCanali[2].Nome, "Medio");
    EXPECT_EQ(m().TabCanali[3].Nome, "Secondo");
}

TEST_F(ProvaST5, FileRifiutatiEDanneggiati) {
    struct Caso {
        const char* nome;
        Bytes file;
        bool accettato;
    };
    auto base = [] {
        FileST5 f;
        // Only one transponder is declared, so entry 7 points past the table. This file must be
        // accepted, with the bad entry and the channel on it left out.
        f.Satellite(0, 0, "A", 0, 9750, 10600, {0, 7});
        f.Transponder(0, 11000, 0, false);
        FileST5::RecordCanale buono, orfano;
        orfano.transponder = 7;
        orfano.sid = 2;
        orfano.gruppi = 1;
        f.Canale(buono);
        f.Canale(orfano);
        f.Gruppo(0, "G");
        return f;
    };
    Bytes firma = base().Dati();
    firma[3] = 0xDF;
    Bytes corto = base().Dati();
    // Cuts the file inside the first group name, well after the counts.
    corto.resize(PosNomiGruppi + 10);
    FileST5 troppi = base();
    // Each of the three count cases is one over its limit: 128 satellites, 2048 transponders, 5000
    // channels. The records themselves stay untouched, so the declared number alone causes the
    // refusal.
    troppi.Conteggi(129, 1, 2);
    FileST5 tp = base();
    tp.Conteggi(1, 2049, 2);
    FileST5 canali = base();
    canali.Conteggi(1, 1, 5001);
    const Caso casi[] = {
        {"signature", firma, false},
        {"cut short", corto, false},
        {"129 satellites", troppi.Dati(), false},
        {"2049 transponders", tp.Dati(), false},
        {"5001 channels", canali.Dati(), false},
        {"a transponder entry past the table", base().Dati(), true},
    };
    for (const auto& caso : casi) {
        // Every case starts from an empty list; otherwise a refused file could not be told from
        // one that was partly read.
        SvuotaLista();
        const std::string p = CartellaTemporanea() + "/x.sdb";
        ScriviFileAtomico(p, caso.file);
        EXPECT_EQ(ImportaListaMVisionST5(p), caso.accettato) << caso.nome;
        if (!caso.accettato) {
            EXPECT_TRUE(ListaVuota()) << caso.nome;
        } else {
            EXPECT_EQ(m().NumTransponder(), 1) << caso.nome;
            EXPECT_EQ(m().NumCanali(), 1) << "the channel on the missing transponder is left out";
            // The orphan was the only member of "G", so the group is kept without entries.
            EXPECT_EQ(m().TabPreferiti[0].NumVoci, 0);
        }
    }
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ProvaST5, AndataERitorno) {
    Satellite(0, "Astra", 192, DatiLNB{0x01, 0x03, 0x02, 0x41, 0, 0});
    // Slot 1 stays empty on purpose, so that the satellites move up when they are read back.
    Satellite(2, "Ovest", 3300, DatiLNB{0x03, 0x07, 0x31, 0x00, 9000, 0});
    Satellite(3, "Banda C", 50, DatiLNB{0, 0x03, 0, 0x80, 5150, 10750});
    Transponder(0, 11778, 0x30);
    Transponder(2, 12000, 0x01 | 0x50);
    Transponder(3, 4000, 0x10);
    Transponder(SatelliteTerrestre, 4740);
    m().TabTransponder.Scrivi(3).SymbolRate = 0;
    // The comparison below takes in whole records, so fields the format cannot carry are set
    // beforehand to the values the reader leaves in them.
    for (auto& t : m().TabTransponder.ScriviTutto()) {
        t.NID = 3;
        t.TID = 4;
        t.ONID = -1;
        t.GMTError = static_cast<std::int32_t>(0x80000000u);
    }
    // A terrestrial transponder comes back with NID and TID 0, unlike the satellite ones.
    m().TabTransponder.Scrivi(3).NID = 0;
    m().TabTransponder.Scrivi(3).TID = 0;
    const Byte flag[] = {FlagBloccato | FlagCodificato, FlagSalta, FlagRadio, 0};
    for (int i = 0; i < 4; ++i) {
        auto& c = Canale("Canale " + std::to_string(i), static_cast<std::int16_t>(100 + i),
                         static_cast<std::int16_t>(i), flag[i]);
        c.NumVPid = 1;
        c.VPid = {static_cast<std::int16_t>(200 + i)};
        c.TipoVPid = {255};
        c.NumAPid = 2;
        c.APid = {static_cast<std::int16_t>(300 + i), 400};
        c.LinguaAPid = {255, 255};
        c.NumTPid = 1;
        c.TPid = {500};
        c.TipoTPid = {255};
        c.PCR = 200;
        c.PMT = 600;
    }
    m().TabCanali.Scrivi(0).CAS = CodVia | CodIrdeto;
    Gruppo("Primo", {0, 2});
    Gruppo("Secondo", {3});
    // A full copy taken before the export, because m() is emptied and filled again from the file.
    const ModelloLista prima = m();
    ASSERT_TRUE(Esporta());

    SvuotaLista();
    ASSERT_TRUE(ImportaListaMVisionST5(path));
    ASSERT_EQ(ContaSatelliti(), 3);
    for (int k = 0; k < 3; ++k) {
        // Read slots 0, 1, 2 correspond to original slots 0, 2, 3, because the empty slot 1 is
        // closed up.
        const int s = k == 0 ? 0 : k + 1;
        EXPECT_EQ(m().TabSatelliti[k].Nome, prima.TabSatelliti[s].Nome);
        EXPECT_EQ(m().TabSatelliti[k].Gradi, prima.TabSatelliti[s].Gradi);
        auto atteso = prima.TabLNB[s];
        if (s == 3) atteso.LNBType = 0x40; // an Ocs LNB is written as any other pair of oscillators
        EXPECT_EQ(m().TabLNB[k], atteso) << s;
    }
    ASSERT_EQ(m().NumTransponder(), 4);
    for (int t = 0; t < 4; ++t) {
        auto atteso = prima.TabTransponder[t];
        // Each of the first three transponders sits on its own satellite, in order, so after the
        // closing up its index equals the satellite's new slot.
        atteso.IndiceSatellite = t == 3 ? SatelliteTerrestre : static_cast<Byte>(t);
        if (t == 3) atteso.PolModFec = 0x51; // terrestrial records are written horizontal, 7/8
        auto letto = m().TabTransponder[t];
        // Ids are handed out again on import, so they are taken from the expected record and left
        // out of the comparison.
        letto.IdTransponder = atteso.IdTransponder;
        letto.IdSatellite = atteso.IdSatellite;
        EXPECT_EQ(letto, atteso) << t;
    }
    ASSERT_EQ(m().NumCanali(), 4);
    for (int i = 0; i < 4; ++i) {
        auto atteso = prima.TabCanali[i];
        auto letto = m().TabCanali[i];
        letto.IdCanale = atteso.IdCanale;
        letto.IdTransponder = atteso.IdTransponder;
        EXPECT_EQ(letto, atteso) << i;
    }
    // The two groups of the list plus the default names "Fav3" to "Fav8", which the reader takes
    // as groups like any others.
    ASSERT_EQ(m().NumPreferiti(), 8);
    EXPECT_EQ(m().TabPreferiti[0].Nome, "Primo");
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 2}));
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, std::vector<std::int16_t>{3});
    EXPECT_EQ(m().TabPreferiti[7].Nome, "Fav8");
}

// The rich list: everything but the transponders past the 254 that a satellite record lists comes back, and what
// is left out is told before the file is written.
TEST_F(ProvaST5, ListaRiccaAndataERitorno) {
    ListaRiccaBinaria();
    const ModelloLista prima = m();
    ASSERT_TRUE(Esporta());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestoElementiTralasciati({.transponder = 46, .canali = 3})));
    SvuotaLista();
    ASSERT_TRUE(ImportaListaMVisionST5(path));
    // Still the message of the export: the import adds none about the channels it cannot attach.
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
    // Tells which channels should survive. The model index can stand for the place in the list
    // only because the transponders of satellite 0 come first in this table; those of other
    // satellites stay under the limit.
    const auto elencato = [&](int i) {
        const auto t = prima.TabCanali[i].IndiceTransponder;
        return prima.TabTransponder[t].IndiceSatellite != 0 || t < MaxIndiciScritti;
    };
    // Fifteen characters, since the 16-byte name field keeps one for the NUL.
    ConfrontaGiroBinario(prima, {.lunghezzaNome = 15, .tenuto = elencato});
}

TEST_F(ProvaST5, RigheDellaTabellaDeiFormati) {
    const auto* f = FormatoDi(LISTA_MVISION_ST5);
    ASSERT_NE(f, nullptr);
    // Stops the test here if either direction is missing, since the lines below dereference both.
    ASSERT_TRUE(f->importa && f->esporta);
    EXPECT_EQ(f->importa->titolo, "M-Vision ST-5");
    EXPECT_EQ(f->importa->modelli, "*.sdb");
    EXPECT_EQ(f->esporta->finale, "sdb");
    EXPECT_TRUE(f->importa->leggi && f->esporta->scrivi);
}
