// The single lines and values of the Linux receivers' files, against the worked examples of the formats.
#include <gtest/gtest.h>

#include "formats/linux_enigma/BouquetEnigma.h"
#include "formats/linux_enigma/DatabaseServizi.h"
#include "formats/linux_enigma/EsportaNeutrino.h"
#include "formats/linux_enigma/SatellitesXml.h"
#include "formats/linux_enigma/TestiLinux.h"
#include "formats/linux_enigma/TipoServizio.h"
#include "model/Impostazioni.h"
#include "support/ModelloDiProva.h"

namespace {

// Where a test needs a ContestoLinux, it builds it after the tables are written through m(), and
// builds another one after changing them. Keep that order when adding cases, so that an
// expectation speaks of the tables as they then stand.
class FormeLinux : public ModelloPulito {
protected:
    // One transponder on slot 0 at gradi and one channel on it.
    void UnCanale(std::int16_t gradi, const DatiTransponder& tp, const DatiCanale& ch) {
        // Gradi counts tenths of a degree eastwards from 0 to 3599, so 192 is 19.2 E and 3550 is
        // 5.0 W. Tp puts its transponder on slot 0, which ties it to this satellite.
        m().TabSatelliti[0].Gradi = gradi;
        ImpostaNome(m().TabSatelliti[0], "Sat");
        // Both tables are replaced, not extended: transponder and channel land at index 0, the
        // index the tests hand to the line writers, and a test may call this in a loop without
        // rows piling up.
        m().TabTransponder = {tp};
        m().TabCanali = {ch};
        RiempiTutteLeViste();
    }
};

// polModFec packs three values: polarisation in the two low bits (0 vertical, 1 horizontal, 2
// right, 3 left), system and modulation in the next two (0 is DVB-S, 0x04 DVB-S2 QPSK, 0x0C DVB-S2
// 8PSK), code rate in the high four. So 0x0C | 0x20 is vertical, DVB-S2 8PSK, rate 2/3.
DatiTransponder Tp(Byte polModFec, std::int16_t nid, std::int16_t tid) {
    auto t = TransponderDiProva(11778, 0, polModFec);
    t.NID = nid;
    t.TID = tid;
    return t;
}

} // namespace

TEST_F(FormeLinux, FormeDegliIdentificativi) {
    // An identifier of 0 counts as unknown and is written FFFF, while Esadecimale4 writes the
    // plain number, 0000. The signed 16-bit value goes out as its bit pattern, so -32768 becomes
    // 8000.
    EXPECT_EQ(Identificativo4(0), "FFFF");
    EXPECT_EQ(Identificativo4(-32768), "8000");
    EXPECT_EQ(Identificativo4(0x44D), "044D");
    EXPECT_EQ(IdentificativoBreve(0x44D), "44D");
    EXPECT_EQ(Esadecimale4(1), "0001");
    EXPECT_EQ(Esadecimale4(0), "0000");
    EXPECT_EQ(PosizioneTesto(192), "192");
    // Positions beyond 1800 turn into negative western ones by taking off 3600: 3300 gives -300
    // and 1801 gives -1799. 1800 itself still counts as east, which is the edge the next two lines
    // hold.
    EXPECT_EQ(PosizioneTesto(3300), "-300");
    EXPECT_EQ(PosizioneTesto(1800), "1800");
    EXPECT_EQ(PosizioneTesto(1801), "-1799");
    // The literal is split after \xB0 because E is a hexadecimal digit and would be read as part
    // of the escape. W is not one, so the western names need no split.
    EXPECT_EQ(NomeSatelliteGenerato(192), "Satellite 019.2\xB0"
                                          "E");
    EXPECT_EQ(NomeSatelliteGenerato(3550), "Satellite 005.0\xB0W");
    EXPECT_EQ(NomeSatelliteGenerato(1800), "Satellite 180.0\xB0"
                                           "E");
    EXPECT_EQ(NomeSatelliteGenerato(1801), "Satellite 179.9\xB0W");
    EXPECT_EQ(NomeSatelliteGenerato(0), "Satellite 000.0\xB0"
                                        "E");
}

