// The WCXT record codecs one field at a time: satellite, transponder and channel records, language codes.
#include <gtest/gtest.h>

#include "native_wcxt_ndp/WCXTCanale.h"
#include "native_wcxt_ndp/WCXTSatellite.h"
#include "native_wcxt_ndp/WCXTTransponder.h"
#include "test_wcxt_fixture.h"

namespace {

// Record i of a hand-made image, decoded.
SatelliteWCXT SatelliteDa(ImmagineProva& img, int i) {
    LettoreByte r(img.Dati());
    r.Vai(RecordSat(i));
    return DecodificaSatelliteWCXT(r);
}

// The result holds just the one record, so the offsets the tests use on it are the field offsets
// of the satellite record.
Bytes SatelliteScritto(const DatiSatellite& s, const DatiLNB& l) {
    ScrittoreByte w;
    CodificaSatelliteWCXT(w, s, l);
    return w.Dati();
}

// Gradi counts tenths of a degree going east from 0 to 3599, so 30 degrees west is 3300.
DatiSatellite Sat(const std::string& nome, std::int16_t gradi, Byte diseqc = 0) {
    DatiSatellite s;
    ImpostaNome(s, nome);
    s.Gradi = gradi;
    s.DiSEqCID = diseqc;
    return s;
}

} // namespace

TEST(LinguaWCXT, TheTwoMapsAgreeAndUnknownCodesMeanNone) {
    // Every language with a code comes back to its index; the others are written as 127.
    for (int indice = 0; indice < 24; ++indice) {
        // 127 is the code for no language, and the reader must turn it into LinguaNessuna rather
        // than an index. Indices without a code therefore do not survive a round trip, while the
        // others must.
        Byte codice = CodiceLinguaAudioWCXT(static_cast<Byte>(indice));
        if (codice == 127)
            EXPECT_EQ(IndiceLinguaAudioWCXT(codice), LinguaNessuna);
        else
            EXPECT_EQ(IndiceLinguaAudioWCXT(codice), indice);
    }
    // Pairs of list index and record code. 255 lies outside the 24 indices and must give 127 like
    // an index that has no code.
    struct {
        Byte indice, codice;
    } scritti[] = {{9, 2},    {6, 4},    {13, 127},  {14, 127}, {16, 127}, {18, 127},
                   {21, 127}, {23, 127}, {255, 127}, {0, 0},    {19, 18},  {5, 16}};
    for (auto c : scritti)
        EXPECT_EQ(CodiceLinguaAudioWCXT(c.indice), c.codice) << int(c.indice);
    // 15 and 19 sit right beside the valid codes 16 and 18, so a range check alone would let them
    // through.
    for (Byte codice : {15, 127, 200, 19})
        EXPECT_EQ(IndiceLinguaAudioWCXT(codice), LinguaNessuna) << int(codice);
}

// Ids 4000 to 4064, both ends included, mark a pseudo-satellite. 3999 and 4065 test the two edges
// and must decode as ordinary satellites.
TEST(SatelliteWCXTRecord, PseudoSatelliteIdsAndWestPositions) {
    ImmagineProva img;
    for (std::int16_t id : {4000, 4005, 4064, 3999, 4065})
        img.Satellite(id, -130, 0, 0, 0, 4, "X");
    for (int i = 0; i < 5; ++i) {
        auto s = SatelliteDa(img, i);
        // The first three ids are the ones inside the range, and the record order follows the
        // order of the calls above.
        EXPECT_EQ(s.terrestre, i < 3) << i;
        if (!s.terrestre) {
            EXPECT_EQ(s.sat.Gradi, 3470); // 13.0 degrees west
            EXPECT_EQ(s.sat.Nome, "X");
        }
    }
}

