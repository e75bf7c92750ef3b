/*
 * Feeds small hand-written XCH texts to the Nokia reader and checks the model that comes out. The
 * fixture joins lines into a file and imports it, either into a new list or into the list and mode
 * the test has prepared. The cases cover attribute values, odd line shapes, fixed slot layout,
 * unresolved references, refused files and insertion at a given row. Channels name their
 * transponder, and transponders their symbol rate, by a position counted from 1, so the order of
 * lines in the texts matters.
 */
#include <gtest/gtest.h>
#include <utility>

#include "formatcore/InserimentoDelComando.h"
#include "formatcore/LetturaConScarti.h"
#include "formats/nokia9701/ListaNokia9701.h"
#include "model/ElementiCorrenti.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "support/ModelloDiProva.h"
#include "support/TestoDiProva.h"

namespace {

class LettoreNokia : public ModelloPulito {
protected:
    // A file of the given lines, each ended by fine.
    bool Importa(const std::vector<std::string>& righe, const std::string& fine = "\r\n") {
        std::string testo;
        for (const auto& r : righe)
            testo += r + fine;
        return ImportaListaNokia9701(ScriviTestoDiProva("lista.xch", testo));
    }

    // Starts from a new list, so indexes in the tests count from 0. Tests that merge call
    // PreparaImportazione(true) themselves and then Importa.
    bool ImportaNuova(const std::vector<std::string>& righe, const std::string& fine = "\r\n") {
        PreparaImportazione(false);
        return Importa(righe, fine);
    }

    std::vector<std::string> Nomi() const {
        std::vector<std::string> n;
        for (const auto& c : Lista().TabCanali)
            n.push_back(c.Nome);
        return n;
    }
};

// Slot 1 in most texts: horizontal, FEC 2/3, input B. Its SR="1" points to the first SR line, so a
// text that uses it also needs Sr.
const std::string Tp =
    "  <TP Frequency=\"11747.00\" Polarity=\"H\" SR=\"1\" Fec=\"2/3\" Lnb=\"B\" Tid=\"1000\" Nid=\"318\"/>";
const std::string Sr = "  <SR Value=\"27500\"/>";

} // namespace

