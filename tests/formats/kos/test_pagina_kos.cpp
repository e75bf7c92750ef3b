// King Of Sat TV, radio and bouquet pages read into the open list, from pages written in the tests.
#include <gtest/gtest.h>
#include <utility>

#include <string>
#include <vector>

#include "exchange/ImportaLista.h"
#include "exchange/TabellaFormati.h"
#include "formatcore/InserimentoDelComando.h"
#include "formatcore/LetturaConScarti.h"
#include "formats/kos/PaginaKoS.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "platform/codici/CodePage1252.h"
#include "support/DialoghiScriptati.h"
#include "support/ModelloDiProva.h"
#include "support/PagineKoS.h"

namespace {

// Each test starts from the clean model of the base fixture and feeds page text to the reader.
// Results are then checked in the model m(), in the list views and in the recorded message boxes,
// which pile up until a test clears them.
class PaginaKoS : public ModelloPulito {
protected:
    // The base must prepare the model first, since the flag set below belongs to it.
    void SetUp() override {
        ModelloPulito::SetUp();
        CaricaTestiPredefiniti();
        CaricaLingua();
        // As the import command leaves it before any reader runs.
        m().ModalitaUnione = true;
    }

    // These three go straight to the parser with text in memory. The ImportaListaKoS functions,
    // which take a path, are tested separately.
    bool Tv(const std::string& testo) { return ImportaPaginaKoS(testo, TipoPaginaKoS::Tv); }
    bool Radio(const std::string& testo) { return ImportaPaginaKoS(testo, TipoPaginaKoS::Radio); }
    bool Bouquet(const std::string& testo) { return ImportaPaginaKoS(testo, TipoPaginaKoS::Bouquet); }

    // Names come in list order, so comparing the whole vector checks the insertion position as
    // well as the content.
    std::vector<std::string> NomiCanali() {
        std::vector<std::string> nomi;
        for (const auto& c : m().TabCanali)
            nomi.push_back(c.Nome);
        return nomi;
    }
    // Returns the text of every box shown since the last clear, so a test can require one message
    // and no others.
    std::vector<std::string> Errori() {
        std::vector<std::string> testi;
        for (const auto& mm : messaggi.mostrati)
            testi.push_back(mm.testo);
        return testi;
    }
};

// A plain TV channel: the PCR equals the video PID, the audio has no language, and there is no
// provider or CA name. Numbers are strings because they are written into the page as cell text.
CanaleDiPagina Canale(const std::string& nome, const std::string& sid) {
    CanaleDiPagina c;
    c.nome = nome;
    c.sid = sid;
    c.video = "511";
    c.audio = "512";
    c.pmt = "100";
    c.pcr = "511";
    return c;
}

// A transponder of the satellite's page with its channels.
TransponderDiPagina Tp(const std::string& frequenza, std::vector<CanaleDiPagina> canali) {
    // Fields not set here keep the defaults of TransponderDiPagina. The tests rely on them: the
    // first transponder of the full page is expected as H, DVB-S2, 8PSK, 5/6 and named "Sky"
    // without anything here saying so.
    TransponderDiPagina t;
    t.frequenza = frequenza;
    t.canali = std::move(canali);
    return t;
}

// The page of the tests below: two transponders of Astra, five channels of every kind.
std::vector<TransponderDiPagina> TransponderCompleti() {
    // The fullest row: an entity to decode in the name, two CA systems, and three audio PIDs of
    // which the last has an unknown language.
    CanaleDiPagina rai = Canale("Rai &amp; Uno", "3401");
    rai.gruppo = "Generale";
    rai.provider = "RAI";
    rai.accesso = "Viaccess 3.0<br>Nagravision 2";
    rai.video = "512";
    rai.mp4 = true;
    rai.audio = "650 ita<br>651 eng<br>652 xyz";
    rai.pmt = "256";
    // A PCR of 0 stands for "not given" and is replaced by the video PID, here 512.
    rai.pcr = "0";
    rai.televideo = "575";
    CanaleDiPagina sport = Canale("Sport", "3402");
    sport.gruppo = "Generale";
    sport.accesso = "Clear";
    sport.video = "520";
    sport.audio = "530 ger";
    // A PMT of 0 must become -1 in the list.
    sport.pmt = "0";
    // The empty name is deliberate: the channel is kept and appears as a single no-break space,
    // byte A0.
    CanaleDiPagina radio = Canale("", "3403");
    radio.classe = "r";
    radio.video = "0";
    radio.audio = "700";
    radio.pcr = "0";
    radio.gruppo = "Radio";
    // A data row with merged cells. Canale has set audio 512, yet the channel must end up with no
    // audio PID and a PCR of -1.
    CanaleDiPagina dati = Canale("Dati", "3404");
    dati.classe = "d";
    dati.nomeConColspan = true;
    dati.videoConColspan = true;
    dati.video = "";
    dati.pcr = "0";
    // A SID above 32767 wraps to a negative number: 45000 - 65536 = -20536.
    CanaleDiPagina feed = Canale("Feed", "45000");
    feed.classe = "feed";
    feed.provider = "Feed &amp; Co";

    // The fraction of the frequency is dropped, giving 10714.
    TransponderDiPagina s2 = Tp("10714.25", {rai, sport, radio});
    TransponderDiPagina s1 = Tp("11778", {dati, feed});
    s1.polarizzazione = "V";
    s1.sistema = "DVB-S";
    s1.modulazione = "QPSK";
    // One cell carries both values: the symbol rate before the blank and the FEC after it.
    s1.symbolRate = "27500 3/4";
    // The transponder name is the text before the comma, so this one is empty.
    s1.rete = ", 38.0 Mb/s";
    // A network id of 0 becomes -1 for both NID and ONID, while a TID of 0 stays 0.
    s1.nid = "NID:0";
    s1.tid = "TID:0";
    // Page order fixes the indexes the tests use: s2 is transponder 0 with channels 0 to 2, s1 is
    // transponder 1 with channels 3 and 4.
    return {s2, s1};
}

} // namespace