TEST_F(FormeLinux, TestiPerIFileDeiRicevitori) {
    // The receivers read UTF-8: a name keeps its letters; only control characters (and the code page's unassigned
    // bytes, which stand for controls) are replaced.
    EXPECT_EQ(NomeUtf8("WDR HD K\xF6ln \xC7\x80\n\x7F\x81"), "WDR HD K\xC3\xB6ln \xC3\x87\xE2\x82\xAC___");
    EXPECT_EQ(TestoXML("A&B <c> \"d\" \xB0\x80\x01"), "A&amp;B &lt;c&gt; &quot;d&quot; \xC2\xB0\xE2\x82\xAC_");
    // The substitute character is a global setting. With é chosen, the é of the name still passes
    // as a letter, but \x01 falls back to the underscore.
    CarattereSost = "\xE9";
    EXPECT_EQ(NomeUtf8("\xE9\x01"), "\xC3\xA9_") << "a substitute that is not ASCII would not be one";
}

TEST_F(FormeLinux, RigheDeiTransponderNelDatabase) {
    auto s2 = Tp(0x0C | 0x20, 0, 0);
    s2.Pilot = 1;
    s2.Spectrum = 2;
    auto qpsk = Tp(0x04 | 0x30 | 1, 0, 0);
    qpsk.Spectrum = 2;
    auto s = Tp(0x03 | 0xC0, 0, 0);
    s.Spectrum = 0;
    auto lontano = s;
    // Frequency and symbol rate are 16-bit fields read as unsigned: -5000 stands for 65536 - 5000
    // = 60536 MHz, and 40000 is stored as -25536. Both must reach the file as positive numbers
    // with three zeros added.
    lontano.Frequenza = -5000;
    lontano.SymbolRate = static_cast<std::int16_t>(40000 - 65536);
    lontano.Spectrum = 1;
    // DVB-S2 lines carry flags, system, modulation, roll-off and pilot in every version; DVB-S lines of version 3
    // stop after the inversion, where older loaders would have read the system and today's read the flags.
    for (int versione : {2, 3, 4}) {
        const std::string flag = versione == 3 ? "" : ":0";
        EXPECT_EQ(RigaDatiTransponder(s2, 192, versione), "s 11778000:27500000:1:2:192:2:0:1:2:3:1");
        EXPECT_EQ(RigaDatiTransponder(qpsk, 192, versione), "s 11778000:27500000:0:3:192:2:0:1:1:3:0");
        // The rate field is 0, automatic, because the high four bits 0xC name no DVB-S code rate.
        // The line has no system or modulation fields at all.
        EXPECT_EQ(RigaDatiTransponder(s, 3300, versione), "s 11778000:27500000:2:0:-300:0" + flag);
        EXPECT_EQ(RigaDatiTransponder(lontano, 0, versione), "s 60536000:40000000:2:0:0:1" + flag);
    }
}