TEST_F(LettoreNokia, UnFileTipico) {
    ASSERT_TRUE(
        ImportaNuova({"<?xml version=\"1.0\"?>", "<TCS Size=\"5997\">",
                      "  <CH Name=\"Rai &amp; &#xE9;\" Sid=\"65535\" TP=\"1\" VideoPid=\"512\" VideoEcm=\"0\" "
                      "AudioPid=\"650\" TeletextPid=\"575\" PcrPid=\"512\" PmtPid=\"100\" Locked=\"True\"/>",
                      "  <CH Name=\"Radio\" Sid=\"2\" TP=\"1\" AudioPid=\"700\" PcrPid=\"700\"/>",
                      "  <CH Name=\"Salta\" Sid=\"3\" TP=\"0\" PcrPid=\"0\"/>", "</TCS>", "", "<TPT Size=\"1000\">", Tp,
                      "  <TP Frequency=\"12000.00\" Polarity=\"V\" SR=\"2\" Lnb=\"E\" Spectrum=\"Inverse\"/>", "</TPT>",
                      "", "<TSR>", Sr, "  <SR Value=\"22000\"/>", "</TSR>"}));
    ASSERT_EQ(m().NumCanali(), 3);
    const auto& tv = m().TabCanali[0];
    EXPECT_EQ(tv.Nome, "Rai & \xE9");
    // SID is a signed 16-bit field, so 65535 from the file is held as -1 with the same bits.
    EXPECT_EQ(tv.SID, -1);
    EXPECT_EQ(tv.VPid, (std::vector<std::int16_t>{512}));
    EXPECT_EQ(tv.APid, (std::vector<std::int16_t>{650}));
    EXPECT_EQ(tv.TPid, (std::vector<std::int16_t>{575}));
    EXPECT_EQ(tv.LinguaAPid, (std::vector<Byte>{LinguaNessuna}));
    EXPECT_EQ(tv.PMT, 100);
    // VideoEcm="0" is present and gives 0, while the absent AudioEcm leaves -1. The two must stay
    // apart, since an ECM of 0 still goes with a coded channel here.
    EXPECT_EQ(tv.VEcm, 0);
    EXPECT_EQ(tv.AEcm, -1);
    EXPECT_EQ(tv.Flag, FlagCodificato); // Locked is not read
    // No VideoPid makes the second channel a radio. The third has none either, but its TP="0"
    // makes it a skipped channel, placed on transponder 0.
    EXPECT_EQ(m().TabCanali[1].Flag, FlagRadio);
    EXPECT_EQ(m().TabCanali[1].NumVPid, 0);
    EXPECT_EQ(m().TabCanali[2].Flag, FlagSalta);
    EXPECT_EQ(m().TabCanali[2].IndiceTransponder, 0);

    ASSERT_EQ(m().NumTransponder(), 2);
    const auto& t0 = m().TabTransponder[0];
    EXPECT_EQ(t0.Frequenza, 11747);
    EXPECT_EQ(t0.SymbolRate, 27500);
    // The high four bits hold the FEC and the low ones the polarisation: 2 for 2/3 and 1 for
    // horizontal give 0x21.
    EXPECT_EQ(t0.PolModFec, 0x21);
    EXPECT_EQ(t0.TID, 1000);
    EXPECT_EQ(t0.NID, 318);
    EXPECT_EQ(t0.ONID, 318);
    const auto& t1 = m().TabTransponder[1];
    EXPECT_EQ(t1.SymbolRate, 22000);
    EXPECT_EQ(t1.PolModFec, 0x30); // vertical, 3/4 as no Fec is given
    EXPECT_EQ(t1.NID, -1);
    EXPECT_EQ(t1.Spectrum, 1);
    const auto& s0 = m().TabSatelliti[t0.IndiceSatellite];
    EXPECT_EQ(s0.Nome, "Sat 2");
    EXPECT_EQ(s0.Gradi, 200);
    // The port counts from 0, so input B is port 1, while the satellite name counts from 1 and
    // becomes "Sat 2".
    EXPECT_EQ(m().TabLNB[t0.IndiceSatellite].SwitchPort, 1);
    const auto& s1 = m().TabSatelliti[t1.IndiceSatellite];
    EXPECT_EQ(s1.Nome, "Sat 5");
    // Input E lies beyond the four inputs A to D, and is held with another switch value and port
    // 0x40 instead of a plain 4.
    EXPECT_EQ(m().TabLNB[t1.IndiceSatellite].Switch, 3);
    EXPECT_EQ(m().TabLNB[t1.IndiceSatellite].SwitchPort, 0x40);
    EXPECT_EQ(m().TabLNB[t1.IndiceSatellite].LNBType, 0x41);
    EXPECT_EQ(m().NumCanaliImportati, 3);
    EXPECT_EQ(m().NumTransponderImportati, 2);
    EXPECT_EQ(m().NumSatellitiImportati, 2);
    EXPECT_EQ(m().NumPreferitiImportati, -1);
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(LettoreNokia, FormeDelleRighe) {
    // Lower-case names, values without quotes, a void transponder slot, LF line ends, tab-indented lines.
    ASSERT_TRUE(
        ImportaNuova({"<tcs>", "  <ch name=\"x\" Sid=\"1\"/>", "<CH Name=ABC Sid=100 TP=3/>", "\t<CH Name=\"Tab\"/>",
                      Tp, "  <VOID/>", "  <TP Frequency=\"10800.00\" SR=\"1\" Lnb=\"b\"/>", Sr},
                     "\n"));
    // The tag may be lower case but the attribute may not: name="x" is passed over and the channel
    // gets the blank name \xA0, while its Sid is read. The line indented by a tab gives no
    // channel.
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"\xA0", "ABC"}));
    EXPECT_EQ(m().TabCanali[0].SID, 1);
    EXPECT_EQ(m().TabCanali[1].SID, 100);
    // TP 3 is the third slot, after the void one.
    EXPECT_EQ(m().TabTransponder[m().TabCanali[1].IndiceTransponder].Frequenza, 10800);
    // The lower-case input "b" is not taken as B, which would have given "Sat 2".
    EXPECT_EQ(m().TabSatelliti[m().TabTransponder[1].IndiceSatellite].Nome, "Sat 1");
}

TEST_F(LettoreNokia, UnElementoSenzaChiusuraFinisce) {
    ASSERT_TRUE(ImportaNuova({Tp, Sr, "<CH Name=\"Aperto\" Sid=\"7", "<CH Name=\"B\" Sid=\"8\" Pcr", "<TP Frequency"}));
    // The end of the line closes an open value, so Sid="7 still gives 7, and a trailing attribute
    // name without a value is dropped without losing the channel.
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"Aperto", "B"}));
    EXPECT_EQ(m().TabCanali[0].SID, 7);
    ASSERT_EQ(m().NumTransponder(), 2); // the TP line without a value keeps its start values
    EXPECT_EQ(m().TabTransponder[1].Frequenza, 9750);
}