// Read the same with every line end, LF and CR CR LF (what the download writes for CR LF pages) included.
TEST_F(PaginaKoS, PaginaTvConOgniFineRiga) {
    for (const char* fine : {"\r\n", "\n", "\r", "\r\r\n"}) {
        // PrintToString shows the control characters as escapes, so a failure tells which line end
        // was in use.
        SCOPED_TRACE(testing::PrintToString(std::string(fine)));
        // The import merges into the open list, so without emptying it the second round would meet
        // the channels of the first. The merge flag is set again to start each round as SetUp
        // does.
        SvuotaLista();
        m().ModalitaUnione = true;
        ASSERT_TRUE(Tv(PaginaDiProva(TitoloTv("Astra 1KR", "19.2&deg;E"), TransponderCompleti(), fine)));

        ASSERT_EQ(ContaSatelliti(), 1);
        const auto& sat = m().TabSatelliti[0];
        EXPECT_EQ(sat.Nome, "Astra 1KR");
        EXPECT_EQ(sat.Gradi, 192);
        // The page says nothing about the LNB: these are the values a newly added satellite
        // receives.
        EXPECT_EQ(m().TabLNB[0].Switch, 8);
        EXPECT_EQ(m().TabLNB[0].Alimentazione, 3);
        EXPECT_EQ(m().TabLNB[0].LNBType, 0x41);

        ASSERT_EQ(m().NumTransponder(), 2);
        const auto& t0 = m().TabTransponder[0];
        EXPECT_EQ(t0.Frequenza, 10714);
        // H is 0x01, DVB-S2 with 8PSK is 0x0C and FEC 5/6 is 0x40, which together make 0x4D.
        EXPECT_EQ(t0.PolModFec, 0x01 | 0x0C | 0x40);
        EXPECT_EQ(t0.Pilot, 1);
        EXPECT_EQ(t0.SymbolRate, 22000);
        EXPECT_EQ(t0.Nome, "Sky");
        EXPECT_EQ(t0.NID, 1);
        EXPECT_EQ(t0.ONID, 1);
        EXPECT_EQ(t0.TID, 1101);
        EXPECT_EQ(t0.IndiceSatellite, 0);
        // Only the top bit is set. The value is written as unsigned and cast because 0x80000000
        // does not fit a positive 32-bit signed number.
        EXPECT_EQ(t0.GMTError, static_cast<std::int32_t>(0x80000000u));
        const auto& t1 = m().TabTransponder[1];
        EXPECT_EQ(t1.Frequenza, 11778);
        EXPECT_EQ(t1.PolModFec, 0x30); // V, DVB-S, 3/4
        EXPECT_EQ(t1.Pilot, 0);
        EXPECT_EQ(t1.Nome, "");
        EXPECT_EQ(t1.NID, -1);
        EXPECT_EQ(t1.ONID, -1);
        EXPECT_EQ(t1.TID, 0);

        // This must stop the test on a mismatch, because the lines below reach the channels by
        // index.
        ASSERT_EQ(NomiCanali(), (std::vector<std::string>{"Rai & Uno", "Sport", "\xA0", "Dati", "Feed"}));
        const auto& rai = m().TabCanali[0];
        EXPECT_EQ(rai.SID, 3401);
        EXPECT_EQ(rai.CAS, CodVia | CodNagra2);
        EXPECT_EQ(rai.Flag, FlagCodificato);
        EXPECT_EQ(rai.TunerVideo, 4); // marked MPEG-4
        EXPECT_EQ(rai.VPid, (std::vector<std::int16_t>{512}));
        EXPECT_EQ(rai.TipoVPid, (std::vector<Byte>{255}));
        ASSERT_EQ(rai.NumAPid, 3);
        EXPECT_EQ(rai.APid, (std::vector<std::int16_t>{650, 651, 652}));
        // Languages run parallel to the PIDs: "ita" is 9, "eng" is 0 and the unknown "xyz" gets
        // LinguaNessuna. Since 0 is a real language it cannot mean "none".
        EXPECT_EQ(rai.LinguaAPid, (std::vector<Byte>{9, 0, LinguaNessuna}));
        EXPECT_EQ(rai.PMT, 256);
        EXPECT_EQ(rai.PCR, 512); // 0: the video PID
        EXPECT_EQ(rai.TPid, (std::vector<std::int16_t>{575}));
        EXPECT_EQ(rai.Volume, 100);
        EXPECT_EQ(rai.ExtraNDF, -1);
        EXPECT_EQ(rai.VEcm, -1);
        // -1 means no provider, so the index has to be checked before it is used on the next line.
        ASSERT_GE(rai.IndiceProvider, 0);
        EXPECT_EQ(m().TabProvider[rai.IndiceProvider].Nome, "RAI");
        // A channel refers to its provider twice, by position in the table and by id, and the two
        // must agree.
        EXPECT_EQ(rai.IdProvider, m().TabProvider[rai.IndiceProvider].IdProvider);
        const auto& sport = m().TabCanali[1];
        EXPECT_EQ(sport.TunerVideo, 2); // DVB-S2: H.264
        EXPECT_EQ(sport.CAS, 0);
        EXPECT_EQ(sport.Flag, 0);
        EXPECT_EQ(sport.PMT, -1);
        EXPECT_EQ(sport.LinguaAPid, (std::vector<Byte>{6}));
        EXPECT_EQ(sport.NumTPid, 0);
        EXPECT_EQ(sport.IndiceProvider, -1);
        EXPECT_EQ(sport.IdProvider, -1);
        const auto& radio = m().TabCanali[2];
        EXPECT_EQ(radio.NumVPid, 0);
        EXPECT_EQ(radio.Flag, FlagRadio);
        EXPECT_EQ(radio.PCR, 700); // 0 without video: the first audio PID
        const auto& dati = m().TabCanali[3];
        EXPECT_EQ(dati.IndiceTransponder, 1);
        EXPECT_EQ(dati.TunerVideo, 0);
        EXPECT_EQ(dati.NumVPid, 0);
        EXPECT_EQ(dati.NumAPid, 0);
        // With neither video nor audio there is no PID to stand in for a PCR of 0, so it becomes
        // -1.
        EXPECT_EQ(dati.PCR, -1);
        EXPECT_EQ(m().TabCanali[4].SID, 45000 - 65536);
        EXPECT_EQ(m().TabProvider[m().TabCanali[4].IndiceProvider].Nome, "Feed & Co");

        ASSERT_EQ(m().NumPreferiti(), 2);
        EXPECT_EQ(m().TabPreferiti[0].Nome, "Generale");
        // Each group name on the page makes one favourites list. Dati and Feed have no group and
        // so appear in none.
        EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 1}));
        EXPECT_EQ(m().TabPreferiti[1].Nome, "Radio");
        // IdCanali holds the channels' ids, while IndiciCanali above holds their positions.
        EXPECT_EQ(m().TabPreferiti[1].IdCanali, (std::vector<std::int16_t>{m().TabCanali[2].IdCanale}));

        EXPECT_EQ(m().NumCanaliImportati, 5);
        EXPECT_EQ(m().NumTransponderImportati, 2);
        EXPECT_EQ(m().NumSatellitiImportati, 1);
        EXPECT_EQ(m().NumPreferitiImportati, 2);
        EXPECT_EQ(viste.NumeroRighe(Vista::Canali), 5);
        // All the imported rows are left selected in the channel view.
        EXPECT_EQ(viste.ContaSelezionati(Vista::Canali), 5);
        EXPECT_TRUE(messaggi.mostrati.empty()) << testing::PrintToString(Errori());
    }
}