TEST(SatelliteWCXTRecord, LnbKindsSwitchesAndPowerAreRead) {
    // The word at 8 holds the LNB kind in its low four bits and the high oscillator above them;
    // the word at 12 holds the low oscillator, with the power value from bit 28. In sw, bit 2
    // selects DiSEqC 1.1, the port starts at bit 3 and the DiSEqC ID at bit 10. For example 0x002C
    // is bit 2 plus port 5, stored as 5 - 1 = 4 in the high nibble, 0x40.
    struct Caso {
        std::uint32_t l8, l12;
        std::uint16_t sw, w18;
        std::int16_t posizione;
        DatiLNB atteso;
        Byte diseqc;
    } casi[] = {
        // single LNB on 10000: custom, both frequencies 10000; position 0: no USALS
        {0 | (10000u << 4), 10000, 0, 4, 0, {0, 0, 0, 0, 10000, 10000}, 0},
        // single LNB 9750: code 2; 22 kHz and 12 V
        {0 | (9750u << 4), 9750 | (1u << 28), 0, 0x0402, 0, {0, 1 | 4 | 8, 0, 2, 0, 0}, 0},
        // universal 9750/10600: 0x41; DiSEqC 1.1 on port 5 gives port 0x40; USALS for a position above 0
        {1 | (10600u << 4), 9750 | (2u << 28), 0x002C, 4, 192, {3 + 8, 2, 0x40, 0x41, 0, 0}, 0},
        // universal 9750/10750: 0x42; bit 2 clear with port 5: no switch; DiSEqC ID 63
        {1 | (10750u << 4), 9750 | (7u << 28), 0x0028 | (63 << 10), 4, 100, {8, 3, 0, 0x42, 0, 0}, 63},
        // universal custom pair; DiSEqC 1.0 port 4
        {1 | (10450u << 4), 10000, 0x0020, 4, 0, {1, 0, 3, 0x40, 10000, 10450}, 0},
        // OCS
        {2 | (11300u << 4), 10750, 0, 4, 0, {0, 0, 0, 0x80, 10750, 11300}, 0},
        // any other kind: universal with the pair of the record
        {13 | (9925u << 4), 9550, 0, 4, 0, {0, 0, 0, 0x40, 9550, 9925}, 0},
    };
    // All the cases go into one image, so the decoder must also step to the right record; index i
    // in the image is index i in the table.
    ImmagineProva img;
    for (const auto& c : casi)
        img.Satellite(c.posizione, c.posizione, c.l8, c.l12, c.sw, c.w18, "S");
    for (int i = 0; i < static_cast<int>(std::size(casi)); ++i) {
        auto s = SatelliteDa(img, i);
        EXPECT_EQ(s.lnb, casi[i].atteso) << i;
        EXPECT_EQ(s.sat.DiSEqCID, casi[i].diseqc) << i;
    }
}

// Each record breaks one limit and is otherwise acceptable, so the exception can come only from
// that field. The decoder must throw rather than cut the value down to the model's narrower type.
TEST(SatelliteWCXTRecord, ValuesThatDoNotFitTheModelAreRefused) {
    ImmagineProva img;
    img.Satellite(100, 3600, 0, 0, 0, 4, "fuori");                             // position beyond 359.9 degrees
    img.Satellite(100, 100, 1 | (40000u << 4), 9750, 0, 4, "lo");              // oscillator above 32767
    // The nibble stores the port minus one, so port 16 is the highest that fits and 17 would need
    // the value 16.
    img.Satellite(100, 100, 1 | (10600u << 4), 9750, 0x4 | (17 << 3), 4, "p"); // 1.1 port 17 has no nibble
    for (int i = 0; i < 3; ++i)
        EXPECT_THROW(SatelliteDa(img, i), ErroreRuntime) << i;
}

// Three ways to pick the frequencies: a known type code brings its own pair and ignores fl and fh,
// a custom code uses fl and fh, and a custom single LNB with fh at 0 repeats fl in both places.
// For 0x40 the kind also depends on the pair: 10000/10450 gives 8, 9550/9925 gives 13, 9750/10700
// gives 1.
TEST(SatelliteWCXTRecord, WriterFieldsByLnbType) {
    struct Caso {
        Byte tipo;
        std::int16_t fl, fh;
        std::uint32_t kind, lo, hi;
    } casi[] = {
        {0x01, 0, 0, 0, 5150, 5150},
        {0x03, 0, 0, 0, 10000, 10000},
        {0x08, 0, 0, 0, 11475, 11475},
        {0x00, 10700, 0, 0, 10700, 10700},
        {0x00, 9000, 9100, 0, 9000, 9100},
        {0x09, 9000, 9100, 0, 9000, 9100},
        {0x40, 10000, 10450, 8, 10000, 10450},
        {0x40, 9550, 9925, 13, 9550, 9925},
        {0x40, 9750, 10700, 1, 9750, 10700},
        {0x41, 1, 2, 1, 9750, 10600},
        {0x42, 1, 2, 1, 9750, 10750},
        {0x80, 10750, 11300, 2, 10750, 11300},
        {0x85, 10750, 11300, 2, 10750, 11300},
        // A universal type with another code takes its own slot's pair, never a neighbour's.
        {0x45, 9750, 10650, 1, 9750, 10650},
        {0x7F, 10000, 10450, 8, 10000, 10450},
    };
    for (const auto& c : casi) {
        // The second value, 2, is the power setting. It is the same in every case and must come
        // out from bit 28 of the word at 12, without disturbing the oscillator below it.
        DatiLNB l{0, 2, 0, c.tipo, c.fl, c.fh};
        auto b = SatelliteScritto(Sat("S", 130), l);
        EXPECT_EQ(U32In(b, 8), c.kind | (c.hi << 4)) << std::hex << int(c.tipo);
        EXPECT_EQ(U32In(b, 12), c.lo | (2u << 28)) << std::hex << int(c.tipo);
    }
}