// A line of many attributes without a break: each is taken in turn, those not known passed over, to the last.
TEST_F(LettoreNokia, UnaRigaDiMoltiAttributi) {
    std::string riga = "  <CH Name=\"Lunga\"";
    // Enough attributes that a reader recursing once for each could run out of stack.
    for (int k = 0; k < 50000; ++k)
        riga += " Altro=\"" + std::to_string(k) + "\"";
    riga += " Sid=\"321\" AudioPid=\"700\"/>";
    ASSERT_TRUE(ImportaNuova({Tp, Sr, riga}));
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"Lunga"}));
    EXPECT_EQ(m().TabCanali[0].SID, 321);
    EXPECT_EQ(m().TabCanali[0].APid, (std::vector<std::int16_t>{700}));
}

TEST_F(LettoreNokia, LayoutMantenuto) {
    MantieniLayoutGB = true;
    // Slot 0 is A, slots 1 to 3997 are void, slot 3998 is R: the first radio slot.
    std::vector<std::string> righe{"<TCS Size=\"5997\">", "  <VOID/>", "  <CH Name=\"A\" Sid=\"1\" VideoPid=\"10\"/>"};
    for (int slot = 1; slot < 3998; ++slot)
        righe.push_back("  <VOID/>");
    righe.push_back("  <CH Name=\"R\" Sid=\"2\" VideoPid=\"20\"/>");
    righe.insert(righe.end(), {"</TCS>", "<TPT Size=\"1000\">", "  <VOID/>", Tp, "</TPT>", "<TSR>", Sr, "</TSR>"});
    ASSERT_TRUE(ImportaNuova(righe));
    // The void line before the first channel is lost; the one at the head of the transponders is a channel slot.
    ASSERT_EQ(m().NumCanali(), 4000);
    EXPECT_EQ(m().TabCanali[1].Nome, "\xA0");
    EXPECT_EQ(m().TabCanali[1].SID, 0);
    EXPECT_EQ(m().TabCanali[1].Flag, 0);
    EXPECT_EQ(m().TabCanali[3997].Flag, 0);
    EXPECT_EQ(m().TabCanali[3998].Nome, "R");
    // R carries a video PID, yet becomes a radio because of its slot: position decides when the
    // layout is kept.
    EXPECT_EQ(m().TabCanali[3998].Flag, FlagRadio);
    EXPECT_EQ(m().TabCanali[3999].Flag, FlagRadio);
    EXPECT_EQ(m().TabCanali[3999].IndiceTransponder, 0);
    MantieniLayoutGB = false;
    ASSERT_TRUE(ImportaNuova(righe));
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"A", "R"}));
    // Without the layout the voids vanish and R moves to index 1, where its video PID makes it a
    // TV channel again.
    EXPECT_EQ(m().TabCanali[1].Flag, 0);
}

TEST_F(LettoreNokia, TransponderVicinisiUniscono) {
    // Two frequencies 2 MHz apart, with equal polarity, symbol rate and input, become one
    // transponder. The channel on slot 2 must then follow to index 0, so slots have to be mapped
    // to table indexes and not used directly.
    ASSERT_TRUE(ImportaNuova(
        {Tp, "  <TP Frequency=\"11749.00\" Polarity=\"H\" SR=\"1\" Lnb=\"B\"/>", Sr, "  <CH Name=\"A\" TP=\"2\"/>"}));
    EXPECT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 0);
}

TEST_F(LettoreNokia, RiferimentiMancantiSaltatiConUnMessaggio) {
    ASSERT_TRUE(ImportaNuova({"<TPT Size=\"2000\">", Tp, "  <VOID/>", "  <TP Frequency=\"12000.00\" SR=\"3\"/>",
                              "</TPT>", Sr, "  <CH Name=\"Ok\" TP=\"1\"/>", "  <CH Name=\"Vuoto\" TP=\"2\"/>",
                              "  <CH Name=\"SenzaSR\" TP=\"3\"/>", "  <CH Name=\"Oltre\" TP=\"4\"/>",
                              "  <CH Name=\"Negativo\" TP=\"-1\"/>"}));
    EXPECT_EQ(Nomi(), (std::vector<std::string>{"Ok"}));
    EXPECT_EQ(m().NumTransponder(), 1);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // Five records: the transponder whose SR="3" has no SR line, and the four channels on a void
    // slot, on that transponder, past the last slot and on a negative one.
    EXPECT_EQ(messaggi.mostrati[0].testo, TestoRecordScartati(5));

    messaggi.mostrati.clear();
    // With no transponder at all, even a channel that names none has nowhere to go and is dropped.
    ASSERT_TRUE(ImportaNuova({"  <CH Name=\"SenzaTp\"/>"}));
    EXPECT_EQ(m().NumCanali(), 0);
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
}