// Covers the path from file to list, which the fixture's Tv() skips.
TEST_F(PaginaKoS, LaPaginaSalvataSiLeggeDalFile) {
    const std::string percorso = FileDiPagina(PaginaDiProva(TitoloTv("Astra", "19.2°E"), TransponderCompleti()));
    EXPECT_TRUE(ImportaListaKoSTv(percorso));
    EXPECT_EQ(m().NumCanali(), 5);
    EXPECT_TRUE(m().FlagModificata);
    // A missing file fails with one message and leaves the five channels in place, but the import
    // counter goes back to 0 instead of keeping the count of the earlier import.
    EXPECT_FALSE(ImportaListaKoSTv(percorso + ".manca"));
    EXPECT_EQ(m().NumCanali(), 5);
    ASSERT_EQ(messaggi.mostrati.size(), 1u); // the file that cannot be read
    EXPECT_EQ(m().NumCanaliImportati, 0);
}

TEST_F(PaginaKoS, TitoloESatellite) {
    struct Caso {
        std::string titolo;
        std::string nome;
        std::int16_t gradi;
    };
    // The first two titles are split after \xB0 because the E that follows would otherwise be read
    // as another hex digit. A decimal comma is accepted in a title, although NumeroPagina alone
    // would stop at it. West is subtracted from 3600: 0.8W gives 3600 - 8 = 3592.
    const Caso casi[] = {
        {"Sat A (19.2\xB0"
         "E) - TV - Frequencies - KingOfSat",
         "Sat A", 192},
        {"Sat A (19,2\xB0"
         "E) - TV",
         "Sat A", 192},
        {"Hispasat (30.0&deg;W) - TV", "Hispasat", 3300},
        {"Hispasat (30.0\xB0w) - TV", "Hispasat", 300}, // only an upper-case W is west
        {"Thor (0.8W) - Radio", "Thor", 3592},
        {"Sat &amp; Co (13.0E)", "Sat & Co", 130},
        {"Nome(5E)", "Nom", 50}, // the character before "(" is left out
    };
    for (const auto& c : casi) {
        SvuotaLista();
        m().ModalitaUnione = true;
        EXPECT_TRUE(Tv(PaginaDiProva(c.titolo, {Tp("11000", {Canale("A", "1")})})));
        // The satellite is read by index below, so a title that was not understood has to stop the
        // test here.
        ASSERT_EQ(ContaSatelliti(), 1) << c.titolo;
        EXPECT_EQ(m().TabSatelliti[0].Nome, c.nome) << c.titolo;
        EXPECT_EQ(m().TabSatelliti[0].Gradi, c.gradi) << c.titolo;
        EXPECT_EQ(m().NumSatellitiImportati, 1);
    }
}

