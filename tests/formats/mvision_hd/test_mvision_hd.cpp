// M-Vision 200HD and 300HD images: sizes and offsets per model, the records as written, the reader on images
// built byte by byte, the limits and mended faults, and the round trip for both models.
#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/TabellaFormati.h"
#include "formatcore/InserimentoDelComando.h"
#include "formats/mvision_hd/CodiciMVisionHD.h"
#include "formats/mvision_hd/ListaMVisionHD.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/file/FileBinario.h"
#include "platform/file/LettoreByte.h"
#include "support/ModelloDiProva.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace hd;

std::uint16_t U16(const Bytes& b, std::size_t p) {
    return LettoreByte(b).U16LEAt(p);
}
std::uint32_t U32(const Bytes& b, std::size_t p) {
    return LettoreByte(b).U32LEAt(p);
}
// Returns the raw bytes with any NUL padding kept, so an expected value needs its full length, as
// in std::string("G7\0", 3); a plain literal would stop at the first NUL.
std::string Testo(const Bytes& b, std::size_t p, std::size_t n) {
    return {b.begin() + p, b.begin() + p + n};
}

// The lookup result is dereferenced without a check, so pass only the two HD codes. The case of a
// code of no model goes straight to the importer in ImmaginiRifiutate.
ModelloMVisionHD Modello(std::int16_t codice) {
    return *ModelloMVisionHDDi(codice);
}

// An image built record by record; tables end right after what was added.
class ImmagineHD {
public:
    // Starts from a zero-filled file of the model's full size and puts an end mark at record 0 of
    // both tables, so an image with nothing added reads as having no satellites and no
    // transponders.
    explicit ImmagineHD(std::int16_t codice = LISTA_MVISION200HD) : m_(Modello(codice)), w_(m_.dimFile, 0) {
        FineSatelliti();
        FineTransponder();
    }

    // Writes the next 28-byte satellite record over the current end mark, then sets a new mark
    // behind it. The record's first word is its own index. The high oscillator (lo) comes before
    // the low one (bassa) on disk, at offsets 20 and 22.
    void Satellite(std::uint16_t stato, const std::string& nome, std::uint16_t posizione, std::uint16_t lo,
                   std::uint16_t bassa, std::uint32_t parametri) {
        w_.Vai(DimSatellite * sat_);
        w_.U16LE(static_cast<std::uint16_t>(sat_));
        w_.U16LE(stato);
        w_.Testo(nome, 14);
        w_.U16LE(posizione);
        w_.U16LE(lo);
        w_.U16LE(bassa);
        w_.U32LE(parametri);
        ++sat_;
        FineSatelliti();
    }
    // Appends a 16-byte record at the next free index. The meaning of a and b depends on the kind
    // in bits 3-4 of the descriptor: 0 is satellite, 1 is terrestrial, and the reader test also
    // uses 2 and 3. The default tid and nid are the 5 and 6 that LetturaDiUnImmagine expects.
    void Transponder(std::uint32_t descrittore, std::uint32_t a, std::uint32_t b, std::uint16_t tid = 5,
                     std::uint16_t nid = 6) {
        w_.Vai(m_.posTransponder + DimTransponder * tp_);
        w_.U32LE(descrittore);
        w_.U32LE(a);
        w_.U32LE(b);
        w_.U16LE(tid);
        w_.U16LE(nid);
        ++tp_;
        FineTransponder();
    }
    // Satellite kind: bit 0 set, kind bits 0, satellite index from bit 5. Frequency and symbol
    // rate share one word, so 11766 and 27500 become 11766 | (27500 << 16).
    void TransponderSatellite(std::uint32_t sat, std::uint16_t freq, std::uint16_t sr, std::uint32_t modulazione) {
        Transponder(1u | (sat << 5), freq | (static_cast<std::uint32_t>(sr) << 16), modulazione);
    }
    // The defaults describe a channel in use on transponder 0. Bit 0 of stato is what counts: the
    // reader test clears it (0x8000) to get a channel that is not taken.
    struct RecordCanale {
        std::string nome = "C";
        std::uint16_t pmt = 0, sid = 1, transponder = 0, audio = 0, video = 0, pcr = 0, stato = 0x8001;
        std::uint8_t volume = 80;
        std::uint16_t codifiche = 0;
    };
    // Writes one 40-byte record at a chosen index. Unlike the satellite and transponder tables
    // this one gets no end mark; the channels that count are those listed through Ordini.
    void Canale(int i, const RecordCanale& c) {
        w_.Vai(PosCanali + DimCanale * static_cast<std::size_t>(i));
        w_.Testo(c.nome, 16);
        // These ten words fill offsets 16 to 35. The fillers are spelled std::uint16_t{0} because
        // the braced list needs one element type; a plain 0 is an int and would not compile. The
        // volume then takes the single byte 36, which leaves codifiche at the odd offset 37.
        for (auto v : {c.pmt, c.sid, c.transponder, std::uint16_t{0}, c.audio, c.video, c.pcr, std::uint16_t{0},
                       c.stato, std::uint16_t{0}})
            w_.U16LE(v);
        w_.U8(c.volume);
        w_.U16LE(c.codifiche);
        w_.U8(0);
    }
    // Entries are indexes into the channel table. Being in the second list is what makes a channel
    // a radio channel for the reader; no status bit is set for it.
    void Ordini(const std::vector<std::uint16_t>& tv, const std::vector<std::uint16_t>& radio) {
        w_.Vai(m_.posOrdini);
        Ordine(tv);
        w_.Vai(m_.PosOrdineRadio());
        Ordine(radio);
    }
    // A group takes 422 bytes: count, zero word, 16 bytes of name, then entries from offset 20.
    // The count is the size of voci with no cap, which lets ImmaginiRifiutate build a group of 201
    // entries.
    void Gruppo(int g, const std::string& nome, const std::vector<std::uint16_t>& voci) {
        w_.Vai(m_.PosGruppi() + DimGruppo * static_cast<std::size_t>(g));
        w_.U16LE(static_cast<std::uint16_t>(voci.size()));
        w_.U16LE(0);
        w_.Testo(nome, 16);
        for (auto v : voci)
            w_.U16LE(v);
    }
    // Gives out the writer's own buffer, so a test can alter the finished image, for example cut
    // it short with resize.
    Bytes& Dati() { return w_.Dati(); }
    // The file name is fixed, so a second call replaces the image written by the first.
    std::string SuDisco() {
        const std::string p = CartellaTemporanea() + "/lista.udb";
        ScriviFileAtomico(p, Dati());
        return p;
    }

private:
    // A full table has no room for a mark: one more record would lie outside it. The reader must
    // then stop by count, which SceltaDeiSatelliti exercises.
    void FineSatelliti() {
        if (sat_ >= NumSatelliti) return;
        w_.Vai(DimSatellite * sat_);
        w_.U16LE(0xFFFF);
    }
    // The mark is the satellite number 0xFFFF in the field that starts at bit 5, with the low five
    // bits clear, so it can't be taken for a record in use.
    void FineTransponder() {
        w_.Vai(m_.posTransponder + DimTransponder * tp_);
        w_.U32LE(0xFFFFu << 5);
    }
    // Writes at the current position, so the caller must call Vai first. Neither the count nor the
    // entries are checked, which lets a test build tables the reader has to refuse.
    void Ordine(const std::vector<std::uint16_t>& voci) {
        w_.U16LE(static_cast<std::uint16_t>(voci.size()));
        w_.U16LE(0);
        for (auto v : voci)
            w_.U16LE(v);
    }