TEST_F(FormeLinux, RigheDatiDeiServizi) {
    auto radio = CanaleDiProva("R", 1);
    radio.Flag = FlagRadio;
    radio.NumAPid = 1;
    radio.APid = {0x0101};
    // A cached PID is two hexadecimal digits for its kind and four for the PID: 01 and 0101 here.
    // With no provider set, the provider field reads NETWORK.
    EXPECT_EQ(RigaDatiServizio(m(), radio), "c:010101,p:NETWORK");
    EXPECT_EQ(TipoServizioEnigma(radio, Tp(0, 1, 1)), 2);

    auto tv = CanaleDiProva("T", 1);
    tv.NumVPid = 1;
    tv.VPid = {0xA2};
    tv.NumAPid = 1;
    tv.APid = {PidAC3 | 0x60};
    tv.PCR = 0xA2;
    tv.Flag = FlagSalta;
    // The kinds come out in rising order: 00 video, 03 PCR, 04 AC3. The AC3 mark is stored in the
    // same number as the PID; it selects kind 04 and is then taken off, leaving 0060.
    EXPECT_EQ(RigaDatiServizio(m(), tv), "f:0002,c:0000A2,c:0300A2,c:040060,p:NETWORK");
    EXPECT_EQ(TipoServizioEnigma(tv, Tp(0, 1, 1)), 1);
    // The same television channel changes type with its transponder: 1 on DVB-S, 25 on DVB-S2.
    EXPECT_EQ(TipoServizioEnigma(tv, Tp(0x0C, 1, 1)), 25);

    // A DTS or subtitle bit is ours, not part of the PID the receiver tunes.
    tv.APid = {PidDTS | 0x61};
    tv.NumTPid = 1;
    tv.TPid = {PidSub | 0x70};
    tv.Flag = FlagNonAggNome | FlagNonAggSID;
    DatiProvider p;
    ImpostaNome(p, "Sky \xE9");
    m().TabProvider = {p};
    tv.IndiceProvider = 0;
    // The two flags add up to 9, that is 8 + 1. The DTS track goes out as ordinary audio, kind 01,
    // and the provider's name is converted to UTF-8.
    EXPECT_EQ(RigaDatiServizio(m(), tv), "f:0009,c:0000A2,c:010061,c:020070,c:0300A2,p:Sky \xC3\xA9");
    // The loaders split the data line at every comma.
    ImpostaNome(m().TabProvider.Scrivi(0), "Sky, Italia,");
    EXPECT_EQ(RigaDatiServizio(m(), tv), "f:0009,c:0000A2,c:010061,c:020070,c:0300A2,p:Sky_ Italia_");
    // A comma chosen as the substitute would bring back the very separator being removed, so the
    // underscore takes its place.
    CarattereSost = ",";
    EXPECT_EQ(RigaDatiServizio(m(), tv), "f:0009,c:0000A2,c:010061,c:020070,c:0300A2,p:Sky_ Italia_");

    // A PID the list does not know (0) is no cached PID: the receiver finds it itself.
    auto senzaPid = CanaleDiProva("T", 1);
    senzaPid.NumAPid = 1;
    senzaPid.APid = {0};
    // The language makes this audio entry count although its PID is 0: the channel is still
    // television, type 25. Further down, entries of 0 with no language set give 192, the data
    // type.
    senzaPid.LinguaAPid = {22};
    EXPECT_EQ(RigaDatiServizio(m(), senzaPid), "p:NETWORK");
    EXPECT_EQ(TipoServizioEnigma(senzaPid, Tp(0x0C, 1, 1)), 25);
    senzaPid.NumVPid = 1;
    senzaPid.VPid = {0};
    senzaPid.APid = {PidAC3 | 0x60};
    EXPECT_EQ(RigaDatiServizio(m(), senzaPid), "c:040060,p:NETWORK");

    auto dati = CanaleDiProva("D", 1);
    EXPECT_EQ(TipoServizioEnigma(dati, Tp(0, 1, 1)), 192);
    dati.NumVPid = 1;
    dati.VPid = {0};
    dati.NumAPid = 1;
    dati.APid = {0};
    // The radio flag alone does not make a radio service: with no known PID the type stays 192.
    dati.Flag = FlagRadio;
    EXPECT_EQ(TipoServizioEnigma(dati, Tp(0, 1, 1)), 192);
}

TEST_F(FormeLinux, RiferimentiDeiBouquet) {
    auto ch = CanaleDiProva("ZDF", 0x6FEE);
    ch.NumVPid = 1;
    ch.VPid = {0x6E};
    ch.NumAPid = 1;
    ch.APid = {0x78};
    UnCanale(192, Tp(0x01, 0x0001, 0x044D), ch);
    ContestoLinux c(m(), false);
    // The fields run type, SID, TID, NID and namespace. The satellite position fills the upper 16
    // bits of the namespace: 192 is 0xC0, hence C00000. The older form below puts the namespace
    // second, pads the numbers and ends with the type.
    EXPECT_EQ(CreaVoceBouquetEnigma(c, 0), "#SERVICE 1:0:1:6FEE:44D:1:C00000:0:0:0:");
    EXPECT_EQ(CreaRiferimentoEnigma1(c, 0), "6FEE:00C00000:044D:0001:1");

    m().TabTransponder.Scrivi(0).TID = 0;
    m().TabTransponder.Scrivi(0).PolModFec = 0x0C;
    m().TabCanali.Scrivi(0).Flag = FlagRadio;
    ContestoLinux c2(m(), false);
    // The TID of 0 is written FFFF, and radio stays type 2 even on DVB-S2. Without the flag the
    // type is 25, which the bouquet line writes in hexadecimal as 19.
    EXPECT_EQ(CreaVoceBouquetEnigma(c2, 0), "#SERVICE 1:0:2:6FEE:FFFF:1:C00000:0:0:0:");
    EXPECT_EQ(CreaRiferimentoEnigma1(c2, 0), "6FEE:00C00000:FFFF:0001:2");
    m().TabCanali.Scrivi(0).Flag = 0;
    EXPECT_EQ(CreaVoceBouquetEnigma(ContestoLinux(m(), false), 0), "#SERVICE 1:0:19:6FEE:FFFF:1:C00000:0:0:0:");

    m().TabCanali.Scrivi(0).Flag = FlagSalta;
    // A channel to be skipped becomes a marker line, 64, with its name as description.
    // RiferimentoServizioEnigma ignores the flag and still names the service itself.
    EXPECT_EQ(CreaVoceBouquetEnigma(ContestoLinux(m(), false), 0), "#SERVICE 1:64:0:0:0:0:0:0:0:0:\n#DESCRIPTION ZDF");
    EXPECT_EQ(RiferimentoServizioEnigma(ContestoLinux(m(), false), 0), "#SERVICE 1:0:19:6FEE:FFFF:1:C00000:0:0:0:");
}