// A page that names no satellite is not a failure: the reader returns true, adds nothing and shows
// no message. Compare PaginaNonTrovata, where the result is false.
TEST_F(PaginaKoS, TitoliSenzaSatellite) {
    // Only the site's own titles: passed over, and the page has no satellite to read into.
    EXPECT_TRUE(Tv("<title> - TV - Frequencies - KingOfSat</title>\r\n"
                   "<title> - Frequencies - KingOfSat</title>\r\n" +
                   PaginaDiProva(" - Radio stations - Frequencies - KingOfSat", {Tp("11000", {Canale("A", "1")})})));
    EXPECT_EQ(ContaSatelliti(), 0);
    EXPECT_EQ(m().NumCanali(), 0);
    EXPECT_EQ(m().NumCanaliImportati, 0);
    // A title without a position, or with nothing before its "(".
    EXPECT_TRUE(Tv(PaginaDiProva("Senza posizione", {Tp("11000", {Canale("A", "1")})})));
    EXPECT_TRUE(Tv(PaginaDiProva("(19.2E)", {Tp("11000", {Canale("A", "1")})})));
    EXPECT_EQ(m().NumTransponder(), 0);
    // No title at all, then no text at all: both count as pages with nothing to read.
    EXPECT_TRUE(Tv("<html><body>nessun titolo</body></html>"));
    EXPECT_TRUE(Tv(""));
    EXPECT_EQ(ContaSatelliti(), 0);
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(PaginaKoS, PaginaNonTrovata) {
    // A leftover count from an earlier import, so that the 0 expected below proves the counters
    // are reset even when the page is refused.
    m().NumCanaliImportati = 9;
    EXPECT_FALSE(Tv(PaginaDiProva("Page not found - KingOfSat", {Tp("11000", {Canale("A", "1")})})));
    // The words are recognised in any case, and by the radio reader too.
    EXPECT_FALSE(Radio(PaginaDiProva("NOT FOUND", {})));
    EXPECT_EQ(ContaSatelliti(), 0);
    // The first page did contain a transponder and a channel: the title alone must be enough to
    // refuse it.
    EXPECT_EQ(m().NumTransponder(), 0);
    EXPECT_EQ(m().NumCanaliImportati, 0);
    EXPECT_EQ(m().NumTransponderImportati, 0);
    EXPECT_EQ(m().NumSatellitiImportati, 0);
    EXPECT_EQ(m().NumPreferitiImportati, 0);
    EXPECT_FALSE(m().FlagModificata);
}

TEST_F(PaginaKoS, RigheDiFrequenza) {
    // The first six fields are the cells as written on the page, the others are the values
    // expected in the list.
    struct Caso {
        const char* sistema;
        const char* modulazione;
        const char* symbolRate;
        const char* rete;
        const char* nid;
        const char* tid;
        int polModFec;
        int pilot;
        std::int16_t sr;
        const char* nome;
        std::int16_t valoreNid;
        std::int16_t valoreTid;
    };
    // DVB-S2 adds 0x04 for QPSK and 0x0C for 8PSK, and nothing for 16APSK. On DVB-S the modulation
    // adds no bits, so 8PSK with 1/2 gives just 0x01 | 0x10. A missing or unknown FEC adds 0. A
    // network cell without a comma gives no name, as the second row shows.
    const Caso casi[] = {
        {"DVB-S2", "QPSK", "27500", "Net,x", "NID:2", "TID:3", 0x01 | 0x04, 0, 27500, "Net", 2, 3},
        {"DVB-S2", "16APSK", "30000 9/10", "Net", "NID:2", "TID:3", 0x01 | 0x90, 0, 30000, "", 2, 3},
        {"DVB-S", "8PSK", "40000 1/2", "A, B, C", "NID:70", "TID:0", 0x01 | 0x10, 0, 40000 - 65536, "A", 70, 0},
        // "NID:" alone takes the next cell, here "TID:", as its value; the TID then has no marker left.
        {"DVB-S2", "8psk", "1000 auto", "", "NID:", "TID:", 0x01 | 0x0C, 1, 1000, "", 0, 0},
    };
    for (const auto& c : casi) {
        SvuotaLista();
        m().ModalitaUnione = true;
        TransponderDiPagina t = Tp("11000", {Canale("A", "1")});
        t.sistema = c.sistema;
        t.modulazione = c.modulazione;
        t.symbolRate = c.symbolRate;
        t.rete = c.rete;
        t.nid = c.nid;
        t.tid = c.tid;
        ASSERT_TRUE(Tv(PaginaDiProva(TitoloTv("Astra", "19.2E"), {t})));
        ASSERT_EQ(m().NumTransponder(), 1) << c.sistema << " " << c.modulazione;
        const auto& tp = m().TabTransponder[0];
        EXPECT_EQ(tp.PolModFec, c.polModFec) << c.sistema << " " << c.modulazione;
        EXPECT_EQ(tp.Pilot, c.pilot);
        // The rate wraps like other 16-bit values: 40000 is stored as 40000 - 65536 = -25536.
        EXPECT_EQ(tp.SymbolRate, c.sr);
        EXPECT_EQ(tp.Nome, c.nome);
        // The table holds the number read from the cell; a 0 there has to arrive in the list as
        // -1.
        EXPECT_EQ(tp.NID, c.valoreNid == 0 ? -1 : c.valoreNid);
        EXPECT_EQ(tp.TID, c.valoreTid);
    }
    // "NID:" and "TID:" alone: the value is in the next cell.
    SvuotaLista();
    m().ModalitaUnione = true;
    TransponderDiPagina t = Tp("11000", {});
    // rigaFrequenza replaces the whole row, which allows cell layouts that the separate fields
    // cannot describe.
    t.rigaFrequenza = "<td>11000</td><td>V</td><td>DVB-S</td><td>QPSK</td><td>27500</td><td>N,1</td>"
                      "<td>x</td><td>NID:</td><td>15</td><td>TID:</td><td>16</td>";
    ASSERT_TRUE(Tv(PaginaDiProva(TitoloTv("Astra", "19.2E"), {t})));
    // The transponder is added although it has no channels.
    ASSERT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(m().TabTransponder[0].NID, 15);
    EXPECT_EQ(m().TabTransponder[0].TID, 16);
}

// Channel rows belong to the frequency row above them. When that row is skipped its channels must
// go too, or they would have no transponder, or end up under the wrong one.
TEST_F(PaginaKoS, UnaRigaSenzaDvbSSiSaltaConISuoiCanali) {
    TransponderDiPagina analogico = Tp("11000", {Canale("Perso", "1")});
    analogico.sistema = "Analog";
    analogico.modulazione = "FM";
    ASSERT_TRUE(Tv(PaginaDiProva(TitoloTv("Astra", "19.2E"), {analogico, Tp("12000", {Canale("Letto", "2")})})));
    ASSERT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(m().TabTransponder[0].Frequenza, 12000);
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"Letto"}));
}

// A row line whose rest holds text but no cell end: the cell searches stop there instead of going round for ever.
TEST_F(PaginaKoS, LaRicercaDelleCelleFiniscePerUnaRigaSenzaFineCella) {
    // This row breaks off before the system is known, so the transponder and its channel are both
    // left out.
    TransponderDiPagina senzaFine = Tp("11000", {Canale("Perso", "1")});
    senzaFine.rigaFrequenza = "<td>11000</td><td>H</td><td>qualcosa";
    // Here the cells up to the network name are complete and only the NID and TID are missing. The
    // transponder is kept, with -1 and 0 in their place.
    TransponderDiPagina senzaNid = Tp("11500", {Canale("Senza NID", "2")});
    senzaNid.rigaFrequenza = "<td>11500</td><td>H</td><td>DVB-S</td><td>QPSK</td><td>27500 3/4</td><td>N,1</td>"
                             "<td>senza marcatori";
    ASSERT_TRUE(
        Tv(PaginaDiProva(TitoloTv("Astra", "19.2E"), {senzaFine, senzaNid, Tp("12000", {Canale("Letto", "3")})})));
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"Senza NID", "Letto"}));
    ASSERT_EQ(m().NumTransponder(), 2);
    EXPECT_EQ(m().TabTransponder[0].NID, -1);
    EXPECT_EQ(m().TabTransponder[0].TID, 0);
}