    // m_ must stay declared before w_: members are initialised in declaration order, and the size
    // of w_ comes from m_.dimFile.
    ModelloMVisionHD m_;
    ScrittoreByte w_;
    std::size_t sat_ = 0, tp_ = 0;
};

// Fixture that fills the list in memory directly, exports it to path and reads files back. Its
// helpers share names with those of ImmagineHD but work on the model, not on bytes, and take slot
// numbers that may leave gaps.
class ProvaHD : public ModelloPulito {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        CaricaTestiPredefiniti();
        path = CartellaTemporanea() + "/uscita.udb";
    }

    void Satellite(int slot, const std::string& nome, std::int16_t gradi, DatiLNB lnb = {}) {
        ImpostaNome(m().TabSatelliti[slot], nome);
        m().TabSatelliti[slot].Gradi = gradi;
        m().TabLNB[slot] = lnb;
    }
    // Returns the index in the table, which is what a channel refers to. The slot needs no
    // satellite in it; tests use that to check that such transponders are dropped.
    std::int16_t Transponder(int slot, std::int16_t freq, Byte polModFec = 0) {
        m().TabTransponder.push_back(TransponderDiProva(freq, static_cast<Byte>(slot), polModFec));
        return static_cast<std::int16_t>(m().TabTransponder.size() - 1);
    }
    // The id is the channel's index, and ProssimoIdCanale is kept one ahead of it. The returned
    // reference is for filling in further fields; the tests finish with it before they add the
    // next channel.
    DatiCanale& Canale(const std::string& nome, std::int16_t sid, std::int16_t tp, Byte flag = 0) {
        auto c = CanaleDiProva(nome, sid, tp);
        c.Flag = flag;
        c.IdCanale = m().NumCanali();
        m().ProssimoIdCanale = static_cast<std::int16_t>(c.IdCanale + 1);
        m().TabCanali.push_back(c);
        return m().TabCanali.Scrivi(m().TabCanali.size() - 1);
    }
    // Since channel ids equal indexes here, one list serves for both. The count and IdCanali must
    // be set before the move, which leaves canali without its contents.
    void Gruppo(const std::string& nome, std::vector<std::int16_t> canali) {
        DatiPreferito p;
        ImpostaNome(p, nome);
        p.NumVoci = static_cast<std::int16_t>(canali.size());
        p.IdCanali = canali;
        p.IndiciCanali = std::move(canali);
        m().TabPreferiti.push_back(p);
    }
    // Refills the views just before exporting. A test that exports a selection therefore fills the
    // views itself, selects its rows and calls EsportaListaMVisionHD directly.
    bool Esporta(std::int16_t codice = LISTA_MVISION200HD, bool solo = false) {
        RiempiTutteLeViste();
        return EsportaListaMVisionHD(path, solo, codice);
    }
    Bytes Scritto() { return LeggiFileIntero(path); }
    bool Importa(ImmagineHD& im, std::int16_t codice = LISTA_MVISION200HD) {
        return ImportaListaMVisionHD(im.SuDisco(), codice);
    }

    std::string path;
};

std::size_t Sat(int k) {
    return DimSatellite * static_cast<std::size_t>(k);
}
std::size_t Tp(const ModelloMVisionHD& m, int r) {
    return m.posTransponder + DimTransponder * static_cast<std::size_t>(r);
}
std::size_t Ch(int w) {
    return PosCanali + DimCanale * static_cast<std::size_t>(w);
}

} // namespace

