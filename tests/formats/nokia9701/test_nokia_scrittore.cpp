/*
 * Exports models built by hand and checks the Nokia file line by line. The fixture adds
 * transponders and channels, exports to a temporary file and splits it into lines, which the tests
 * look up by position or by prefix. Position matters because the channel section has 3998 TV
 * slots, filled up with void lines, before the radios. The last tests cover selection, more TV
 * channels than slots, and exports that have to fail.
 */
#include <gtest/gtest.h>

#include "formats/nokia9701/ListaNokia9701.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "support/ModelloDiProva.h"
#include "support/TestoDiProva.h"

namespace {

const char* const Vuoto = "  <VOID/>";

class ScrittoreNokia : public ModelloPulito {
protected:
    std::vector<std::string> Esporta(bool solo = false) {
        const std::string path = CartellaTemporanea() + "/lista.xch";
        // EXPECT and not ASSERT, because an ASSERT returns without a value and does not compile in
        // a function that returns one.
        EXPECT_TRUE(EsportaListaNokia9701(path, solo));
        return RigheCRLF(LeggiTestoDiProva(path));
    }

    static std::vector<std::string> Righe(const std::vector<std::string>& righe, const std::string& prefisso) {
        std::vector<std::string> r;
        for (const auto& riga : righe)
            if (riga.starts_with(prefisso)) r.push_back(riga);
        return r;
    }

    // 0x31 is FEC 3/4 in the high four bits and horizontal in the low ones. The NID of -1 is
    // written as 65535.
    void Transponder(std::int16_t sr, Byte sat = 0) {
        DatiTransponder tp = TransponderDiProva(11747, sat, 0x31);
        tp.SymbolRate = sr;
        tp.TID = 1000;
        tp.NID = -1;
        m().AggiungiTransponder(tp);
    }

    void Aggiungi(DatiCanale ch) { m().AggiungiCanale(ch); }

    static DatiCanale Canale(const char* nome, std::int16_t sid, Byte flag) {
        DatiCanale ch = CanaleDiProva(nome, sid, 0);
        // A PMT of -1 means none, and the PmtPid attribute is then left out.
        ch.PMT = -1;
        ch.Flag = flag;
        return ch;
    }
};

} // namespace

TEST_F(ScrittoreNokia, ListaVuota) {
    const auto righe = Esporta();
    // One opening line, 3998 void TV slots and the seven closing lines compared below. Radio slots
    // are not filled up.
    ASSERT_EQ(righe.size(), 1u + 3998 + 7);
    EXPECT_EQ(righe[0], "<TCS Size=\"5997\">");
    for (int k = 1; k <= 3998; ++k)
        ASSERT_EQ(righe[k], Vuoto);
    const std::vector<std::string> coda(righe.begin() + 3999, righe.end());
    EXPECT_EQ(coda, (std::vector<std::string>{"</TCS>", "", "<TPT Size=\"1000\">", "</TPT>", "", "<TSR>", "</TSR>"}));
}