// The first LNB value picks the switch, 3 for DiSEqC 1.1 and 1 for 1.0, and that decides which
// bits of the port byte are read. West positions are written as negative numbers: 3300 - 3600 =
// -300.
TEST(SatelliteWCXTRecord, WriterPositionsNamesSwitchesAndTones) {
    auto b = SatelliteScritto(Sat("Hispasat 30W", 3300, 7), {3, 0x04 | 0x08, 0x52, 0x41, 0, 0});
    EXPECT_EQ(U16In(b, 0), 3300);
    EXPECT_EQ(static_cast<std::int16_t>(U16In(b, 4)), -300);
    // 0x52 has 5 in its high nibble, so port 6 is written: 0x1C00 for ID 7, plus 0x4, plus 0x30.
    // The low nibble must have no effect.
    EXPECT_EQ(U16In(b, 16), (7 << 10) | 0x4 | ((5 + 1) << 3)); // 1.1 port from the high nibble
    EXPECT_EQ(U16In(b, 18), 0x0002 | 0x0400);
    EXPECT_EQ(b.size(), 44u);

    // 1800 is the edge where east turns into west, and it stays positive. The low two bits of 0x13
    // are 3, which is port 4, while its high nibble is ignored for 1.0.
    b = SatelliteScritto(Sat("E", 1800), {1, 0, 0x13, 0x41, 0, 0});
    EXPECT_EQ(U16In(b, 4), 1800);
    EXPECT_EQ(U16In(b, 16), (3 + 1) << 3); // 1.0 port from the low two bits
    EXPECT_EQ(U16In(b, 18), 0x0004);

    // The name field is 24 bytes and keeps its last one for the terminator. 23 characters fit
    // exactly; the 24th is dropped and not written over the zero.
    std::string n23(23, 'a'), n24 = n23 + "b";
    b = SatelliteScritto(Sat(n23, 1), {});
    EXPECT_EQ(TestoIn(b, 20, 24), n23 + '\0');
    b = SatelliteScritto(Sat(n24, 1), {});
    EXPECT_EQ(TestoIn(b, 20, 24), n23 + '\0');
}

// The pseudo-satellite takes no input, so its 44 bytes are fixed and are checked in full. Id 4005
// lies inside the range the reader treats as terrestrial.
TEST(SatelliteWCXTRecord, PseudoSatelliteRecordIsExact) {
    ScrittoreByte w;
    CodificaSatelliteTerrestreWCXT(w);
    const Bytes& b = w.Dati();
    ASSERT_EQ(b.size(), 44u);
    EXPECT_EQ(U16In(b, 0), 4005);
    // The OR of the three words is 0 only when each of them is 0.
    EXPECT_EQ(U16In(b, 2) | U16In(b, 4) | U16In(b, 6), 0);
    // Read with the layout of the other satellite records this is kind 0 with 0x21AC, or 8620, as
    // the high value; the next word has 0x5B4, or 1460, as the low one and 3 from bit 28.
    EXPECT_EQ(U32In(b, 8), 0x00021AC0u);
    EXPECT_EQ(U32In(b, 12), 0x300005B4u);
    EXPECT_EQ(U16In(b, 16), 0);
    EXPECT_EQ(U16In(b, 18), 0x0804);
    EXPECT_EQ(TestoIn(b, 20, 24), std::string("TERR.Italy") + std::string(14, '\0'));
}

