// The Smart Enigma writer: limits, the records as written, provider slots, favourite groups, the header and its
// template, what is left out, the selection, a failing save, and the round trip through the reader.
#include <gtest/gtest.h>

#include <filesystem>

#include "FileSmartDiProva.h"
#include "formats/smartenigma/HeaderSmartEnigma.h"
#include "formats/smartenigma/ListaSmartEnigma.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/file/FileBinario.h"
#include "platform/programma/ErroreRuntime.h"
#include "support/FileParticolari.h"

namespace {

// The records of a written file, found by walking its layout.
struct FileScritto {
    // Both counts and length come from the file's opening info, while every offset below indexes
    // dati, the unpacked bytes, so an offset can't be applied to the file as it lies on disk.
    InfoSmartEnigma info;
    Bytes dati;
    std::vector<std::size_t> satelliti, transponder, canali; // channels: TV, then radio
    std::size_t header = 0, gruppi = 0;

    // The records vary in length, so each start is known only after walking all those before it:
    // satellites, transponders, channels, header, groups. One wrong length shifts every later
    // offset, and the size check at the end is what reveals it.
    explicit FileScritto(const Bytes& file) {
        LettoreByte r(file);
        info = LeggiInfoSmartEnigma(r);
        dati = Spacchetta(file);
        std::size_t p = 0;
        for (int i = 0; i < info.TotSatelliti; ++i, p += 28)
            satelliti.push_back(p);
        for (int i = 0; i < info.TotTransponder; ++i) {
            transponder.push_back(p);
            // Four bits hold the length of each provider name, the first name in the lowest four.
            // The number of names sits apart, in bits 14 to 18 of the options word.
            const auto lunghezze = U16(dati, p + 2);
            const auto nomi = (U32(dati, p + 8) >> 14) & 0x1F;
            // The 12 fixed bytes come first, then the names, each padded to a multiple of 4: a
            // length of 1 takes 4 bytes and a length of 15 takes 16.
            p += 12;
            for (std::uint32_t k = 0; k < nomi; ++k)
                p += (((lunghezze >> (4 * k)) & 0xFu) + 3u) & ~std::size_t{3};
        }
        for (int i = 0; i < info.TotCanaliTV + info.TotCanaliRadio; ++i) {
            canali.push_back(p);
            // 24 fixed bytes, the padded name, 4 bytes for each audio entry counted in byte 5 and
            // 12 for each item counted in byte 6. A 27-byte name with 32 audio entries gives 24 +
            // 28 + 128 = 180.
            p += 24 + ((dati[p + 4] + 3u) & ~3u) + 4u * dati[p + 5] + 12u * dati[p + 6];
        }
        header = p;
        // The header is 196 bytes and 4 reserved ones follow it, hence 200.
        gruppi = p + 200;
        // This must be EXPECT: the ASSERT macros return from the function on failure, which a
        // constructor doesn't allow. A wrong size is therefore reported and the test goes on with
        // the offsets found.
        EXPECT_EQ(dati.size(), gruppi + 8 * 1208) << "the file ends after eight groups";
    }

    // Bits 0-1 hold the polarisation, bits 2-4 the FEC code and bits 14-18 the number of provider
    // names.
    std::uint32_t OpzioniTp(int i) const { return U32(dati, transponder[i] + 8); }
    // Bit 7 marks a radio channel, the 16 bits from 9 up are the scrambling mask, and bits 25 and
    // above are the provider slot, where 4 means none.
    std::uint32_t OpzioniCh(int i) const { return U32(dati, canali[i] + 20); }
    std::string NomeCh(int i) const { return Testo(dati, canali[i] + 24, dati[canali[i] + 4]); }
    // The audio words start after the padded name, not right after its last character, so the name
    // length is rounded up to a multiple of 4 here as in the walk.
    std::uint32_t Audio(int i, int j) const {
        return U32(dati, canali[i] + 24 + ((dati[canali[i] + 4] + 3u) & ~3u) + 4u * static_cast<unsigned>(j));
    }
    // A group is 300 entries of two 16-bit fields, 1200 bytes, then the TV count at 1200 and the
    // radio count at 1202. Field 0 of an entry is the channel's SID.
    std::uint16_t VoceGruppo(int g, int e, int campo) const {
        return U16(dati, gruppi + 1208u * g + 4u * e + 2u * campo);
    }
    std::uint16_t NumTV(int g) const { return U16(dati, gruppi + 1208u * g + 1200); }
    std::uint16_t NumRadio(int g) const { return U16(dati, gruppi + 1208u * g + 1202); }
};

class ScritturaSmart : public ModelloPulito {
protected:
    // The output goes into the same folder that the export is given for its template, so a test
    // adds a template simply by writing SmartEnigma.bin there. The texts are loaded because the
    // limit tests compare messages with TestiMsg.
    void SetUp() override {
        ModelloPulito::SetUp();
        CaricaTestiPredefiniti();
        cartella = CartellaTemporanea();
        path = cartella + "/uscita.sdx";
    }

