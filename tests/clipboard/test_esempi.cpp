// The item lines of the four kinds and of the sibling editor's format, character by character.
#include <gtest/gtest.h>

#include <functional>

#include "ListaDiProva.h"
#include "clipboard/FormatoQRV.h"
#include "clipboard/ScambioCanali.h"
#include "clipboard/ScambioPreferiti.h"
#include "clipboard/ScambioSatelliti.h"
#include "clipboard/ScambioTransponder.h"

namespace {

// Read it as 000 003 000 065, the oscillator frequencies 09750 and 10600, name length 007, the
// name, position 0130 and nine more digits. The name is not padded, so the length in front of it
// tells where the next field starts.
const std::string SatHotbird = "0000030000650975010600007Hotbird0130000000000";

class EsempiAppunti : public ListaAppunti {
protected:
    void SetUp() override {
        ListaAppunti::SetUp();
        CreaLista();
    }
    // 55 digits, beginning with frequency 11766, symbol rate 27500 and 049, which is the byte 0x31
    // in decimal. The channel and transponder tests share it, so both lines must carry the same
    // transponder text.
    static std::string Tp0() { return "0001176627500049000003180030000000000000214748364800000"; }
};

TEST_F(EsempiAppunti, RigaDelSatellite) {
    EXPECT_EQ(RigaSatelliteAppunti(0), SatHotbird);
    // A free slot: no name, position 0; a negative oscillator frequency comes out as 0.
    m().TabLNB[5].LNBFreqL = -100;
    EXPECT_EQ(RigaSatelliteAppunti(5), "000003000065"
                                       "0000000000"
                                       "000"
                                       "0000"
                                       "000000000");
}

TEST_F(EsempiAppunti, RigaDelCanale) {
    const std::string canale = "004Alfa034010010100512"
                               "00100200512"
                               "00100900650"
                               "000"
                               "0000000000000000"
                               "65535655356553500000100";
    // The channel's own part is 86 characters here, 4 of them the name "Alfa"; a longer name moves
    // everything after it.
    EXPECT_EQ(canale.size(), 66u + 4 + 16);
    EXPECT_EQ(RigaCanaleAppunti(0), canale + "_" + Tp0() + "_" + SatHotbird + "_003RAI");
    // On a terrestrial transponder the satellite is the mark 255; without provider the name length 000.
    const std::string riga = RigaCanaleAppunti(9);
    EXPECT_EQ(riga.substr(riga.size() - 8), "_255_000");
}

TEST_F(EsempiAppunti, RigaDelTransponder) {
    EXPECT_EQ(Tp0().size(), 55u);
    // Unlike the channel line, this one has a three-digit field before the satellite text. For a
    // terrestrial transponder that field is 255 and ends the line, hence 55 + 4 = 59 below.
    EXPECT_EQ(RigaTransponderAppunti(0), Tp0() + "_000_" + SatHotbird);
    const std::string terrestre = RigaTransponderAppunti(3);
    EXPECT_EQ(terrestre.size(), 59u);
    EXPECT_EQ(terrestre.substr(55), "_255");
}

TEST_F(EsempiAppunti, RigaDellaVoce) {
    m().TabTransponder.Scrivi(0).GMTError = 0;
    m().TabPreferiti.Scrivi(0).IndiciCanali = {0};
    m().TabPreferiti.Scrivi(0).IdCanali = {100};
    m().TabPreferiti.Scrivi(0).NumVoci = 1;
    EXPECT_EQ(RigaVoceAppunti(0, 0), "004Alfa03401_11766275000490000000000000_" + SatHotbird);
    auto& t = m().TabTransponder.Scrivi(3);
    t.SymbolRate = 0;
    t.GMTError = 0;
    // Channel 9 gets the SID and name of channel 0, so the two expected lines differ only in their
    // transponder and satellite parts.
    m().TabCanali.Scrivi(9).SID = 3401;
    ImpostaNome(m().TabCanali.Scrivi(9), "Alfa");
    // Only the index changes; the key stays 100. The expected line has channel 9's frequency,
    // 7060, so the entry is resolved through its index.
    m().TabPreferiti.Scrivi(0).IndiciCanali = {9};
    EXPECT_EQ(RigaVoceAppunti(0, 0), "004Alfa03401_07060000000000000000000000_255");
}

TEST_F(EsempiAppunti, TestoInteroConConteggio) {
    // The second argument comes back as the HWND line; the four-digit count and one CRLF-ended
    // line for each satellite follow.
    const std::string testo = TestoSatellitiAppunti({0, 1}, 77);
    EXPECT_EQ(testo, "Vestrelle - SatList_Clipboard Ver.5\r\nHWND=77\r\n0002\r\n" + SatHotbird +
                         "\r\n0000030000650975010600005Astra0192000000000\r\n");
}

// The sibling editor's example: Alfa on the sixth transponder, which carries twelve channels.
class EsempiQRV : public ListaAppunti {
protected:
    void SetUp() override {
        ListaAppunti::SetUp();
        auto& l = m();
        SvuotaLista();
        l.ListaAperta = true;
        ImpostaNome(l.TabSatelliti[0], "Hotbird");
        l.TabLNB[0] = DatiLNB{0, 3, 0, 65, 9750, 10600};
        // Six identical transponders, so that the one under test has index 5.
        for (int t = 0; t < 6; ++t) {
            DatiTransponder tp;
            tp.Frequenza = 11766;
            tp.SymbolRate = 27500;
            tp.PolModFec = 0x31;
            tp.TID = 300;
            tp.NID = 318;
            l.TabTransponder.push_back(tp);
        }
        // All twelve channels point at index 5, which gives the count byte 0C in parteTp.
        for (int c = 0; c < 12; ++c) {
            DatiCanale ch = DatiCanale::Nuovo();
            ImpostaNome(ch, c == 0 ? "Alfa" : "X");
            ch.Flag = 0;
            ch.IndiceTransponder = 5;
            ch.SID = 3401;
            ch.NumVPid = 1;
            ch.VPid = {512};
            ch.TipoVPid = {0};
            ch.NumAPid = 1;
            ch.APid = {650};
            ch.LinguaAPid = {0};
            ch.PCR = 512;
            l.TabCanali.push_back(ch);
        }
        RiempiTutteLeViste();
    }
    std::string Riga(int c = 0) { return TestoCanaliQRV({c}).substr(std::string(Testata).size()); }
    // The transponder header differs in letters but has the same length, so the tests also use
    // this one to strip the header from TestoTransponderQRV.
    static constexpr const char* Testata = "Quorvane - ChList_Clipboard v1.7\r\nTSRSec\r\n0001\r\n";
    // 457FBF80 is 1166000000, that is 11766 - 10600 = 1166 MHz in Hz. Then come TID 012C (300),
    // NID 013E (318), the channel count 0C, 00, the FEC index 02, the flag byte 03 and, after the
    // underscore, symbol rate 6B6C (27500).
    const std::string parteTp = "457FBF80012C013E0C000203_6B6C";
};

TEST_F(EsempiQRV, RigaDelCanaleEParteDelTransponder) {
    EXPECT_EQ(TestoCanaliQRV({0}), std::string(Testata) +
                                       "416C666100000000000000000000000004050D490200028AFFFFFFFF020000_" + parteTp +
                                       "\r\n");
    EXPECT_EQ(TestoTransponderQRV({5}), "Quorvane - TpList_Clipboard v1.6\r\nTSRSec\r\n0001\r\n" + parteTp + "\r\n");
}

TEST_F(EsempiQRV, NomiDiOgniLunghezza) {
    auto& c = m().TabCanali.Scrivi(0);
    ImpostaNome(c, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(Riga().substr(0, 32), "4142434445464748494A4B4C4D4E4F50");
    // Twenty characters give the same 32 hex digits as sixteen: the name is cut to its fixed
    // field.
    ImpostaNome(c, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(Riga().substr(0, 32), "4142434445464748494A4B4C4D4E4F50");
    // The placeholder of an empty stored name: its length of 0 gives sixteen codes 0.
    c.Nome = "\xA0";
    c.LenNome = 0;
    EXPECT_EQ(Riga().substr(0, 32), std::string(32, '0'));
}

TEST_F(EsempiQRV, PidVideoAudioEFlag) {
    auto& c = m().TabCanali.Scrivi(0);
    // Offsets are in hex digits after the header: 32 is the flag byte (04 when no flag is set), 40
    // the video PID, 44 the audio PID. A PID of 0 and a PID count of 0 both come out as FFFF, and
    // the AC3 bit is dropped from the audio PID.
    const struct {
        std::function<void(DatiCanale&)> cambia;
        std::size_t posizione;
        std::string atteso;
    } casi[] = {
        {[](DatiCanale& c) { c.VPid = {0}; }, 40, "FFFF"},
        {[](DatiCanale& c) { c.NumVPid = 0; }, 40, "FFFF"},
        {[](DatiCanale& c) { c.APid = {0}; }, 44, "FFFF"},
        {[](DatiCanale& c) { c.NumAPid = 0; }, 44, "FFFF"},
        {[](DatiCanale& c) { c.APid = {static_cast<std::int16_t>(PidAC3 | 650)}; }, 44, "028A"},
        {[](DatiCanale& c) { c.Flag = FlagBloccato | FlagSalta; }, 32, "87"},
        {[](DatiCanale& c) { c.CAS = CodVia; }, 32, "14"},
    };
    for (const auto& caso : casi) {
        // Each case starts from the untouched channel; without the restore below, changes would
        // add up from one case to the next.
        const DatiCanale prima = c;
        caso.cambia(c);
        EXPECT_EQ(Riga().substr(caso.posizione, caso.atteso.size()), caso.atteso);
        c = prima;
    }
    // Locked, skipped and in a favourite group: 0x80 is already there.
    c.Flag = FlagBloccato | FlagSalta;
    DatiPreferito g;
    g.NumVoci = 1;
    g.IndiciCanali = {0};
    g.IdCanali = {0};
    m().TabPreferiti = {g};
    EXPECT_EQ(Riga().substr(32, 2), "87");
}

TEST_F(EsempiQRV, BandaSpettroEPorta) {
    auto& t = m().TabTransponder.Scrivi(5);
    // Builds the text anew at each call, so it shows whatever was last changed in the transponder,
    // LNB or satellite.
    auto parte = [&] { return TestoTransponderQRV({5}).substr(std::string(Testata).size()); };
    // 11600 is the last frequency on the low oscillator: 11600 - 9750 = 1850 MHz. At 11601 the
    // high one applies, 11601 - 10600 = 1001 MHz, and bit 0 of the flag byte is set.
    t.Frequenza = 11600;
    EXPECT_EQ(parte().substr(0, 8), "6E44C280");
    EXPECT_EQ(parte().substr(22, 2), "02");
    t.Frequenza = 11601;
    EXPECT_EQ(parte().substr(0, 8), "3BAA0C40");
    EXPECT_EQ(parte().substr(22, 2), "03");
    // Frequency 0 is written as 0, with no oscillator subtracted, which would give a negative
    // value.
    t.Frequenza = 0;
    EXPECT_EQ(parte().substr(0, 8), "00000000");
    t.Frequenza = 11766;
    // Spectrum 2 leaves the flag byte as it was; only 1 adds 0x04.
    t.Spectrum = 2;
    EXPECT_EQ(parte().substr(22, 2), "03");
    t.Spectrum = 1;
    EXPECT_EQ(parte().substr(22, 2), "07");
    // Back to 0, so that the port checks below see only the port's own bit: 0x10 for port 2,
    // nothing for 0x21.
    t.Spectrum = 0;
    m().TabLNB[0].SwitchPort = 0x21;
    EXPECT_EQ(parte().substr(22, 2), "03");
    m().TabLNB[0].SwitchPort = 2;
    EXPECT_EQ(parte().substr(22, 2), "13");
    // A motor in the switch byte gives the satellite's DiSEqC ID as positioner byte.
    m().TabLNB[0].Switch = 0x04;
    m().TabSatelliti[0].DiSEqCID = 9;
    EXPECT_EQ(parte().substr(16, 2), "09");
    const struct {
        Byte fec;
        const char* indice;
    } fec[] = {{1, "00"}, {2, "01"}, {3, "02"}, {4, "03"}, {5, "04"}, {0, "02"}, {8, "02"}};
    for (const auto& f : fec) {
        // The FEC sits in the high four bits: 5 becomes 0x50 and gives index 04. Values 1 to 5 map
        // to one less, while 0 and 8 fall back to 02, the index of 3.
        t.PolModFec = static_cast<Byte>(f.fec << 4);
        EXPECT_EQ(parte().substr(20, 2), f.indice);
    }
}

TEST_F(EsempiQRV, TransponderTerrestreScrittoConIlConteggioDeiCanali) {
    auto& t = m().TabTransponder.Scrivi(5);
    t.IndiceSatellite = SatelliteTerrestre;
    m().TabLNB[0].SwitchPort = 3;
    const std::string parte = TestoTransponderQRV({5}).substr(std::string(Testata).size());
    // This byte keeps the count of twelve channels, and port 3, set on slot 0, leaves no trace in
    // the flag byte below.
    EXPECT_EQ(parte.substr(16, 2), "0C");
    EXPECT_EQ(parte.substr(22, 2), "03");
}

TEST_F(EsempiQRV, ConteggioInEsadecimale) {
    // The same channel 300 times: repeated indices are counted one by one, and 300 is 012C in hex.
    std::vector<int> indici(300, 0);
    // The header ends with the four count digits and a CRLF, so the count starts six characters
    // before its end.
    EXPECT_EQ(TestoCanaliQRV(indici).substr(std::string(Testata).size() - 6, 4), "012C");
}

} // namespace
