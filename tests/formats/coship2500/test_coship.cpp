/*
 * Checks the Coship 2500 text format in both directions: the helpers that shape single columns,
 * the exact lines an export writes, and the model an import builds from lines. Data goes from the
 * model m() through Esporta to a file, which File() returns as text, and back through Importa into
 * m(). Hand-written cases put their lines in that file with Scrivi instead. User messages pile up
 * in messaggi.mostrati, so a test that counts them after an earlier step clears them first, and
 * SvuotaLista comes before an import that must start from nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "exchange/TabellaFormati.h"
#include "formatcore/ScritturaFabbrica.h"
#include "formats/coship2500/ImportaCoship.h"
#include "formats/coship2500/RigheCoship.h"
#include "formats/coship2500/TestoCoship.h"
#include "model/Impostazioni.h"
#include "support/GiroListaFabbrica.h"
#include "support/ModelloDiProva.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Righe(const std::string& testo) {
    return RigheCRLF(testo);
}

// Counts with the reader's own word splitter, so a quoted name with spaces, such as "Astra 19.2E",
// is one column and not two.
std::size_t Parole(const std::string& riga) {
    return ContaParole(riga, EstraiParola);
}

// The constructor only picks the format. Lista() has to be called by the tests that want the
// sample data, which leaves the others free to start from an empty list.
class Coship : public FileListaFabbrica {
protected:
    Coship() : FileListaFabbrica(LISTA_COSHIP2500) {}

    // Astra with a switch port and two transponders, an unnamed west satellite with a motor, three channels, and
    // two groups.
    void Lista() {
        auto& l = m();
        // Slots 0 and 2 are filled and slot 1 is left empty, so an export has to write a filler
        // row between two real satellites, and an import has to close the gap.
        ImpostaNome(l.TabSatelliti[0], "Astra 19.2E");
        l.TabSatelliti[0].Gradi = 192;
        l.TabLNB[0] = DatiLNB{1, 0x04 | 2, 2, 0x41, 0, 0};
        ImpostaNome(l.TabSatelliti[2], "Thor & \"Co\" 1W Long Name");
        // Positions are tenths of a degree counted eastwards, so 3590 is 3600 - 10 and the file
        // shows it as 1.0 west.
        l.TabSatelliti[2].Gradi = 3590;
        l.TabSatelliti[2].DiSEqCID = 7;
        l.TabLNB[2] = DatiLNB{0x04, 1 | 0x08, 0, 2, 0, 0};
        auto t0 = TransponderDiProva(11778, 0, 0x31);
        auto t1 = TransponderDiProva(12603, 0, 0x3C); // V, DVB-S2 8PSK 3/4
        // A symbol rate of zero has no place in the file: the export writes 27500, and that is
        // what a later import brings back.
        t1.SymbolRate = 0;
        auto t2 = TransponderDiProva(10872, 2, 0x52);
        // The field is a signed 16-bit number, so 40000 is held as -25536. The export has to write
        // it unsigned, or the column would show a negative rate.
        t2.SymbolRate = static_cast<std::int16_t>(40000 - 65536);
        l.TabTransponder = {t0, t1, t2};
        auto a = CanaleDiProva("Das Erste", 28106, 0);
        a.NumVPid = 1;
        a.VPid = {101};
        a.NumAPid = 1;
        a.APid = {102};
        a.PCR = 101;
        a.NumTPid = 1;
        a.TPid = {104};
        auto b = CanaleDiProva("HD AC3", static_cast<std::int16_t>(50000 - 65536), 1);
        b.NumVPid = 1;
        b.VPid = {0x1FF};
        b.NumAPid = 1;
        // The AC3 mark shares the field with the PID. The file gets the bare PID, 0x60 or 96, so
        // the mark is gone after a round trip.
        b.APid = {PidAC3 | 0x60};
        b.PCR = static_cast<std::int16_t>(0x8000);
        // Only the CAS is set here, not FlagCodificato. That is enough for a 1 in the scrambled
        // column, and the import then turns it into the flag.
        b.CAS = CodNagra;
        b.Flag = FlagBloccato;
        auto c = CanaleDiProva("Radio", 3, 2);
        c.Flag = FlagRadio | FlagCodificato;
        c.NumAPid = 1;
        c.APid = {0x300};
        l.TabCanali = {a, b, c};
        DatiPreferito g0, g1;
        ImpostaNome(g0, "Uno");
        ImpostaNome(g1, "Due");
        // IndiciCanali and IdCanali run in parallel and NumVoci is their length, so the three are
        // set together. The first group holds channel 2 and the second holds channels 0 and 2,
        // which gives the file masks 2, 0 and 3 for the three channels.
        g0.IndiciCanali = {2};
        g0.IdCanali = {0};
        g0.NumVoci = 1;
        g1.IndiciCanali = {0, 2};
        g1.IdCanali = {0, 0};
        g1.NumVoci = 2;
        l.TabPreferiti = {g0, g1};
        // Comes after the tables are complete. Tests that add transponders or channels later call
        // it again before they export.
        RiempiTutteLeViste();
    }
};

} // namespace

TEST_F(Coship, EstraiParola) {
    std::string riga = "\"ZDF On\"  12 x";
    EXPECT_EQ(EstraiParola(riga), "\"ZDF On\"");
    EXPECT_EQ(riga, "12 x");
    // A quote that is never closed does not swallow the rest of the line: the word ends at the
    // first space and keeps its opening quote.
    riga = "\"senza fine";
    EXPECT_EQ(EstraiParola(riga), "\"senza");
    EXPECT_EQ(riga, "fine");
    // Only a space separates words. A tab stays inside the word.
    riga = "uno\tdue tre";
    EXPECT_EQ(EstraiParola(riga), "uno\tdue");
    riga = "";
    EXPECT_EQ(EstraiParola(riga), "");
    riga = "ultima";
    EXPECT_EQ(EstraiParola(riga), "ultima");
    EXPECT_EQ(riga, "");
}

TEST_F(Coship, IlFiltroDellEsportazioneIniziaConLista) {
    EXPECT_EQ(FormatoDi(LISTA_COSHIP2500)->esporta->filtro(), "Lista Coship 2500 (*.ftc;*.txt)|*.ftc;*.txt|");
    EXPECT_FALSE(FormatoDi(LISTA_COSHIP2500)->importa->filtro);
}

TEST_F(Coship, LeRigheFisseELeColonne) {
    // Each block is an array of C strings closed by a null pointer, which is what stops the inner
    // loop.
    for (const auto* blocco : {TestaCoship, RiquadroAntenne, RiquadroSatelliti, RiquadroProgrammi})
        for (auto r = blocco; *r; ++r) {
            const std::string riga = *r;
            if (riga.empty() || riga == "DMTP") continue;
            // Every line of a block shares one width, except in the satellite block, where the two
            // column-title lines are 109 wide and the others 111.
            const std::size_t attesa = blocco == TestaCoship       ? 122u
                                       : blocco == RiquadroAntenne ? 115u
                                       : blocco == RiquadroSatelliti
                                           ? (riga.rfind("# (s)", 0) == 0 || riga.rfind("# s ", 0) == 0 ? 109u : 111u)
                                           : 133u;
            EXPECT_EQ(riga.size(), attesa) << riga;
        }
    EXPECT_EQ(std::string(AntennaNonUsata).size(), 101u);
    // A name column is 16 wide whatever the name: two quotes, at most 13 characters, then spaces.
    // The empty name gets 14 spaces and a name of 13 or more gets one. Quotes and ampersands
    // inside the name become underscores, so the closing quote stays unambiguous.
    EXPECT_EQ(NomeCoship(""), "\"\"" + std::string(14, ' '));
    EXPECT_EQ(NomeCoship("1234567890123"), "\"1234567890123\" ");
    EXPECT_EQ(NomeCoship("12345678901234567890"), "\"1234567890123\" ");
    EXPECT_EQ(NomeCoship("A&\"B"), "\"A__B\"          ");
    // Above 1800 the angle is taken from the other side: 3600 - 3300 = 300, written 30.0. Exactly
    // 1800 is still written as it is. East or west goes in a column of its own.
    EXPECT_EQ(AngoloFabbrica(3300), "30.0");
    EXPECT_EQ(AngoloFabbrica(1800), "180.0");
    EXPECT_EQ(AngoloFabbrica(0), "0.0");
    EXPECT_EQ(FecFabbrica(0x3C), "3/4") << "the FEC is bits 4 to 7, whatever the system";
    EXPECT_EQ(FecFabbrica(0x60), "8/9");
    for (Byte fec : {0x00, 0x70, 0x80, 0x90})
        EXPECT_EQ(FecFabbrica(fec), "auto");
}

TEST_F(Coship, IlFileScritto) {
    Lista();
    ASSERT_TRUE(Esporta());
    const auto r = Righe(File());
    EXPECT_EQ(r[6], "");
    EXPECT_EQ(r[7], "DMTP");
    EXPECT_EQ(r[14],
              "a          1       universal        9750      10600     f                    c          22         "
              "0          18         ");
    EXPECT_EQ(r[15], std::string("a          2       ") + AntennaNonUsata);
    EXPECT_EQ(r[16],
              "a          3       normal           5150      9750      d                    n          0          "
              "12         0          ");
    EXPECT_EQ(r[78], "");
    EXPECT_EQ(r[89],
              "  s       \"Astra 19.2E\"   9750      10600     universal 19.2      east      n         0         ");
    EXPECT_EQ(r[90], "      t   11778           27500     hor       0         14        0         3/4");
    EXPECT_EQ(r[91], "      t   12603           27500    ver       0         14        0         3/4");
    EXPECT_EQ(r[92], SatelliteNonUsato);
    EXPECT_EQ(r[93],
              "  s       \"Thor _ _Co_ 1\" 5150      9750      normal    1.0       west      y         7         ");
    EXPECT_EQ(r[94], "      t   10872           40000     ver       0         14        0         7/8");
    // The first service is at 89 lines before the satellites + 64 satellite rows + 3 transponder
    // rows + 7 lines up to the end of the program heading = 163.
    const std::size_t servizi = 89 + 64 + 3 + 7;
    EXPECT_EQ(r.size(), servizi + 3);
    // After the name come antenna, satellite, transponder, SID, video, audio, PCR, teletext,
    // scrambled, group mask and lock. The transponder number starts again at 1 under each
    // satellite, so Radio, on the third transponder of the list, has a 1. The mask has one bit per
    // group: 2 is the second group alone, 3 is the first two.
    EXPECT_EQ(r[servizi],
              "v         \"Das Erste\"     1         1         1         28106     101       102       101    "
              "   104       0         2         0");
    EXPECT_EQ(r[servizi + 1], "v         \"HD AC3\"        1         1         2         50000     511       96        "
                              "32768     0         1         0         1");
    EXPECT_EQ(r[servizi + 2], "r         \"Radio\"         3         3         1         3         0         768       "
                              "0         0         1         3         0");
    for (std::size_t i = 14; i < 78; ++i)
        EXPECT_EQ(Parole(r[i]), 10u) << r[i];
}

TEST_F(Coship, EsportaPoiImportaRitrovaLaLista) {
    Lista();
    ASSERT_TRUE(Esporta());
    // A copy taken before the list is emptied, as m() is about to be filled again by the import.
    const auto prima = m();
    SvuotaLista();
    ASSERT_TRUE(Importa());
    EXPECT_TRUE(messaggi.mostrati.empty()) << messaggi.mostrati[0].testo;
    EXPECT_EQ(m().NumCanaliImportati, 3);
    EXPECT_EQ(m().NumTransponderImportati, 3);
    EXPECT_EQ(m().NumSatellitiImportati, 2);
    // Eight groups come back although two were written: the file holds only an 8-bit mask per
    // service, and the import makes a group for each bit.
    EXPECT_EQ(m().NumPreferitiImportati, 8);
    ASSERT_EQ(m().NumCanali(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto& a = prima.TabCanali[static_cast<std::size_t>(i)];
        const auto& b = m().TabCanali[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.Nome, a.Nome);
        EXPECT_EQ(b.SID, a.SID);
        EXPECT_EQ(b.PCR, a.PCR);
        EXPECT_EQ(b.Flag & (FlagRadio | FlagBloccato), a.Flag & (FlagRadio | FlagBloccato));
        // The factor is 0 for the first channel and 1 for the other two. The flag is checked apart
        // from the radio and lock flags because channel 1 had only a CAS before the export.
        EXPECT_EQ(b.Flag & FlagCodificato, FlagCodificato * (i > 0));
        const auto& ta = prima.TabTransponder[static_cast<std::size_t>(a.IndiceTransponder)];
        const auto& tb = m().TabTransponder[static_cast<std::size_t>(b.IndiceTransponder)];
        EXPECT_EQ(tb.Frequenza, ta.Frequenza);
        // Satellites are matched by position and not by slot, since the one in slot 2 comes back
        // in slot 1.
        EXPECT_EQ(m().TabSatelliti[tb.IndiceSatellite].Gradi, prima.TabSatelliti[ta.IndiceSatellite].Gradi);
    }
    EXPECT_EQ(m().TabCanali[1].APid, std::vector<std::int16_t>{0x60});
    EXPECT_EQ(m().TabTransponder[1].PolModFec, 0x30) << "read back as DVB-S 3/4, vertical";
    EXPECT_EQ(m().TabTransponder[1].SymbolRate, 27500);
    EXPECT_EQ(m().TabTransponder[2].SymbolRate, static_cast<std::int16_t>(40000 - 65536));
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Astra 19.2E");
    EXPECT_EQ(m().TabLNB[0], (DatiLNB{1, 0x04 | 2, 2, 0x41, 0, 0})) << "a fixed dish stays fixed";
    EXPECT_EQ(m().TabSatelliti[1].Nome, "Thor _ _Co_ 1");
    EXPECT_EQ(m().TabSatelliti[1].DiSEqCID, 7);
    // The first field was 0x04 before the export. Reading a satellite with "y" in the motor column
    // gives 0x0C, so this value does not survive unchanged.
    EXPECT_EQ(m().TabLNB[1], (DatiLNB{0x0C, 1 | 0x08, 0, 2, 0, 0}));
    // The mask keeps every one of the eight groups that held a channel.
    EXPECT_EQ(m().TabPreferiti[1].Nome, "Music");
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{0, 2}));
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, std::vector<std::int16_t>{2});
}

TEST_F(Coship, OgniColonnaSempreScritta) {
    Lista();
    m().TabLNB[0].LNBType = 0xC5;
    m().TabLNB[0].LNBFreqL = 9750;
    m().TabLNB[0].LNBFreqH = 10700;
    m().TabLNB[2].Switch = 2;
    // This port gives no switch letter, so the column must hold "n". An empty column would move
    // every later word one place to the left for a reader that goes word by word.
    m().TabLNB[2].SwitchPort = 0x50;
    ASSERT_TRUE(Esporta());
    const auto r = Righe(File());
    EXPECT_EQ(r[14].substr(19, 37), "universal        9750      10700     ");
    EXPECT_EQ(Parole(r[14]), 10u);
    EXPECT_EQ(r[16].substr(77, 11), "n          ");
    EXPECT_EQ(Parole(r[89]), 9u);
    SvuotaLista();
    ASSERT_TRUE(Importa());
    // 9750 with 10700 is not the usual universal pair of 9750 and 10600, which reads as 0x41 with
    // both frequencies zero. Here the type is 0x40 and the frequencies are kept in their own
    // fields.
    EXPECT_EQ(m().TabLNB[0].LNBType, 0x40);
    EXPECT_EQ(m().TabLNB[0].LNBFreqH, 10700);
}

TEST_F(Coship, UnoSlotSenzaNomeConTransponderEScrittoEUnCanaleTerrestreEDetto) {
    Lista();
    // Slot 5 has neither name nor position. The transponder on it is what makes the export write
    // it as more than a filler.
    m().TabTransponder.push_back(TransponderDiProva(11000, 5));
    m().TabCanali.push_back(CanaleDiProva("Senza nome", 9, 3));
    m().TabTransponder.push_back(TransponderDiProva(698, SatelliteTerrestre));
    m().TabCanali.push_back(CanaleDiProva("Terra", 10, 4));
    RiempiTutteLeViste();
    ASSERT_TRUE(Esporta());
    ASSERT_EQ(messaggi.mostrati.size(), 1u) << "what the file leaves out is told before it is written";
    EXPECT_NE(messaggi.mostrati[0].testo.find("1 canale"), std::string::npos) << messaggi.mostrati[0].testo;
    EXPECT_NE(messaggi.mostrati[0].testo.find("1 transponder"), std::string::npos) << messaggi.mostrati[0].testo;
    const std::string testo = File();
    EXPECT_NE(testo.find("Senza nome"), std::string::npos);
    EXPECT_EQ(testo.find("Terra"), std::string::npos);
    messaggi.mostrati.clear();
    SvuotaLista();
    ASSERT_TRUE(Importa());
    EXPECT_TRUE(messaggi.mostrati.empty());
    // The three channels of the sample and the one on the unnamed satellite; the terrestrial one
    // never reached the file.
    ASSERT_EQ(m().NumCanali(), 4);
    const auto& tp = m().TabTransponder[static_cast<std::size_t>(m().TabCanali[3].IndiceTransponder)];
    EXPECT_EQ(tp.Frequenza, 11000);
    EXPECT_EQ(m().TabSatelliti[tp.IndiceSatellite].LenNome, 0);
    EXPECT_EQ(m().TabSatelliti[tp.IndiceSatellite].Gradi, 0);
}

TEST_F(Coship, UnaListaVuotaDaUnFileValido) {
    ASSERT_TRUE(Esporta());
    // With nothing in the list the fixed parts are still written: 89 lines, 64 filler satellites
    // and 7 heading lines, 160 in all.
    EXPECT_EQ(Righe(File()).size(), 89u + 64 + 7);
    m().TabTransponder = {TransponderDiProva(11000, 0)};
    ImpostaNome(m().TabSatelliti[0], "Sat");
    m().TabSatelliti[0].Gradi = 100;
    RiempiTutteLeViste();
    ASSERT_TRUE(Esporta());
    SvuotaLista();
    ASSERT_TRUE(Importa());
    EXPECT_TRUE(messaggi.mostrati.empty()) << "a file with its program block and no service is whole";
    EXPECT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(m().NumCanali(), 0);
    EXPECT_EQ(m().NumPreferiti(), 8) << "the genre groups exist after every import";
    EXPECT_EQ(m().NumPreferitiImportati, 8);
}

TEST_F(Coship, IlLimiteDi2000Canali) {
    Lista();
    // Exactly 2000 channels must still pass; the refusal begins with the one added below.
    m().TabCanali.resize(2000, m().TabCanali[0]);
    RiempiTutteLeViste();
    ASSERT_TRUE(Esporta());
    const std::string vecchio = File();
    m().TabCanali.push_back(m().TabCanali[0]);
    RiempiTutteLeViste();
    EXPECT_FALSE(Esporta());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_TRUE(messaggi.mostrati[0].testo.ends_with(" (2000)"));
    // A refused export leaves the earlier file as it was, so the check has to come before anything
    // is written.
    EXPECT_EQ(File(), vecchio);
    // Rows count from 1, so row 2 is "HD AC3". The limit applies to what is written: one selected
    // channel goes out although the list holds 2001, along with all three transponders.
    viste.SelezionaRiga(Vista::Canali, 2, true);
    ASSERT_TRUE(Esporta(true));
    const auto r = Righe(File());
    EXPECT_EQ(r.size(), 89u + 64 + 3 + 7 + 1);
    EXPECT_EQ(r.back().substr(0, 18), "v         \"HD AC3\"");
}

TEST_F(Coship, LetturaDelleRigheScritteAMano) {
    // Keywords are read in either case, and columns need only one space between them. The last two
    // services point at nothing usable: "Perso" names the filler as its satellite, and "Fuori"
    // asks for a second transponder where "Uno" has one.
    Scrivi({"# commento", "a  1 universal 9750 10600 f c 22 12 0", "  s \"Uno\" 5150 9750 normal 19.2 east n 0",
            "  t 11000 27500 hor 0 14 0 7/8", "  s \"Due\" 5150 9000 NORMAL 30.0 West y 200",
            "  t 40000 22000 ver 0 14 0 8/9", "  s ASTRA 9750 10600 u 0.00 east n 0",
            "  s \"\" 0 0 normal 0.0 east n -90", "V \"Tv\" 1 1 1 65535 100 101 8191 0 0 5 1",
            "vr \"\" 0 2 1 7 0 0 0 0 1 0 0", "v \"Perso\" 0 4 1 8 100 101 0 0 0 0 0",
            "v \"Fuori\" 0 1 2 9 100 101 0 0 0 0 0"});
    ASSERT_TRUE(Importa());
    ASSERT_EQ(messaggi.mostrati.size(), 1u) << "one message for every bad field and record";
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Uno");
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 192);
    // The antenna line named by the first service of the satellite gives its switch and power.
    EXPECT_EQ(m().TabLNB[0], (DatiLNB{0x01, 1 | 0x04 | 0x08, 2, 0x41, 0, 0}));
    // 30.0 west is stored as 3600 - 300 = 3300.
    EXPECT_EQ(m().TabSatelliti[1].Gradi, 3300);
    EXPECT_EQ(m().TabSatelliti[1].DiSEqCID, 200);
    EXPECT_EQ(m().TabLNB[1], (DatiLNB{0x04 | 0x08, 3, 0, 0, 5150, 9000})) << "nothing carried over from Uno";
    // The first and last characters of the name word are dropped as if they were quotes, so the
    // unquoted ASTRA loses its A at both ends.
    EXPECT_EQ(m().TabSatelliti[2].Nome, "STR");
    EXPECT_EQ(m().TabSatelliti[2].Gradi, 0);
    EXPECT_EQ(m().TabLNB[2], (DatiLNB{0, 3, 0, 0x41, 0, 0})) << "the frequencies of Due do not carry over";
    ASSERT_EQ(m().NumTransponder(), 2) << "the filler line gives no satellite and has no transponder";
    // The high four bits are the FEC and bit 0 means horizontal: 7/8 is 5, so 0x51. On the other
    // transponder 8/9 is read as automatic, although the export can write 8/9 from 0x60.
    EXPECT_EQ(m().TabTransponder[0].PolModFec, 0x51);
    EXPECT_EQ(m().TabTransponder[1].Frequenza, static_cast<std::int16_t>(40000 - 65536));
    EXPECT_EQ(m().TabTransponder[1].PolModFec, 0x00);
    EXPECT_EQ(m().TabTransponder[0].NID, -1);
    ASSERT_EQ(m().NumCanali(), 2);
    const auto& tv = m().TabCanali[0];
    // 65535 fills all 16 bits, which is -1 in the signed field.
    EXPECT_EQ(tv.SID, -1);
    EXPECT_EQ(tv.Flag, FlagBloccato);
    EXPECT_EQ(tv.PMT, -1);
    EXPECT_EQ(tv.Volume, 100);
    const auto& radio = m().TabCanali[1];
    // A service without a name gets a single 0xA0 character, so its name is not empty in the list.
    EXPECT_EQ(radio.Nome, "\xA0");
    EXPECT_EQ(radio.Flag, FlagRadio | FlagCodificato | FlagSalta);
    // "First transponder of the second satellite" in the file becomes position 1 in the list-wide
    // table.
    EXPECT_EQ(radio.IndiceTransponder, 1);
    EXPECT_EQ(m().TabPreferiti[0].Nome, "Movies");
    // Mask 5 is 1 + 4, so the service goes into groups 0 and 2 and into no other.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, std::vector<std::int16_t>{0});
    EXPECT_EQ(m().TabPreferiti[2].IndiciCanali, std::vector<std::int16_t>{0});
}

// A line with a field that cannot be read is left out whole, with the records that need it, and counted in the one
// message: no value the file does not hold comes in.
TEST_F(Coship, UnCampoCheNonSiLeggeLasciaFuoriLaRigaEVieneContato) {
    // One readable line of each kind. Every case adds its lines after these, so a loose
    // transponder line belongs to "Uno", and the outcome must be the same as for these lines
    // alone.
    const std::vector<std::string> base = {
        "a  1 universal 9750 10600 f n 0 0 0", "  s \"Uno\" 9750 10600 universal 19.2 east n 0",
        "  t 11000 27500 hor 0 14 0 3/4", "v \"Buono\" 1 1 1 100 101 102 101 0 0 1 0"};
    // scartati counts the unreadable line and whatever hangs from it. A satellite with 300 in a
    // column that takes 200 elsewhere drops its transponder and its service, 3 in all. A
    // transponder at 99999 drops the service that names it, 2 in all. That service must not slide
    // onto another transponder.
    const struct {
        std::vector<std::string> righe;
        int scartati;
    } casi[] = {
        {{"v \"Sid\" 1 1 1 99999 101 102 101 0 0 0 0"}, 1},
        {{"v \"Video\" 1 1 1 7 40000 102 101 0 0 0 0"}, 1},
        {{"v \"Audio\" 1 1 1 7 101 -40000 101 0 0 0 0"}, 1},
        {{"v \"Pcr\" 1 1 1 7 101 102 70000 0 0 0 0"}, 1},
        {{"v \"Txt\" 1 1 1 7 101 102 101 1e9 0 0 0"}, 1},
        {{"v \"Antenna\" 300 1 1 7 101 102 101 0 0 0 0"}, 1},
        {{"v \"Satellite\" 1 256 1 7 101 102 101 0 0 0 0"}, 1},
        {{"v \"Tp\" 1 1 99999 7 101 102 101 0 0 0 0"}, 1},
        {{"v \"Preferiti\" 1 1 1 7 101 102 101 0 0 300 0"}, 1},
        {{"v x 1 1 1 7 101 102 101 0 0 0 0"}, 1},
        {{"  t 99999 27500 hor 0 14 0 3/4", "v \"Sotto\" 1 1 2 7 101 102 101 0 0 0 0"}, 2},
        {{"  t 12000 27500 hor 0 300 0 3/4"}, 1},
        {{"  s \"Due\" 9750 10600 universal 30.0 east n 300", "  t 12000 27500 hor 0 14 0 3/4",
          "v \"Due\" 0 2 1 7 101 102 101 0 0 0 0"},
         3},
        {{"  s \"Tre\" 9750 70000 universal 30.0 east n 0", "  t 12000 27500 hor 0 14 0 3/4"}, 2},
        {{"  s \"Lontano\" 9750 10600 universal 190.0 east n 0"}, 1},
        {{"a  2 universal 99999 10600 f n 0 0 0"}, 1},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.righe.front());
        // The cases share one fixture, so the list and the messages of the previous case have to
        // go first.
        SvuotaLista();
        messaggi.mostrati.clear();
        auto righe = base;
        righe.insert(righe.end(), caso.righe.begin(), caso.righe.end());
        Scrivi(righe);
        ASSERT_TRUE(Importa());
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo,
                  "Record non validi ignorati durante l'importazione: " + std::to_string(caso.scartati) + "!");
        EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
        ASSERT_EQ(m().NumCanali(), 1);
        EXPECT_EQ(m().TabCanali[0].Nome, "Buono");
        EXPECT_EQ(m().TabPreferiti[0].NumVoci, 1);
        EXPECT_EQ(m().NumTransponder(), 1);
        EXPECT_EQ(ContaSatelliti(), 1);
        EXPECT_EQ(m().TabLNB[0].LNBType, 0x41) << "an antenna line that cannot be read gives no LNB";
    }
}

TEST_F(Coship, UnioneConTuttiIDoppiNonAggiungeVoci) {
    Scrivi({"  s \"Uno\" 9750 10600 universal 19.2 east n 0", "  t 11000 27500 hor 0 14 0 7/8",
            "v \"Tv\" 1 1 1 100 100 101 0 0 0 1 0"});
    ASSERT_TRUE(Importa());
    ASSERT_EQ(m().NumCanali(), 1);
    // The same file is read again on top of the open list. The one service is already there, so
    // nothing is added, and the group must not list it twice either.
    m().ListaAperta = true;
    m().ModalitaUnione = true;
    ControllaCanaliDoppi = true;
    ASSERT_TRUE(Importa());
    EXPECT_EQ(m().NumCanali(), 1);
    EXPECT_EQ(m().NumCanaliImportati, 0);
    EXPECT_EQ(m().NumPreferitiImportati, 8);
    EXPECT_EQ(m().TabPreferiti[0].NumVoci, 1);
}

TEST_F(Coship, UnFileCheNonSiLeggeDaUnSoloMessaggio) {
    // Neither Scrivi nor Esporta is called before this import. It must fail with a single message
    // and leave the list empty.
    EXPECT_FALSE(Importa());
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(m().NumCanali(), 0);
}

TEST_F(Coship, ImportaEsportaImportaDaLaStessaLista) {
    // The values sit at the edges of their columns: a SID of 65535, a frequency of 40000, an empty
    // name, and mask 128, which is the eighth group alone.
    Scrivi({"a  1 universal 9750 10600 f b 22 0 18", "a  2 normal 5150 10750 d n 0 12 0",
            "  s \"Uno\" 9750 10600 universal 19.2 east n 0", "  t 11778 27500 hor 0 14 0 3/4",
            "  t 12603 22000 ver 0 14 0 auto", "  s \"Due\" 5150 10750 normal 30.0 west y 4",
            "  t 40000 27500 ver 0 14 0 5/6", "v \"Tv Uno\" 1 1 2 100 101 102 101 103 1 5 0",
            "r \"Radio\" 2 2 1 65535 0 200 0 0 0 0 1", "v \"\" 1 1 1 7 0 0 0 0 0 128 0"});
    ASSERT_TRUE(Importa());
    const auto prima = m();
    ASSERT_TRUE(Esporta());
    // The comparison starts from the first exported text and not from the lines above, because an
    // export also writes the headings, the padding and the filler rows.
    const std::string primoFile = File();
    SvuotaLista();
    ASSERT_TRUE(Importa());
    EXPECT_TRUE(messaggi.mostrati.empty());
    ASSERT_TRUE(Esporta());
    EXPECT_EQ(File(), primoFile) << "a second round gives the same file";
    // The keys are zeroed before comparing, so that only list content counts and not the
    // identifiers each import gives its records. The list is taken by value, which leaves prima
    // and m() untouched; assign keeps the length of IdCanali, so a wrong number of entries still
    // shows.
    auto senzaChiavi = [](ModelloLista l) {
        for (auto& c : l.TabCanali.ScriviTutto())
            c.IdCanale = c.IdTransponder = 0;
        for (auto& t : l.TabTransponder.ScriviTutto())
            t.IdTransponder = t.IdSatellite = 0;
        for (auto& p : l.TabPreferiti.ScriviTutto())
            p.IdCanali.assign(p.IdCanali.size(), 0);
        for (auto& s : l.TabSatelliti)
            s.IdSatellite = 0;
        return l;
    };
    const auto a = senzaChiavi(prima);
    const auto b = senzaChiavi(m());
    EXPECT_EQ(b.TabCanali, a.TabCanali);
    EXPECT_EQ(b.TabTransponder, a.TabTransponder);
    EXPECT_EQ(b.TabSatelliti, a.TabSatelliti);
    EXPECT_EQ(b.TabLNB, a.TabLNB);
    EXPECT_EQ(b.TabPreferiti, a.TabPreferiti);
}

// A replacing import keeps merging on for this format: transponders of one satellite line within 2 MHz of each other
// are one transponder, and the services of both lines go on it.
TEST_F(Coship, ITransponderQuasiUgualiDiUnFileSonoUno) {
    Scrivi({"  s \"Uno\" 9750 10600 universal 19.2 east n 0", "  t 10700 27500 hor 0 14 0 3/4",
            "  t 11000 27500 ver 0 14 0 3/4", "  t 11001 27500 ver 0 14 0 3/4", "  t 12000 27500 ver 0 14 0 3/4",
            "  t 12500 27500 hor 0 14 0 3/4", "v \"A\" 1 1 2 1 100 101 0 0 0 0 0", "v \"B\" 1 1 3 2 100 101 0 0 0 0 0",
            "v \"C\" 1 1 4 3 100 101 0 0 0 0 0"});
    m().ModalitaUnione = true; // as the import command leaves it, with no list open
    ASSERT_TRUE(Importa());
    ASSERT_EQ(m().NumTransponder(), 4);
    ASSERT_EQ(m().NumCanali(), 3);
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 1);
    EXPECT_EQ(m().TabCanali[1].IndiceTransponder, 1);
    EXPECT_EQ(m().TabTransponder[2].Frequenza, 12000);
    EXPECT_EQ(m().TabCanali[2].IndiceTransponder, 2);
}

TEST_F(Coship, IlGiroCompletoDiUnaListaRicca) {
    VerificaGiroListaRicca(true);
}

// A file that ends after its satellite and transponder lines, before the program block that every file has, was
// cut: what it holds comes in, and the read says it met the file's end. Hand-written lines with a service and no
// block heading are a whole file.
TEST_F(Coship, UnFileSenzaIlBloccoDeiProgrammiETroncato) {
    const std::vector<std::string> satelliti = {"  s \"Uno\" 5150 9750 normal 19.2 east n 0",
                                                "  t 11000 27500 hor 0 14 0 7/8"};
    struct Caso {
        const char* nome;
        std::vector<std::string> coda;
        bool troncato;
    };
    // All three cases hold the same satellite and transponder. Only the tail decides: either the
    // program heading or a service line is enough for the file to count as whole.
    const Caso casi[] = {
        {"cut after the transponders", {}, true},
        {"the block's heading, no service", {"", "#####", "# [program information]   #", "#####"}, false},
        {"a service without the heading", {"v \"Tv\" 1 1 1 100 100 101 100 0 0 0 0"}, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto righe = satelliti;
        righe.insert(righe.end(), c.coda.begin(), c.coda.end());
        Scrivi(righe);
        SvuotaLista();
        messaggi.mostrati.clear();
        // The import succeeds even for the cut file; the message is the only sign that something
        // is wrong.
        ASSERT_TRUE(Importa());
        EXPECT_EQ(m().NumTransponder(), 1);
        if (c.troncato) {
            ASSERT_EQ(messaggi.mostrati.size(), 1u);
            EXPECT_NE(messaggi.mostrati[0].testo.find("N.62"), std::string::npos) << messaggi.mostrati[0].testo;
        } else {
            EXPECT_TRUE(messaggi.mostrati.empty());
        }
    }
}
