/*
 * Checks the import of the Hyundai text list by writing short files, reading them into the shared
 * model and comparing the tables and messages that result. The fixture's Importa joins the lines,
 * prepares the model for replacing or merging, and calls the reader. The tests go from the meaning
 * of the columns to records that are skipped with a message, files that are refused whole, and a
 * round trip through the writer. Messages accumulate in the fixture, so tests that import several
 * times clear them where the count matters.
 */
#include <gtest/gtest.h>
#include <utility>

#include "formatcore/LetturaConScarti.h"
#include "formats/hyundai/ListaHyundai.h"
#include "model/Modello.h"
#include "support/ModelloDiProva.h"
#include "support/TestoDiProva.h"

namespace {

class LettoreHyundai : public ModelloPulito {
protected:
    // Lines are joined with CRLF, as in a Windows text file. PreparaImportazione has to come
    // before the read, since it settles whether the file replaces the open list or is merged into
    // it.
    bool Importa(const std::vector<std::string>& righe, bool unione = false) {
        std::string testo;
        for (const auto& r : righe)
            testo += r + "\r\n";
        PreparaImportazione(unione);
        return ImportaListaHyundai(ScriviTestoDiProva("lista.txt", testo));
    }
};

// The columns used by the checks are number, name, two LNB frequencies, DiSEqC and orbit. The
// samples mix quoted and bare names, and an orbit given as 65436 or as a negative number. The "#"
// line and the blank one produce no satellite.
const std::vector<std::string> Satelliti = {
    "[SATELLITE]",
    "# heading",
    "",
    "1      \"Astra 19.2E\"     N   10600    9750     0     192   ",
    "2      \"Hispasat\"        N   0000     9750     7     65436 ",
    "3      Thor              N   10750    9750     0     -8",
    "4      \"USER4\"           Y   0000     0000     0     0",
};

} // namespace

// Follows each column into the model. Numbers in the file count from 1 and indices in the list
// from 0, so the second channel, on transponder 3 of satellite 2, ends with IndiceTransponder 2.
TEST_F(LettoreHyundai, SatellitiTransponderECanali) {
    auto righe = Satelliti;
    righe.insert(righe.end(),
                 {"[DIGITAL TP]", "1      1      11747    27500    H   \"Mux\"               1000      65535",
                  "2      2      12000    22000    V   \"--\"                5         318",
                  "3      2      11000    40000    L   \"Sky\"   3", "[DIGITAL CHANNEL]",
                  "1      1      1      8000     RADIO    \"Rai 1\"          1      N       0       512        "
                  "16986      65535       ",
                  "2      3      2      1a       TV       \"\"               1      N       5       8704       "
                  "16640      100"});
    ASSERT_TRUE(Importa(righe));
    EXPECT_EQ(m().NumSatellitiImportati, 4);
    EXPECT_EQ(m().NumTransponderImportati, 3);
    EXPECT_EQ(m().NumCanaliImportati, 2);
    EXPECT_EQ(m().NumPreferitiImportati, -1);
    EXPECT_TRUE(messaggi.mostrati.empty());
    const auto& s = m().TabSatelliti;
    const auto& l = m().TabLNB;
    EXPECT_EQ(s[0].Nome, "Astra 19.2E");
    EXPECT_EQ(s[0].Gradi, 192);
    // The pair 10600 and 9750 is read as type 0x41, and 10750 with 9750 as 0x42. With 0000 and
    // 9750 the type stays 0 and 9750 is kept as LNBFreqL.
    EXPECT_EQ(l[0].LNBType, 0x41);
    EXPECT_EQ(l[0].Switch, 8); // a position on the orbit: USALS
    // 65436 is -100 as a signed 16-bit number, and a full circle of 3600 tenths of a degree brings
    // it to 3500. The -8 of Thor becomes 3592 in the same way.
    EXPECT_EQ(s[1].Gradi, 3500);
    EXPECT_EQ(s[1].DiSEqCID, 7);
    // The 4 comes with the DiSEqC number 7, the 8 with the orbital position; USER4 has neither and
    // stays at 0.
    EXPECT_EQ(l[1].Switch, 4 | 8);
    EXPECT_EQ(l[1].LNBType, 0);
    EXPECT_EQ(l[1].LNBFreqL, 9750);
    EXPECT_EQ(s[2].Nome, "Thor");
    EXPECT_EQ(s[2].Gradi, 3592);
    EXPECT_EQ(l[2].LNBType, 0x42);
    // The placeholders of the writer come in as satellites.
    EXPECT_EQ(s[3].Nome, "USER4");
    EXPECT_EQ(l[3].LNBType, 0x41);
    EXPECT_EQ(l[3].Switch, 0);

    const auto& t = m().TabTransponder;
    EXPECT_EQ(t[0].Nome, "Mux");
    EXPECT_EQ(t[0].PolModFec, 1);
    EXPECT_EQ(t[0].NID, 0); // 65535 stands for none
    EXPECT_EQ(t[1].Nome, "--");
    EXPECT_EQ(t[1].PolModFec, 0);
    EXPECT_EQ(t[1].NID, 318);
    EXPECT_EQ(t[1].SymbolRate, 22000);
    // Seven columns: the TID is read again as the NID.
    EXPECT_EQ(t[2].SymbolRate, 40000 - 65536);
    EXPECT_EQ(t[2].TID, 3);
    EXPECT_EQ(t[2].NID, 3);
    EXPECT_EQ(t[2].IndiceSatellite, 1);
    // Transponder names become providers, but "--" does not, so three transponders give two
    // providers and the second channel gets index 1 from "Sky".
    ASSERT_EQ(m().NumProvider(), 2);
    EXPECT_EQ(m().TabProvider[0].Nome, "Mux");
    EXPECT_EQ(m().TabProvider[1].Nome, "Sky");

    const auto& c = m().TabCanali;
    EXPECT_EQ(c[0].Nome, "Rai 1");
    // The service ID is written in hexadecimal without a prefix: 8000 is 0x8000, negative in a
    // 16-bit field, and 1a is 26.
    EXPECT_EQ(c[0].SID, static_cast<std::int16_t>(0x8000));
    EXPECT_EQ(c[0].Flag, FlagRadio);
    // Only the low 13 bits are the PID: 16986 - 16384 = 602. In the second channel, 8704 - 8192 =
    // 512 for video and 16640 - 16384 = 256 for audio.
    EXPECT_EQ(c[0].APid, (std::vector<std::int16_t>{16986 & 0x1FFF}));
    EXPECT_EQ(c[0].PCR, -1);
    EXPECT_EQ(c[0].PMT, -1);
    EXPECT_EQ(c[0].IndiceProvider, 0);
    // An empty name is stored as a non-breaking space, 0xA0 in code page 1252.
    EXPECT_EQ(c[1].Nome, "\xA0");
    EXPECT_EQ(c[1].SID, 0x1A);
    EXPECT_EQ(c[1].VPid, (std::vector<std::int16_t>{512}));
    EXPECT_EQ(c[1].APid, (std::vector<std::int16_t>{256}));
    EXPECT_EQ(c[1].IndiceProvider, 1);
    EXPECT_EQ(c[1].IndiceTransponder, 2);
}