// The receiver finds a referenced service by its type too: a reference carries the type the database gives it.
TEST_F(FormeLinux, IlRiferimentoHaIlTipoDelDatabase) {
    auto dati = CanaleDiProva("EPG", 0x10);
    UnCanale(3550, Tp(0x0C, 0, 5), dati);
    for (Byte flag : {Byte{0}, FlagRadio}) {
        m().TabCanali.Scrivi(0).Flag = flag;
        ContestoLinux c(m(), false);
        EXPECT_EQ(TipoServizioEnigma(m().TabCanali[0], m().TabTransponder[0]), 192);
        // With a NID of 0 the lower half of the namespace is filled too. 3550 is 0xDDE, 11778 is
        // 0x2E02, and vertical polarisation sets bit 15, which gives DDEAE02. The type 192 is C0
        // here but stays decimal in the older form.
        EXPECT_EQ(CreaVoceBouquetEnigma(c, 0), "#SERVICE 1:0:C0:10:5:FFFF:DDEAE02:0:0:0:");
        EXPECT_EQ(CreaRiferimentoEnigma1(c, 0), "0010:0DDEAE02:0005:FFFF:192");
    }
    auto& ch = m().TabCanali.Scrivi(0);
    ch.NumVPid = 1;
    ch.VPid = {0x100};
    ch.Flag = 0;
    EXPECT_EQ(CreaRiferimentoEnigma1(ContestoLinux(m(), false), 0), "0010:0DDEAE02:0005:FFFF:25");
}

TEST_F(FormeLinux, RigheTroppoLungheTagliateSenzaSpezzareUnCarattere) {
    EXPECT_EQ(RigheEnigma(std::string(300, 'a')), std::string(254, 'a'));
    EXPECT_EQ(RigheEnigma(std::string(254, 'a')), std::string(254, 'a'));
    // The limit is 254 bytes to a line. 253 letters and a two-byte degree sign make 255, so the
    // whole sign goes and 253 bytes remain.
    EXPECT_EQ(RigheEnigma(std::string(253, 'a') + "\xC2\xB0"), std::string(253, 'a'));
    // The limit holds for each line by itself. "#DESCRIPTION " takes 13 bytes, leaving 241 for the
    // text.
    EXPECT_EQ(RigheEnigma("#SERVICE x\n#DESCRIPTION " + std::string(300, 'b')),
              "#SERVICE x\n#DESCRIPTION " + std::string(254 - 13, 'b'));
    EXPECT_EQ(RigheEnigma(""), "");
}

TEST_F(FormeLinux, NomiDeiFileDeiBouquet) {
    // The number is lower-case hexadecimal with at least two digits, growing to three from 256 on.
    // NomeBouquetEsportato accepts just that form, so dbe7, dbe0A and a trailing .bak are not
    // taken for exported files.
    EXPECT_EQ(ParteNomeBouquet(0), "dbe00");
    EXPECT_EQ(ParteNomeBouquet(10), "dbe0a");
    EXPECT_EQ(ParteNomeBouquet(255), "dbeff");
    EXPECT_EQ(ParteNomeBouquet(256), "dbe100");
    EXPECT_TRUE(NomeBouquetEsportato("userbouquet.dbe07.tv"));
    EXPECT_TRUE(NomeBouquetEsportato("userbouquet.dbe100.radio"));
    EXPECT_FALSE(NomeBouquetEsportato("userbouquet.dbe7.tv"));
    EXPECT_FALSE(NomeBouquetEsportato("userbouquet.dbe0A.tv"));
    EXPECT_FALSE(NomeBouquetEsportato("userbouquet.favourites.tv"));
    EXPECT_FALSE(NomeBouquetEsportato("userbouquet.dbe07.tv.bak"));
}

