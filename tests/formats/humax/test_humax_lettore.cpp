/*
 * Writes Humax channel lists as tab-separated text, imports them and checks the model and the
 * messages that result. Importa joins the lines, prepares the model and calls the reader; Voci
 * turns a favourite group back into channel names. Sections refer to one another by position, and
 * the cases follow what happens when a target was merged, skipped or never there. Values outside a
 * field's range refuse the whole file, while broken references drop single records that are
 * counted in one message. The last tests import the same list twice and read back an exported one.
 */
#include <gtest/gtest.h>

#include "formatcore/ElementiTralasciati.h"
#include "formatcore/LetturaConScarti.h"
#include "formats/humax/FileHumax.h"
#include "formats/humax/ListaHumax.h"
#include "formats/humax/SatellitiHumax.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "platform/codici/CodePage1252.h"
#include "support/ModelloDiProva.h"
#include "support/TestoDiProva.h"

namespace {

// The reader wants this first line to the letter: a trailing space or lower case is enough for a
// refusal.
const char* const Intestazione = "[FORMULA V3 FILE]";

class LettoreHumax : public ModelloPulito {
protected:
    // Ends each line with CR LF and imports the text from a test file. PreparaImportazione has to
    // come first on every call, as it sets whether the list is merged or replaced.
    bool Importa(const std::vector<std::string>& righe, bool unione = false) {
        std::string testo;
        for (const auto& r : righe)
            testo += r + "\r\n";
        PreparaImportazione(unione);
        return ImportaListaHumax(ScriviTestoDiProva("lista.fvt", testo));
    }

    // Names of the channels in a group, in the group's order. gruppo must exist, so a test that is
    // not sure of the import has to check it first.
    std::vector<std::string> Voci(int gruppo) const {
        std::vector<std::string> nomi;
        const auto& p = Lista().TabPreferiti[gruppo];
        for (int e = 0; e < p.NumVoci; ++e)
            nomi.push_back(Lista().TabCanali[p.IndiciCanali[e]].Nome);
        return nomi;
    }
};

// Two antennas, three transponders, two providers, four services, favourite entries in lists A and D.
const std::vector<std::string> Esempio = {
    Intestazione,
    "[ANTENNA]",
    "0\t4294967295\t2\t0\t17\t66\t0\t0\tAstra",
    "1\t9750\t3\t0\t3\t168\t0\t0\tignorato",
    "[TS]",
    "0\t0\t11747\t27500\t0\t2\t318\t1000",
    "1\t1\t12000\t40000\t1\t5\t65535\t65535",
    "0\t0\t11748\t27500\t0\t9\t1\t2",
    "[NETWORK]",
    "Astra",
    "[PROVIDER]",
    "Sky",
    "",
    "[FAVORITE]",
    "0\t3\t1",
    "0\t0\t0",
    "0\t0\t2",
    "0\t0\t0",
    "[SERVICE]",
    "V\t40000\t40000\t512\t650\t513\t1\tTRUE\tfalse\tTrue\t0\t0\tRai 1\t1",
    "TV\t65535\t65535\t0\t700\t0\t17\tFALSE\t TRUE\tFALSE\t1\t1\t\t1",
    "VX\t3\t32767\t100\t101\t102\t0\tFALSE\tFALSE\tFALSE\t2\t0\tTre\t2",
    "v\t4\t100\t0\t0\t0\t15\tFALSE\tFALSE\tFALSE\t1\t0\tQuattro\t3",
    "[MENU]",
    "3\t3\t0",
};

} // namespace