// The same two identical transponder lines give two rows when the list is replaced and one when
// they are merged, because merging looks for an equal transponder already in the list.
TEST_F(LettoreHyundai, UnioneESostituzione) {
    const std::vector<std::string> righe = {Satelliti[0],
                                            Satelliti[3],
                                            "[DIGITAL TP]",
                                            "1      1      11747    27500    H   \"--\"    1 1",
                                            "2      1      11747    27500    H   \"--\"    1 1",
                                            "[digital channel]",
                                            "1 1 1 1 TV \"Perso\" 1 N 0 1 2 3"};
    ASSERT_TRUE(Importa(righe));
    EXPECT_EQ(m().NumTransponder(), 2);
    EXPECT_EQ(m().NumCanali(), 0); // a section name in lower case is not one
    // Merging into an open list: the second line finds the first.
    SvuotaLista();
    ASSERT_TRUE(Importa(righe, true));
    EXPECT_EQ(m().NumTransponder(), 1);
}

// Six records are dropped and the rest still come in: satellite 41, the transponders on satellites
// 0 and 41, and the channels "Sat zero", "Oltre" and "Zero", whose satellite or transponder number
// points to nothing usable. "Buono" names transponder 3 and is kept although that is the only one
// stored, so file numbers must not be taken as list indices.
TEST_F(LettoreHyundai, RigheSaltateConUnMessaggio) {
    std::vector<std::string> righe{"[SATELLITE]"};
    for (int s = 1; s <= 41; ++s)
        righe.push_back(std::to_string(s) + " \"S" + std::to_string(s) + "\" N 0 0 0 " + std::to_string(s * 10));
    righe.insert(righe.end(), {"[DIGITAL TP]", "1 0 11747 27500 H \"--\" 1 1", "2 41 11747 27500 H \"--\" 1 1",
                               "3 1 12000 27500 H \"--\" 1 1", "[DIGITAL CHANNEL]",
                               "1 1 0 1 TV \"Sat zero\" 1 N 0 1 2 3", "2 3 1 2 TV \"Buono\" 1 N 0 1 2 3",
                               "3 4 1 3 TV \"Oltre\" 1 N 0 1 2 3", "4 0 1 4 TV \"Zero\" 1 N 0 1 2 3"});
    ASSERT_TRUE(Importa(righe));
    EXPECT_EQ(m().NumSatellitiImportati, 40);
    EXPECT_EQ(m().NumTransponder(), 1);
    ASSERT_EQ(m().NumCanali(), 1);
    EXPECT_EQ(m().TabCanali[0].Nome, "Buono");
    // The skipped records are reported together in one message with their count, not one by one.
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, TestoRecordScartati(6));
}