TEST_F(ProvaHD, ImmagineVuotaDiOgniModello) {
    struct Caso {
        std::int16_t codice;
        std::size_t dimensione, posTp, posOrdini, posRadio, posGruppi, posCopia, posCoda;
        int t, n;
    };
    // The positions follow from the sizes. For the 200HD an order table takes 4 bytes plus 4701
    // words, 9406 or 0x24BE, so radio starts at 0x3F000 + 0x24BE = 0x414BE and the groups at
    // 0x4397C. Eight groups of 422 bytes are 0xD30 more, which gives 0x446AC for the copy.
    const Caso casi[] = {
        {LISTA_MVISION200HD, 0x4F000, 0x2000, 0x3F000, 0x414BE, 0x4397C, 0x446AC, 0x49024, 3000, 4700},
        {LISTA_MVISION300HD, 0x7F000, 0x1000, 0x5F000, 0x62C2E, 0x6685C, 0x6758C, 0x6EDE4, 3500, 7700},
    };
    for (const auto& c : casi) {
        const auto mod = Modello(c.codice);
        EXPECT_EQ(mod.PosOrdineRadio(), c.posRadio);
        EXPECT_EQ(mod.PosGruppi(), c.posGruppi);
        EXPECT_EQ(mod.PosCopia(), c.posCopia);
        ASSERT_TRUE(Esporta(c.codice));
        const auto f = Scritto();
        ASSERT_EQ(f.size(), c.dimensione);
        // A free satellite record has index 0xFFFF, status 0 and 24 bytes of 0xFF. The table ends
        // at 100 * 28 = 2800 = 0xAF0, and the gap up to the transponders is 0xFF as well.
        for (int k = 0; k < 100; ++k) {
            EXPECT_EQ(U16(f, Sat(k)), 0xFFFF);
            EXPECT_EQ(U16(f, Sat(k) + 2), 0);
            EXPECT_EQ(Bytes(f.begin() + Sat(k) + 4, f.begin() + Sat(k + 1)), Bytes(24, 0xFF));
        }
        EXPECT_EQ(f[0xAF0], 0xFF);
        EXPECT_EQ(f[c.posTp - 1], 0xFF);
        // 9 is bit 0 plus kind 1, terrestrial. The second word holds the frequency in kHz with the
        // channel number in its top byte: 50500 with channel 2. The 60 default records are
        // channels 2-4, 5-12 and 21-69, so channel 5 is record 3, channel 21 is record 11 and
        // channel 69 is record 59.
        EXPECT_EQ(U32(f, Tp(mod, 0)), 9u);
        EXPECT_EQ(U32(f, Tp(mod, 0) + 4), 50500u | (2u << 24));
        EXPECT_EQ(U32(f, Tp(mod, 3) + 4), 177500u | (5u << 24));
        EXPECT_EQ(U32(f, Tp(mod, 11) + 4), 474000u | (21u << 24));
        EXPECT_EQ(U32(f, Tp(mod, 59) + 4), 858000u | (69u << 24));
        EXPECT_EQ(U32(f, Tp(mod, 60)), 0u) << "free records name satellite 0: the first past the none in use";
        EXPECT_EQ(Bytes(f.begin() + Tp(mod, c.t - 1), f.begin() + Tp(mod, c.t)), Bytes(16, 0));
        EXPECT_EQ(f[Tp(mod, c.t)], 0xFF);
        EXPECT_EQ(f[0xEFFF], 0xFF);
        // First and last channel record are enough to prove the table's extent. A free record
        // points to transponder T, one past the last (3000 or 3500), and its status word at offset
        // 32 is 0, so it isn't in use.
        for (int w : {0, c.n - 1}) {
            EXPECT_EQ(Testo(f, Ch(w), 16), std::string(12, '\0') + "----");
            EXPECT_EQ(U16(f, Ch(w) + 20), c.t);
            EXPECT_EQ(U16(f, Ch(w) + 22), 0x8000);
            EXPECT_EQ(Bytes(f.begin() + Ch(w) + 24, f.begin() + Ch(w + 1)), Bytes(16, 0));
        }
        EXPECT_EQ(f[Ch(c.n)], 0xFF);
        EXPECT_EQ(f[c.posOrdini - 1], 0xFF);
        EXPECT_EQ(U16(f, c.posOrdini), 0);
        EXPECT_EQ(U16(f, c.posRadio), 0);
        for (int g = 0; g < 8; ++g) {
            EXPECT_EQ(U16(f, c.posGruppi + 422 * g), 0);
            EXPECT_EQ(Testo(f, c.posGruppi + 422 * g + 4, 16),
                      "Favorite" + std::to_string(g + 1) + std::string(7, '\0'));
        }
        EXPECT_EQ(U32(f, c.posCoda - 4), 4794u);
        EXPECT_EQ(f[c.posCoda], 0xFF);
        // Inside the 0xFF tail lies one block of zeros; the bytes before and after it are checked
        // so that neither its start nor its length can drift.
        EXPECT_EQ(f[mod.posZeriCoda - 1], 0xFF);
        EXPECT_EQ(Bytes(f.begin() + mod.posZeriCoda, f.begin() + mod.posZeriCoda + mod.dimZeriCoda),
                  Bytes(mod.dimZeriCoda, 0));
        EXPECT_EQ(Bytes(f.begin() + mod.posZeriCoda + mod.dimZeriCoda, f.end()),
                  Bytes(c.dimensione - mod.posZeriCoda - mod.dimZeriCoda, 0xFF));

        SvuotaLista();
        ASSERT_TRUE(ImportaListaMVisionHD(path, c.codice));
        EXPECT_EQ(m().NumTransponder(), 0) << "no satellite in use: no transponder, terrestrial ones included";
        EXPECT_EQ(m().NumPreferiti(), 8);
        // The import left eight groups in the list. They must go, or the next model would no
        // longer export an empty list.
        SvuotaLista();
    }
}

TEST(MVisionHD, CanaliTerrestri) {
    // Frequencies are in units of 100 kHz, the lists' own unit. Channels are 70 apart from 1775
    // (channel 5) to 2265 (12) and 80 apart from 4740 (21) to 8580 (69).
    const std::pair<int, std::uint32_t> casi[] = {{505, 2},   {575, 3},   {645, 4},   {1775, 5}, {1845, 6},
                                                  {2265, 12}, {4740, 21}, {4820, 22}, {8580, 69}};
    for (auto [f, c] : casi)
        EXPECT_EQ(CanaleTerrestreHD(f), c) << f;
}

TEST(MVisionHD, TabellaLNBScritta) {
    struct Caso {
        Byte tipo;
        std::int16_t l, h;
        std::uint32_t kind;
        std::uint16_t bassa, lo;
    };
    // A single oscillator goes to lo with bassa 0; a pair puts the low one in bassa and the high
    // one in lo. The pair 9750/10750 gives kind 1 both as type 0x42 and as typed-in numbers under
    // 0x40, while 9750/11300 gives 0. The rows with 1 and 2 show that those types ignore the given
    // frequencies and write zeros.
    const Caso casi[] = {
        {0x80, 5150, 10750, 0, 5150, 10750},
        {0x41, 0, 0, 0, 9750, 10600},
        {0x42, 0, 0, 1, 9750, 10750},
        {0x40, 9750, 10750, 1, 9750, 10750},
        {0x40, 9750, 11300, 0, 9750, 11300},
        {0x45, 1, 2, 0, 0, 0},
        {0xC0, 1, 2, 0, 0, 0},
        {0, 5750, 0, 3, 0, 5750},
        {0, 9000, 0, 4, 0, 9000},
        {0, 5150, 10750, 2, 5150, 10750},
        {1, 0, 0, 3, 0, 5150},
        {4, 0, 0, 4, 0, 10050},
        {7, 0, 0, 3, 0, 11250},
        {8, 0, 0, 4, 0, 11475},
        {12, 7000, 0, 4, 0, 7000},
    };
    for (const auto& c : casi) {
        DatiLNB lnb;
        lnb.LNBType = c.tipo;
        lnb.LNBFreqL = c.l;
        lnb.LNBFreqH = c.h;
        const auto o = OscillatoriScrittiHD(lnb);
        EXPECT_EQ(o.tipo, c.kind) << int(c.tipo);
        EXPECT_EQ(o.bassa, c.bassa) << int(c.tipo);
        EXPECT_EQ(o.lo, c.lo) << int(c.tipo);
    }
}