TEST_F(LettoreHumax, EsempioCompleto) {
    ASSERT_TRUE(Importa(Esempio));
    EXPECT_EQ(m().NumCanaliImportati, 4);
    EXPECT_EQ(m().NumTransponderImportati, 2); // the third is within 2 MHz of the first
    EXPECT_EQ(m().NumSatellitiImportati, 2);
    // Four favourite lists and sixteen genres, counted even when they hold no channel.
    EXPECT_EQ(m().NumPreferitiImportati, 20);
    EXPECT_TRUE(messaggi.mostrati.empty());

    const auto& s = m().TabSatelliti;
    const auto& l = m().TabLNB;
    EXPECT_EQ(s[0].Nome, "Astra");
    EXPECT_EQ(s[0].Gradi, 192); // the built-in position of satellite number 2
    EXPECT_EQ(s[0].DiSEqCID, 2);
    // An oscillator field of 4294967295 gives the type 0x41, while the 9750 of the second antenna
    // is stored as a frequency with type 0.
    EXPECT_EQ(l[0].LNBType, 0x41);
    EXPECT_EQ(l[0].Switch, 1);
    EXPECT_EQ(l[0].SwitchPort, 1);
    EXPECT_EQ(l[0].Alimentazione, 3 | 4);
    EXPECT_EQ(s[1].Nome, "Eutelsat W2"); // name code 3
    EXPECT_EQ(s[1].Gradi, 160);
    EXPECT_EQ(l[1].LNBType, 0);
    EXPECT_EQ(l[1].LNBFreqL, 9750);
    EXPECT_EQ(l[1].Switch, 4);
    EXPECT_EQ(l[1].Alimentazione, 3 | 8);

    const auto& t = m().TabTransponder;
    EXPECT_EQ(t[0].PolModFec, 0x31);
    EXPECT_EQ(t[0].NID, 318);
    EXPECT_EQ(t[0].ONID, 318);
    EXPECT_EQ(t[0].TID, 1000);
    EXPECT_EQ(t[1].PolModFec, 0x00);
    // The fields are unsigned 16-bit numbers stored in signed ones: 40000 becomes -25536, and
    // 65535 becomes -1.
    EXPECT_EQ(t[1].SymbolRate, 40000 - 65536);
    EXPECT_EQ(t[1].NID, -1);
    EXPECT_EQ(t[1].IndiceSatellite, 1);

    ASSERT_EQ(m().NumProvider(), 1); // the empty line names no provider
    const auto& c = m().TabCanali;
    EXPECT_EQ(c[0].Nome, "Rai 1");
    EXPECT_EQ(c[0].SID, 40000 - 65536);
    // The PMT field also carries a mark, which ends up as FlagNonAggNome: 40000 - 32768 leaves the
    // PID 7232.
    EXPECT_EQ(c[0].PMT, 7232);
    // The three TRUE or FALSE fields are read without regard to case, so "True" counts; "false" in
    // the middle sets nothing.
    EXPECT_EQ(c[0].Flag, FlagNonAggNome | FlagBloccato | FlagCodificato);
    EXPECT_EQ(c[0].VPid, (std::vector<std::int16_t>{512}));
    EXPECT_EQ(c[0].APid, (std::vector<std::int16_t>{650}));
    EXPECT_EQ(c[0].PCR, 513);
    EXPECT_EQ(c[0].IndiceProvider, 0);
    // "TV" is not "V": radio; " TRUE" is no mark; 65535 is no PMT PID and no mark.
    EXPECT_EQ(c[1].Nome, "\xA0");
    EXPECT_EQ(c[1].SID, -1);
    EXPECT_EQ(c[1].PMT, -1);
    EXPECT_EQ(c[1].Flag, FlagRadio);
    // Provider 1 is the empty line of the section, so the channel is left without a provider and
    // no message is shown.
    EXPECT_EQ(c[1].IndiceProvider, -1);
    EXPECT_EQ(c[1].IndiceTransponder, 1);
    // 32767 is no PMT PID with the mark.
    EXPECT_EQ(c[2].PMT, -1);
    EXPECT_EQ(c[2].Flag, FlagNonAggNome);
    // The service names transponder 2 of the file, which was merged into the first, so the
    // reference has to follow it to index 0.
    EXPECT_EQ(c[2].IndiceTransponder, 0);
    EXPECT_EQ(c[3].Flag, FlagRadio);

    ASSERT_EQ(m().NumPreferiti(), 20);
    EXPECT_EQ(m().TabPreferiti[0].Nome, "A");
    EXPECT_EQ(m().TabPreferiti[19].Nome, "User D");
    // The favourites come before the services in the file, so their entries can be resolved only
    // once the services are known.
    EXPECT_EQ(Voci(0), (std::vector<std::string>{"Rai 1", "Tre"})); // one entry for a service listed twice
    EXPECT_EQ(Voci(3), (std::vector<std::string>{"\xA0"}));
    // A genre's group is 4 plus its number: 0 is group 4, 1 is group 5 and 15 is group 19, the
    // last. The second service has genre 17, and it is in none of the genre groups checked here.
    EXPECT_EQ(Voci(5), (std::vector<std::string>{"Rai 1"}));    // genre 1, Movie
    EXPECT_EQ(Voci(4), (std::vector<std::string>{"Tre"}));      // genre 0, Etc
    EXPECT_EQ(Voci(19), (std::vector<std::string>{"Quattro"})); // genre 15
    EXPECT_TRUE(Voci(6).empty());
}