// A channel row whose values do not fit is reported and left out whole: the rows after it are read from their own
// lines, and no field of a row keeps the value of the row before.
TEST_F(PaginaKoS, UnaRigaCheNonEntraSiScartaIntera) {
    // Has teletext, provider and CA, none of which Ultimo has: a value carried over from an
    // earlier row would show up there.
    CanaleDiPagina primo = Canale("Primo", "1");
    primo.televideo = "575";
    primo.provider = "P1";
    primo.accesso = "Conax";
    // 100000 lies beyond 98303, the largest value that still fits 16 bits after wrapping.
    CanaleDiPagina sidTroppoGrande = Canale("Sid", "100000");
    sidTroppoGrande.provider = "Mai";
    // A name of 256 characters is too long, and the row is dropped, not shortened.
    CanaleDiPagina nomeLungo = Canale(std::string(256, 'x'), "3");
    CanaleDiPagina pidTroppoGrande = Canale("Pid", "4");
    // PIDs are masked to 13 bits, but a number this large is refused before that.
    pidTroppoGrande.audio = "99999999999";
    CanaleDiPagina ultimo = Canale("Ultimo", "5");
    ASSERT_TRUE(Tv(PaginaDiProva(TitoloTv("Astra", "19.2E"),
                                 {Tp("11000", {primo, sidTroppoGrande, nomeLungo, pidTroppoGrande, ultimo})})));
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"Primo", "Ultimo"}));
    const auto& u = m().TabCanali[1];
    EXPECT_EQ(u.SID, 5);
    // Ultimo has no teletext, CA or provider of its own, so the next three checks show that
    // nothing of Primo remained.
    EXPECT_EQ(u.NumTPid, 0);
    EXPECT_EQ(u.CAS, 0);
    EXPECT_EQ(u.IndiceProvider, -1);
    EXPECT_EQ(m().NumProvider(), 1); // the dropped row's provider is not added
    EXPECT_EQ(m().NumCanaliImportati, 2);
    // Mended: one message with their count, not a box for each.
    EXPECT_EQ(Errori(), (std::vector<std::string>{Cp1252AUtf8(TestoRecordScartati(3))}));
}

// Mended: a page of which every row was left out reads nothing: it fails, the list stays as it was, and the user
// is told once how many rows were left out.
TEST_F(PaginaKoS, UnaPaginaDiSoleRigheCheNonEntranoNonRiesce) {
    std::vector<CanaleDiPagina> canali;
    for (int i = 0; i < 20; ++i)
        canali.push_back(Canale("Sid", std::to_string(100000 + i)));
    // Both frequencies are too large for 16 bits. The expected count is 2, the transponders, and
    // not 42: channels under a dropped transponder are not counted as well.
    EXPECT_FALSE(Tv(PaginaDiProva(TitoloTv("Astra", "19.2E"), {Tp("99999", canali), Tp("99998", canali)})));
    // The satellite named in the title is not left behind by the failed import.
    EXPECT_EQ(ContaSatelliti(), 0);
    EXPECT_EQ(m().NumTransponder(), 0);
    EXPECT_EQ(Errori(), (std::vector<std::string>{Cp1252AUtf8(TestoRecordScartati(2))}));
    EXPECT_EQ(m().NumCanaliImportati, 0);
    // Errori() returns everything shown so far, so the first message has to go before the second
    // import.
    messaggi.mostrati.clear();
    // A transponder read and all its channel rows left out: the transponder is read.
    EXPECT_TRUE(Tv(PaginaDiProva(TitoloTv("Astra", "19.2E"), {Tp("11000", canali)})));
    EXPECT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(Errori(), (std::vector<std::string>{Cp1252AUtf8(TestoRecordScartati(20))}));
}

TEST_F(PaginaKoS, UnTransponderCheNonEntraSiScartaConISuoiCanali) {
    // Two different reasons to refuse a transponder: a frequency above 32767 here, and below it a
    // name of 300 characters.
    TransponderDiPagina frequenza = Tp("99999", {Canale("Perso", "1")});
    TransponderDiPagina nome = Tp("11500", {Canale("Perso anche", "2")});
    nome.rete = std::string(300, 'n') + ",1";
    ASSERT_TRUE(Tv(PaginaDiProva(TitoloTv("Astra", "19.2E"), {frequenza, nome, Tp("12000", {Canale("Letto", "3")})})));
    ASSERT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(m().TabTransponder[0].Frequenza, 12000);
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"Letto"}));
    // Two transponders are counted, and their two channels are not added to the number.
    EXPECT_EQ(Errori(), (std::vector<std::string>{Cp1252AUtf8(TestoRecordScartati(2))}));
    EXPECT_EQ(m().NumTransponderImportati, 1);
}

TEST_F(PaginaKoS, CelleAudio) {
    struct Caso {
        const char* cella;
        std::vector<std::int16_t> pid;
        std::vector<Byte> lingue;
    };
    // Each break separates one PID from the next, so an empty piece between two breaks counts as
    // PID 0, while one at the end does not. A cell holding only 0 gives no audio at all. Language
    // codes match in any case, and 8300 is masked to 8300 - 8192 = 108.
    const Caso casi[] = {
        {"101 eng<br>102 xyz", {101, 102}, {0, LinguaNessuna}},
        // A cell that ends in a line break gets no PID 0 after it.
        {"101 eng<br>102 fra<br>", {101, 102}, {0, 1}},
        {"101<br>", {101}, {LinguaNessuna}},
        {"101<br><br>102", {101, 0, 102}, {LinguaNessuna, LinguaNessuna, LinguaNessuna}},
        {"103", {103}, {LinguaNessuna}},
        {"104 ita", {104}, {9}},
        {"105 Ger", {105}, {6}},
        {"0", {}, {}},
        {"", {}, {}},
        {"8300", {108}, {LinguaNessuna}},
    };
    for (const auto& c : casi) {
        SvuotaLista();
        m().ModalitaUnione = true;
        CanaleDiPagina ch = Canale("A", "1");
        ch.audio = c.cella;
        ASSERT_TRUE(Tv(PaginaDiProva(TitoloTv("Astra", "19.2E"), {Tp("11000", {ch})})));
        ASSERT_EQ(m().NumCanali(), 1) << c.cella;
        const auto& a = m().TabCanali[0];
        // The stored count and the two vectors must stay the same length, since a PID and its
        // language share an index.
        EXPECT_EQ(a.NumAPid, c.pid.size()) << c.cella;
        EXPECT_EQ(a.APid, c.pid) << c.cella;
        EXPECT_EQ(a.LinguaAPid, c.lingue) << c.cella;
    }
}