TEST_F(LettoreHyundai, FileRifiutati) {
    CostruisciListaRicca();
    const auto prima = Lista().TabCanali;
    // Each line has one number too large for its field: 256 for the DiSEqC byte, 40000 for an LNB
    // frequency held in a signed 16-bit field, and 99999 for the orbit. Unlike a bad reference,
    // such a number refuses the whole file.
    const char* casi[] = {"1 \"S\" N 0 0 256 0", "1 \"S\" N 40000 0 0 0", "1 \"S\" N 0 0 0 99999"};
    for (const char* riga : casi) {
        SCOPED_TRACE(riga);
        messaggi.mostrati.clear();
        std::string testo = std::string("[SATELLITE]\r\n") + riga + "\r\n";
        // Merging is chosen so that the open list is at stake: after the refusal its channels must
        // be the same as before.
        PreparaImportazione(true);
        EXPECT_FALSE(ImportaListaHyundai(ScriviTestoDiProva("male.txt", testo)));
        EXPECT_EQ(Lista().TabCanali, prima);
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_NE(messaggi.mostrati[0].testo.find("N.6"), std::string::npos);
    }
    messaggi.mostrati.clear();
    EXPECT_FALSE(ImportaListaHyundai(CartellaTemporanea() + "/manca.txt"));
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
}

TEST_F(LettoreHyundai, AndataRitorno) {
    CostruisciListaRicca();
    // A full copy is needed, because the import below replaces the model that Lista() returns.
    const ModelloLista prima = Lista();
    const std::string path = CartellaTemporanea() + "/ricca.txt";
    ASSERT_TRUE(EsportaListaHyundai(path, false, 40));
    PreparaImportazione(false);
    ASSERT_TRUE(ImportaListaHyundai(path));
    // The transponders of satellites with channels and their channels; the satellites, then 37 placeholders.
    EXPECT_EQ(m().NumSatellitiImportati, 40);
    // The writer leaves out terrestrial channels and keeps the order of the others, so the k-th
    // channel read back matches the k-th pointer here. The pointers lead into prima, which is not
    // changed afterwards.
    std::vector<const DatiCanale*> scritti;
    for (const auto& ch : prima.TabCanali)
        if (!prima.TabTransponder[ch.IndiceTransponder].Terrestre()) scritti.push_back(&ch);
    ASSERT_EQ(m().NumCanali(), static_cast<int>(scritti.size()));
    for (int k = 0; k < m().NumCanali(); ++k) {
        const auto& a = *scritti[k];
        const auto& b = m().TabCanali[k];
        SCOPED_TRACE(a.Nome);
        // The format loses some data, and the comparisons allow for it: names are cut to 13
        // characters, of the flags only radio survives, the audio PID loses its extra bits and the
        // polarization keeps its lowest bit.
        EXPECT_EQ(b.Nome, a.Nome.substr(0, 13));
        EXPECT_EQ(b.SID, a.SID);
        EXPECT_EQ(b.PCR, a.PCR);
        EXPECT_EQ(b.Flag, a.Flag & FlagRadio);
        // A channel without video comes back with a video PID of 0, not with an empty list.
        EXPECT_EQ(b.VPid[0], a.NumVPid ? a.VPid[0] : 0);
        EXPECT_EQ(b.APid[0], a.APid[0] & MascheraPid);
        const auto& ta = prima.TabTransponder[a.IndiceTransponder];
        const auto& tb = m().TabTransponder[b.IndiceTransponder];
        EXPECT_EQ(tb.Frequenza, ta.Frequenza);
        EXPECT_EQ(tb.SymbolRate, ta.SymbolRate);
        EXPECT_EQ(tb.Polarizzazione(), ta.Polarizzazione() & 1);
        EXPECT_EQ(tb.TID, ta.TID);
        EXPECT_EQ(tb.NID, ta.NID);
        const auto& sa = prima.TabSatelliti[ta.IndiceSatellite];
        const auto& sb = m().TabSatelliti[tb.IndiceSatellite];
        EXPECT_EQ(sb.Nome, sa.Nome.substr(0, 13));
        EXPECT_EQ(sb.Gradi, sa.Gradi);
        // A provider: the transponder's name, else the first channel's provider.
        EXPECT_GE(b.IndiceProvider, 0);
    }
}