TEST_F(LettoreHumax, IntestazioneESezioni) {
    ASSERT_TRUE(Importa({Intestazione}));
    EXPECT_EQ(m().NumCanaliImportati, 0);
    EXPECT_EQ(m().NumTransponderImportati, 0);
    EXPECT_EQ(m().NumSatellitiImportati, 0);
    EXPECT_EQ(m().NumPreferitiImportati, 20);
    EXPECT_EQ(m().NumPreferiti(), 20);
    // A wrong header is refused without a message, and the favourite groups are not created. The
    // empty string still writes a line end, so it differs from the file of no bytes below, which
    // does bring a message.
    for (const char* prima : {"[FORMULA V3 FILE] ", "[formula v3 file]", ""}) {
        SCOPED_TRACE(prima);
        EXPECT_FALSE(Importa({prima}));
        EXPECT_EQ(m().NumPreferiti(), 0);
    }
    EXPECT_TRUE(messaggi.mostrati.empty());
    PreparaImportazione(false);
    EXPECT_FALSE(ImportaListaHumax(ScriviTestoDiProva("vuota.fvt", "")));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find("N.62"), std::string::npos);

    // "[TS] " selects no section; a provider line beginning with "[" ends the providers.
    messaggi.mostrati.clear();
    ASSERT_TRUE(Importa({Intestazione, "[ANTENNA]", "0\t10600\t1\t0\t17\t8\t0\t0\tA", "[TS] ",
                         "0\t0\t11747\t1\t1\t1\t1\t1", "[PROVIDER]", "P1", "[P2]", "P3"}));
    EXPECT_EQ(m().NumTransponder(), 0);
    EXPECT_EQ(m().NumProvider(), 1);
}

