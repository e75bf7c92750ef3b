// NDF/NDP files put together byte by byte from the layout tables, independently of the code's record codecs: the
// reader must take every field from its place, and the writer must give back the very same bytes.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "native_wcxt_ndp/NDFLettore.h"
#include "native_wcxt_ndp/NDFScrittore.h"
#include "support/ModelloDiProva.h"
#include "test_ndp_modello.h"

namespace {

// Little-endian bytes appended by hand.
class Fabbrica {
public:
    Fabbrica& b(std::initializer_list<int> v) {
        for (int x : v)
            f_.push_back(static_cast<std::uint8_t>(x));
        return *this;
    }
    Fabbrica& w(int v) { return b({v & 0xFF, (v >> 8) & 0xFF}); }
    Fabbrica& l(std::uint32_t v) { return w(static_cast<int>(v & 0xFFFF)).w(static_cast<int>(v >> 16)); }
    Fabbrica& nome(const std::string& s) {
        b({static_cast<int>(s.size())});
        for (char c : s)
            f_.push_back(static_cast<std::uint8_t>(c));
        return *this;
    }
    // Header with a zero length field; Chiudi fills it in with the check byte.
    Fabbrica& header(char famiglia, int versione, std::uint32_t flag) {
        b({'N', 'D', famiglia, 0}).l(0).b({versione, 0x98, 6, 16}).l(flag);
        return *this;
    }
    Fabbrica& lnbVuoti(int n) {
        for (int k = 0; k < n; ++k)
            b({0, 3, 0, 0x41, 0, 0, 0, 0});
        return *this;
    }
    // Blank slots from `da` to 63: empty name, position 0, DiSEqC 0, their number, skew bytes when asked.
    Fabbrica& satellitiVuoti(int da, bool skew) {
        for (int k = da; k < 64; ++k) {
            b({0}).w(0).b({0, k});
            if (skew) b({0, 0});
        }
        return *this;
    }
    Bytes Chiudi() {
        b({'E', 'N', 'D', 0});
        auto n = static_cast<std::uint32_t>(f_.size());
        for (int k = 0; k < 4; ++k)
            f_[4 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(n >> (8 * k));
        f_.back() = static_cast<std::uint8_t>((std::accumulate(f_.begin(), f_.end() - 1, 0u) + 1) % 256);
        return f_;
    }

private:
    Bytes f_;
};

class DisposizioneNDF : public ModelloPulito {};

// NDP version 5 with every flag: a named transponder and a terrestrial one, a TV channel with every PID group and
// a radio channel with an empty name and none, one group, one provider.
Bytes FileNDP5() {
    Fabbrica f;
    f.header('P', 5, 0x1F);
    f.b({64}).b({0x11, 0x07, 0x21, 0x42}).w(9750).w(10600).lnbVuoti(63);
    f.b({64}).nome("Astra").w(192).b({1, 0, 7, 9}).satellitiVuoti(1, true);
    f.w(2);
    // name, frequency, symbol rate, PolModFec, drift, satellite; NID, TID, ONID, Riservato, Pilot; GMT, Spectrum
    f.nome("TP").w(11362).w(22000).b({0x05, 2, 0}).w(1).w(1101).w(0x85).b({0xAB, 1}).l(0x80000000u).w(1);
    f.b({0}).w(4740).w(8).b({0, 0, 255}).w(0x3001).w(5).w(0x3002).b({0, 0}).l(0).w(0);
    f.w(2);
    // name, SID, PMT, PCR; video; audio; teletext; CAS, Flag, Audio, ExtraNDF, transponder, VEcm, AEcm,
    // provider, TunerVideo
    f.nome("Uno").w(0x0D49).w(0x0100).w(0xFFFF);
    f.b({1, 2}).w(0x0200);
    f.b({2, 9, 255}).w(0x0201).w(0x4202);
    f.b({1, 1}).w(0x5FFF);
    f.l(0x0A).b({0x01, 0x21}).w(0x1234).w(1).w(0x0500).w(0xFFFF).w(0).w(3);
    f.b({0}).w(7).w(0).w(0).b({0}).b({0}).b({0}).l(0).b({0x10, 0}).w(0xFFFF).w(0).w(0xFFFF).w(0xFFFF).w(0xFFFF).w(0);
    f.b({1}).nome("Fav").w(1).w(0).w(1).w(1);
    f.w(1).nome("RAI");
    return f.Chiudi();
}

TEST_F(DisposizioneNDF, NDP5OgniCampoAlSuoPostoEStessiByteRiscritti) {
    auto f = FileNDP5();
    ASSERT_EQ(LeggiListaNDFDati(f, LISTA_NDP), 0);
    const auto& m = Lista();
    EXPECT_EQ(m.TabLNB[0], (DatiLNB{0x11, 0x07, 0x21, 0x42, 9750, 10600}));
    EXPECT_EQ(m.TabSatelliti[0].Nome, "Astra");
    EXPECT_EQ(m.TabSatelliti[0].Gradi, 192);
    EXPECT_EQ(m.TabSatelliti[0].DiSEqCID, 1);
    EXPECT_EQ(m.TabSatelliti[0].SkewControlV, 7);
    EXPECT_EQ(m.TabSatelliti[0].SkewControlH, 9);
    EXPECT_EQ(m.TabSatelliti[63].Numero, 63);

    ASSERT_EQ(m.NumTransponder(), 2);
    const auto& t0 = m.TabTransponder[0];
    EXPECT_EQ(t0.Nome, "TP");
    EXPECT_EQ(t0.Frequenza, 11362);
    EXPECT_EQ(t0.SymbolRate, 22000);
    EXPECT_EQ(t0.PolModFec, 0x05);
    EXPECT_EQ(t0.FreqDrift, 2);
    EXPECT_EQ(t0.NID, 1);
    EXPECT_EQ(t0.TID, 1101);
    EXPECT_EQ(t0.ONID, 0x85);
    EXPECT_EQ(t0.Riservato, 0xAB);
    EXPECT_EQ(t0.Pilot, 1);
    EXPECT_EQ(t0.GMTError, static_cast<std::int32_t>(0x80000000u));
    EXPECT_EQ(t0.Spectrum, 1);
    const auto& t1 = m.TabTransponder[1];
    EXPECT_TRUE(t1.Terrestre());
    EXPECT_EQ(t1.IdSatellite, -1);
    EXPECT_EQ(t1.ONID, 0x3002);

    ASSERT_EQ(m.NumCanali(), 2);
    const auto& c0 = m.TabCanali[0];
    EXPECT_EQ(c0.Nome, "Uno");
    EXPECT_EQ(c0.SID, 0x0D49);
    EXPECT_EQ(c0.PMT, 0x0100);
    EXPECT_EQ(c0.PCR, -1);
    EXPECT_EQ(c0.TipoVPid, (std::vector<Byte>{2}));
    EXPECT_EQ(c0.VPid, (std::vector<std::int16_t>{0x0200}));
    EXPECT_EQ(c0.LinguaAPid, (std::vector<Byte>{9, 255}));
    EXPECT_EQ(c0.APid, (std::vector<std::int16_t>{0x0201, 0x4202}));
    EXPECT_EQ(c0.TPid, (std::vector<std::int16_t>{0x5FFF}));
    EXPECT_EQ(c0.CAS, 0x0A);
    EXPECT_EQ(c0.Flag, 0x01);
    EXPECT_EQ(c0.Audio, 0x21);
    EXPECT_EQ(c0.ExtraNDF, 0x1234);
    EXPECT_EQ(c0.IndiceTransponder, 1);
    EXPECT_EQ(c0.VEcm, 0x0500);
    EXPECT_EQ(c0.AEcm, -1);
    EXPECT_EQ(c0.IndiceProvider, 0);
    EXPECT_EQ(c0.TunerVideo, 3);
    const auto& c1 = m.TabCanali[1];
    EXPECT_EQ(c1.LenNome, 0);
    EXPECT_EQ(c1.Nome, "\xA0");
    EXPECT_EQ(c1.NumVPid + c1.NumAPid + c1.NumTPid, 0);
    EXPECT_EQ(c1.Flag, FlagRadio);
    EXPECT_EQ(c1.ExtraNDF, -1);
    EXPECT_EQ(c1.IndiceProvider, -1);

    ASSERT_EQ(m.NumPreferiti(), 1);
    EXPECT_EQ(m.TabPreferiti[0].Nome, "Fav");
    EXPECT_EQ(m.TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 1}));
    ASSERT_EQ(m.NumProvider(), 1);
    EXPECT_EQ(m.TabProvider[0].Nome, "RAI");