TEST(MVisionHD, ModulazioneEFec) {
    DatiTransponder t;
    t.PolModFec = 0x01 | 0x04 | 0x30; // H, S2 QPSK, 3/4
    t.Pilot = 1;
    // Layout of the word: polarity in bit 0, FEC code from bit 1, modulation from bit 21, pilot in
    // bit 24. FEC codes depend on the system: 3/4 is 4 here for S2 but 2 for DVB-S below.
    EXPECT_EQ(ModulazioneHD(t), 1u | (4u << 1) | (2u << 21) | (1u << 24));
    t.PolModFec = 0x02 | 0x0C | 0x90; // R, S2 8PSK, 9/10
    t.Pilot = 0;
    EXPECT_EQ(ModulazioneHD(t), (11u << 1) | (1u << 21));
    // DVB-S: 2/3, 3/4, 5/6 and 7/8 are written with the codes the reader reads; any other FEC as automatic.
    const std::pair<Byte, std::uint32_t> s[] = {{0x20, 1}, {0x30, 2}, {0x40, 3}, {0x50, 4}, {0x10, 0}, {0x00, 0}};
    for (auto [fec, codice] : s) {
        // The word has one polarity bit, so polarity 3 is written as 1 and reads back as 1, just
        // as polarity 2 above is written as 0. That is why the expected value below has 0x01 and
        // not 0x03.
        t.PolModFec = static_cast<Byte>(0x03 | fec);
        EXPECT_EQ(ModulazioneHD(t), 1u | (codice << 1)) << int(fec);
        EXPECT_EQ(PolModFecLettoHD(ModulazioneHD(t)), 0x01 | (codice ? fec : 0)) << int(fec);
    }
    // Indexed by the 4-bit code in the file. Several codes share one FEC: 1 and 2 both read as
    // 0x20, and 11 to 15 all read as 0x90. The writer has to pick one of them, such as 11 for
    // 9/10, and the loop after this checks that each of the nine FEC values survives.
    const Byte s2[] = {0x10, 0x20, 0x20, 0x30, 0x30, 0x70, 0x70, 0x80, 0x40, 0x50, 0x60, 0x90, 0x90, 0x90, 0x90, 0x90};
    for (std::uint32_t c = 0; c < 16; ++c)
        EXPECT_EQ(PolModFecLettoHD((c << 1) | (2u << 21)), 0x04 | s2[c]) << c;
    for (Byte fec = 1; fec <= 9; ++fec) {
        t.PolModFec = static_cast<Byte>(0x0C | (fec << 4));
        EXPECT_EQ(PolModFecLettoHD(ModulazioneHD(t)), t.PolModFec) << int(fec);
    }
}

TEST_F(ProvaHD, RecordScritti) {
    DatiLNB lnb{0x01 | 0x02 | 0x04, 0x02 | 0x08, 0x32, 0x80, 5150, 10750};
    // Slots 3 and 5 are used on purpose: the file has no gaps, so they must become satellites 0
    // and 1, and the transponders must follow the new numbers.
    Satellite(3, "Un nome di quattordici", 3300, lnb);
    m().TabSatelliti[3].DiSEqCID = 9;
    Satellite(5, "Universale", 130, DatiLNB{0x08, 0x00, 0, 0x41, 0, 0});
    Transponder(5, 11766, 0x31);
    Transponder(3, 12000, 0x02 | 0x40 | 0x04);
    // Dropping this record moves the terrestrial transponder from index 3 to record 2, and the AC3
    // channel below must then point to 2.
    Transponder(9, 12100); // a slot not in use
    Transponder(SatelliteTerrestre, 4745);
    // SID fields are signed 16-bit, so 50000 is stored as -15536. The file must show 50000 again.
    auto& a = Canale("Sedici caratteri", static_cast<std::int16_t>(50000 - 65536), 1, FlagSalta | FlagBloccato);
    a.NumVPid = 1;
    a.VPid = {0x2000 | 160};
    a.NumAPid = 1;
    a.APid = {static_cast<std::int16_t>(PidDTS | 161)};
    a.NumTPid = 1;
    a.TPid = {static_cast<std::int16_t>(PidSub | 162)};
    a.PCR = 163;
    a.PMT = 164;
    a.Volume = 77;
    a.CAS = CodVia | CodNagra | CodPowerVU | CodXCrypt;
    Canale("Codificato", 2, 0, FlagCodificato | FlagRadio).CAS = 0;
    auto& ac3 = Canale("AC3", 3, 3);
    ac3.NumAPid = 1;
    ac3.APid = {static_cast<std::int16_t>(PidAC3 | 170)};
    Canale("Orfano", 4, 2);
    ASSERT_TRUE(Esporta());
    const auto f = Scritto();
    const auto mod = Modello(LISTA_MVISION200HD);
    EXPECT_EQ(U16(f, Sat(0)), 0);
    EXPECT_EQ(U16(f, Sat(0) + 2), 0x13);
    // Thirteen characters and a closing NUL: the writer cuts a long name to keep the last byte of
    // the field zero. The reader, in contrast, takes all 14 bytes when there is no NUL.
    EXPECT_EQ(Testo(f, Sat(0) + 4, 14), std::string("Un nome di qu\0", 14));
    EXPECT_EQ(U16(f, Sat(0) + 18), 3300);
    EXPECT_EQ(U16(f, Sat(0) + 20), 10750);
    EXPECT_EQ(U16(f, Sat(0) + 22), 5150);
    EXPECT_EQ(U32(f, Sat(0) + 24), 0u | (2u << 5) | (1u << 28) | (1u << 7) | (3u << 10) | (4u << 13) | (9u << 20));
    EXPECT_EQ(U16(f, Sat(1)), 1);
    // A DiSEqCID of 0 is written as 0xFF in the field from bit 20, and the reader turns 0xFF back
    // into 0.
    EXPECT_EQ(U32(f, Sat(1) + 24), 0u | (3u << 5) | (2u << 7) | (0xFFu << 20));
    EXPECT_EQ(U16(f, Sat(2)), 0xFFFF);

    EXPECT_EQ(U32(f, Tp(mod, 0)), 1u | (1u << 5));
    EXPECT_EQ(U16(f, Tp(mod, 0) + 4), 11766);
    EXPECT_EQ(U16(f, Tp(mod, 0) + 6), 27500);
    EXPECT_EQ(U32(f, Tp(mod, 0) + 8), 1u | (2u << 1));
    EXPECT_EQ(U32(f, Tp(mod, 1)), 1u);
    EXPECT_EQ(U32(f, Tp(mod, 1) + 8), (8u << 1) | (2u << 21));
    EXPECT_EQ(U32(f, Tp(mod, 2)), 9u) << "the transponder of the slot not in use is left out";
    // 4745 is no exact channel frequency; it is written as 474500 kHz with channel 21, the one it
    // falls in.
    EXPECT_EQ(U32(f, Tp(mod, 2) + 4), 474500u | (21u << 24));
    EXPECT_EQ(U32(f, Tp(mod, 3)), 2u << 5) << "the list's own terrestrial transponder: no default ones";

    EXPECT_EQ(Testo(f, Ch(0), 16), std::string("Sedici caratter\0", 16));
    EXPECT_EQ(U16(f, Ch(0) + 16), 164);
    EXPECT_EQ(U16(f, Ch(0) + 18), 50000);
    EXPECT_EQ(U16(f, Ch(0) + 20), 1);
    EXPECT_EQ(U16(f, Ch(0) + 24), 0x2000 | 161) << "DTS is written as MPEG audio";
    EXPECT_EQ(U16(f, Ch(0) + 26), 160);
    EXPECT_EQ(U16(f, Ch(0) + 28), 163);
    // Bit 0x40 marks a scrambled channel. This one doesn't have FlagCodificato, so its CAS alone
    // is enough to set the bit.
    EXPECT_EQ(U16(f, Ch(0) + 32), 0x8001 | 0x02 | 0x04 | 0x08 | 0x10 | 0x40 | 0x100 | 0x200);
    EXPECT_EQ(f[Ch(0) + 36], 77);
    EXPECT_EQ(U16(f, Ch(0) + 37), 0x001 | 0x002 | 0x080 | 0x200);
    EXPECT_EQ(f[Ch(0) + 39], 0);
    EXPECT_EQ(U16(f, Ch(1) + 32), 0x8001 | 0x40);
    // Scrambled with no system given: bit 0x200 is written, which the reader takes as CodUnknown.
    EXPECT_EQ(U16(f, Ch(1) + 37), 0x200);
    EXPECT_EQ(U16(f, Ch(2) + 24), 0x6000 | 170);
    EXPECT_EQ(U16(f, Ch(2) + 32), 0x8001 | 0x04 | 0x20);
    EXPECT_EQ(U16(f, Ch(2) + 20), 2);
    EXPECT_EQ(Testo(f, Ch(3) + 12, 4), "----") << "the channel on the slot not in use is left out";
    // Two TV channels, records 0 and 2, and one radio channel, record 1. The channel table keeps
    // the list's order; only the order tables separate the two sorts.
    EXPECT_EQ(U16(f, mod.posOrdini), 2);
    EXPECT_EQ(U16(f, mod.posOrdini + 4), 0);
    EXPECT_EQ(U16(f, mod.posOrdini + 6), 2);
    EXPECT_EQ(U16(f, mod.PosOrdineRadio()), 1);
    EXPECT_EQ(U16(f, mod.PosOrdineRadio() + 4), 1);
}