// For a terrestrial record SymbolRate carries the bandwidth index. Bits 28 and up give it as value
// minus one, so 3 becomes 2; when they are 0 the frequency decides, 1 below 4700 and 0 from 4700
// on. For a satellite record the word holds the symbol rate, the polarisation from bit 20 and the
// FEC from bit 24.
TEST(TransponderWCXTRecord, TerrestrialBandwidthAndSatelliteFields) {
    struct Caso {
        std::int64_t freq;
        std::uint32_t parola;
        bool terrestre;
        std::int16_t sr;
        Byte pmf;
    } casi[] = {
        {4699, 0, true, 1, 0},
        {4700, 0, true, 0, 0},
        {1775, 1u << 28, true, 0, 0},
        {8580, 3u << 28, true, 2, 0},
        {4000, 2u << 28, true, 1, 0},
        {11766, 27500 | (2u << 20) | (2u << 24), false, 27500, 0x21},
        {11766, 45000 | (1u << 20) | (4u << 24), false, static_cast<std::int16_t>(-20536), 0x80},
        {12000, 22000 | (9u << 20) | (5u << 24), false, 22000, 0x40}, // unknown polarisation: vertical
        {12000, 22000 | (7u << 24), false, 22000, 0x50},
        {12000, 22000 | (6u << 24), false, 22000, 0},
        {12000, 22000 | (15u << 24), false, 22000, 0},
    };
    for (const auto& c : casi) {
        // The satellite index in the record is 0 each time. A terrestrial transponder must drop it
        // for SatelliteTerrestre, while a satellite one keeps it.
        auto tp = DecodificaTransponderWCXT({0, c.freq, c.parola}, c.terrestre);
        EXPECT_EQ(tp.Frequenza, c.freq);
        // A rate above 32767 is kept by its 16 bits, so 45000 reads as 45000 - 65536 = -20536.
        EXPECT_EQ(tp.SymbolRate, c.sr) << c.freq;
        EXPECT_EQ(tp.PolModFec, c.pmf) << c.freq;
        EXPECT_EQ(tp.IndiceSatellite, c.terrestre ? SatelliteTerrestre : 0);
        EXPECT_EQ(tp.NID, -1);
        EXPECT_EQ(tp.ONID, -1);
        EXPECT_EQ(tp.GMTError, static_cast<std::int32_t>(0x80000000u));
    }
    // 32768 no longer fits the signed 16-bit frequency. 70000 needs 17 bits, still below the
    // polarisation at bit 20, so it is a symbol rate the model cannot hold and not a different
    // polarisation.
    EXPECT_THROW(DecodificaTransponderWCXT({0, 32768, 0}, false), ErroreRuntime);
    EXPECT_THROW(DecodificaTransponderWCXT({0, 11000, 70000}, false), ErroreRuntime);
}

// The two low bits of PolModFec choose the polarisation: 1 and 2 give 2, 0 and 3 give 1, and bits
// 2 and 3 have no influence, as 0x0C shows. The high nibble is the FEC, and nibbles without a code
// are written as 0.
TEST(TransponderWCXTRecord, PackedWordFromPolarisationAndFec) {
    struct Caso {
        Byte pmf;
        std::uint32_t p, f;
    } casi[] = {{0x00, 1, 0}, {0x01, 2, 0}, {0x02, 2, 0}, {0x03, 1, 0}, {0x10, 1, 1},
                {0x20, 1, 2}, {0x30, 1, 3}, {0x40, 1, 5}, {0x50, 1, 7}, {0x80, 1, 4},
                {0x60, 1, 0}, {0x70, 1, 0}, {0x90, 1, 0}, {0xF0, 1, 0}, {0x0C, 1, 0}};
    for (const auto& c : casi) {
        DatiTransponder tp;
        // Negative as a 16-bit number on purpose: the writer must widen it as unsigned, or the
        // sign bits would flood the polarisation and FEC fields.
        tp.SymbolRate = static_cast<std::int16_t>(45000);
        tp.PolModFec = c.pmf;
        EXPECT_EQ(ParolaTransponderWCXT(tp), 45000u | (c.p << 20) | (c.f << 24)) << std::hex << int(c.pmf);
    }
}