TEST_F(ScrittoreNokia, RigheDiCanaliTransponderESymbolRate) {
    Transponder(27500);
    m().TabLNB[0].Switch = 1;
    m().TabLNB[0].SwitchPort = 2;
    // 40000 does not fit a signed 16-bit SID, so it is stored as -25536 and has to come out as
    // 40000 again.
    DatiCanale tv = Canale("A&B<\"\xE9", static_cast<std::int16_t>(40000 - 65536), FlagCodificato | FlagBloccato);
    tv.NumVPid = 1, tv.VPid = {511}, tv.TipoVPid = {2};
    // Only the first audio PID reaches the file, and without its AC3 bit: 512 is written and 513
    // is not. The teletext PID loses its subtitle bit in the same way.
    tv.NumAPid = 2, tv.APid = {static_cast<std::int16_t>(512 | PidAC3), 513}, tv.LinguaAPid = {0, 1};
    tv.NumTPid = 1, tv.TPid = {static_cast<std::int16_t>(576 | PidSub)}, tv.TipoTPid = {1};
    tv.PCR = 511, tv.PMT = 100, tv.AEcm = 1800;
    Aggiungi(tv);
    // A skipped channel is written with TP="0", which the reader turns back into the skip flag.
    // Its PCR of -1 comes out as 65535.
    DatiCanale dati = Canale("Dati", 5, FlagSalta);
    dati.PCR = -1;
    Aggiungi(dati);
    DatiCanale radio = Canale("Radio", 6, FlagRadio);
    // The radio's video PID 99 must not appear: the reader takes a channel with a video PID for TV
    // when the layout is not kept.
    radio.NumVPid = 1, radio.VPid = {99}, radio.TipoVPid = {2};
    radio.NumAPid = 1, radio.APid = {700}, radio.LinguaAPid = {0};
    Aggiungi(radio);
    Aggiungi(Canale("\xA0", 0, 0)); // an empty slot kept from a file
    DatiPreferito p;
    ImpostaNome(p, "Fav");
    m().AggiungiPreferito(p);
    AggiungiCanaleAPreferito(0, 0);

    const auto righe = Esporta();
    // The opening line, 3998 TV slots and one radio make 4000 lines; nine more close the channels
    // and hold one transponder and one symbol rate.
    ASSERT_EQ(righe.size(), 4009u);
    EXPECT_EQ(righe[1], "  <CH Name=\"A&amp;B&lt;&quot;&#xE9;\" Sid=\"40000\" TP=\"1\" VideoPid=\"511\" VideoEcm=\"0\" "
                        "AudioPid=\"512\" AudioEcm=\"1800\" TeletextPid=\"576\" PcrPid=\"511\" PmtPid=\"100\" "
                        "Locked=\"True\" Favorite=\"True\"/>");
    EXPECT_EQ(righe[2], "  <CH Name=\"Dati\" Sid=\"5\" TP=\"0\" VideoPid=\"0\" PcrPid=\"65535\"/>");
    EXPECT_EQ(righe[3], Vuoto);
    EXPECT_EQ(righe[3998], Vuoto);
    EXPECT_EQ(righe[3999], "  <CH Name=\"Radio\" Sid=\"6\" TP=\"1\" AudioPid=\"700\" PcrPid=\"0\"/>");
    EXPECT_EQ(righe[4000], "</TCS>");
    // Port 2 counts from 0 and gives input C. Channels="4" counts the skipped channel and the
    // empty slot too, since they sit on this transponder.
    EXPECT_EQ(Righe(righe, "  <TP "),
              (std::vector<std::string>{"  <TP Frequency=\"11747.00\" Polarity=\"H\" SR=\"1\" Fec=\"3/4\" Band=\"Low\" "
                                        "Lnb=\"C\" Tid=\"1000\" Nid=\"65535\" Channels=\"4\" Spectrum=\"Direct\"/>"}));
    EXPECT_EQ(Righe(righe, "  <SR "), (std::vector<std::string>{"  <SR Value=\"27500\"/>"}));
}