    void Satellite(int slot, const std::string& nome, std::int16_t gradi) {
        ImpostaNome(m().TabSatelliti[slot], nome);
        m().TabSatelliti[slot].Gradi = gradi;
    }
    // The high four bits of polModFec are the FEC and the low ones include the polarisation: 0x31
    // is H with 3/4.
    std::int16_t Transponder(int slot, std::int16_t freq, Byte polModFec = 0) {
        m().TabTransponder.push_back(TransponderDiProva(freq, static_cast<Byte>(slot), polModFec));
        return static_cast<std::int16_t>(m().TabTransponder.size() - 1);
    }
    // Returns the stored channel, not the local copy, so that a test can go on filling it in. The
    // tests finish with that reference before they add another channel.
    DatiCanale& Canale(const std::string& nome, std::int16_t sid, std::int16_t tp, Byte flag = 0) {
        auto c = CanaleDiProva(nome, sid, tp);
        c.Flag = flag;
        m().TabCanali.push_back(c);
        return m().TabCanali.Scrivi(m().TabCanali.size() - 1);
    }
    void Gruppo(const std::string& nome, std::vector<std::int16_t> canali) {
        DatiPreferito p;
        ImpostaNome(p, nome);
        p.NumVoci = static_cast<std::int16_t>(canali.size());
        // The list is copied first and moved second. With the two swapped, IdCanali would be
        // copied from a moved-from vector; NumVoci is likewise taken before the move.
        p.IdCanali = canali;
        p.IndiciCanali = std::move(canali);
        m().TabPreferiti.push_back(p);
    }

    // The views are refilled from the model before each export, so channels added since the last
    // one are seen. A test that needs a selected row calls the export directly, leaving no refill
    // between selection and export.
    bool Esporta(bool solo = false) {
        RiempiTutteLeViste();
        return EsportaListaSmartEnigmaDa(path, solo, cartella);
    }
    FileScritto Scritto() { return FileScritto(LeggiFileIntero(path)); }

    std::string cartella, path;
};

} // namespace

// 6100 channels are accepted and 6101 refused. The refusal shows one message that ends with the
// limit, beeps once and leaves the earlier file byte for byte as it was. The count of one message
// also proves that the first export showed none.
TEST_F(ScritturaSmart, LimiteDeiCanali) {
    Satellite(0, "A", 10);
    Transponder(0, 11000);
    for (int i = 0; i < 6100; ++i)
        Canale("C", static_cast<std::int16_t>(i), 0);
    ASSERT_TRUE(Esporta());
    EXPECT_EQ(Scritto().info.TotCanaliTV, 6100);
    const auto vecchio = LeggiFileIntero(path);
    Canale("C", 1, 0);
    EXPECT_FALSE(Esporta());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestiMsg[45]) + " (6100)");
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    EXPECT_EQ(messaggi.beep, 1);
    EXPECT_EQ(LeggiFileIntero(path), vecchio);
}