// The CA names count only in the cell's text: a link or class naming "ras" or "biss" adds nothing.
TEST_F(PaginaKoS, NomiDiAccessoSoloNelTestoDellaCella) {
    CanaleDiPagina conTag = Canale("Tag", "1");
    // The tags name three other systems, in the link, the class and the title; only the visible
    // word may count.
    conTag.accesso = "<a href=\"/ras.php\" class=\"biss\" title=\"irdeto\">Conax</a>";
    CanaleDiPagina chiaro = Canale("Chiaro", "2");
    chiaro.accesso = "<img src=\"/powervu.png\"><span class=\"ntl\">Clear</span>";
    ASSERT_TRUE(Tv(PaginaDiProva(TitoloTv("Astra", "19.2E"), {Tp("11000", {conTag, chiaro})})));
    ASSERT_EQ(m().NumCanali(), 2);
    EXPECT_EQ(m().TabCanali[0].CAS, CodConax);
    // The scrambled flag follows from the CA codes: set when there is one, clear when CAS is 0.
    EXPECT_EQ(m().TabCanali[0].Flag, FlagCodificato);
    EXPECT_EQ(m().TabCanali[1].CAS, 0);
    EXPECT_EQ(m().TabCanali[1].Flag, 0);
}

// The reader recognises the channel tables by their colour, and a table in an unknown colour is
// passed over together with its transponder.
TEST_F(PaginaKoS, IlColoreDelleTabelleVieneDalleImpostazioni) {
    TransponderDiPagina mio = Tp("11000", {Canale("Mio", "1")});
    mio.colore = "#ABCDEF";
    TransponderDiPagina sito = Tp("12000", {Canale("Sito", "2")});
    sito.colore = "#F5F1E5";
    ASSERT_TRUE(Tv(PaginaDiProva(TitoloTv("Astra", "19.2E"), {mio, sito})));
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"Sito"}));
    SvuotaLista();
    m().ModalitaUnione = true;
    // The colour in the settings is accepted in addition to the site's own, so both tables are
    // read afterwards. Its case differs from the page on purpose: the comparison ignores it.
    KoSTableColor = "#AbCdEf";
    ASSERT_TRUE(Tv(PaginaDiProva(TitoloTv("Astra", "19.2E"), {mio, sito})));
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"Mio", "Sito"}));
}

TEST_F(PaginaKoS, UnCanaleGiaPresenteNonSiAggiungeDiNuovo) {
    // The check for duplicates is a setting and has to be on for this test.
    ControllaCanaliDoppi = true;
    const std::string pagina = PaginaDiProva(TitoloTv("Astra", "19.2E"), {Tp("11000", {Canale("A", "1")})});
    ASSERT_TRUE(Tv(pagina));
    // Stays in force while the object lives. Row 1 is the only row and therefore the last, so new
    // channels go after it.
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(1));
    // "A bis" has the SID of "A" on the same transponder, so it is a duplicate despite its
    // different name, and the existing name is kept.
    ASSERT_TRUE(Tv(PaginaDiProva(TitoloTv("Astra", "19.2E"), {Tp("11000", {Canale("A bis", "1"), Canale("B", "2")})})));
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"A", "B"}));
    // The counters tell what was added, not what was found: the satellite and the transponder were
    // already there and count 0.
    EXPECT_EQ(m().NumCanaliImportati, 1);
    EXPECT_EQ(m().NumTransponderImportati, 0);
    EXPECT_EQ(m().NumSatellitiImportati, 0);
    EXPECT_EQ(m().NumTransponder(), 1);
}

TEST_F(PaginaKoS, PuntoDiInserimento) {
    const std::string pagina =
        PaginaDiProva(TitoloTv("Astra", "19.2E"), {Tp("11000", {Canale("N1", "1"), Canale("N2", "2")})});
    // Rebuilds the same three channels before each case, because an import changes both the list
    // and the selection.
    auto riempi = [&] {
        SvuotaLista();
        m().ModalitaUnione = true;
        for (const char* nome : {"V1", "V2", "V3"}) {
            DatiCanale c = CanaleDiProva(nome, 9, 0);
            // Every channel needs an id of its own, taken from the model before the channel is
            // added.
            c.IdCanale = m().NuovoIdCanale();
            m().AggiungiCanale(c);
        }
        m().TabTransponder.push_back(TransponderDiProva(10000));
        // The views are filled last so that their rows match the channels; the insertion point is
        // given as a view row.
        RiempiTutteLeViste();
    };
    riempi();
    {
        // The block ends this insertion point before the list is rebuilt for the second case.
        const InserimentoDelComando punto(PuntoInserimento::AllaRiga(3)); // the last: after it
        ASSERT_TRUE(Tv(pagina));
    }
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"V1", "V2", "V3", "N1", "N2"}));
    riempi();
    const InserimentoDelComando punto(PuntoInserimento::AllaRiga(2)); // elsewhere: in front of it
    ASSERT_TRUE(Tv(pagina));
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"V1", "N1", "N2", "V2", "V3"}));
    // View rows count from 1: N1 and N2 are at positions 1 and 2 of the vector, so they are rows 2
    // and 3. Row 4 is V2, which was there before and must not be selected.
    EXPECT_TRUE(viste.RigaSelezionata(Vista::Canali, 2));
    EXPECT_TRUE(viste.RigaSelezionata(Vista::Canali, 3));
    EXPECT_FALSE(viste.RigaSelezionata(Vista::Canali, 4));
}