// The eight bytes are two little-endian words. 0x02DF6002 is satellite 2 with the frequency 0x2DF6
// = 11766 from bit 12; 0x02206B6C is the rate 0x6B6C = 27500 with polarisation 2 and FEC 2.
TEST(TransponderWCXTRecord, RecT5EightByteRecordOfTheWorkedExample) {
    DatiTransponder tp;
    tp.Frequenza = 11766;
    tp.SymbolRate = 27500;
    tp.PolModFec = 0x01 | 0x20;
    ScrittoreByte w;
    ScriviTransponderWCXT(w, LayoutRECT5, 2, tp.Frequenza, ParolaTransponderWCXT(tp), false);
    EXPECT_EQ(w.Dati(), (Bytes{0x02, 0x60, 0xDF, 0x02, 0x6C, 0x6B, 0x20, 0x02}));

    // Reading the same bytes back checks that the reader and the writer agree on the packing, not
    // only that the writer matches the example.
    LettoreByte r(w.Dati());
    auto letto = LeggiTransponderWCXT(r, LayoutRECT5);
    EXPECT_EQ(letto.satellite, 2u);
    auto tornato = DecodificaTransponderWCXT(letto, false);
    EXPECT_EQ(tornato.Frequenza, 11766);
    EXPECT_EQ(tornato.SymbolRate, 27500);
    EXPECT_EQ(tornato.PolModFec, 0x21);
}

// In this layout satellite, frequency and packed word take 32 bits each, with no packing between
// them. The fourth word depends on the last argument: 0x12202 for a terrestrial transponder, 0
// otherwise.
TEST(TransponderWCXTRecord, DltSixteenByteRecords) {
    ScrittoreByte w;
    ScriviTransponderWCXT(w, LayoutDLT6, 4, 4740, 0, true);
    ScriviTransponderWCXT(w, LayoutDLT6, 1, 12000, 0x123, false);
    const auto& b = w.Dati();
    ASSERT_EQ(b.size(), 32u);
    EXPECT_EQ(U32In(b, 0), 4u);
    EXPECT_EQ(U32In(b, 4), 4740u);
    EXPECT_EQ(U32In(b, 8), 0u);
    EXPECT_EQ(U32In(b, 12), 0x12202u);
    EXPECT_EQ(U32In(b, 28), 0u);
}

namespace {

CanaleWCXT CanaleDa(const Bytes& b, std::size_t o, bool radio = false) {
    LettoreByte r(b);
    r.Vai(o);
    return DecodificaCanaleWCXT(r, radio);
}

// Transponder index 7 is fixed so the tests can recognise it in the first word of the record. The
// default audio word is the one for TV.
Bytes CanaleScritto(const DatiCanale& c, std::uint16_t gruppi = 0, std::uint16_t audio = ParolaAudioTvWCXT) {
    ScrittoreByte w;
    CodificaCanaleWCXT(w, c, 7, gruppi, audio);
    return w.Dati();
}

} // namespace

// A PID of exactly 0x1FFF means an empty slot. Tracks are packed together on reading, so a used
// second slot behind an empty first one becomes track 0 and brings its own language byte along.
TEST(CanaleWCXTRecord, AudioTracksNamesAndTeletextAreRead) {
    ImmagineProva img;
    auto o1 = img.Canale(false, 0, 1, "");
    img.U16(o1 + 12, 0x1FFF);
    img.U16(o1 + 14, 0x5FFF); // AC3 bit with PID 0x1FFF is a track
    // Code 4 belongs to the second slot and must arrive as index 6 on track 0.
    img.Dati()[o1 + 17] = 4;
    img.U16(o1 + 38, 0xFF00 | (3 << 3)); // default beyond the tracks: first
    // Reading takes off the 0x2000 bit of the teletext PID and keeps 0x4000.
    img.U16(o1 + 10, 0x0123 | 0x4000 | 0x2000);
    // The last word packs the audio mode in its low bits, the skip mark at 0x10, the volume from
    // bit 5 and the group mask from bit 12. Mode 2 comes back as 0x40 in Audio.
    auto o2 = img.Canale(true, 0, 2, "ABCDEFGHIJKLMN", 2 | (40 << 5) | 0x10 | (0x8001u << 12));
    img.U16(o2 + 12, 0x1FFF);
    // A language in a slot without a PID must not create a track.
    img.Dati()[o2 + 16] = 15;

    auto c1 = CanaleDa(img.Dati(), o1);
    EXPECT_EQ(c1.ch.Nome, "\xA0");
    EXPECT_EQ(c1.ch.LenNome, 1);
    ASSERT_EQ(c1.ch.NumAPid, 1);
    EXPECT_EQ(c1.ch.APid[0], 0x5FFF);
    EXPECT_EQ(c1.ch.LinguaAPid[0], 6);
    EXPECT_EQ(c1.ch.Audio, 0);
    EXPECT_EQ(c1.ch.TPid, std::vector<std::int16_t>{0x0123 | 0x4000});
    EXPECT_EQ(c1.ch.VPid, std::vector<std::int16_t>{0x200});
    EXPECT_EQ(c1.ch.Flag, 0);
    EXPECT_EQ(c1.ch.ExtraNDF, -1);
    EXPECT_EQ(c1.ch.IndiceProvider, -1);

    auto c2 = CanaleDa(img.Dati(), o2, true);
    EXPECT_EQ(c2.ch.Nome, "ABCDEFGHIJKLMN");
    EXPECT_EQ(c2.ch.NumAPid, 0);
    EXPECT_EQ(c2.ch.Audio, 0x40);
    EXPECT_EQ(c2.ch.Volume, 40);
    EXPECT_EQ(c2.ch.Flag, FlagRadio | FlagSalta);
    EXPECT_EQ(c2.gruppi, 0x8001);
}