TEST_F(LettoreNokia, OltreMilleTransponder) {
    std::vector<std::string> righe{Sr};
    // Steps of 5 MHz keep neighbours from being merged, so all 1200 remain. TP="1200" is index
    // 1199, at 10000 + 5995 = 15995.
    for (int k = 0; k < 1200; ++k)
        righe.push_back("  <TP Frequency=\"" + std::to_string(10000 + 5 * k) + ".00\" SR=\"1\"/>");
    righe.push_back("  <CH Name=\"Ultimo\" TP=\"1200\"/>");
    ASSERT_TRUE(ImportaNuova(righe));
    EXPECT_EQ(m().NumTransponder(), 1200);
    EXPECT_EQ(m().TabTransponder[m().TabCanali[0].IndiceTransponder].Frequenza, 10000 + 5 * 1199);
}

TEST_F(LettoreNokia, FileRifiutatiSenzaToccareLaLista) {
    CostruisciListaRicca();
    // A copy, not a reference: the list is compared with it after each refused import.
    const auto prima = Lista().TabCanali;
    struct Caso {
        const char* nome;
        std::string testo;
    };
    // Each text has a valid start and then one value too large for the model, such as a SID of
    // 99999 against 16 bits. A reader that filled the list as it went would leave traces.
    const Caso casi[] = {
        {"frequenza", Tp + "\r\n  <TP Frequency=\"70000.00\"/>\r\n" + Sr + "\r\n<CH Name=\"A\"/>\r\n"},
        {"sid", Tp + "\r\n" + Sr + "\r\n<CH Name=\"A\" Sid=\"99999\"/>\r\n"},
        {"pid", Tp + "\r\n" + Sr + "\r\n<CH Name=\"A\" VideoPid=\"40000\"/>\r\n"},
        {"nome", Tp + "\r\n" + Sr + "\r\n<CH Name=\"" + std::string(300, 'x') + "\"/>\r\n"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        messaggi.mostrati.clear();
        // Merging at row 3 puts any channel that slips through in the middle of the list, where
        // the comparison finds it.
        PreparaImportazione(true);
        const InserimentoDelComando punto(PuntoInserimento::AllaRiga(3));
        EXPECT_FALSE(ImportaListaNokia9701(ScriviTestoDiProva("male.xch", caso.testo)));
        EXPECT_EQ(Lista().TabCanali, prima);
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_NE(messaggi.mostrati[0].testo.find("N.6"), std::string::npos);
    }
    messaggi.mostrati.clear();
    EXPECT_FALSE(ImportaListaNokia9701(CartellaTemporanea() + "/manca.xch"));
    EXPECT_EQ(Lista().TabCanali, prima);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find("N.53"), std::string::npos);
}

TEST_F(LettoreNokia, IlBloccoEntraAlCanaleCorrente) {
    const std::vector<std::string> file{Tp, Sr, "<CH Name=\"N1\" Sid=\"901\"/>", "<CH Name=\"N2\" Sid=\"902\"/>"};
    CostruisciListaRicca();
    PreparaImportazione(true);
    {
        const InserimentoDelComando punto(PuntoInserimento::AllaRiga(4));
        ASSERT_TRUE(Importa(file));
    }
    // Rows count from 1 and indexes from 0: row 4 is index 3. The two new channels take 3 and 4,
    // and "Rai 1" moves from 3 to 5, as does the favourite entry that names it.
    EXPECT_EQ(m().TabCanali[3].Nome, "N1");
    EXPECT_EQ(m().TabCanali[4].Nome, "N2");
    EXPECT_EQ(m().TabCanali[5].Nome, "Rai 1");
    EXPECT_TRUE(viste.RigaSelezionata(Vista::Canali, 4));
    EXPECT_TRUE(viste.RigaSelezionata(Vista::Canali, 5));
    // Favourite entries follow their channels.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali[0], 5);

    // With the last row as the insertion point the block goes after that channel, not before it,
    // so N1 ends up second from the end and becomes the current channel.
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(m().NumCanali()));
    ASSERT_TRUE(Importa(file));
    EXPECT_EQ(m().TabCanali[m().NumCanali() - 2].Nome, "N1");
    EXPECT_EQ(CanaleCorrente(), m().NumCanali() - 2);
    // The satellite "Sat 2" and its transponder were found again.
    EXPECT_EQ(m().NumTransponderImportati, 0);
    EXPECT_EQ(m().NumSatellitiImportati, 0);
}