TEST_F(FormeLinux, RigheDiSatellitesXml) {
    auto s = Tp(0x60, 1, 1);         // 8/9
    auto s2 = Tp(0xC0 | 0x0C, 1, 1); // beyond the table, DVB-S2 8PSK
    auto sc = Tp(0xC0, 1, 1);
    m().TabSatelliti[0].Gradi = 1800;
    m().TabSatelliti[1].Gradi = 1801;
    m().TabSatelliti[2].Gradi = 0;
    ImpostaNome(m().TabSatelliti[3], "A \"&\" B");
    sc.IndiceSatellite = 1;
    s2.IndiceSatellite = 0;
    s2.Frequenza = -5000;
    auto terzo = Tp(0, 1, 1);
    terzo.IndiceSatellite = 2;
    auto quarto = Tp(0, 1, 1);
    quarto.IndiceSatellite = 3;
    m().TabTransponder = {s, s2, sc, terzo, quarto};
    for (std::int16_t t = 0; t < 5; ++t)
        m().TabCanali.push_back(CanaleDiProva("c", 1, t == 1 ? std::int16_t{0} : t));
    ContestoLinux c(m(), false);
    EXPECT_EQ(ScriviSatellitesXml(c, VarianteSatellitesXml::Enigma),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!-- useable flags are\n"
              "1   ->  Network Scan\n"
              "2   ->  Use BAT\n"
              "4   ->  Use ONIT\n"
              "8   ->  Skip NITs of known networks\n"
              "and combinations of this.-->\n"
              "\n"
              "<satellites>\n"
              "\t<sat name=\"Satellite 180.0\xC2\xB0"
              "E\" flags=\"1\" position=\"1800\">\n"
              "\t\t<transponder frequency=\"11778000\" symbol_rate=\"27500000\" polarization=\"1\" fec_inner=\"6\" "
              "system=\"0\" modulation=\"1\"/>\n"
              "\t\t<transponder frequency=\"60536000\" symbol_rate=\"27500000\" polarization=\"1\" fec_inner=\"1\" "
              "system=\"1\" modulation=\"2\"/>\n"
              "\t</sat>\n"
              "\t<sat name=\"Satellite 179.9\xC2\xB0W\" flags=\"1\" position=\"-1799\">\n"
              "\t\t<transponder frequency=\"11778000\" symbol_rate=\"27500000\" polarization=\"1\" fec_inner=\"0\" "
              "system=\"0\" modulation=\"1\"/>\n"
              "\t</sat>\n"
              "\t<sat name=\"Satellite 000.0\xC2\xB0"
              "E\" flags=\"1\" position=\"0\">\n"
              "\t\t<transponder frequency=\"11778000\" symbol_rate=\"27500000\" polarization=\"1\" fec_inner=\"0\" "
              "system=\"0\" modulation=\"1\"/>\n"
              "\t</sat>\n"
              "\t<sat name=\"A &quot;&amp;&quot; B\" flags=\"1\" position=\"0\">\n"
              "\t\t<transponder frequency=\"11778000\" symbol_rate=\"27500000\" polarization=\"1\" fec_inner=\"0\" "
              "system=\"0\" modulation=\"1\"/>\n"
              "\t</sat>\n"
              "</satellites>\n");
    // zapit reads system and modulation as Enigma does; on DVB-S it knows only the rates 1/2 to 7/8.
    const std::string neutrino = ScriviSatellitesXml(c, VarianteSatellitesXml::Neutrino);
    // Rate 8/9 on DVB-S, fec_inner 6 for Enigma, becomes 0 for zapit.
    EXPECT_NE(neutrino.find("\t\t<transponder frequency=\"11778000\" symbol_rate=\"27500000\" polarization=\"1\" "
                            "fec_inner=\"0\" system=\"0\" modulation=\"1\"/>\n"),
              std::string::npos);
    EXPECT_NE(neutrino.find("\t\t<transponder frequency=\"60536000\" symbol_rate=\"27500000\" polarization=\"1\" "
                            "fec_inner=\"1\" system=\"1\" modulation=\"2\"/>\n"),
              std::string::npos);
}

TEST_F(FormeLinux, SenzaCanaliSatellitesXmlHaSoloLIntestazione) {
    m().TabTransponder = {Tp(0, 1, 1)};
    ContestoLinux c(m(), false);
    const std::string testo = ScriviSatellitesXml(c, VarianteSatellitesXml::Enigma);
    EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 10);
    EXPECT_TRUE(testo.ends_with("<satellites>\n</satellites>\n"));
}