// The written and read columns differ because the word has fewer systems than the model: CodNagra
// comes back as CodNagra2, and CodPowerVU as CodUnknown. An access system sets the scrambled bit
// 0x0008 even when the channel's flag is clear, and a scrambled channel without a system gets the
// unknown bit 0x8000.
TEST(CanaleWCXTRecord, FlagsAndAccessSystemsBothWays) {
    struct Caso {
        Byte flag;
        std::int32_t cas;
        std::uint16_t parola;
        Byte flagLetto;
        std::int32_t casLetto;
    } casi[] = {
        {FlagCodificato, 0, 0x8008, FlagCodificato, CodUnknown},
        {0, CodVia | CodNDS, 0x4018, FlagCodificato, CodVia | CodNDS},
        {FlagCodificato, CodNagra, 0x0088, FlagCodificato, CodNagra2},
        {FlagCodificato, CodPowerVU | CodSeca, 0x8108, FlagCodificato, CodUnknown | CodSeca},
        {FlagBloccato | FlagNonAggNome | FlagNonAggPID, 0, 0x0007, FlagBloccato | FlagNonAggNome | FlagNonAggPID, 0},
        {0, -5, 0x0000, 0, 0}, // a negative mask is not scrambled on its own
        // a CAS with no system bit the code names is the unknown system, scrambled flag or not
        {FlagCodificato, 0x00004000, 0x8008, FlagCodificato, CodUnknown},
        {0, 0x10000000, 0x8008, FlagCodificato, CodUnknown},
        // code bits 1, 2, 5, 6, 8 and 9, each four places up in the word
        {0, CodIrdeto | CodBeta | CodConax | CodCrypto | CodXCrypt | CodAlpha,
         0x0020 | 0x0040 | 0x0200 | 0x0400 | 0x1000 | 0x2000 | 0x0008, FlagCodificato,
         CodIrdeto | CodBeta | CodConax | CodCrypto | CodXCrypt | CodAlpha},
    };
    for (const auto& c : casi) {
        DatiCanale ch = CanaleDiProva("C", 1);
        ch.Flag = c.flag;
        ch.CAS = c.cas;
        auto b = CanaleScritto(ch);
        EXPECT_EQ(U16In(b, 36), c.parola) << std::hex << c.cas;
        // The record just written is the input here, so this half covers what a save followed by a
        // load does to the channel.
        auto letto = CanaleDa(b, 0);
        EXPECT_EQ(letto.ch.Flag, c.flagLetto) << std::hex << c.cas;
        EXPECT_EQ(letto.ch.CAS, c.casLetto) << std::hex << c.cas;
    }
    // Bit 7 of the access code is never written and reads as an unknown system.
    ImmagineProva img;
    // Bit 7 of the code lands on bit 11 of the word, 0x0800; the other 8 is the scrambled bit.
    auto o = img.Canale(false, 0, 1, "x");
    img.U16(o + 36, 0x0808);
    EXPECT_EQ(CanaleDa(img.Dati(), o).ch.CAS, CodUnknown);
}