// Covers switch, oscillator, name and position of an antenna. The sixth field gives the switch:
// 10, 12 and 6 are ports 0, 1 and 3, and 14 is none. The fifth is the name code: 17 takes the name
// on the line, 16 a preset, and 18 lies beyond the presets.
TEST_F(LettoreHumax, AntenneEPosizioni) {
    std::vector<std::string> righe{Intestazione, "[ANTENNA]"};
    const char* antenne[] = {"0\t10750\t0\t0\t17\t10\t0\t0\t", "1\t10600\t49\t0\t17\t12\t0\t0\tQuarantanove",
                             "2\t5150\t48\t0\t17\t14\t0\t0\tB", "3\t\t4\t0\t18\t6\t0\t0\tProprio",
                             "4\t10600\t5\t0\t16\t4\t0\t0\tX"};
    righe.insert(righe.end(), std::begin(antenne), std::end(antenne));
    // Brings the antennas to 34, numbers 0 to 33, two more than are read. The message counts one
    // record, the transponder on antenna 33; the two antennas themselves are not counted.
    for (int a = 5; a < 34; ++a)
        righe.push_back(std::to_string(a) + "\t10600\t0\t0\t17\t8\t0\t0\tS" + std::to_string(a));
    righe.insert(righe.end(), {"[TS]", "33\t0\t11747\t27500\t0\t0\t1\t1", "4\t0\t11747\t27500\t0\t0\t1\t1"});
    ASSERT_TRUE(Importa(righe));
    const auto& s = m().TabSatelliti;
    const auto& l = m().TabLNB;
    EXPECT_EQ(s[0].Nome, " "); // no name and no data file
    EXPECT_EQ(s[0].Gradi, 0);
    EXPECT_EQ(l[0].LNBType, 0x42);
    EXPECT_EQ(l[0].Switch, 1);
    EXPECT_EQ(l[0].SwitchPort, 0);
    EXPECT_EQ(l[1].Switch, 1);
    EXPECT_EQ(l[1].SwitchPort, 1);
    EXPECT_EQ(s[1].Gradi, 0); // no built-in position for 49
    EXPECT_EQ(l[2].Switch, 0);
    EXPECT_EQ(l[2].LNBType, 0);
    EXPECT_EQ(l[2].LNBFreqL, 5150);
    EXPECT_EQ(s[2].Gradi, 90);
    EXPECT_EQ(s[3].Nome, "Proprio"); // a code beyond the presets takes the antenna's own name
    EXPECT_EQ(l[3].LNBType, 0);
    EXPECT_EQ(l[3].LNBFreqL, 0);
    EXPECT_EQ(l[3].SwitchPort, 3);
    EXPECT_EQ(s[4].Nome, "Telecom 2B2D");
    EXPECT_EQ(s[4].Gradi, 70);
    // Antennas past the 32nd are ignored: the transponder on the 34th is left out with one message.
    EXPECT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(m().TabTransponder[0].IndiceSatellite, 4);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, TestoRecordScartati(1));
}

TEST_F(LettoreHumax, FileDeiSatelliti) {
    const std::string path =
        ScriviTestoDiProva("SatellitiHNF.ini", "[NomiSat]\r\n2=  Astra Ini  \r\n[GradiSat]\r\n2=235\r\n60=3400\r\n");
    // For the name, the antenna's own comes first, then the one in the file without its outer
    // spaces, then a single space. For the position the file comes before the built-in table:
    // number 2 gives 235 instead of 192, and 48, which the file does not list, still gives 90.
    const SatellitiHNF ini(path);
    AntennaHumax a;
    a.numero = 2;
    a.codiceNome = NomeProprioHumax;
    EXPECT_EQ(NomeSatelliteHumax(a, ini), "Astra Ini");
    EXPECT_EQ(GradiSatelliteHumax(a, ini), 235);
    a.nome = "Proprio";
    EXPECT_EQ(NomeSatelliteHumax(a, ini), "Proprio");
    a.numero = 60;
    EXPECT_EQ(GradiSatelliteHumax(a, ini), 3400);
    a.numero = 48;
    EXPECT_EQ(GradiSatelliteHumax(a, ini), 90);
    a.numero = 3;
    a.nome.clear();
    EXPECT_EQ(NomeSatelliteHumax(a, ini), " ");
    // A file that does not exist is no error: the built-in position of number 3 is used.
    const SatellitiHNF mancante(CartellaTemporanea() + "/manca.ini");
    EXPECT_EQ(GradiSatelliteHumax(a, mancante), 160);
}