TEST_F(ProvaHD, GruppiESelezione) {
    Satellite(0, "A", 10);
    Transponder(0, 11000);
    std::vector<std::int16_t> tutti;
    for (int i = 0; i < 250; ++i) {
        Canale("C", static_cast<std::int16_t>(i), 0);
        tutti.push_back(static_cast<std::int16_t>(i));
    }
    Gruppo("Tutti", tutti);
    for (int g = 1; g < 10; ++g)
        Gruppo("G" + std::to_string(g), {static_cast<std::int16_t>(g)});
    ASSERT_TRUE(Esporta(LISTA_MVISION300HD));
    auto f = Scritto();
    const auto mod = Modello(LISTA_MVISION300HD);
    // The group has 250 channels, but the file takes the first 200. Ten groups likewise become
    // eight, so G7 is the last one written.
    EXPECT_EQ(U16(f, mod.PosGruppi()), 200);
    EXPECT_EQ(U16(f, mod.PosGruppi() + 4 + 16 + 2 * 199), 199);
    EXPECT_EQ(Testo(f, mod.PosGruppi() + 422 * 7 + 4, 3), std::string("G7\0", 3));

    RiempiTutteLeViste();
    // View rows count from 1, so rows 3 and 8 are channels 2 and 7. They become records 0 and 1,
    // and groups that hold them are written with those new numbers.
    viste.SelezionaRiga(Vista::Canali, 3, true);
    viste.SelezionaRiga(Vista::Canali, 8, true);
    ASSERT_TRUE(EsportaListaMVisionHD(path, true, LISTA_MVISION300HD));
    f = Scritto();
    EXPECT_EQ(U16(f, mod.posOrdini), 2);
    EXPECT_EQ(U16(f, Ch(0) + 18), 2);
    EXPECT_EQ(U16(f, Ch(1) + 18), 7);
    EXPECT_EQ(U16(f, mod.PosGruppi()), 2);
    EXPECT_EQ(U16(f, mod.PosGruppi() + 422 * 2), 1);
    EXPECT_EQ(U16(f, mod.PosGruppi() + 422 * 2 + 20), 0) << "entries count the exported channels";
    EXPECT_EQ(U16(f, mod.PosGruppi() + 422 * 7 + 20), 1);
}

TEST_F(ProvaHD, Limiti) {
    Satellite(0, "A", 10);
    Transponder(0, 11000);
    // One channel over the 200HD's 4700. The export must fail with the limit in its message and
    // create no file, while the same list fits the 300HD.
    for (int i = 0; i < 4701; ++i)
        Canale("C", static_cast<std::int16_t>(i), 0);
    EXPECT_FALSE(Esporta());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestiMsg[45]) + " (4700)");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(Esporta(LISTA_MVISION300HD));

    // Without a terrestrial transponder the 60 default records count: T - 60 list transponders fit, one more
    // is refused before anything is written.
    m().TabCanali.clear();
    m().TabTransponder.clear();
    for (int i = 0; i < 2940; ++i)
        Transponder(0, static_cast<std::int16_t>(10000 + i));
    ASSERT_TRUE(Esporta());
    const auto vecchio = Scritto();
    Transponder(0, 12999);
    messaggi.mostrati.clear();
    EXPECT_FALSE(Esporta());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestiMsg[44]) + " (3000)");
    EXPECT_EQ(Scritto(), vecchio);
    // With a terrestrial transponder in the list the 60 defaults are no longer added, so the same
    // 2941 records now fit within 3000.
    m().TabTransponder.Scrivi(m().TabTransponder.size() - 1).IndiceSatellite = SatelliteTerrestre;
    EXPECT_TRUE(Esporta());
}