// The record has room for two audio tracks, so the third track and its language are left out.
// Unused PID slots are filled with 0x1FFF.
TEST(CanaleWCXTRecord, WriterAudioNameVolumeAndGroups) {
    DatiCanale c = CanaleDiProva("Tredici_lett", 0x1234);
    ImpostaNome(c, "1234567890123");
    c.NumAPid = 3;
    c.LinguaAPid = {9, 6, 13};
    c.APid = {0x101, static_cast<std::int16_t>(0x4102), 0x103};
    // The low value 1 picks the second track as default. Its PID 0x4102 carries the AC3 bit
    // 0x4000, which is why the audio word ends in 8 | 2. The 0x20 is the audio mode, written as 1.
    c.Audio = 1 | 0x20;
    c.Volume = 100;
    c.NumVPid = 0;
    c.NumTPid = 1;
    c.TPid = {0x1FFF};
    c.Flag = FlagSalta;
    auto b = CanaleScritto(c, 0x8001);
    EXPECT_EQ(U16In(b, 0), 7);
    EXPECT_EQ(U16In(b, 2), 0x1234);
    EXPECT_EQ(U16In(b, 8), 0x1FFF);
    EXPECT_EQ(U16In(b, 10), 0x1FFF); // a PID of 0x1FFF gets no teletext bit
    EXPECT_EQ(U16In(b, 12), 0x101);
    EXPECT_EQ(U16In(b, 14), 0x4102);
    EXPECT_EQ(b[16], 2);
    EXPECT_EQ(b[17], 4);
    EXPECT_EQ(TestoIn(b, 18, 14), std::string("1234567890123") + '\0');
    EXPECT_EQ(U32In(b, 32), 0u);
    EXPECT_EQ(U16In(b, 38), 0xFF00 | (1 << 3) | 2);
    // Volume 100 is written as 48, giving 48 * 32 = 0x600. Group mask 0x8001 moves up twelve
    // places, to bits 12 and 27.
    EXPECT_EQ(U32In(b, 40), (48u << 5) + 1 + 0x10 + (1u << 12) + (1u << 27));

    ImpostaNome(c, "Venti caratteri ok!!");
    // With no tracks left, the stale contents of APid and LinguaAPid must not leak into the
    // record: the count decides, not the array size.
    c.NumAPid = 0;
    b = CanaleScritto(c, 0, ParolaAudioRadioWCXT);
    EXPECT_EQ(TestoIn(b, 18, 14), std::string("Venti caratte") + '\0');
    EXPECT_EQ(U16In(b, 12), 0x1FFF);
    EXPECT_EQ(U16In(b, 14), 0x1FFF);
    EXPECT_EQ(b[16], 127);
    EXPECT_EQ(b[17], 127);
    EXPECT_EQ(U16In(b, 38), 0xFFF8);
}

// The default index must point at a track that exists, and so must the AC3 bit taken from it.
// Otherwise the record would name one track and describe another.
TEST(CanaleWCXTRecord, DefaultTrackBeyondASingleTrackFallsBackToTheFirst) {
    DatiCanale c = CanaleDiProva("Uno", 1);
    c.NumAPid = 1;
    c.LinguaAPid = {0};
    c.APid = {static_cast<std::int16_t>(0x4100)};
    c.Audio = 1;
    auto b = CanaleScritto(c);
    EXPECT_EQ(U16In(b, 38), 0xFF00 | 2); // index 0, with the first track's AC3 bit
    c.Audio = 5;                         // above 1: first track too
    EXPECT_EQ(U16In(CanaleScritto(c), 38), 0xFF00 | 2);
}

// The counts and the arrays are separate fields of the channel and can disagree. The writer must
// throw instead of reading past the end of a vector.
TEST(CanaleWCXTRecord, ArraysShorterThanTheirCountsAreRefused) {
    DatiCanale c = CanaleDiProva("Rotto", 1);
    c.NumAPid = 2;
    c.APid = {0x100};
    c.LinguaAPid = {0};
    EXPECT_THROW(CanaleScritto(c), ErroreRuntime);
    // Starting again from a good channel keeps the audio mismatch from being the reason for the
    // second exception.
    c = CanaleDiProva("Rotto", 1);
    c.NumVPid = 1;
    c.VPid.clear();
    EXPECT_THROW(CanaleScritto(c), ErroreRuntime);
}