TEST_F(ScritturaSmart, LimiteDeiTransponderAncheConLaSelezione) {
    Satellite(0, "A", 10);
    // The frequency repeats after 2000 steps and polModFec then goes from 0 to 1, so no two
    // transponders are alike: i = 0 and i = 2000 both give 10700 but differ in polarisation bits.
    for (int i = 0; i < 4000; ++i)
        Transponder(0, static_cast<std::int16_t>(10700 + i % 2000), static_cast<Byte>(i / 2000));
    ASSERT_TRUE(Esporta());
    EXPECT_EQ(Scritto().info.TotTransponder, 4000);
    Transponder(0, 12999);
    Canale("C", 1, 0);
    // No row is selected, yet the export is still refused: the limit counts the transponders of
    // the whole list, because a selection narrows the channels and not the transponders.
    EXPECT_FALSE(Esporta(true));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestiMsg[44]) + " (4000)");
}

TEST_F(ScritturaSmart, RecordDeiSatelliti) {
    Satellite(2, "Hot Bird 13.0 East", 130);
    auto& lnb = m().TabLNB[2];
    lnb.Switch = 0x03 | 0x08;
    lnb.SwitchPort = 0x21;
    lnb.Alimentazione = 0x02 | 0x04 | 0x08;
    lnb.LNBType = 0x41;
    m().TabSatelliti[2].DiSEqCID = 5;
    Satellite(5, "Ovest", 3300);
    m().TabLNB[5] = DatiLNB{0, 0, 0, 7, 0, 0}; // single 11200, power off
    Transponder(2, 11766, 0x31);
    Transponder(5, 12000, 0x02 | 0x60); // R, 8/9
    ASSERT_TRUE(Esporta());
    const auto f = Scritto();
    ASSERT_EQ(f.info.TotSatelliti, 2);
    // The name field is 16 bytes with a closing zero, so 15 characters remain of the 18. The
    // explicit length keeps the zero bytes in the expected string, which would otherwise end at
    // the first one.
    EXPECT_EQ(Testo(f.dati, 0, 16), std::string("Hot Bird 13.0 E\0", 16));
    EXPECT_EQ(U16(f.dati, 16), 9750);
    EXPECT_EQ(U16(f.dati, 18), 10600);
    // The position in tenths of a degree fills the low 11 bits, enough for 1800, and DiSEqCID
    // follows from bit 11.
    EXPECT_EQ(U32(f.dati, 20), 130u | (5u << 11));
    EXPECT_EQ(U32(f.dati, 24), 1u | (2u << 1) | 0x08u | (2u << 4) | (3u << 7) | (2u << 16) | (3u << 19));
    EXPECT_EQ(Testo(f.dati, 28, 16), std::string("Ovest\0\0\0\0\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(U16(f.dati, 28 + 16), 11200);
    EXPECT_EQ(U16(f.dati, 28 + 18), 11200);
    // Gradi counts eastwards round the circle, so 3300 is written as the distance west: 3600 -
    // 3300 = 300, which is 30.0 W.
    EXPECT_EQ(U32(f.dati, 28 + 20), 300u);
    // The term 2 << 1 is the tone request. It is written even though this LNB's power field is 0,
    // which is why the round trip below adds 0x04 to what it expects.
    EXPECT_EQ(U32(f.dati, 28 + 24), (1u << 18) | (2u << 1));

    ASSERT_EQ(f.info.TotTransponder, 2);
    EXPECT_EQ(U16(f.dati, f.transponder[0]), 0xAAAA);
    EXPECT_EQ(U16(f.dati, f.transponder[0] + 4), 11766);
    EXPECT_EQ(U16(f.dati, f.transponder[0] + 6), 27500);
    EXPECT_EQ(f.OpzioniTp(0), 0u | (3u << 2) | (0u << 6) | (0u << 19)) << "H is 0, 3/4 is 3, satellite record 0";
    EXPECT_EQ(f.OpzioniTp(1), 3u | (0u << 2) | (1u << 6) | (1u << 19)) << "R is 3, 8/9 is written as Auto";
}

TEST_F(ScritturaSmart, FecNonScrivibiliDiventanoAuto) {
    Satellite(0, "A", 10);
    // Each pair is the FEC bits of the list and the code expected in the file. The codes don't
    // follow the order of the list values (0x80 gives 4, 0x40 gives 5), and values without a code
    // give 0, Auto.
    const Byte fec[][2] = {{0x10, 1}, {0x20, 2}, {0x30, 3}, {0x80, 4}, {0x40, 5},
                           {0x50, 6}, {0x60, 0}, {0x70, 0}, {0x90, 0}, {0x00, 0}};
    for (auto [lista, _] : fec)
        Transponder(0, 11000, lista);
    ASSERT_TRUE(Esporta());
    const auto f = Scritto();
    // Record i is matched with pair i, so this also relies on the writer keeping the transponders
    // in list order.
    for (std::size_t i = 0; i < std::size(fec); ++i)
        EXPECT_EQ((f.OpzioniTp(static_cast<int>(i)) >> 2) & 7u, fec[i][1]) << i;
}

TEST_F(ScritturaSmart, SlotDeiProvider) {
    Satellite(0, "A", 10);
    Transponder(0, 11000);
    Transponder(0, 11100);
    for (const char* nome : {"A", "B", "Provider dal nome lungo", "D", "E"}) {
        DatiProvider p;
        ImpostaNome(p, nome);
        m().TabProvider.push_back(p);
    }
    // Slots belong to a transponder and are given out at the first use of a provider. Here 0, 1,
    // 0, -1 must become slots 0, 1, 0 and 4; the second transponder has five providers for four
    // slots, so the fifth also gets 4.
    const std::int16_t primo[] = {0, 1, 0, -1};
    for (auto p : primo)
        Canale("C", 1, 0).IndiceProvider = p;
    for (std::int16_t p = 0; p < 5; ++p)
        Canale("D", 2, 1).IndiceProvider = p;
    ASSERT_TRUE(Esporta());
    const auto f = Scritto();
    EXPECT_EQ(U16(f.dati, f.transponder[0] + 2), 0x0011);
    EXPECT_EQ((f.OpzioniTp(0) >> 14) & 0x1F, 2u);
    EXPECT_EQ(Testo(f.dati, f.transponder[0] + 12, 8), std::string("A\0\0\0B\0\0\0", 8));
    const std::uint32_t slot[] = {0, 1, 0, 4, 0, 1, 2, 3, 4};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(f.OpzioniCh(i) >> 25, slot[i]) << i;
    // Read from the lowest four bits, the lengths are 1, 1, 15 and 1.
    EXPECT_EQ(U16(f.dati, f.transponder[1] + 2), 0x1F11) << "the third name is cut to 15 characters";
    // The third name starts at 12 + 4 + 4 = 20, after two one-letter names padded to 4 bytes each.
    EXPECT_EQ(Testo(f.dati, f.transponder[1] + 20, 15), "Provider dal no");
}

TEST_F(ScritturaSmart, RecordDeiCanali) {
    Satellite(0, "A", 10);
    Transponder(0, 11000);
    auto& lungo = Canale("Un nome di trenta caratteri!!!", 300, 0, FlagBloccato | FlagSalta);
    lungo.NumVPid = 1;
    // The bit 0x2000 lies above the 13 bits of a PID and must not reach the file, where 160 is
    // expected.
    lungo.VPid = {0x2000 | 160};
    lungo.PCR = 161;
    lungo.PMT = -1;
    // 40 audio PIDs exceed the 32 that a record takes. Entry 1 is the only one with a language and
    // the AC3 mark, so its word shows both, while entry 31 must come out as the bare number.
    for (int j = 0; j < 40; ++j) {
        lungo.APid.push_back(static_cast<std::int16_t>(j == 1 ? PidAC3 | 200 : j));
        lungo.LinguaAPid.push_back(j == 1 ? Byte{9} : LinguaNessuna);
    }
    lungo.NumAPid = 40;
    lungo.NumTPid = 1;
    lungo.TPid = {0};
    // Scrambled with no known system: the mask must still say so, and 0x8000 is written for it.
    // The next channel is the reverse, a system without the scrambled flag, and gets no mask.
    Canale("", 301, 0, FlagCodificato).CAS = 0;
    Canale("Libero", 302, 0).CAS = CodVia;
    Canale("Radio", 303, 0, FlagRadio | FlagCodificato).CAS = CodSeca | CodAlpha;
    ASSERT_TRUE(Esporta());
    const auto f = Scritto();
    ASSERT_EQ(f.info.TotCanaliTV, 3);
    ASSERT_EQ(f.info.TotCanaliRadio, 1);
    const auto& d = f.dati;
    const auto c0 = f.canali[0];
    EXPECT_EQ(U32(d, c0), 0x5555u);
    EXPECT_EQ(d[c0 + 4], 27);
    EXPECT_EQ(d[c0 + 5], 32);
    EXPECT_EQ(d[c0 + 6], 0);
    EXPECT_EQ(U16(d, c0 + 8), 160);
    EXPECT_EQ(U16(d, c0 + 10), 161);
    EXPECT_EQ(U16(d, c0 + 12), 0x1FFF);
    EXPECT_EQ(U16(d, c0 + 14), 0x1FFF) << "a teletext PID of 0 is none";
    EXPECT_EQ(U16(d, c0 + 16), 300);
    EXPECT_EQ(f.OpzioniCh(0), (1u << 6) | (1u << 8) | (4u << 25));
    EXPECT_EQ(f.NomeCh(0), "Un nome di trenta caratteri");
    EXPECT_EQ(f.Audio(0, 0), 0x1FFFu) << "PID 0 is written as none";
    // The PID is in the low bits, AC3 is bit 14, and the list's language 9 becomes the file's code
    // 30 from bit 19 up.
    EXPECT_EQ(f.Audio(0, 1), 200u | (1u << 14) | (30u << 19));
    EXPECT_EQ(f.Audio(0, 31), 31u);
    EXPECT_EQ(f.canali[1] - c0, 24u + 28u + 4u * 32u);
    EXPECT_EQ(d[f.canali[1] + 4], 0);
    EXPECT_EQ(f.canali[2] - f.canali[1], 24u) << "no name bytes, no audio";
    EXPECT_EQ(f.OpzioniCh(1), (0x8000u << 9) | (4u << 25));
    EXPECT_EQ(f.OpzioniCh(2), 4u << 25) << "no mask without the scrambled flag";
    EXPECT_EQ(f.OpzioniCh(3), (1u << 7) | (0x0004u << 9) | (4u << 25));
}

TEST_F(ScritturaSmart, GruppiPreferiti) {
    Satellite(0, "A", 10);
    Transponder(0, 11000);
    // Even indices are TV and odd ones radio, 160 of each, so a group of all 320 overflows its 300
    // entries and the first 300 give 150 of each kind.
    for (int i = 0; i < 320; ++i)
        Canale("C", static_cast<std::int16_t>(1000 + i), 0, i % 2 ? FlagRadio : 0);
    std::vector<std::int16_t> tutti(320);
    for (int i = 0; i < 320; ++i)
        tutti[i] = static_cast<std::int16_t>(i);
    Gruppo("Tutti", tutti);
    Gruppo("Nome di gruppo molto lungo", {4});
    ASSERT_TRUE(Esporta());
    auto f = Scritto();
    EXPECT_EQ(Testo(f.dati, f.header + 28, 16), std::string("Tutti\0\0\0\0\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(Testo(f.dati, f.header + 44, 16), std::string("Nome di gruppo \0", 16));
    for (int u = 2; u < 8; ++u)
        EXPECT_EQ(Testo(f.dati, f.header + 28 + 16 * u, 16), "Fav" + std::to_string(u + 1) + std::string(12, '\0'));
    EXPECT_EQ(f.NumTV(0), 150);
    EXPECT_EQ(f.NumRadio(0), 150);
    EXPECT_EQ(f.VoceGruppo(0, 0, 0), 1000);
    EXPECT_EQ(f.VoceGruppo(0, 0, 1), 0);
    // TV entries fill the group from the front and radio entries from the back. Entry 299 is
    // therefore the first radio channel, SID 1001, and entry 150 the 150th, 1000 + 2 * 149 + 1 =
    // 1299, right beside the last TV entry, 149.
    EXPECT_EQ(f.VoceGruppo(0, 299, 0), 1001);
    EXPECT_EQ(f.VoceGruppo(0, 150, 0), 1299) << "the last radio entry that fits";
    EXPECT_EQ(f.VoceGruppo(0, 149, 0), 1298);
    EXPECT_EQ(f.NumTV(1), 1);
    EXPECT_EQ(f.NumTV(2), 0);
    // Every channel is marked, also those past the 300 that fit.
    EXPECT_EQ(f.dati[f.canali[159] + 7], 0x01);
    // Byte 7 has one bit for each group. Channel 4 of the list is the third TV channel, so it is
    // canali[2] here, and being in both groups it has bits 0 and 1 set.
    EXPECT_EQ(f.dati[f.canali[2] + 7], 0x03);

    // Ten groups: the first eight are written and marked.
    m().TabPreferiti.clear();
    for (int u = 0; u < 10; ++u)
        Gruppo("G" + std::to_string(u), {0});
    ASSERT_TRUE(Esporta());
    f = Scritto();
    EXPECT_EQ(Testo(f.dati, f.header + 28 + 16 * 7, 3), std::string("G7\0", 3));
    EXPECT_EQ(f.dati[f.canali[0] + 7], 0xFF);
}

TEST_F(ScritturaSmart, HeaderDalModelloODaiPredefiniti) {
    Satellite(0, "A", 10);
    ASSERT_TRUE(Esporta());
    auto h = Scritto().dati;
    // With one satellite and no transponders or channels, the header starts right after the single
    // 28-byte record.
    auto header = Bytes(h.begin() + 28, h.begin() + 28 + 196);
    auto predefinito = HeaderPredefinitoSmartEnigma();
    // The eight names occupy bytes 28 to 155, 16 for each, and are written over whatever the
    // header holds. The checks on template bytes therefore look only at the parts before 28 and
    // from 156 on.
    for (int u = 0; u < 8; ++u)
        std::copy_n(("Fav" + std::to_string(u + 1)).begin(), 4, predefinito.begin() + 28 + 16 * u);
    EXPECT_EQ(header, predefinito);

    ScriviFileAtomico(cartella + "/SmartEnigma.bin", Bytes(100, 0xAB));
    ASSERT_TRUE(Esporta());
    h = Scritto().dati;
    header = Bytes(h.begin() + 28, h.begin() + 28 + 196);
    EXPECT_EQ(Bytes(header.begin(), header.begin() + 28), Bytes(28, 0xAB));
    EXPECT_EQ(Bytes(header.begin() + 156, header.end()), Bytes(predefinito.begin() + 156, predefinito.end()))
        << "a short template takes the missing bytes from the defaults";

    ScriviFileAtomico(cartella + "/SmartEnigma.bin", Bytes(300, 0xCD));
    ASSERT_TRUE(Esporta());
    h = Scritto().dati;
    EXPECT_EQ(Bytes(h.begin() + 28 + 156, h.begin() + 28 + 196), Bytes(40, 0xCD));
    EXPECT_EQ(U32(h, 28 + 196), 0u) << "4 reserved zero bytes follow the header";
}

// Of a template longer than the memory only the header is read; one that is there and cannot be read is told by its
// name, and no file is written with the defaults in its place.
TEST_F(ScritturaSmart, UnModelloLungoOIlleggibile) {
    Satellite(0, "A", 10);
    const std::string modello = cartella + "/SmartEnigma.bin";
    CreaFileEnorme(modello, Bytes(100, 0xAB));
    ASSERT_TRUE(Esporta());
    // The template goes as soon as the export is done, before the checks, because the loop below
    // creates its own under the same path.
    std::filesystem::remove(modello);
    const auto h = Scritto().dati;
    EXPECT_EQ(Bytes(h.begin() + 28, h.begin() + 28 + 28), Bytes(28, 0xAB));

    for (const ModoIlleggibile& modo : ModiIlleggibili) {
        SCOPED_TRACE(modo.come);
        modo.crea(modello);
        ScriviFileAtomico(path, std::string("vecchio"));
        // Every way of being unreadable must yield exactly one message, so those of the previous
        // turn are dropped first.
        messaggi.mostrati.clear();
        SenzaPrivilegi([&] { EXPECT_FALSE(Esporta()); });
        std::filesystem::remove(modello);
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo, MessaggioModelloIlleggibile(modello, modo.errore));
        const auto vecchio = LeggiFileIntero(path);
        EXPECT_TRUE(std::string(vecchio.begin(), vecchio.end()) == "vecchio") << "the old file was replaced";
    }
}

// A folder or a FIFO that no process writes to, of the template's name, is no template: the export neither fails
// nor waits on it, and writes the default header.
TEST_F(ScritturaSmart, UnModelloCheNonEUnFile) {
    Satellite(0, "A", 10);
    ASSERT_TRUE(Esporta());
    const auto predefinito = Scritto().dati;
    const std::string modello = cartella + "/SmartEnigma.bin";
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "FIFO" : "folder");
        // Both arms of the conditional must have type void, so the bool from create_directory is
        // cast away.
        fifo ? CreaFIFO(modello) : static_cast<void>(std::filesystem::create_directory(modello));
        ASSERT_TRUE(Esporta());
        std::filesystem::remove(modello);
        // The whole unpacked content is compared with an export made without a template, so a
        // change outside the header would show too.
        EXPECT_EQ(Scritto().dati, predefinito);
    }
}

TEST_F(ScritturaSmart, SoloTerrestriESlotNonUsati) {
    Satellite(0, "A", 10);
    Transponder(SatelliteTerrestre, 4740);
    Transponder(7, 11000); // a slot not in use
    // Its transponder is the terrestrial one and that of the next channel is on slot 7. Both
    // transponders are left out, and the channels must go with them or they would refer to records
    // that aren't there.
    Canale("T", 1, 0);
    Canale("Orfano", 2, 1);
    ASSERT_TRUE(Esporta());
    const auto f = Scritto();
    EXPECT_EQ(f.info.TotSatelliti, 1);
    EXPECT_EQ(f.info.TotTransponder, 0);
    EXPECT_EQ(f.info.TotCanaliTV, 0);
    EXPECT_EQ(f.info.Lunghezza, f.dati.size());
}

TEST_F(ScritturaSmart, SoloICanaliSelezionati) {
    Satellite(0, "A", 10);
    Transponder(0, 11000);
    Transponder(0, 11100);
    Canale("Uno", 1, 0);
    Canale("Due", 2, 1);
    Canale("Tre", 3, 1);
    RiempiTutteLeViste();
    // Rows count from 1, so row 2 is "Due". The selection comes after the views are filled.
    viste.SelezionaRiga(Vista::Canali, 2, true);
    ASSERT_TRUE(EsportaListaSmartEnigmaDa(path, true, cartella));
    const auto f = Scritto();
    EXPECT_EQ(f.info.TotTransponder, 2);
    ASSERT_EQ(f.info.TotCanaliTV, 1);
    EXPECT_EQ(f.NomeCh(0), "Due");
    // Both transponders are written although one has no selected channel, so the channel's index 1
    // still points to the right record.
    EXPECT_EQ(U16(f.dati, f.canali[0] + 18), 1);
}

TEST_F(ScritturaSmart, UnSalvataggioFallitoLasciaIlBersaglio) {
    Satellite(0, "A", 10);
    // A folder in the place of the output file makes the save fail at its target. It must survive,
    // and the failure must be told once.
    std::filesystem::create_directory(path);
    EXPECT_FALSE(Esporta());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
}

TEST_F(ScritturaSmart, AndataERitorno) {
    Satellite(0, "Astra", 192);
    m().TabLNB[0] = DatiLNB{0x01 | 0x04, 0x01 | 0x04 | 0x08, 0x02, 0x41, 0, 0};
    m().TabSatelliti[0].DiSEqCID = 12;
    Satellite(3, "Ovest", 3300);
    m().TabLNB[3] = DatiLNB{0x03, 0x02 | 0x04, 0x31, 0x00, 9000, 0};
    Satellite(4, "Doppio", 50);
    m().TabLNB[4] = DatiLNB{0, 0x04, 0, 0x40, 9750, 11300};
    Transponder(0, 11778, 0x30);
    Transponder(3, 12000, 0x01 | 0x80);
    Transponder(4, 12500, 0x03 | 0x50);
    DatiProvider p;
    ImpostaNome(p, "ARD");
    m().TabProvider.push_back(p);
    // A transponder record carries provider names but no name of its own, so the name compared
    // after the round trip can return only if it equals that of the provider.
    m().TabTransponder.Scrivi(0).Nome = "ARD";
    m().TabTransponder.Scrivi(0).LenNome = 3;
    auto& a = Canale("Das Erste", 28106, 0, FlagBloccato | FlagCodificato);
    a.CAS = CodVia | CodNagra2;
    a.IndiceProvider = 0;
    a.NumVPid = 1;
    a.VPid = {101};
    a.TipoVPid = {255};
    a.NumAPid = 2;
    a.APid = {102, static_cast<std::int16_t>(PidAC3 | 106)};
    a.LinguaAPid = {6, 255};
    a.NumTPid = 1;
    a.TPid = {104};
    a.TipoTPid = {255};
    a.PCR = 101;
    a.PMT = 100;
    Canale("Secondo", 2, 1, FlagSalta);
    // The radio channel is last in the list because the file puts TV before radio; the channels
    // then come back under the same indices and can be compared one to one.
    Canale("Radio", 3, 2, FlagRadio);
    Gruppo("Preferiti", {2, 0});
    // The model is copied before the export and the clearing, since the import fills the same
    // global model.
    const ModelloLista prima = m();
    ASSERT_TRUE(Esporta());

    SvuotaLista();
    ASSERT_TRUE(ImportaListaSmartEnigma(path));
    for (int s : {0, 3, 4}) {
        // Only the slots in use are written, so 0, 3 and 4 are read back packed into 0, 1 and 2.
        const int d = s == 0 ? 0 : s == 3 ? 1 : 2;
        EXPECT_EQ(m().TabSatelliti[d].Nome, prima.TabSatelliti[s].Nome);
        EXPECT_EQ(m().TabSatelliti[d].Gradi, prima.TabSatelliti[s].Gradi);
        EXPECT_EQ(m().TabSatelliti[d].DiSEqCID, prima.TabSatelliti[s].DiSEqCID);
        auto atteso = prima.TabLNB[s];
        atteso.Alimentazione |= 0x04; // the file always asks for the tone
        EXPECT_EQ(m().TabLNB[d], atteso) << s;
    }
    ASSERT_EQ(m().NumTransponder(), 3);
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(m().TabTransponder[t].Frequenza, prima.TabTransponder[t].Frequenza);
        EXPECT_EQ(m().TabTransponder[t].PolModFec, prima.TabTransponder[t].PolModFec);
        EXPECT_EQ(m().TabTransponder[t].Nome, prima.TabTransponder[t].Nome);
    }
    ASSERT_EQ(m().NumCanali(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto& x = m().TabCanali[i];
        const auto& y = prima.TabCanali[i];
        EXPECT_EQ(x.Nome, y.Nome);
        EXPECT_EQ(x.SID, y.SID);
        EXPECT_EQ(x.Flag, y.Flag);
        EXPECT_EQ(x.CAS, y.CAS);
        EXPECT_EQ(x.VPid, y.VPid);
        EXPECT_EQ(x.TPid, y.TPid);
        EXPECT_EQ(x.APid, y.APid);
        EXPECT_EQ(x.LinguaAPid, y.LinguaAPid);
        EXPECT_EQ(x.PCR, y.PCR);
        EXPECT_EQ(x.IndiceTransponder, y.IndiceTransponder);
    }
    EXPECT_EQ(m().TabCanali[0].PMT, 100);
    ASSERT_EQ(m().TabCanali[0].IndiceProvider, 0);
    EXPECT_EQ(m().TabProvider[0].Nome, "ARD");
    // At least one, not exactly one: the file has room for eight groups, and those after the first
    // carry default names.
    ASSERT_GE(m().NumPreferiti(), 1);
    EXPECT_EQ(m().TabPreferiti[0].Nome, "Preferiti");
    // The group was built as 2, 0, radio first. The file keeps TV and radio entries at opposite
    // ends, so that order is lost and TV returns first.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 2}));
}