TEST_F(ProvaHD, UnSalvataggioFallitoLasciaIlBersaglio) {
    // A directory at the target path makes the write fail whatever rights the test runs with. It
    // must still be there afterwards, with one message shown.
    std::filesystem::create_directory(path);
    EXPECT_FALSE(Esporta());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
}

TEST_F(ProvaHD, LetturaDiUnImmagine) {
    ImmagineHD im;
    im.Satellite(0x13, "QUATTORDICI CC", 3300, 10750, 5150,
                 (2u << 3) | (1u << 5) | (2u << 7) | (2u << 10) | (3u << 13) | (0x21u << 20) | (1u << 28));
    // With kind 0, a low oscillator of 0 and 9750 as the only frequency, the reader picks the
    // preset LNB type 2 and leaves both frequency fields 0.
    im.Satellite(0x11, "Senza", 130, 9750, 0, (3u << 5) | (0xFFu << 20));
    im.TransponderSatellite(0, 11766, 27500, 1u | (2u << 1) | (1u << 24));
    im.TransponderSatellite(1, 12000, 22000, (9u << 1) | (1u << 21));
    im.Transponder(9, 474000u | (21u << 24), 0);
    im.Transponder(9, 177500u | (5u << 24), 0);
    // Kind 2 has its symbol rate in the third word. Its frequency is divided by 100: 1234500 gives
    // 12345.
    im.Transponder((2u << 3) | (1u << 5), 1234500u, 3000);
    im.Transponder((3u << 3) | (1u << 5), 1, 2);
    ImmagineHD::RecordCanale c;
    c.nome = "";
    c.sid = 60000;
    c.transponder = 0;
    // The top three bits are not part of the PID. Video drops them, so this gives 100. For audio
    // they tell the type: 0xC000 reads as AC3, 0x2000 further down as plain audio.
    c.video = 0xE000 | 100;
    c.audio = 0xC000 | 101;
    c.pcr = 102;
    c.pmt = 103;
    // The bits 0x02 and 0x04, which the writer sets for video and audio, are left out here on
    // purpose; the reader must take the PIDs from their own fields.
    c.stato = 0x8001 | 0x08 | 0x10 | 0x40 | 0x100 | 0x200;
    c.codifiche = 0x011 | 0x200 | 0x400;
    c.volume = 90;
    im.Canale(0, c);
    c.nome = "Radio";
    c.stato = 0x8001;
    c.audio = 0x2000 | 104;
    c.codifiche = 0x400; // outside bits 0-9: not taken
    c.transponder = 4;
    im.Canale(1, c);
    c.stato = 0x8000; // not in use
    c.nome = "Spento";
    im.Canale(2, c);
    c.stato = 0x8001;
    c.transponder = 5; // a kind the list does not know
    c.nome = "Tipo3";
    im.Canale(3, c);
    // Of the three TV entries only 0 survives: 2 is not in use and 3 sits on a transponder of an
    // unknown kind. The group below also has 4700, one past the last channel, and is left with 1
    // and 0.
    im.Ordini({0, 2, 3}, {1});
    im.Gruppo(0, "Sport", {1, 0, 2, 4700});
    ASSERT_TRUE(Importa(im));
    ASSERT_EQ(ContaSatelliti(), 2);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "QUATTORDICI CC");
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 3300);
    EXPECT_EQ(m().TabSatelliti[0].DiSEqCID, 0x21);
    EXPECT_EQ(m().TabLNB[0], (DatiLNB{0x08 | 0x03, 0x01 | 0x04 | 0x08, 0x21, 0x80, 5150, 10750}));
    EXPECT_EQ(m().TabSatelliti[1].DiSEqCID, 0);
    EXPECT_EQ(m().TabLNB[1], (DatiLNB{0, 0, 0, 2, 0, 0}));
    ASSERT_EQ(m().NumTransponder(), 5);
    EXPECT_EQ(m().TabTransponder[0].PolModFec, 0x31);
    EXPECT_EQ(m().TabTransponder[0].Pilot, 1);
    EXPECT_EQ(m().TabTransponder[0].TID, 5);
    EXPECT_EQ(m().TabTransponder[0].NID, 6);
    EXPECT_EQ(m().TabTransponder[1].PolModFec, 0x0C | 0x50);
    EXPECT_EQ(m().TabTransponder[2].Frequenza, 4740);
    EXPECT_EQ(m().TabTransponder[2].SymbolRate, 0);
    EXPECT_EQ(m().TabTransponder[2].IndiceSatellite, SatelliteTerrestre);
    EXPECT_EQ(m().TabTransponder[3].Frequenza, 1775);
    EXPECT_EQ(m().TabTransponder[3].SymbolRate, 1);
    EXPECT_EQ(m().TabTransponder[4].Frequenza, 12345);
    EXPECT_EQ(m().TabTransponder[4].SymbolRate, 3000);
    EXPECT_EQ(m().TabTransponder[4].IndiceSatellite, 1);
    ASSERT_EQ(m().NumCanali(), 2);
    const auto& tv = m().TabCanali[0];
    // An empty name becomes a no-break space of code page 1252, so the channel never has a blank
    // name field. Unnamed groups get "NoName" and their number counted from 1.
    EXPECT_EQ(tv.Nome, "\xA0");
    EXPECT_EQ(tv.SID, static_cast<std::int16_t>(60000 - 65536));
    EXPECT_EQ(tv.VPid, std::vector<std::int16_t>{100});
    EXPECT_EQ(tv.APid, std::vector<std::int16_t>{static_cast<std::int16_t>(PidAC3 | 101)});
    // Only status bits tell of this PID; the record built above holds no number for it, so the
    // reader fills in 0x1FFF.
    EXPECT_EQ(tv.TPid, std::vector<std::int16_t>{static_cast<std::int16_t>(PidSub | 0x1FFF)});
    EXPECT_EQ(tv.Flag, FlagBloccato | FlagSalta | FlagCodificato);
    EXPECT_EQ(tv.CAS, CodVia | CodIrdeto | CodUnknown);
    EXPECT_EQ(tv.Volume, 90);
    EXPECT_EQ(tv.PCR, 102);
    EXPECT_EQ(tv.PMT, 103);
    const auto& radio = m().TabCanali[1];
    EXPECT_EQ(radio.Flag, FlagRadio);
    EXPECT_EQ(radio.VPid, std::vector<std::int16_t>{100}) << "a radio channel keeps its video PID";
    EXPECT_EQ(radio.APid, std::vector<std::int16_t>{104});
    EXPECT_EQ(radio.CAS, 0);
    EXPECT_EQ(radio.NumTPid, 0);
    ASSERT_EQ(m().NumPreferiti(), 8);
    EXPECT_EQ(m().TabPreferiti[0].Nome, "Sport");
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{1, 0}))
        << "entries of channels not taken are left out";
    EXPECT_EQ(m().TabPreferiti[1].Nome, "NoName 02");
    EXPECT_EQ(m().NumPreferitiImportati, 8);
}