TEST_F(LettoreHumax, RiferimentiSaltatiConUnMessaggio) {
    ASSERT_TRUE(
        Importa({Intestazione, "[ANTENNA]", "0\t10600\t1\t0\t17\t8\t0\t0\tA", "[TS]", "0\t0\t11747\t27500\t0\t0\t1\t1",
                 "5\t0\t12000\t27500\t0\t0\t1\t1", "[PROVIDER]", "P", "[FAVORITE]", "0\t4\t0", "0\t0\t9", "0\t1\t1",
                 "0\t1\t0", "[SERVICE]", "V\t1\t1\t1\t1\t1\t0\tFALSE\tFALSE\tFALSE\t0\t3\tProvider fuori\t1",
                 "V\t2\t1\t1\t1\t1\t0\tFALSE\tFALSE\tFALSE\t1\t0\tTs saltato\t2",
                 "V\t3\t1\t1\t1\t1\t0\tFALSE\tFALSE\tFALSE\t7\t0\tTs fuori\t3"}));
    ASSERT_EQ(m().NumCanali(), 1);
    EXPECT_EQ(m().TabCanali[0].IndiceProvider, -1);
    EXPECT_EQ(Voci(1), (std::vector<std::string>{"Provider fuori"}));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // The six are the transponder on antenna 5, the favourite entries for list 4, for service 9
    // and for the skipped service 1, and the two services whose transponder was skipped or does
    // not exist. A provider out of range is not counted, because that channel is kept without one.
    EXPECT_EQ(messaggi.mostrati[0].testo, TestoRecordScartati(6));
}

TEST_F(LettoreHumax, FileRifiutati) {
    CostruisciListaRicca();
    const auto prima = Lista().TabCanali;
    // Each case has one value too large for its field: 256 as satellite number, 70000 as
    // frequency, 70000 as video PID, and a name of 300 characters in a file whose sections are
    // otherwise complete but in reverse order.
    const std::vector<std::string> casi[] = {
        {Intestazione, "[ANTENNA]", "0\t10600\t256\t0\t17\t8\t0\t0\tA"},
        {Intestazione, "[TS]", "0\t0\t70000\t27500\t0\t0\t1\t1"},
        {Intestazione, "[SERVICE]", "V\t1\t1\t70000\t1\t1\t0\tFALSE\tFALSE\tFALSE\t0\t0\tX\t1"},
        {Intestazione, "[SERVICE]", "V\t1\t1\t1\t1\t1\t0\tFALSE\tFALSE\tFALSE\t0\t0\t" + std::string(300, 'x') + "\t1",
         "[TS]", "0\t0\t11000\t27500\t0\t0\t1\t1", "[ANTENNA]", "0\t10600\t1\t0\t17\t8\t0\t0\tA"},
    };
    for (const auto& righe : casi) {
        SCOPED_TRACE(righe.back());
        messaggi.mostrati.clear();
        EXPECT_FALSE(Importa(righe, true));
        // The import runs in merge mode on a full list, so channels added before the bad value was
        // found would show here.
        EXPECT_EQ(Lista().TabCanali, prima);
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_NE(messaggi.mostrati[0].testo.find("N.6"), std::string::npos);
    }
    EXPECT_FALSE(ImportaListaHumax(CartellaTemporanea() + "/manca.fvt"));
}

TEST_F(LettoreHumax, DueVolteLoStessoFile) {
    ControllaCanaliDoppi = true;
    ASSERT_TRUE(Importa(Esempio));
    // A copy, because the second import works on the same list and the groups must come out of it
    // with the same entries.
    const auto voci = Lista().TabPreferiti;
    PreparaImportazione(true);
    ASSERT_TRUE(ImportaListaHumax(ScriviTestoDiProva("ancora.fvt", [] {
        std::string t;
        for (const auto& r : Esempio)
            t += r + "\r\n";
        return t;
    }())));
    EXPECT_EQ(m().NumCanaliImportati, 0);
    EXPECT_EQ(m().NumTransponderImportati, 0);
    EXPECT_EQ(m().NumSatellitiImportati, 0);
    // The twenty groups are counted again although they were already there, while channels,
    // transponders and satellites count only when new.
    EXPECT_EQ(m().NumPreferitiImportati, 20);
    EXPECT_EQ(m().NumCanali(), 4);
    EXPECT_EQ(Lista().TabPreferiti, voci);
}