TEST_F(ScrittoreNokia, EcmIngressiESymbolRateCondivisi) {
    // Rates that differ by 1 share an entry, those that differ by 2 do not: 27501 uses the line of
    // 27500, but 22002 gets its own beside 22000.
    for (std::int16_t sr : {27500, 27501, 22000, 27499, 22002})
        Transponder(sr);
    m().TabTransponder.Scrivi(1).IndiceSatellite = 1; // port 0: no Lnb
    m().TabTransponder.Scrivi(2).IndiceSatellite = 2; // DiSEqC 1.1 port only: no Lnb
    m().TabTransponder.Scrivi(3).IndiceSatellite = SatelliteTerrestre;
    m().TabTransponder.Scrivi(4).Spectrum = 1;
    m().TabTransponder.Scrivi(4).PolModFec = 0x02 | 0x70; // right circular, 3/5
    m().TabLNB[0].Switch = 1, m().TabLNB[0].SwitchPort = 3;
    m().TabLNB[1].Switch = 1, m().TabLNB[1].SwitchPort = 0;
    m().TabLNB[2].Switch = 2, m().TabLNB[2].SwitchPort = 0x40;
    DatiCanale chiaro = Canale("Chiaro", 1, 0);
    chiaro.NumVPid = 1, chiaro.VPid = {100}, chiaro.TipoVPid = {2};
    chiaro.NumAPid = 1, chiaro.APid = {101}, chiaro.LinguaAPid = {0};
    Aggiungi(chiaro);
    DatiCanale cas = chiaro;
    // A conditional access system alone marks the channel as coded: both ECM attributes appear
    // with 0 although no ECM was set.
    cas.CAS = CodSeca;
    Aggiungi(cas);

    const auto righe = Esporta();
    const auto ch = Righe(righe, "  <CH ");
    ASSERT_EQ(ch.size(), 2u);
    EXPECT_EQ(ch[0].find("Ecm"), std::string::npos);
    EXPECT_NE(ch[1].find("VideoEcm=\"0\" AudioPid=\"101\" AudioEcm=\"0\""), std::string::npos);
    // The terrestrial transponder gets no line: it would read back as a satellite's.
    const auto tp = Righe(righe, "  <TP ");
    ASSERT_EQ(tp.size(), 4u);
    EXPECT_NE(tp[0].find("SR=\"1\" Fec=\"3/4\" Band=\"Low\" Lnb=\"D\""), std::string::npos);
    EXPECT_NE(tp[1].find("SR=\"1\" Fec=\"3/4\" Band=\"Low\" Tid"), std::string::npos);
    EXPECT_NE(tp[2].find("SR=\"2\" Fec=\"3/4\" Band=\"Low\" Tid"), std::string::npos);
    // The fifth transponder is the fourth line, as the terrestrial one is left out. Right circular
    // has its lowest bit clear, like vertical, and is written as V.
    EXPECT_NE(tp[3].find("Polarity=\"V\" SR=\"3\""), std::string::npos);
    EXPECT_NE(tp[3].find("Spectrum=\"Inverse\""), std::string::npos);
    EXPECT_EQ(Righe(righe, "  <SR "), (std::vector<std::string>{"  <SR Value=\"27500\"/>", "  <SR Value=\"22000\"/>",
                                                                "  <SR Value=\"22002\"/>"}));
}

TEST_F(ScrittoreNokia, SoloSelezionatiEOltre3998CanaliTv) {
    Transponder(27500);
    for (int k = 0; k < 4000; ++k)
        Aggiungi(Canale(("C" + std::to_string(k)).c_str(), static_cast<std::int16_t>(k + 1), 0));
    auto righe = Esporta();
    // No fill: the last TV channels stand in the radio slots.
    EXPECT_EQ(Righe(righe, Vuoto).size(), 0u);
    EXPECT_EQ(righe[4000], "  <CH Name=\"C3999\" Sid=\"4000\" TP=\"1\" VideoPid=\"0\" PcrPid=\"0\"/>");

    // Rows count from 1: rows 3 and 10 are C2 and C9. The two channels leave 3998 - 2 = 3996 void
    // lines.
    viste.SelezionaRiga(Vista::Canali, 3, true);
    viste.SelezionaRiga(Vista::Canali, 10, true);
    righe = Esporta(true);
    const auto ch = Righe(righe, "  <CH ");
    ASSERT_EQ(ch.size(), 2u);
    EXPECT_NE(ch[0].find("Name=\"C2\""), std::string::npos);
    EXPECT_NE(ch[1].find("Name=\"C9\""), std::string::npos);
    EXPECT_EQ(Righe(righe, Vuoto).size(), 3996u);
    // Every channel of the list counts on its transponder.
    EXPECT_NE(Righe(righe, "  <TP ")[0].find("Channels=\"4000\""), std::string::npos);
}

TEST_F(ScrittoreNokia, TroppiSymbolRateNonToccanoIlVecchioFile) {
    // Steps of 3 keep the rates from sharing an entry, so 257 transponders need 257 SR lines,
    // which is refused. The old file must survive, so the writer may not open it for writing
    // before this is known.
    for (int k = 0; k < 257; ++k)
        Transponder(static_cast<std::int16_t>(1000 + 3 * k));
    const std::string path = ScriviTestoDiProva("vecchia.xch", "vecchia");
    EXPECT_FALSE(EsportaListaNokia9701(path, false));
    EXPECT_EQ(LeggiTestoDiProva(path), "vecchia");
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find("N.9"), std::string::npos);
    // Down to 256 rates, so that this export is left to fail on its path and adds a second
    // message.
    m().TabTransponder.pop_back();
    EXPECT_FALSE(EsportaListaNokia9701(PercorsoNonScrivibile(), false));
    EXPECT_EQ(messaggi.mostrati.size(), 2u);
}