TEST_F(ProvaHD, SceltaDeiSatelliti) {
    // A full table has no end mark: record 99 is in use. With more than 64, only marked satellites and those
    // under a channel are taken, with their satellite transponders; terrestrial ones always.
    ImmagineHD im;
    for (int i = 0; i < 100; ++i)
        im.Satellite(i == 7 ? 0x13 : 0x11, "S" + std::to_string(i), static_cast<std::uint16_t>(i), 10600, 9750, 0);
    im.TransponderSatellite(99, 11000, 27500, 0);
    im.TransponderSatellite(50, 11100, 27500, 0);
    im.TransponderSatellite(7, 11200, 27500, 0);
    im.Transponder(9, 474000, 0);
    // By default the record refers to transponder 0, which lies on satellite 99. So S99 is taken
    // because of its channel and S7 because of its mark, while satellite 50 goes together with its
    // transponder.
    ImmagineHD::RecordCanale c;
    im.Canale(0, c);
    im.Ordini({0}, {});
    ASSERT_TRUE(Importa(im));
    EXPECT_EQ(ContaSatelliti(), 2);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "S7");
    EXPECT_EQ(m().TabSatelliti[1].Nome, "S99");
    ASSERT_EQ(m().NumTransponder(), 3);
    EXPECT_EQ(m().TabTransponder[0].Frequenza, 11000);
    EXPECT_EQ(m().TabTransponder[2].IndiceSatellite, SatelliteTerrestre);
}

TEST_F(ProvaHD, InserimentoDopoLUltimoCanale) {
    Satellite(0, "A", 10);
    Transponder(0, 11000);
    Canale("Primo", 1, 0);
    m().ListaAperta = true;
    m().ModalitaUnione = true;
    // The name is the one the reader gives to an unnamed first group, so the two must merge and
    // the total stays 8 instead of 9.
    Gruppo("NoName 01", {0});
    RiempiTutteLeViste();
    viste.SelezionaRiga(Vista::Canali, 1, true);
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(1));
    ImmagineHD im;
    im.Satellite(0x13, "A", 10, 10600, 9750, 0);
    im.TransponderSatellite(0, 11000, 27500, 0);
    ImmagineHD::RecordCanale c;
    c.sid = 2;
    c.nome = "Nuovo";
    im.Canale(0, c);
    im.Ordini({0}, {});
    im.Gruppo(0, "", {0});
    ASSERT_TRUE(Importa(im));
    ASSERT_EQ(m().NumCanali(), 2);
    EXPECT_EQ(m().TabCanali[1].Nome, "Nuovo");
    // The selection moves from the row the import was placed after to the new row. The satellite
    // and transponder equal those in the list and are not added twice.
    EXPECT_FALSE(viste.RigaSelezionata(Vista::Canali, 1));
    EXPECT_TRUE(viste.RigaSelezionata(Vista::Canali, 2));
    EXPECT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(m().NumPreferiti(), 8) << "the unnamed group merges with the list's group of that name";
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 1}));
}