TEST_F(PaginaKoS, UnaPaginaIntegraEUnPassoDiAnnulla) {
    // Taken before the import because only the difference matters: satellite, transponders,
    // channels and favourites together must add a single step.
    const int livello = LivelloUndo();
    ASSERT_TRUE(Tv(PaginaDiProva(TitoloTv("Astra", "19.2E"), TransponderCompleti())));
    EXPECT_EQ(LivelloUndo(), livello + 1);
}

// Raw lines that end in a space go on in the next line; a line of one space ends a TV page's rows, not a radio
// page's.
TEST_F(PaginaKoS, RigheCheContinuano) {
    // Builds a normal page and swaps the name cell of channel B for the given raw text. If the
    // helper ever wrote that cell differently, find would return npos and replace would throw, so
    // the test could not pass unnoticed.
    auto pagina = [](const std::string& nomeSpezzato) {
        std::string testo =
            PaginaDiProva(TitoloTv("Astra", "19.2E"), {Tp("11000", {Canale("A", "1"), Canale("B", "2")})});
        const std::string nomeB = "<td class=\"A3\">B</td>";
        testo.replace(testo.find(nomeB), nomeB.size(), nomeSpezzato);
        return testo;
    };
    // The blank at the end of the first line joins it to the next, and the indentation there is
    // dropped: the name has one space between its words.
    const std::string spezzato = pagina("<td class=\"A3\">Rai \r\n   Due</td>");
    ASSERT_TRUE(Tv(spezzato));
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"A", "Rai Due"}));
    SvuotaLista();
    m().ModalitaUnione = true;
    ASSERT_TRUE(Radio(spezzato));
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"A", "Rai Due"}));

    // Puts a line of a single space inside B's row, in front of its name cell.
    const std::string unoSpazio = pagina(" \r\n<td class=\"A3\">Tre</td>");
    SvuotaLista();
    m().ModalitaUnione = true;
    ASSERT_TRUE(Tv(unoSpazio));
    // B's row is cut off before its name, so the TV reader drops it and keeps A.
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"A"}));
    SvuotaLista();
    m().ModalitaUnione = true;
    ASSERT_TRUE(Radio(unoSpazio));
    // The radio reader takes the blank line as a continuation and still reads the row.
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"A", "Tre"}));
}

TEST_F(PaginaKoS, PaginaRadio) {
    // Video and PCR cells are empty here, not "0", and must have the same effect: no video PID,
    // and the PCR taken from the audio.
    CanaleDiPagina r1 = Canale("Radio 1", "11");
    r1.classe = "r";
    r1.video = "";
    r1.audio = "201 ita";
    r1.pcr = "";
    // A copy, so the second radio differs only in the three fields set below.
    CanaleDiPagina r2 = r1;
    r2.nome = "Radio 2";
    r2.sid = "12";
    r2.audio = "202";
    TransponderDiPagina t = Tp("11766", {r1, r2});
    const std::string percorso = FileDiPagina(PaginaDiProva(TitoloRadio("Hot Bird", "13.0&deg;E"), {t}, "\n"));
    ASSERT_TRUE(ImportaListaKoSRadio(percorso));
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Hot Bird");
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 130);
    ASSERT_EQ(NomiCanali(), (std::vector<std::string>{"Radio 1", "Radio 2"}));
    for (const auto& c : m().TabCanali) {
        EXPECT_EQ(c.Flag, FlagRadio);
        EXPECT_EQ(c.NumVPid, 0);
        // The PCR is the first audio PID of the same channel: 201 for one and 202 for the other.
        EXPECT_EQ(c.PCR, c.APid[0]);
    }
    EXPECT_EQ(m().TabCanali[0].LinguaAPid, (std::vector<Byte>{9}));
}

namespace {

// On a bouquet page each frequency row names its own satellite, so position and name are set per
// transponder and not in the page title.
TransponderDiPagina TpBouquet(const std::string& posizione, const std::string& satellite, const std::string& frequenza,
                              std::vector<CanaleDiPagina> canali) {
    TransponderDiPagina t = Tp(frequenza, std::move(canali));
    t.posizione = posizione;
    t.satellite = satellite;
    return t;
}

} // namespace

TEST_F(PaginaKoS, PaginaBouquetConUnSatellitePerRiga) {
    // The second row has control characters and blanks around the position and a tag in the name,
    // all to be removed. The third returns to the first satellite, and the last has no satellite,
    // so it is dropped with its channel.
    const std::string pagina =
        PaginaDiProva("Sky Italia - KingOfSat",
                      {TpBouquet("13.0&deg;E", "Hot Bird 13G", "11900", {Canale("Sky Uno", "1")}),
                       TpBouquet("\x01\x02 19.2&deg;E ", "<b>Astra</b> 1KR", "10700", {Canale("Sky Due", "2")}),
                       TpBouquet("13.0&deg;E", "Hot Bird 13G", "12000", {Canale("Sky Tre", "3")}),
                       TpBouquet("30.0&deg;W", "Hispasat", "12100", {Canale("Ovest", "4")}),
                       TpBouquet("", "", "12200", {Canale("Senza satellite", "5")})});
    ASSERT_TRUE(ImportaListaKoSBouquet(FileDiPagina(pagina)));
    // Five rows give three satellites: Hot Bird is used twice but added once.
    ASSERT_EQ(ContaSatelliti(), 3);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Hot Bird 13G");
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 130);
    EXPECT_EQ(m().TabSatelliti[1].Nome, "Astra 1KR");
    EXPECT_EQ(m().TabSatelliti[1].Gradi, 192);
    EXPECT_EQ(m().TabSatelliti[2].Gradi, 3300);
    EXPECT_EQ(m().TabLNB[1].Switch, 8);
    ASSERT_EQ(m().NumTransponder(), 4);
    EXPECT_EQ(m().TabTransponder[0].IndiceSatellite, 0);
    EXPECT_EQ(m().TabTransponder[1].IndiceSatellite, 1);
    // The third transponder refers back to the satellite of the first, not to the one read just
    // before it.
    EXPECT_EQ(m().TabTransponder[2].IndiceSatellite, 0);
    EXPECT_EQ(m().TabTransponder[3].IndiceSatellite, 2);
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"Sky Uno", "Sky Due", "Sky Tre", "Ovest"}));
    EXPECT_EQ(m().TabCanali[1].IndiceTransponder, 1);
    EXPECT_EQ(m().NumSatellitiImportati, 3);
    EXPECT_EQ(m().NumTransponderImportati, 4);
}