TEST_F(LettoreHumax, AndataRitorno) {
    CostruisciListaRicca();
    // A full copy taken before the import replaces the list; all the comparisons below are made
    // against it.
    const ModelloLista prima = Lista();
    const std::string path = CartellaTemporanea() + "/ricca.fvt";
    ASSERT_TRUE(EsportaListaHumaxFVT(path, false));
    // The terrestrial channels are told as left out before the file is written.
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestoElementiTralasciati({.transponder = 1, .canali = 1})));
    messaggi.mostrati.clear();
    PreparaImportazione(false);
    ASSERT_TRUE(ImportaListaHumax(path));
    EXPECT_TRUE(messaggi.mostrati.empty());
    // Indexes of the channels that reach the file. Channel k of the imported list is channel
    // scritti[k] of the copy, as the order is kept and only the terrestrial ones drop out.
    std::vector<int> scritti;
    for (int c = 0; c < prima.NumCanali(); ++c)
        if (!prima.TabTransponder[prima.TabCanali[c].IndiceTransponder].Terrestre()) scritti.push_back(c);
    ASSERT_EQ(m().NumCanali(), static_cast<int>(scritti.size()));
    for (int k = 0; k < m().NumCanali(); ++k) {
        const auto& a = prima.TabCanali[scritti[k]];
        const auto& b = m().TabCanali[k];
        SCOPED_TRACE(a.Nome);
        EXPECT_EQ(b.Nome, a.Nome);
        EXPECT_EQ(b.SID, a.SID);
        EXPECT_EQ(b.PMT, a.PMT);
        EXPECT_EQ(b.PCR, a.PCR);
        // The file has one field for the video PID, so a channel without video comes back with 0.
        // The lines around it index the first audio PID and the provider directly, so every
        // satellite channel of the sample list needs both.
        EXPECT_EQ(b.VPid[0], a.NumVPid ? a.VPid[0] : 0);
        EXPECT_EQ(b.APid[0], a.APid[0] & MascheraPid);
        EXPECT_EQ(b.Flag, a.Flag);
        EXPECT_EQ(m().TabProvider[b.IndiceProvider].Nome, prima.TabProvider[a.IndiceProvider].Nome);
        const auto& ta = prima.TabTransponder[a.IndiceTransponder];
        const auto& tb = m().TabTransponder[b.IndiceTransponder];
        EXPECT_EQ(tb.Frequenza, ta.Frequenza);
        EXPECT_EQ(tb.SymbolRate, ta.SymbolRate);
        // Compares the high digit and the lowest bit only: 0x31 is checked whole, while 0x52 would
        // be compared as 0x50.
        EXPECT_EQ(tb.PolModFec & 0xF1, ta.PolModFec & 0xF1);
        EXPECT_EQ(tb.NID, ta.NID);
        EXPECT_EQ(tb.TID, ta.TID);
        const auto& sa = prima.TabSatelliti[ta.IndiceSatellite];
        const auto& sb = m().TabSatelliti[tb.IndiceSatellite];
        EXPECT_EQ(sb.Nome, sa.Nome);
        EXPECT_EQ(m().TabLNB[tb.IndiceSatellite].LNBType, prima.TabLNB[ta.IndiceSatellite].LNBType);
        // Only the two lowest bits of Switch are compared; a difference in the motor bits would
        // not fail the test.
        EXPECT_EQ(m().TabLNB[tb.IndiceSatellite].Switch & 3, prima.TabLNB[ta.IndiceSatellite].Switch & 3);
        EXPECT_EQ(m().TabLNB[tb.IndiceSatellite].SwitchPort, prima.TabLNB[ta.IndiceSatellite].SwitchPort);
    }
    // The first four groups are the favourite lists A to D; no group of the list is a genre's from the fifth on,
    // so every channel is of genre Etc.
    EXPECT_EQ(Voci(0), (std::vector<std::string>{"Rai 1", "Sky Uno"}));
    EXPECT_EQ(Voci(1), (std::vector<std::string>{"Rai 2"}));
    EXPECT_EQ(Voci(2), (std::vector<std::string>{"Canal Sur", "Rai 1"}));
    EXPECT_EQ(Voci(4).size(), scritti.size());
}