    EXPECT_EQ(ImmagineListaNDF(false, LISTA_NDP), f);
}

// The CT 5000HD-C variant: 65 LNB and satellite records, the pseudo-satellite "Terrestrial", the network block,
// ExtraNDF, and none of the NDP fields.
Bytes FileNDF35() {
    Fabbrica f;
    f.header('F', 2, 0x0100001C);
    f.b({65}).lnbVuoti(65);
    f.b({65}).nome("Hot Bird").w(130).b({0, 0}).satellitiVuoti(1, false);
    f.nome("Terrestrial").w(0).b({0, 64});
    f.w(2);
    f.w(11766).w(27500).b({0x21, 0, 0}).w(0x13).w(0x2E18).w(0x13).b({0x5A, 0}).l(60);
    f.w(4740).w(0).b({0, 0, 64}).w(0x3001).w(5).w(0x3001).b({0, 1}).l(0);
    f.w(1);
    f.nome("Rai").w(3401).w(0x1FFF).w(0x1FFF).b({0}).b({1, 9}).w(0x0100).b({0}).l(0).b({0, 0}).w(0x4321).w(1);
    f.b({0});
    return f.Chiudi();
}

TEST_F(DisposizioneNDF, NDF35PseudoSatelliteETerrestreEStessiByteRiscritti) {
    auto f = FileNDF35();
    ASSERT_EQ(LeggiListaNDFDati(f, LISTA_NDP), 0);
    const auto& m = Lista();
    EXPECT_EQ(m.TabSatelliti[0].Nome, "Hot Bird");
    EXPECT_EQ(ContaSatelliti(), 1);
    ASSERT_EQ(m.NumTransponder(), 2);
    const auto& t0 = m.TabTransponder[0];
    EXPECT_EQ(t0.NID, 0x13);
    EXPECT_EQ(t0.TID, 0x2E18);
    EXPECT_EQ(t0.Riservato, 0x5A);
    EXPECT_EQ(t0.GMTError, 60);
    EXPECT_EQ(t0.Spectrum, 0);
    EXPECT_TRUE(m.TabTransponder[1].Terrestre());
    EXPECT_EQ(m.TabTransponder[1].Pilot, 1);
    ASSERT_EQ(m.NumCanali(), 1);
    const auto& c = m.TabCanali[0];
    EXPECT_EQ(c.APid, (std::vector<std::int16_t>{0x0100}));
    EXPECT_EQ(c.ExtraNDF, 0x4321);
    EXPECT_EQ(c.IndiceTransponder, 1);
    EXPECT_EQ(c.VEcm, -1);
    EXPECT_EQ(c.AEcm, -1);
    EXPECT_EQ(c.IndiceProvider, -1);
    EXPECT_EQ(c.TunerVideo, 0);
    EXPECT_TRUE(m.TabProvider.empty());

    EXPECT_EQ(ImmagineListaNDF(false, LISTA_CT5000HDC), f);
}

