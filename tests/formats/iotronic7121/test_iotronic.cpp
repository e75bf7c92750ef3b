/*
 * Checks the Iotronic 7121 text format in both directions: exact lines written from a known model,
 * and the model rebuilt from files written by hand. The file is a tree told by order: a satellite
 * line is followed by its transponders, and services come later, naming a satellite and a
 * transponder within it by numbers from 1. Many tests therefore export, empty the list, import and
 * compare what returns, including what the format cannot hold. Losses and bad fields are gathered
 * into a single message, which the tests inspect through messaggi.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "exchange/TabellaFormati.h"
#include "formatcore/ScritturaFabbrica.h"
#include "formats/iotronic7121/ImportaIotronic.h"
#include "formats/iotronic7121/RigheIotronic.h"
#include "formats/iotronic7121/TestoIotronic.h"
#include "model/Impostazioni.h"
#include "support/GiroListaFabbrica.h"
#include "support/ModelloDiProva.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Righe(const std::string& testo) {
    return RigheCRLF(testo);
}

std::size_t Parole(const std::string& riga) {
    return ContaParole(riga, EstraiParolaFinoApici);
}

// Counts the fixed lines: 17 at the head and 7 opening the program block. The satellite and
// transponder lines stand between the two, so this is a number to add to, not an index into a full
// file.
constexpr std::size_t PrimaRigaServizi = 17 + 7;

class Iotronic : public FileListaFabbrica {
protected:
    Iotronic() : FileListaFabbrica(LISTA_IOTRONIC7121) {}

    void Lista() {
        auto& l = m();
        ImpostaNome(l.TabSatelliti[0], "Astra 19.2E");
        l.TabSatelliti[0].Gradi = 192;
        l.TabLNB[0] = DatiLNB{1, 3 | 0x04, 2, 0x41, 0, 0};
        // Slot 1 is left empty on purpose of the numbering: the file must keep its place with a
        // filler line, so this satellite is number 3 there.
        ImpostaNome(l.TabSatelliti[2], "Amos & \"Co\" 4W Long");
        l.TabSatelliti[2].Gradi = 3408;
        l.TabLNB[2] = DatiLNB{0, 3 | 0x08, 0, 0, 950, 9000};
        auto t0 = TransponderDiProva(11778, 0, 0x31);
        auto t1 = TransponderDiProva(12603, 0, 0x3C); // V, DVB-S2 8PSK 3/4
        // With no symbol rate stored, the line is expected to say 27500.
        t1.SymbolRate = 0;
        auto t2 = TransponderDiProva(10872, 2, 0x52);
        // Rates above 32767 wrap in the signed 16-bit field: 40000 is held as -25536 and must be
        // written as 40000 again.
        t2.SymbolRate = static_cast<std::int16_t>(40000 - 65536);
        l.TabTransponder = {t0, t1, t2};
        auto a = CanaleDiProva("Das Erste", 28106, 0);
        a.NumVPid = 1;
        a.VPid = {101};
        a.NumAPid = 1;
        // The AC3 mark here and the PidSub mark below are not part of the written number: the
        // columns show 102 and 104.
        a.APid = {PidAC3 | 102};
        a.PCR = 101;
        a.NumTPid = 1;
        a.TPid = {PidSub | 104};
        auto b = CanaleDiProva("", static_cast<std::int16_t>(50000 - 65536), 1);
        b.NumVPid = 1;
        b.VPid = {0x1FF};
        b.NumAPid = 1;
        b.APid = {0x60};
        b.CAS = CodNagra;
        b.Flag = FlagBloccato;
        auto c = CanaleDiProva("Radio", 3, 2);
        c.Flag = FlagRadio | FlagCodificato;
        c.NumAPid = 1;
        c.APid = {0x300};
        l.TabCanali = {a, b, c};
        // One group more than the file can hold, so that the export has something to report as
        // lost.
        for (int g = 0; g < 9; ++g) {
            DatiPreferito p;
            ImpostaNome(p, "G" + std::to_string(g));
            l.TabPreferiti.push_back(p);
        }
        // Keeps the three parts of a group in step: the index, the id and the count grow together.
        auto entra = [&](int g, std::int16_t canale) {
            auto& p = l.TabPreferiti.Scrivi(static_cast<std::size_t>(g));
            p.IndiciCanali.push_back(canale);
            p.IdCanali.push_back(0);
            ++p.NumVoci;
        };
        entra(0, 0);
        entra(2, 0);
        entra(8, 0);
        entra(8, 2);
        // The rows above go straight into the tables, so the views are filled before an export is
        // asked for.
        RiempiTutteLeViste();
    }
};

} // namespace

TEST_F(Iotronic, EstraiParolaFinoApici) {
    std::string riga = "\"ZDF On line\"  12";
    // A quoted word keeps its inner spaces and its quotes, and the blanks after it are consumed
    // with it.
    EXPECT_EQ(EstraiParolaFinoApici(riga), "\"ZDF On line\"");
    EXPECT_EQ(riga, "12");
    // A quote also ends an unquoted word and stays at the front of what remains, so two fields
    // written without a space still come apart.
    riga = "ab\"cd\" 5";
    EXPECT_EQ(EstraiParolaFinoApici(riga), "ab");
    EXPECT_EQ(riga, "\"cd\" 5");
    EXPECT_EQ(EstraiParolaFinoApici(riga), "\"cd\"");
    riga = "parola";
    EXPECT_EQ(EstraiParolaFinoApici(riga), "parola");
    EXPECT_EQ(riga, "");
    // Without a closing quote the opening one is an ordinary character and the word ends at the
    // first space. A damaged name thus does not swallow the rest of the line.
    riga = "\"aperta e basta";
    EXPECT_EQ(EstraiParolaFinoApici(riga), "\"aperta");
    EXPECT_EQ(EstraiParolaFinoApici(riga), "e");
}

TEST_F(Iotronic, LeRigheFisse) {
    // The lengths guard the fixed text against a lost or added space; the null after the last
    // entry ends the table.
    const std::size_t lunghezze[] = {113, 112, 112, 112, 112, 112, 0, 118, 118, 118, 116, 116, 118, 118, 118, 118, 118};
    for (std::size_t i = 0; i < 17; ++i)
        EXPECT_EQ(std::string(TestaIotronic[i]).size(), lunghezze[i]) << i;
    EXPECT_EQ(TestaIotronic[17], nullptr);
    EXPECT_EQ(std::string(TestaIotronic[0]).substr(0, 16), "#+super_conexant");
    EXPECT_EQ(std::string(TestaIotronic[9]).substr(78, 10), "diseqc 1.2");
    const std::size_t programmi[] = {0, 133, 133, 133, 131, 131, 133};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(std::string(BloccoProgrammi[i]).size(), programmi[i]) << i;
    EXPECT_EQ(std::string(BloccoProgrammi[5]).substr(8, 13), "\"ZDF On-line\"");
    // A name always fills 12 characters between its quotes, padded or cut, so the columns after it
    // stay aligned. Quotes and ampersands become underscores, as an inner quote would end the word
    // early on reading.
    EXPECT_EQ(NomeIotronic(""), "\"" + std::string(12, ' ') + "\"  ");
    EXPECT_EQ(NomeIotronic("12345678901234567890"), "\"123456789012\"  ");
    EXPECT_EQ(NomeIotronic("A&\"B"), "\"A__B        \"  ");
    // The angle is the distance from zero without its side: 3600 - 3408 = 192, written 19.2. East
    // or west goes in a column of its own.
    EXPECT_EQ(AngoloFabbrica(3408), "19.2");
    EXPECT_EQ(AngoloFabbrica(1801), "179.9");
    EXPECT_EQ(FecFabbrica(0x3C), "3/4") << "the FEC is bits 4 to 7, whatever the system";
    for (Byte fec : {0x00, 0x70, 0x80, 0x90})
        EXPECT_EQ(FecFabbrica(fec), "auto");
}

TEST_F(Iotronic, IlFileScritto) {
    Lista();
    ASSERT_TRUE(Esporta());
    const auto r = Righe(File());
    EXPECT_EQ(r[17], "  s \"Astra 19.2E \"  9750      10600     universal 19.2      east      n         c         "
                     "22        0         ");
    EXPECT_EQ(r[18], "      t   11778           27500     hor       0         18        0         3/4");
    EXPECT_EQ(r[19], "      t   12603           27500    ver       0         18        0         3/4");
    // The filler for the empty slot 1. It has the same 11 words as a real satellite line, so a
    // reader can split both alike.
    EXPECT_EQ(r[20], "  s \"            \"  9750      10600     universal 0.0       east      n         n         "
                     "0         0         ");
    EXPECT_EQ(r[20].size(), 110u);
    // A single LNB's oscillator that it does not use is not written as a second one.
    EXPECT_EQ(r[21], "  s \"Amos _ _Co_ \"  0950      0950      normal    19.2      west      n         n         "
                     "0         12        ");
    EXPECT_EQ(r[22], "      t   10872           40000     ver       0         18        0         7/8");
    // Covers the 64 satellite lines and the three transponder lines mixed in among them.
    for (std::size_t i = 17; i < 17 + 64 + 3; ++i) {
        if (r[i].rfind("  s ", 0) == 0) {
            EXPECT_EQ(Parole(r[i]), 11u) << r[i];
        }
    }
    const std::size_t s = 17 + 64 + 3 + 7;
    ASSERT_EQ(r.size(), s + 3);
    // After the name and a 0 come satellite 1 and its transponder 1, then the service id, video,
    // audio, PCR and text. The favourites column is a row of digits, one for each group: groups 0
    // and 2 give 13, not a sum or a mask.
    EXPECT_EQ(r[s], "  v       \"Das Erste   \"  0         1         1         28106     101       102       101       "
                    "104       0         13        0");
    EXPECT_EQ(r[s + 1],
              "  v       \"            \"  0         1         2         50000     511       96        0       "
              "  0         1         0         1");
    // Satellite 3, transponder 1: the transponder number starts again under each satellite,
    // although this is the third in the table. Its only group is the ninth, so the favourites
    // column is 0.
    EXPECT_EQ(r[s + 2],
              "  r       \"Radio       \"  0         3         1         3         0         768       0       "
              "  0         1         0         0");
}

TEST_F(Iotronic, EsportaPoiImportaRitrovaLaLista) {
    Lista();
    ASSERT_TRUE(Esporta());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Il formato non può contenere tutta la lista: non saranno scritti 1 gruppo "
                                          "di preferiti e 2 voci dei preferiti.")
        << "the ninth group is beyond the eight of the file";
    messaggi.mostrati.clear();
    const auto prima = m();
    SvuotaLista();
    ASSERT_TRUE(Importa());
    EXPECT_TRUE(messaggi.mostrati.empty()) << messaggi.mostrati[0].testo;
    EXPECT_EQ(m().NumCanaliImportati, 3);
    EXPECT_EQ(m().NumTransponderImportati, 3);
    // The filler line is not taken in as a satellite, so the one from slot 2 comes back in slot 1.
    // For that reason the loop below compares positions reached through the indices, not the
    // indices themselves.
    EXPECT_EQ(m().NumSatellitiImportati, 2);
    EXPECT_EQ(m().NumPreferitiImportati, 8);
    ASSERT_EQ(m().NumCanali(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto& a = prima.TabCanali[static_cast<std::size_t>(i)];
        const auto& b = m().TabCanali[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.SID, a.SID);
        EXPECT_EQ(b.Flag & (FlagRadio | FlagBloccato), a.Flag & (FlagRadio | FlagBloccato));
        const auto& ta = prima.TabTransponder[static_cast<std::size_t>(a.IndiceTransponder)];
        const auto& tb = m().TabTransponder[static_cast<std::size_t>(b.IndiceTransponder)];
        EXPECT_EQ(tb.Frequenza, ta.Frequenza);
        EXPECT_EQ(m().TabSatelliti[tb.IndiceSatellite].Gradi, prima.TabSatelliti[ta.IndiceSatellite].Gradi);
    }
    EXPECT_EQ(m().TabCanali[0].Nome, "Das Erste");
    EXPECT_EQ(m().TabCanali[0].APid, std::vector<std::int16_t>{102});
    EXPECT_EQ(m().TabCanali[0].TPid, std::vector<std::int16_t>{104});
    // An empty name comes back as a single no-break space.
    EXPECT_EQ(m().TabCanali[1].Nome, "\xA0");
    // Went out as 0x3C. The file carries only polarisation and FEC, so the lower bits for DVB-S2
    // and 8PSK are lost.
    EXPECT_EQ(m().TabTransponder[1].PolModFec, 0x30);
    EXPECT_EQ(m().TabSatelliti[1].Nome, "Amos _ _Co_");
    EXPECT_EQ(m().TabLNB[0], (DatiLNB{1, 3 | 0x04, 2, 0x41, 0, 0})) << "a fixed dish stays fixed";
    EXPECT_EQ(m().TabLNB[1], (DatiLNB{0, 3 | 0x08, 0, 0, 950, 950})) << "a single LNB stays single";
    // Group names are not in the file, so G0 returns as Fav1.
    EXPECT_EQ(m().TabPreferiti[0].Nome, "Fav1");
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, std::vector<std::int16_t>{0});
    EXPECT_EQ(m().TabPreferiti[2].IndiciCanali, std::vector<std::int16_t>{0});
    EXPECT_EQ(m().TabPreferiti[1].NumVoci, 0);
}

TEST_F(Iotronic, OgniColonnaSempreScritta) {
    Lista();
    m().TabLNB[0].LNBType = 0xC3;
    m().TabLNB[0].LNBFreqL = 9750;
    m().TabLNB[0].LNBFreqH = 10700;
    m().TabLNB[0].Switch = 2;
    m().TabLNB[0].SwitchPort = 0x40;
    ASSERT_TRUE(Esporta());
    const auto r = Righe(File());
    // Skips the 20 characters of line mark and quoted name, leaving the columns under test.
    EXPECT_EQ(r[17].substr(20),
              "9750      10700     universal 19.2      east      n         n         22        0         ");
    SvuotaLista();
    ASSERT_TRUE(Importa());
    // Type 0xC3 is not in the file either. The pair 9750 and 10700 reads back as a universal LNB
    // with its own oscillators, 0x40.
    EXPECT_EQ(m().TabLNB[0].LNBType, 0x40);
    EXPECT_EQ(m().TabLNB[0].LNBFreqH, 10700);
}

TEST_F(Iotronic, LnbEFavoritiDiBordo) {
    m().TabLNB[0] = DatiLNB{0, 3, 0, 1, 0, 0};
    ImpostaNome(m().TabSatelliti[0], "A");
    // Position 1800 is the last one counted as east; 1801 is already 3600 - 1801 = 1799, or 179.9
    // west.
    m().TabSatelliti[0].Gradi = 1800;
    m().TabLNB[1] = DatiLNB{0, 3, 0, 0x42, 0, 0};
    m().TabSatelliti[1].Gradi = 1801;
    m().TabLNB[2] = DatiLNB{0, 3, 0, 0x80, 1, 2};
    m().TabSatelliti[2].Gradi = 10;
    RiempiTutteLeViste();
    ASSERT_TRUE(Esporta());
    const auto r = Righe(File());
    EXPECT_EQ(r[17].substr(20, 50), "5150      5750      oscband   180.0     east      ");
    EXPECT_EQ(r[18].substr(20, 50), "9750      10750     wideband  179.9     west      ");
    EXPECT_EQ(r[19].substr(20, 50), "0001      0002      universal 1.0       east      ");
}

TEST_F(Iotronic, LetturaDelleRigheScritteAMano) {
    // Words are parted by single spaces here, not by fixed columns, and case does not matter:
    // West, HOR and V are understood. The first transponder has no satellite above it, and the
    // service Fuori asks for a third transponder where satellite 1 has two, so both are left out.
    Scrivi({"# commento", "  t 10000 27500 hor 0 18 0 1/2", "  s \"Uno\" 5150 9750 normal 19.2 West y a 22 12",
            "  t 11000 27500 hor 0 18 0 8/9", "  t 40000 27500 HOR 0 18 0 7/8",
            "  s \"Due\" 9750 10600 w 30.0 east n z 0 0", "  s \"Tre\" 9750 10700 normal 0.0 east n n 0 0",
            "  t 12000 27500 ver 0 18 0 3/4", "  s \"Quattro\" 5150 5750 oscband 5.0 east n n 0 0",
            "  V \"Tv\" 0 1 2 65535 100 101 8191 0 0 12 1", "  r \"\" 0 1 1 7 0 0 0 0 1 19 0",
            "  v \"Perso\" 0 3 1 8 100 101 0 0 0 0 0", "  v \"Fuori\" 0 1 3 9 100 101 0 0 0 0 0"});
    ASSERT_TRUE(Importa());
    ASSERT_EQ(messaggi.mostrati.size(), 1u) << "one message for every bad field and record";
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Uno");
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 3408);
    EXPECT_EQ(m().TabLNB[0], (DatiLNB{0x0C | 0x01, 3 | 0x04 | 0x08, 0, 2, 0, 0}));
    EXPECT_EQ(m().TabLNB[1], (DatiLNB{0, 3, 0, 0x41, 0, 0})) << "no motor named: none read";
    EXPECT_EQ(m().TabSatelliti[2].Nome, "Tre") << "a named satellite at 0.0 is no filler";
    EXPECT_EQ(m().TabSatelliti[2].Gradi, 0);
    EXPECT_EQ(m().TabLNB[2], (DatiLNB{0, 3, 0, 0x40, 9750, 10700})) << "two oscillators: a universal LNB";
    EXPECT_EQ(m().TabLNB[3].LNBType, 1);
    ASSERT_EQ(m().NumTransponder(), 3) << "before any satellite none is read";
    // The FEC 8/9 is not one that is kept, so only the horizontal bit remains.
    EXPECT_EQ(m().TabTransponder[0].PolModFec, 0x01);
    EXPECT_EQ(m().TabTransponder[1].Frequenza, static_cast<std::int16_t>(40000 - 65536));
    EXPECT_EQ(m().TabTransponder[1].PolModFec, 0x51);
    EXPECT_EQ(m().TabTransponder[2].IndiceSatellite, 2);
    ASSERT_EQ(m().NumCanali(), 3);
    EXPECT_EQ(m().TabCanali[2].Nome, "Perso");
    // Satellite 3, transponder 1 resolves to table index 2, because the two transponders of the
    // first satellite come before it.
    EXPECT_EQ(m().TabCanali[2].IndiceTransponder, 2);
    EXPECT_EQ(m().TabCanali[0].SID, -1);
    EXPECT_EQ(m().TabCanali[0].IndiceTransponder, 1);
    EXPECT_EQ(m().TabCanali[0].Flag, FlagBloccato);
    EXPECT_EQ(m().TabCanali[1].Nome, "\xA0");
    EXPECT_EQ(m().TabCanali[1].Flag, FlagRadio | FlagCodificato | FlagSalta);
    // Favourites 12 put the first service in groups 0 and 1. In 19 the 1 counts, while the 9 names
    // no group.
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 1}));
    EXPECT_EQ(m().TabPreferiti[1].IndiciCanali, (std::vector<std::int16_t>{0}));
}

// A "normal" line with two different oscillators is a universal LNB with its own oscillators, as other writers hold
// it; one oscillator, both equal, or 5150 as the low one, a single LNB.
TEST_F(Iotronic, LeLineeNormalConDueOscillatori) {
    const struct {
        const char* colonne;
        DatiLNB lnb;
    } casi[] = {
        {"9750 11300 normal", {0, 3, 0, 0x40, 9750, 11300}}, {"10750 11250 o", {0, 3, 0, 0x40, 10750, 11250}},
        {"9750 9750 normal", {0, 3, 0, 0, 9750, 9750}},      {"0950 0000 normal", {0, 3, 0, 0, 950, 0}},
        {"5150 9000 normal", {0, 3, 0, 0, 5150, 9000}},      {"5150 9750 normal", {0, 3, 0, 2, 0, 0}},
        {"9750 10600 universal", {0, 3, 0, 0x41, 0, 0}},     {"9750 11300 universal", {0, 3, 0, 0x40, 9750, 11300}},
    };
    // The list is emptied for each case, so slot 0 holds only what the current line gave.
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.colonne);
        SvuotaLista();
        Scrivi({std::string("  s \"Uno\" ") + caso.colonne + " 19.2 east n n 0 0", "  t 11000 27500 hor 0 18 0 3/4"});
        ASSERT_TRUE(Importa());
        EXPECT_EQ(m().TabLNB[0], caso.lnb);
    }
}

// A single LNB is written so that it reads back single: an oscillator it does not use is not written as a second.
TEST_F(Iotronic, UnLnbSingoloSiRileggeSingolo) {
    for (const DatiLNB lnb : {DatiLNB{0, 3, 0, 0, 9750, 10600}, DatiLNB{0, 3, 0, 0, 950, 0}}) {
        SvuotaLista();
        ImpostaNome(m().TabSatelliti[0], "Uno");
        m().TabSatelliti[0].Gradi = 192;
        m().TabLNB[0] = lnb;
        m().TabTransponder = {TransponderDiProva(11000, 0, 0x31)};
        RiempiTutteLeViste();
        ASSERT_TRUE(Esporta());
        SvuotaLista();
        ASSERT_TRUE(Importa());
        EXPECT_EQ(m().TabLNB[0].LNBType, 0);
        // Only the low oscillator is compared, since the unused high one is not kept: 950 and 9000
        // came back as 950 and 950 in the round trip above.
        EXPECT_EQ(m().TabLNB[0].LNBFreqL, lnb.LNBFreqL);
    }
}

// A service with a number that does not fit is left out and counted in the one message; a favourite digit that
// names no group adds nothing and is counted, the service kept.
TEST_F(Iotronic, ICampiCheNonSiLeggonoSonoContatiInUnMessaggio) {
    // The three counted faults are the service id 99999, the PCR 65536, one above the 16-bit
    // range, and the digit 9 in the favourites of Buono.
    Scrivi({"  s \"Uno\" 9750 10600 universal 19.2 east n n 0 0", "  t 11000 27500 hor 0 18 0 3/4",
            "  v \"Sid\" 0 1 1 99999 100 101 100 0 0 0 0", "  v \"Buono\" 0 1 1 8 100 101 100 0 0 19 0",
            "  v \"Pcr\" 0 1 1 9 100 101 65536 0 0 0 0"});
    ASSERT_TRUE(Importa());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Record non validi ignorati durante l'importazione: 3!");
    ASSERT_EQ(m().NumCanali(), 1);
    EXPECT_EQ(m().TabCanali[0].Nome, "Buono");
    EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, std::vector<std::int16_t>{0});
}

// A file of comments alone lacks the program block that every file has: it was cut, and says so; the groups come
// in all the same.
TEST_F(Iotronic, SoloCommentiCreaIGruppi) {
    Scrivi({"# solo", "#+super_conexant", ""});
    ASSERT_TRUE(Importa());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find("N.62"), std::string::npos) << messaggi.mostrati[0].testo;
    EXPECT_EQ(m().NumPreferiti(), 8);
    EXPECT_EQ(m().TabPreferiti[7].Nome, "Fav8");
    EXPECT_EQ(m().NumCanaliImportati, 0);
    EXPECT_EQ(m().NumTransponderImportati, 0);
    EXPECT_EQ(m().NumSatellitiImportati, 0);
    EXPECT_EQ(m().NumPreferitiImportati, 8);
}

TEST_F(Iotronic, IlLimiteDi4000Canali) {
    Lista();
    // Copies of the first channel bring the list to one above the limit. The refusal must come
    // before the file is created, and removing a single channel is enough to pass.
    m().TabCanali.resize(4001, m().TabCanali[0]);
    RiempiTutteLeViste();
    EXPECT_FALSE(Esporta());
    EXPECT_FALSE(fs::exists(percorso));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_TRUE(messaggi.mostrati[0].testo.ends_with(" (4000)"));
    m().TabCanali.pop_back();
    ASSERT_TRUE(Esporta());
    EXPECT_EQ(Righe(File()).size(), PrimaRigaServizi + 64 + 3 + 4000);
}

TEST_F(Iotronic, UnaListaVuotaEUnaScritturaFallita) {
    ASSERT_TRUE(Esporta());
    // Even an empty list writes all 64 satellite lines, as fillers.
    EXPECT_EQ(Righe(File()).size(), PrimaRigaServizi + 64);
    fs::remove(percorso);
    // Turns the target path into a directory with something in it, so it can be neither opened nor
    // replaced as a file.
    fs::create_directories(percorso + "/dentro");
    EXPECT_FALSE(Esporta());
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
}

TEST_F(Iotronic, UnoSlotSenzaNomeConTransponderEScrittoEUnCanaleTerrestreEDetto) {
    Lista();
    // Without the ninth group there is no favourites loss, so the message speaks only of the
    // terrestrial transponder and its channel.
    m().TabPreferiti.pop_back();
    // Slot 5 has no name, but a transponder on it is enough for the satellite to be read back,
    // unlike a bare filler.
    m().TabTransponder.push_back(TransponderDiProva(11000, 5));
    m().TabCanali.push_back(CanaleDiProva("Senza nome", 9, 3));
    m().TabTransponder.push_back(TransponderDiProva(698, SatelliteTerrestre));
    m().TabCanali.push_back(CanaleDiProva("Terra", 10, 4));
    RiempiTutteLeViste();
    ASSERT_TRUE(Esporta());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find("1 transponder e 1 canale."), std::string::npos)
        << messaggi.mostrati[0].testo;
    EXPECT_NE(File().find("Senza nome"), std::string::npos);
    EXPECT_EQ(File().find("Terra"), std::string::npos);
    messaggi.mostrati.clear();
    SvuotaLista();
    ASSERT_TRUE(Importa());
    EXPECT_TRUE(messaggi.mostrati.empty()) << messaggi.mostrati[0].testo;
    ASSERT_EQ(m().NumCanali(), 4);
    const auto& tp = m().TabTransponder[static_cast<std::size_t>(m().TabCanali[3].IndiceTransponder)];
    EXPECT_EQ(tp.Frequenza, 11000);
    EXPECT_EQ(m().TabSatelliti[tp.IndiceSatellite].LenNome, 0);
}

TEST_F(Iotronic, UnFileCheNonSiLeggeDaUnSoloMessaggio) {
    // Nothing was written at the path, so the import fails outright. No groups are made, in
    // contrast to a file that holds only comments.
    EXPECT_FALSE(Importa());
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(m().NumPreferiti(), 0);
}

TEST_F(Iotronic, ImportaEsportaImportaDaLaStessaLista) {
    // Starts from a file, so the first model holds only what the format can express, and a second
    // trip must lose nothing and stay silent.
    Scrivi({"  s \"Uno\" 9750 10600 universal 19.2 east n b 22 0", "  t 11778 27500 hor 0 18 0 3/4",
            "  t 12603 22000 ver 0 18 0 auto", "  s \"Due\" 5150 10750 normal 30.0 west n n 0 12",
            "  t 40000 27500 ver 0 18 0 5/6", "  v \"Tv Uno\" 0 1 2 100 101 102 101 103 1 13 0",
            "  r \"Radio\" 0 2 1 65535 0 200 0 0 0 0 1", "  v \"\" 0 1 1 7 0 0 0 0 0 8 0"});
    ASSERT_TRUE(Importa());
    const auto prima = m();
    ASSERT_TRUE(Esporta());
    SvuotaLista();
    ASSERT_TRUE(Importa());
    EXPECT_TRUE(messaggi.mostrati.empty());
    // Works on copies and clears the ids, which need not match between two imports. What remains
    // to compare is content and the indices that link the tables.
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

TEST_F(Iotronic, IlGiroCompletoDiUnaListaRicca) {
    VerificaGiroListaRicca(false);
}