TEST_F(ProvaHD, ImmaginiRifiutate) {
    struct Caso {
        const char* nome;
        Bytes file;
    };
    auto base = [] {
        ImmagineHD im;
        im.Satellite(0x13, "A", 10, 10600, 9750, 0);
        im.TransponderSatellite(0, 11000, 27500, 0);
        im.Canale(0, {});
        im.Ordini({0}, {});
        return im;
    };
    auto corto = base();
    // The limit is DimLetta, the part of the file the reader needs, so the image is cut one byte
    // below that and not one byte below the full file size.
    corto.Dati().resize(Modello(LISTA_MVISION200HD).DimLetta() - 1);
    auto troppi = base();
    // Each list alone fits; together they make 4701 entries, one more than the 4700 channels of
    // the table. The check must be on the sum.
    std::vector<std::uint16_t> tv(2400, 0), radio(2301, 0);
    troppi.Ordini(tv, radio);
    auto gruppo = base();
    gruppo.Gruppo(3, "G", std::vector<std::uint16_t>(201, 0));
    const Caso casi[] = {{"cut short", corto.Dati()},
                         {"orders past the channel table", troppi.Dati()},
                         {"a group of 201 entries", gruppo.Dati()}};
    for (const auto& c : casi) {
        const std::string p = CartellaTemporanea() + "/x.udb";
        ScriviFileAtomico(p, c.file);
        EXPECT_FALSE(ImportaListaMVisionHD(p, LISTA_MVISION200HD)) << c.nome;
        // A refused image must leave the list untouched, so channels, satellites and groups are
        // all checked: none may have been added before the fault was found.
        EXPECT_EQ(m().NumCanali(), 0) << c.nome;
        EXPECT_EQ(ContaSatelliti(), 0) << c.nome;
        EXPECT_EQ(m().NumPreferiti(), 0) << c.nome;
    }
    EXPECT_FALSE(ImportaListaMVisionHD(base().SuDisco(), LISTA_VANTAGE)) << "a code of no model";
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ProvaHD, AndataERitornoPerEntrambiIModelli) {
    for (std::int16_t codice : {LISTA_MVISION200HD, LISTA_MVISION300HD}) {
        SvuotaLista();
        Satellite(0, "Astra", 192, DatiLNB{0x01 | 0x04, 0x01 | 0x08, 0x02, 0x41, 0, 0});
        m().TabSatelliti[0].DiSEqCID = 4;
        Satellite(2, "Ovest", 3300, DatiLNB{0x03 | 0x08, 0x02, 0x31, 0x00, 9000, 0});
        Satellite(3, "Banda C", 50, DatiLNB{0, 0x00, 0, 0x80, 5150, 5750});
        // Only polarities 0 and 1 are used in this list, since 2 and 3 don't come back from the
        // file.
        Transponder(0, 11778, 0x01 | 0x30);
        Transponder(2, 12000, 0x0C | 0x80);
        Transponder(3, 4000, 0x04 | 0x70);
        Transponder(SatelliteTerrestre, 4740);
        // The file doesn't carry ONID or GMTError through, so they are set beforehand to the
        // values the reader leaves there; otherwise the comparison of whole records would fail.
        for (auto& t : m().TabTransponder.ScriviTutto()) {
            t.NID = 3;
            t.TID = 4;
            t.ONID = -1;
            t.GMTError = static_cast<std::int32_t>(0x80000000u);
        }
        m().TabTransponder.Scrivi(1).Pilot = 1;
        // The reader gives a terrestrial transponder at 4740 a SymbolRate of 0, so the expected
        // record needs it too.
        m().TabTransponder.Scrivi(3).SymbolRate = 0;
        const Byte flag[] = {FlagBloccato | FlagCodificato, FlagSalta, FlagRadio, 0};
        for (int i = 0; i < 4; ++i) {
            auto& c = Canale("Canale " + std::to_string(i), static_cast<std::int16_t>(100 + i),
                             static_cast<std::int16_t>(i), flag[i]);
            c.NumVPid = 1;
            c.VPid = {static_cast<std::int16_t>(200 + i)};
            // Type and language of the PIDs are set to 255 and the third PID to 0x1FFF for the
            // same reason: these are what the reader supplies.
            c.TipoVPid = {255};
            c.NumAPid = 1;
            c.APid = {static_cast<std::int16_t>(i == 1 ? PidAC3 | 300 : 300 + i)};
            c.LinguaAPid = {255};
            c.NumTPid = 1;
            c.TPid = {0x1FFF};
            c.TipoTPid = {255};
            c.PCR = 200;
            c.PMT = 600;
            c.Volume = static_cast<Byte>(50 + i);
        }
        m().TabCanali.Scrivi(0).CAS = CodVia | CodIrdeto | CodNDS;
        Gruppo("Primo", {0, 2});
        Gruppo("Secondo", {3});
        // A full copy, taken before SvuotaLista empties the model, to compare the imported list
        // against.
        const ModelloLista prima = m();
        ASSERT_TRUE(Esporta(codice));

        SvuotaLista();
        ASSERT_TRUE(ImportaListaMVisionHD(path, codice));
        ASSERT_EQ(ContaSatelliti(), 3) << codice;
        for (int k = 0; k < 3; ++k) {
            // Slots 0, 2 and 3 come back as 0, 1 and 2, so slot k + 1 is the source for every k
            // but the first.
            const int s = k == 0 ? 0 : k + 1;
            EXPECT_EQ(m().TabSatelliti[k].Nome, prima.TabSatelliti[s].Nome);
            EXPECT_EQ(m().TabSatelliti[k].Gradi, prima.TabSatelliti[s].Gradi);
            EXPECT_EQ(m().TabSatelliti[k].DiSEqCID, prima.TabSatelliti[s].DiSEqCID);
            EXPECT_EQ(m().TabLNB[k], prima.TabLNB[s]) << s;
        }
        ASSERT_EQ(m().NumTransponder(), 4);
        for (int t = 0; t < 4; ++t) {
            auto atteso = prima.TabTransponder[t];
            atteso.IndiceSatellite = t == 3 ? SatelliteTerrestre : static_cast<Byte>(t);
            auto letto = m().TabTransponder[t];
            // Ids are given out anew on import, so they are copied over before comparing; all
            // other fields must match.
            letto.IdTransponder = atteso.IdTransponder;
            letto.IdSatellite = atteso.IdSatellite;
            EXPECT_EQ(letto, atteso) << t;
        }
        ASSERT_EQ(m().NumCanali(), 4);
        const int ordine[] = {0, 1, 3, 2}; // TV first, then radio
        for (int i = 0; i < 4; ++i) {
            auto atteso = prima.TabCanali[ordine[i]];
            auto letto = m().TabCanali[i];
            letto.IdCanale = atteso.IdCanale;
            letto.IdTransponder = atteso.IdTransponder;
            EXPECT_EQ(letto, atteso) << i;
        }
        EXPECT_EQ(m().TabPreferiti[0].Nome, "Primo");
        // Channel 2 is radio and is read after the TV channels, so it ends up at index 3 and
        // channel 3 at index 2. Both groups must follow that move.
        EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 3}));
        EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, std::vector<std::int16_t>{2});
        EXPECT_EQ(m().TabPreferiti[2].Nome, "Favorite3");
    }
}

TEST_F(ProvaHD, RigheDellaTabellaDeiFormati) {
    for (auto [codice, nome] :
         {std::pair{LISTA_MVISION200HD, "M-Vision 200HD"}, {LISTA_MVISION300HD, "M-Vision 300HD"}}) {
        const auto* f = FormatoDi(codice);
        ASSERT_NE(f, nullptr);
        // Both halves are dereferenced below, so this must be an ASSERT that stops the test.
        ASSERT_TRUE(f->importa && f->esporta);
        EXPECT_EQ(f->importa->titolo, nome);
        EXPECT_EQ(f->importa->nomeFiltro, nome);
        EXPECT_EQ(f->importa->modelli, "*.udb");
        EXPECT_EQ(f->esporta->finale, "udb");
        Satellite(0, "A", 10);
        // Goes through the table's own functions, so a row tied to the wrong model shows up in the
        // file size: 0x4F000 or 0x7F000 bytes.
        ASSERT_TRUE(f->esporta->scrivi(path, false));
        EXPECT_EQ(LeggiFileIntero(path).size(), codice == LISTA_MVISION200HD ? 0x4F000u : 0x7F000u);
        std::int16_t tipo = codice;
        EXPECT_TRUE(f->importa->leggi(path, tipo).Riuscito());
    }
}