// One transponder and one channel of an older NDP file, with the tails given by the table of each version.
TEST_F(DisposizioneNDF, CodeDelleVersioniNDP) {
    struct Caso {
        int versione;
        std::uint32_t flag;
        Bytes codaTp;     // after the satellite byte
        Bytes codaCanale; // after Audio
        std::int16_t nid, tid, onid, spectrum, extra, provider, tuner;
        bool providerSezione;
    };
    // GMT 7, then per version; channel: [ExtraNDF 0x55] transponder 0, VEcm 1, AEcm 2, [provider 0], [tuner 9]
    const Caso casi[] = {
        {0, 0x1F, {7, 0, 0, 0, 0x22, 0, 0x11, 0}, {0, 0, 1, 0, 2, 0}, 0x11, 0x22, 0x11, 0, -1, -1, 0, false},
        {1, 0x1F, {7, 0, 0, 0, 0x22, 0, 0x11, 0}, {0, 0, 1, 0, 2, 0}, 0x11, 0x22, 0x11, 0, -1, -1, 0, false},
        {2, 0x1F, {7, 0, 0, 0, 0x22, 0, 0x11, 0}, {0, 0, 1, 0, 2, 0, 0, 0}, 0x11, 0x22, 0x11, 0, -1, 0, 0, true},
        {3, 0x1F, {7, 0, 0, 0, 0x22, 0, 0x11, 0}, {0, 0, 1, 0, 2, 0, 0, 0, 9, 0}, 0x11, 0x22, 0x11, 0, -1, 0, 9, true},
        {4,
         0x07,
         {7, 0, 0, 0, 0x22, 0, 0x11, 0, 0x33, 0, 4, 1, 2, 0},
         {0x55, 0, 0, 0, 1, 0, 2, 0, 0, 0, 9, 0},
         0x11,
         0x22,
         0x33,
         2,
         0x55,
         0,
         9,
         true},
        {5, 0x07, {7, 0, 0, 0, 2, 0}, {0, 0, 1, 0, 2, 0, 0, 0, 9, 0}, -1, 0, -1, 2, -1, 0, 9, true},
        {5,
         0x1F,
         {0x11, 0, 0x22, 0, 0x33, 0, 4, 1, 7, 0, 0, 0, 2, 0},
         {0x55, 0, 0, 0, 1, 0, 2, 0, 0, 0, 9, 0},
         0x11,
         0x22,
         0x33,
         2,
         0x55,
         0,
         9,
         true},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(testing::Message() << "versione " << k.versione << " flag " << k.flag);
        Fabbrica f;
        f.header('P', k.versione, k.flag);
        f.b({64}).lnbVuoti(64);
        f.b({64}).satellitiVuoti(0, (k.flag & 0x02) != 0);
        f.w(1);
        if (k.flag & 0x01) f.b({0});
        f.w(10744).w(22000).b({0, 0, 0});
        for (auto x : k.codaTp)
            f.b({x});
        f.w(1).nome("X").w(1).w(2).w(3).b({0}).b({0}).b({0});
        if (k.flag & 0x04) f.l(0);
        f.b({0, 0});
        for (auto x : k.codaCanale)
            f.b({x});
        f.b({0});
        if (k.providerSezione) f.w(1).nome("ABC");
        auto file = f.Chiudi();

        SvuotaLista();
        ASSERT_EQ(LeggiListaNDFDati(file, LISTA_NDP), 0);
        const auto& t = Lista().TabTransponder.at(0);
        EXPECT_EQ(t.NID, k.nid);
        EXPECT_EQ(t.TID, k.tid);
        EXPECT_EQ(t.ONID, k.onid);
        EXPECT_EQ(t.GMTError, 7);
        EXPECT_EQ(t.Spectrum, k.spectrum);
        const auto& c = Lista().TabCanali.at(0);
        EXPECT_EQ(c.ExtraNDF, k.extra);
        EXPECT_EQ(c.VEcm, 1);
        EXPECT_EQ(c.AEcm, 2);
        EXPECT_EQ(c.IndiceProvider, k.provider);
        EXPECT_EQ(c.TunerVideo, k.tuner);
        EXPECT_EQ(Lista().TabProvider.size(), k.providerSezione ? 1u : 0u);
    }
}

} // namespace