// zapit keeps code rates in the numbering of the Linux frontends (9 automatic, 4 is 4/5, 5 is 5/6) and tunes a
// transponder as DVB-S2 only when its TS says so.
TEST_F(FormeLinux, TransponderDiZapit) {
    struct Caso {
        Byte polModFec;
        const char* attesi;
    };
    // The high four bits are the list's own rate numbers and need translating: 0x42 holds 4, which
    // is 5/6 and so fec 5, while 0x88 holds 8, which is 4/5 and so fec 4. Modulation 9 is 8PSK,
    // and an unknown rate such as 0xF becomes 9.
    const Caso casi[] = {
        {0x00, "fec=\"9\" pol=\"1\" mod=\"0\" sys=\"0\""}, {0x11, "fec=\"1\" pol=\"0\" mod=\"0\" sys=\"0\""},
        {0x42, "fec=\"5\" pol=\"3\" mod=\"0\" sys=\"0\""}, {0x53, "fec=\"7\" pol=\"2\" mod=\"0\" sys=\"0\""},
        {0x64, "fec=\"8\" pol=\"1\" mod=\"0\" sys=\"1\""}, {0x7C, "fec=\"10\" pol=\"1\" mod=\"9\" sys=\"1\""},
        {0x88, "fec=\"4\" pol=\"1\" mod=\"0\" sys=\"1\""}, {0x9C, "fec=\"11\" pol=\"1\" mod=\"9\" sys=\"1\""},
        {0xFC, "fec=\"9\" pol=\"1\" mod=\"9\" sys=\"1\""},
    };
    for (const auto& caso : casi) {
        UnCanale(192, Tp(caso.polModFec, 1, 1), CanaleDiProva("C", 1));
        const std::string testo = ScriviServiziNeutrino(ContestoLinux(m(), false), LISTA_NEUTRINO3);
        EXPECT_NE(testo.find(std::string(" sr=\"27500000\" ") + caso.attesi + ">\n"), std::string::npos)
            << int{caso.polModFec} << testo;
    }
}

TEST_F(FormeLinux, VociDiNeutrino) {
    auto ch = CanaleDiProva("ZDF", 1);
    auto tp = Tp(0x31, 0, -32768);
    tp.Frequenza = 11766;
    UnCanale(3550, tp, ch);
    ContestoLinux c(m(), false);
    // The bouquet entry gives the frequency in MHz and the position signed, 3550 - 3600 = -50.
    // services.xml below gives the frequency in kHz.
    EXPECT_EQ(CreaVoceBouquetNeutrino(c, 0),
              "\t\t<S i=\"0001\" n=\"ZDF\" t=\"8000\" on=\"FFFF\" s=\"-50\" frq=\"11766\" />");
    EXPECT_NE(
        ScriviServiziNeutrino(c, LISTA_NEUTRINO2)
            .find("\t\t<TS id=\"8000\" on=\"FFFF\" frq=\"11766000\" inv=\"2\" sr=\"27500000\" fec=\"3\" pol=\"0\" "
                  "mod=\"0\" sys=\"0\">\n"
                  "\t\t\t<S i=\"0001\" n=\"ZDF\" t=\"C0\"/>\n"),
        std::string::npos)
        << "zapit reads the type in hexadecimal";

    auto& tv = m().TabCanali.Scrivi(0);
    tv.NumVPid = 1;
    tv.VPid = {0x100};
    tv.NumAPid = 1;
    tv.APid = {PidAC3 | 0x101};
    tv.PMT = -1;
    tv.PCR = 0;
    tv.NumTPid = 1;
    tv.TPid = {PidSub | 0x20};
    // The AC3 and subtitle marks are taken off the PIDs, a PMT of -1 is written as FFFF, and the
    // PCR of 0 is left out.
    EXPECT_NE(ScriviServiziNeutrino(ContestoLinux(m(), false), LISTA_NEUTRINO3)
                  .find("\t\t\t<S i=\"0001\" n=\"ZDF\" t=\"1\" v=\"100\" a=\"101\" pmt=\"FFFF\" tx=\"20\"/>\n"),
              std::string::npos);
    // Marked as radio, the same channel is written with type 2 and without any of its PIDs.
    tv.Flag = FlagRadio;
    EXPECT_NE(ScriviServiziNeutrino(ContestoLinux(m(), false), LISTA_NEUTRINO3)
                  .find("\t\t\t<S i=\"0001\" n=\"ZDF\" t=\"2\"/>\n"),
              std::string::npos);
}