TEST_F(LettoreHyundai, PiuCanaliDiQuantiNeStannoInUnaLista) {
    std::string testo = "[SATELLITE]\r\n1 \"S\" N 0 0 0 192\r\n[DIGITAL TP]\r\n1 1 11747 27500 H \"--\" 1 1\r\n"
                        "[DIGITAL CHANNEL]\r\n";
    // 32768 is one more than a signed 16-bit index can count. The file is refused as a whole, so
    // no channel remains, not even the first 32767.
    for (int c = 0; c < 32768; ++c)
        testo += "1 1 1 1 TV C 1 N 0 1 2 3\r\n";
    PreparaImportazione(false);
    EXPECT_FALSE(ImportaListaHyundai(ScriviTestoDiProva("grande.txt", testo)));
    EXPECT_EQ(m().NumCanali(), 0);
    ASSERT_EQ(messaggi.mostrati.size(), 1u); // the channel table's limit
    EXPECT_NE(messaggi.mostrati[0].testo.find("(32767)"), std::string::npos);
}

// The orbit is a signed angle, west negative or as its 16-bit pattern: every position comes in from 0 to 3599.
TEST_F(LettoreHyundai, OrbiteSulCerchio) {
    // The result is the value modulo 3600 after reading it as signed 16-bit: 65236 is -300 and
    // gives 3300, 23130 - 6 * 3600 = 1530, and -3700 + 2 * 3600 = 3500.
    const std::pair<const char*, std::int16_t> casi[] = {
        {"-300", 3300}, {"65236", 3300}, {"3600", 0}, {"23130", 1530}, {"-3700", 3500}};
    for (const auto& [orbita, gradi] : casi) {
        SCOPED_TRACE(orbita);
        ASSERT_TRUE(Importa({"[SATELLITE]", std::string("1      \"S\"     N   10600    9750     0     ") + orbita,
                             "[DIGITAL TP]", "1      1      11747    27500    H   \"Mux\"               1000      1",
                             "[DIGITAL CHANNEL]",
                             "1      1      1      1a       TV       \"C\"               1      N       5       512  "
                             "      256      100"}));
        ASSERT_EQ(m().NumCanali(), 1);
        // The satellite is reached through the transponder's index, so the check does not depend
        // on the slot it was placed in.
        EXPECT_EQ(m().TabSatelliti[m().TabTransponder[0].IndiceSatellite].Gradi, gradi);
        EXPECT_TRUE(messaggi.mostrati.empty());
    }
}

// Every writer writes the channel heading, also for a list without channels: a file that ends before it was cut,
// and the read says it met the file's end after placing what the file holds; with the heading and no channel line
// the file is whole.
TEST_F(LettoreHyundai, UnFileSenzaLIntestazioneDeiCanaliETroncato) {
    // Both variants share these satellites and the transponder, so the channel heading is the only
    // difference that can cause the message.
    auto righe = Satelliti;
    righe.insert(righe.end(),
                 {"[DIGITAL TP]", "1      1      11747    27500    H   \"Mux\"               1000      1", ""});
    for (const bool conIntestazione : {false, true}) {
        SCOPED_TRACE(conIntestazione ? "with the heading" : "cut before the heading");
        auto file = righe;
        if (conIntestazione) file.insert(file.end(), {"[DIGITAL CHANNEL]", "# heading", ""});
        SvuotaLista();
        messaggi.mostrati.clear();
        // The cut file is still imported with success and its transponder is kept; the message
        // with N.62 is the only sign that something is missing.
        ASSERT_TRUE(Importa(file));
        EXPECT_EQ(m().NumTransponder(), 1);
        EXPECT_EQ(m().NumCanali(), 0);
        if (conIntestazione) {
            EXPECT_TRUE(messaggi.mostrati.empty());
        } else {
            ASSERT_EQ(messaggi.mostrati.size(), 1u);
            EXPECT_NE(messaggi.mostrati[0].testo.find("N.62"), std::string::npos) << messaggi.mostrati[0].testo;
        }
    }
}