// Every satellite slot taken: the bouquet's rows on a satellite that finds none are left out, the rest is read.
TEST_F(PaginaKoS, BouquetConLaTabellaDeiSatellitiPiena) {
    // Fills every slot with its own position, starting at 1000 tenths. Slot 0 therefore matches
    // the page's "100.0E", while 19.2E finds neither a match nor a free slot.
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        ImpostaNome(m().TabSatelliti[s], "S" + std::to_string(s));
        m().TabSatelliti[s].Gradi = static_cast<std::int16_t>(1000 + 10 * s);
    }
    const std::string pagina = PaginaDiProva("Bouquet", {TpBouquet("19.2E", "Astra", "11000", {Canale("Fuori", "1")}),
                                                         TpBouquet("100.0E", "S0", "12000", {Canale("Dentro", "2")})});
    ASSERT_TRUE(Bouquet(pagina));
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"Dentro"}));
    ASSERT_EQ(m().NumTransponder(), 1);
    // The satellite that was already in the table is reused, so a full table does not prevent its
    // rows from being read.
    EXPECT_EQ(m().TabTransponder[0].IndiceSatellite, 0);
    EXPECT_EQ(messaggi.mostrati.size(), 1u); // the full table, once
}

TEST_F(PaginaKoS, UnaPaginaTvNelLettoreDeiBouquet) {
    // The title names a different satellite on purpose: the bouquet reader must take name and
    // position from the frequency rows.
    ASSERT_TRUE(Bouquet(PaginaDiProva(TitoloTv("Ignorato", "5.0W"), TransponderCompleti())));
    ASSERT_EQ(ContaSatelliti(), 1);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Astra 1KR");
    EXPECT_EQ(m().NumCanali(), 5);
}

// A list that cannot take another transponder: the page is taken back whole and fails.
TEST_F(PaginaKoS, TabellaDeiTransponderPiena) {
    // Fills the transponder table to its limit, so the satellite can still be added but the
    // transponder after it cannot.
    m().TabTransponder.assign(MaxRecord16, TransponderDiProva(10000, 5));
    ASSERT_FALSE(Tv(PaginaDiProva(TitoloTv("Astra", "19.2E"), {Tp("11000", {Canale("A", "1")})})));
    // The satellite is removed again when the import fails, so nothing of the page remains.
    EXPECT_EQ(ContaSatelliti(), 0);
    EXPECT_EQ(m().NumTransponder(), MaxRecord16);
    EXPECT_EQ(m().NumCanali(), 0);
    EXPECT_EQ(Errori(), (std::vector<std::string>{"Errore N.6, Overflow!"}));
    // The counters are also back to 0, not only the tables.
    EXPECT_EQ(m().NumCanaliImportati, 0);
}

TEST_F(PaginaKoS, RigheDellaTabellaDeiFormati) {
    const std::pair<std::int16_t, const char*> righe[] = {{LISTA_KOS_TV, "King Of Sat Tv"},
                                                          {LISTA_KOS_RADIO, "King Of Sat Radio"},
                                                          {LISTA_KOS_BOUQUET, "King Of Sat Bouquet"}};
    for (const auto& [codice, filtro] : righe) {
        const auto* f = FormatoDi(codice);
        // Checks each link of the chain before the lines below use it; a missing row stops the
        // test instead of crashing it.
        ASSERT_TRUE(f && f->importa && f->importa->leggi) << codice;
        EXPECT_EQ(f->importa->nomeFiltro, filtro);
        EXPECT_EQ(f->importa->modelli, "*.htm;*.html");
        // The pages can only be imported, so there is no export entry.
        EXPECT_FALSE(f->esporta);
    }
    EXPECT_EQ(FormatoDi(LISTA_KOS_TV)->importa->titolo, "King Of Sat (Tv)");
}

// File > Importa with a saved page: the open dialog of the format, then the page parser and the summary.
TEST_F(PaginaKoS, PaginaSalvataDalComandoImporta) {
    DialoghiScriptati dialoghi;
    const std::string percorso = FileDiPagina(PaginaDiProva(TitoloRadio("Hot Bird", "13.0E"), TransponderCompleti()));
    // The choice is queued before the command runs, because the dialog opens inside
    // ImportaListaMenu and takes its answer from there.
    dialoghi.Scegli(percorso, 1);
    std::int16_t codice = LISTA_KOS_RADIO;
    ImportaListaMenu(codice);
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Importa Lista King Of Sat (Radio)");
    // The filter text is built from the format's filter name and patterns, followed by the entry
    // for all files.
    EXPECT_EQ(dialoghi.mostrati[0].filtro,
              "Lista Canali King Of Sat Radio (*.htm;*.html)|*.htm;*.html|Tutti i File (*.*)|*.*");
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // All five channels are counted although the page holds TV and data rows too: the radio reader
    // does not filter by kind.
    EXPECT_EQ(messaggi.mostrati[0].testo, "Canali: 5\r\nTransponder: 2\r\nSatelliti: 1\r\nPreferiti: 2");
    EXPECT_TRUE(m().ListaAperta);
    EXPECT_EQ(m().NumCanali(), 5);

    // A page that was not found: the failure message, and the list that was open comes back.
    dialoghi.Scegli(FileDiPagina(PaginaDiProva("Not Found", {})), 1);
    // Answers are used in the order they are queued, and a list is open now, so the command asks
    // two questions before it reads the page.
    messaggi.Rispondi(Risposta::No); // do not save first
    messaggi.Rispondi(Risposta::No); // replace the open list
    codice = LISTA_KOS_TV;
    ImportaListaMenu(codice);
    // The two questions are recorded as well, so the failure message is the last entry and not the
    // only one.
    EXPECT_EQ(messaggi.mostrati.back().testo, "Importazione non riuscita!");
    // Replacing had already been chosen, so these five channels show that the former list was put
    // back after the failure.
    EXPECT_EQ(m().NumCanali(), 5);
}
