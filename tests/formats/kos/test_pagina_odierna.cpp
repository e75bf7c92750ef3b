// King Of Sat pages as the site writes them today (tables marked by tags, UTF-8 text), read into the open list:
// pages written in the tests, and a page saved from the site.
#include <gtest/gtest.h>
#include <utility>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "exchange/ImportaLista.h"
#include "formats/kos/PaginaKoS.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "support/CampioniPubblici.h"
#include "support/DialoghiScriptati.h"
#include "support/ModelloDiProva.h"
#include "support/PagineKoS.h"

namespace {

class PaginaOdierna : public ModelloPulito {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        CaricaTestiPredefiniti();
        CaricaLingua();
        m().ModalitaUnione = true; // as the import command leaves it
    }

    const DatiCanale& CanaleDi(const std::string& nome) {
        for (const auto& c : m().TabCanali)
            if (c.Nome == nome) return c;
        ADD_FAILURE() << "no channel " << nome;
        static const DatiCanale nessuno;
        return nessuno;
    }
    std::string ProviderDi(const DatiCanale& c) {
        return c.IndiceProvider < 0 ? "" : m().TabProvider[static_cast<std::size_t>(c.IndiceProvider)].Nome;
    }
};

CanaleDiPagina Canale(const std::string& nome, const std::string& sid) {
    CanaleDiPagina c;
    c.nome = "<a title=\"Id: " + nome + "\" class=\"A3\">" + nome + "</a>";
    c.sid = sid;
    c.video = "511";
    c.audio = "512";
    c.pmt = "100";
    c.pcr = "511";
    c.accesso = "Clear";
    return c;
}

TransponderDiPagina Tp(const std::string& frequenza, std::vector<CanaleDiPagina> canali) {
    TransponderDiPagina t;
    t.colore = "#D2D2D2";
    t.frequenza = frequenza;
    t.rete = "<b>Sky</b>, 48.1 Mb/s";
    t.nid = "1";
    t.tid = "1101";
    t.canali = std::move(canali);
    return t;
}

const std::string AC3 = "<a title=\"AC3 (Dolby Digital 5.1)\"><img src=\"/dd51.gif\"></a>";
std::string Lingua(const std::string& codice) {
    return "<a title=\"Language\"> <font color=\"blue\">" + codice + "</font></a>";
}

// Two transponders, channels of every kind the site shows.
std::vector<TransponderDiPagina> TransponderCompleti() {
    CanaleDiPagina rai = Canale("Rai &amp; Uno", "3401");
    rai.gruppo = "Generale";
    rai.provider = "<a class=\"bq\" href=\"pack-rai.php\">RAI</a><br><a class=\"bq\" href=\"pack-tivu.php\">Tivu</a>";
    rai.accesso = "Viaccess 3.0<br>Nagravision 2";
    rai.video = "512 <a title=\"High Definition\"><img src=\"/hd.gif\"></a> ";
    rai.mp4 = true;
    rai.audio = "650 ita<br>651" + AC3 + Lingua("eng") + "&nbsp;<br>652" + Lingua("xyz");
    rai.pmt = "256";
    rai.pcr = "&nbsp;";
    rai.televideo = "575";
    CanaleDiPagina radio = Canale("", "3403");
    radio.classe = "r";
    radio.nome = "Radio Tre"; // bare text
    radio.video = "&nbsp;";
    radio.audio = "700" + Lingua("ger");
    radio.pcr = "&nbsp;";
    radio.gruppo = "Radio";
    CanaleDiPagina feed = Canale("", "45000");
    feed.classe = "feed";
    feed.nome = "<i>Feed</i>";
    feed.mpeg2 = true;
    CanaleDiPagina dati = Canale("Dati", "3404");
    dati.classe = "d";
    dati.video = dati.audio = dati.pmt = dati.pcr = "&nbsp;";
    dati.televideo = "";
    CanaleDiPagina sport = Canale("Sport", "3402");
    sport.gruppo = "Generale";
    sport.accesso = "Videoguard";

    TransponderDiPagina s2 = Tp("10714.25", {rai, radio, feed, dati});
    TransponderDiPagina s1 = Tp("11778", {sport});
    s1.polarizzazione = "V";
    s1.sistema = "DVB-S";
    s1.modulazione = "QPSK";
    s1.symbolRate = "27500 3/4";
    s1.rete = "38.0 Mb/s";
    s1.nid = "0";
    s1.tid = "0";
    return {s2, s1};
}

// What a transponder row gives, the satellite apart.
struct TransponderAtteso {
    std::size_t indice;
    std::int16_t frequenza;
    int polModFec;
    int pilot;
    std::int16_t symbolRate;
    const char* nome;
    std::int16_t nid; // ONID too
    std::int16_t tid;
};

void ControllaTransponder(const std::vector<DatiTransponder>& tabella, const TransponderAtteso& a) {
    SCOPED_TRACE(a.frequenza);
    ASSERT_LT(a.indice, tabella.size());
    const auto& tp = tabella[a.indice];
    EXPECT_EQ(tp.Frequenza, a.frequenza);
    EXPECT_EQ(tp.PolModFec, a.polModFec);
    EXPECT_EQ(tp.Pilot, a.pilot);
    EXPECT_EQ(tp.SymbolRate, a.symbolRate);
    EXPECT_EQ(tp.Nome, a.nome);
    EXPECT_EQ(tp.NID, a.nid);
    EXPECT_EQ(tp.ONID, a.nid);
    EXPECT_EQ(tp.TID, a.tid);
}

} // namespace

// Every line end, the whole body on one line, and (mended: it read nothing, the title's search having taken the
// only line) the whole page on one line: the tags, not the lines, mark the rows and cells.
TEST_F(PaginaOdierna, SiLeggeConOgniDisposizioneDelleRighe) {
    const std::string pagina = PaginaOdiernaDiProva(TitoloTv("Astra 1KR", "19.2&deg;E"), TransponderCompleti());
    std::string senzaFineRiga = pagina;
    std::erase(senzaFineRiga, '\n');
    std::string suUnaRiga = senzaFineRiga;
    suUnaRiga.insert(suUnaRiga.find("<body>"), "\n"); // the title on a line of its own, the body on one line
    const std::string versioni[] = {
        pagina, PaginaOdiernaDiProva(TitoloTv("Astra 1KR", "19.2&deg;E"), TransponderCompleti(), "\r\n"), suUnaRiga,
        senzaFineRiga};
    for (const auto& testo : versioni) {
        SCOPED_TRACE(testo.substr(0, 400));
        SvuotaLista();
        m().ModalitaUnione = true;
        ASSERT_TRUE(ImportaPaginaKoS(testo, TipoPaginaKoS::Tv));

        ASSERT_EQ(ContaSatelliti(), 1);
        EXPECT_EQ(m().TabSatelliti[0].Nome, "Astra 1KR");
        EXPECT_EQ(m().TabSatelliti[0].Gradi, 192);
        ASSERT_EQ(m().NumTransponder(), 2);
        ControllaTransponder(m().TabTransponder, {0, 10714, 0x01 | 0x0C | 0x40, 1, 22000, "Sky", 1, 1101});
        ControllaTransponder(m().TabTransponder, {1, 11778, 0x30, 0, 27500, "", -1, 0}); // V, DVB-S, 3/4

        std::vector<std::string> nomi;
        for (const auto& c : m().TabCanali)
            nomi.push_back(c.Nome);
        ASSERT_EQ(nomi, (std::vector<std::string>{"Rai & Uno", "Radio Tre", "Feed", "Dati", "Sport"}));
        const auto& rai = m().TabCanali[0];
        EXPECT_EQ(rai.SID, 3401);
        EXPECT_EQ(rai.CAS, CodVia | CodNagra2);
        EXPECT_EQ(rai.Flag, FlagCodificato);
        EXPECT_EQ(rai.TunerVideo, 4);
        EXPECT_EQ(rai.VPid, (std::vector<std::int16_t>{512}));
        EXPECT_EQ(rai.APid, (std::vector<std::int16_t>{650, 651 | PidAC3, 652}));
        EXPECT_EQ(rai.LinguaAPid, (std::vector<Byte>{9, 0, LinguaNessuna}));
        EXPECT_EQ(rai.PMT, 256);
        EXPECT_EQ(rai.PCR, 512);
        EXPECT_EQ(rai.TPid, (std::vector<std::int16_t>{575}));
        EXPECT_EQ(ProviderDi(rai), "RAI"); // the first of its packages
        const auto& radio = m().TabCanali[1];
        EXPECT_EQ(radio.Flag, FlagRadio);
        EXPECT_EQ(radio.NumVPid, 0);
        EXPECT_EQ(radio.TunerVideo, 2); // DVB-S2, no mark
        EXPECT_EQ(radio.APid, (std::vector<std::int16_t>{700}));
        EXPECT_EQ(radio.LinguaAPid, (std::vector<Byte>{6}));
        EXPECT_EQ(radio.PCR, 700);
        EXPECT_EQ(radio.NumTPid, 0);
        const auto& feed = m().TabCanali[2];
        EXPECT_EQ(feed.SID, 45000 - 65536);
        EXPECT_EQ(feed.TunerVideo, 0); // marked MPEG-2
        EXPECT_EQ(feed.Flag, 0);
        const auto& dati = m().TabCanali[3];
        EXPECT_EQ(dati.NumVPid, 0);
        EXPECT_EQ(dati.NumAPid, 0);
        EXPECT_EQ(dati.NumTPid, 0);
        EXPECT_EQ(dati.PMT, -1);
        EXPECT_EQ(dati.PCR, -1);
        EXPECT_EQ(dati.Flag, 0);
        const auto& sport = m().TabCanali[4];
        EXPECT_EQ(sport.IndiceTransponder, 1);
        EXPECT_EQ(sport.CAS, CodNDS);
        EXPECT_EQ(sport.Flag, FlagCodificato);
        EXPECT_EQ(sport.TunerVideo, 0); // DVB-S, no mark
        EXPECT_EQ(sport.LinguaAPid, (std::vector<Byte>{LinguaNessuna}));

        ASSERT_EQ(m().NumPreferiti(), 2);
        EXPECT_EQ(m().TabPreferiti[0].Nome, "Generale");
        EXPECT_EQ(m().TabPreferiti[0].IndiciCanali, (std::vector<std::int16_t>{0, 4}));
        EXPECT_EQ(m().NumCanaliImportati, 5);
        EXPECT_EQ(m().NumTransponderImportati, 2);
        EXPECT_EQ(m().NumSatellitiImportati, 1);
        EXPECT_EQ(m().NumPreferitiImportati, 2);
        EXPECT_TRUE(messaggi.mostrati.empty());
    }
}

namespace {

// The channels without the keys that each import hands out anew.
std::vector<DatiCanale> SenzaChiavi(std::vector<DatiCanale> canali) {
    for (auto& c : canali)
        c.IdCanale = c.IdTransponder = c.IdProvider = 0;
    return canali;
}

// The page with every occurrence of a text replaced.
std::string Sostituito(std::string pagina, const std::string& da, const std::string& a) {
    for (std::size_t p = pagina.find(da); p != std::string::npos; p = pagina.find(da, p + a.size()))
        pagina.replace(p, da.size(), a);
    return pagina;
}

// The same in the channel rows only: the heading rows, which the site never marks, stay as they are.
std::string SostituitoNeiCanali(const std::string& pagina, const std::string& da, const std::string& a) {
    const std::string inizioIntestazione = "<td class=\"px3\"></td>";
    std::string testo;
    std::size_t dopo = 0;
    for (std::size_t p = pagina.find(inizioIntestazione); p != std::string::npos;
         p = pagina.find(inizioIntestazione, dopo)) {
        const std::size_t fine = pagina.find("</tr>", p);
        testo += Sostituito(pagina.substr(dopo, p - dopo), da, a) + pagina.substr(p, fine - p);
        dopo = fine;
    }
    return testo + Sostituito(pagina.substr(dopo), da, a);
}

} // namespace

// Mended: the SID cell was found by its class "s" alone, and the site marks a value it changed lately with a class
// of its own ("ns"): such a row came in with SID 0 and no PIDs. Each cell is taken by its column, whatever its
// class, the columns the site's own, or those a table's heading row names.
TEST_F(PaginaOdierna, OgniCellaPerLaSuaColonnaQualunqueClasse) {
    const std::string pagina = PaginaOdiernaDiProva(TitoloTv("Astra 1KR", "19.2&deg;E"), TransponderCompleti());
    ASSERT_TRUE(ImportaPaginaKoS(pagina, TipoPaginaKoS::Tv));
    const auto attesi = SenzaChiavi(m().TabCanali);
    ASSERT_EQ(attesi.size(), 5u);
    const std::pair<const char*, const char*> classi[] = {
        {"<td class=\"s\">", "<td class=\"ns\">"},
        {"<td class=\"ch\">", "<td class=\"nch\">"},
        {"<td class=\"cr\" ", "<td class=\"ncr\" "},
        {"w3-hide-small genre", "ngenre"},
        {"w3-hide-small bq", "nbq"},
        {"w3-hide-small pid", "npid"},
        {"class=\"bq\"", "class=\"nbq\""},
    };
    std::string tutte = pagina;
    for (const auto& [da, a] : classi) {
        SCOPED_TRACE(a);
        tutte = SostituitoNeiCanali(tutte, da, a);
        for (const auto& testo : {SostituitoNeiCanali(pagina, da, a), tutte}) {
            SvuotaLista();
            m().ModalitaUnione = true;
            ASSERT_TRUE(ImportaPaginaKoS(testo, TipoPaginaKoS::Tv));
            EXPECT_EQ(SenzaChiavi(m().TabCanali), attesi);
            EXPECT_EQ(m().NumPreferiti(), 2);
            EXPECT_EQ(m().NumProvider(), 1);
        }
    }
    // A table whose heading row names its columns otherwise (here without the country's) is read by them.
    std::string altreColonne = Sostituito(pagina, "<td class=\"w3-hide-small pays\">Country</td>", "");
    altreColonne = Sostituito(altreColonne, "<td class=\"w3-hide-small pays\">Italy</td>", "");
    for (const auto& testo : {altreColonne, Sostituito(altreColonne, "<td class=\"s\">3", "<td class=\"ns\">3")}) {
        SvuotaLista();
        m().ModalitaUnione = true;
        ASSERT_TRUE(ImportaPaginaKoS(testo, TipoPaginaKoS::Tv));
        EXPECT_EQ(SenzaChiavi(m().TabCanali), attesi);
    }
}

// Mended: the cells were counted, not their columns, so a cell that spans two columns moved every value after it
// by one (the SID read from the video PID's column, the name from the country's). A row's cells and a heading's
// classes are placed by the columns they span.
TEST_F(PaginaOdierna, UnaCellaSuPiuColonneNonSpostaLeAltre) {
    const std::string pagina = PaginaOdiernaDiProva(TitoloTv("Astra 1KR", "19.2&deg;E"), TransponderCompleti());
    ASSERT_TRUE(ImportaPaginaKoS(pagina, TipoPaginaKoS::Tv));
    const auto attesi = SenzaChiavi(m().TabCanali);
    ASSERT_EQ(attesi.size(), 5u);
    // The kind and the zap cell of each channel row in one cell of two columns; the same in the heading rows.
    auto righeUnite = [](std::string testo) {
        testo = Sostituito(testo, "\t<td width=\"18px\"><A HREF=\"#\"><img SRC=\"/zap.gif\" border=0></A></td>", "");
        return Sostituito(testo, " px3\"></td>", " px3\" colspan=\"2\"></td>");
    };
    auto intestazioniUnite = [](const std::string& testo) {
        return Sostituito(testo, "<td class=\"px3\"></td><td>Zap</td>", "<td class=\"px3\" COLSPAN=2></td>");
    };
    const struct {
        const char* nome;
        std::string testo;
    } casi[] = {
        {"righe dei canali", righeUnite(pagina)},
        {"intestazioni", intestazioniUnite(pagina)},
        {"entrambe", righeUnite(intestazioniUnite(pagina))},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_NE(c.testo, pagina);
        SvuotaLista();
        m().ModalitaUnione = true;
        ASSERT_TRUE(ImportaPaginaKoS(c.testo, TipoPaginaKoS::Tv));
        EXPECT_EQ(SenzaChiavi(m().TabCanali), attesi);
        EXPECT_EQ(CanaleDi("Sport").SID, 3402);
    }
}

// The site writes UTF-8 and says so in the page's head; the list keeps Windows-1252. A page that does not say so
// is single-byte text already.
TEST_F(PaginaOdierna, TestoUtf8NelCodePageDelProgramma) {
    struct Caso {
        std::string nome;
        bool utf8;
        std::string atteso;
    };
    const Caso casi[] = {
        {"T\xC3\xA9l\xC3\xA9 \xE2\x82\xAC", true, "T\xE9l\xE9 \x80"},
        // No Cyrillic in the code page; references decoded, "&nbsp;" a cell's spaces as on every page.
        {"\xD0\x96 &#233;&amp;&nbsp;x", true, "? \xE9&      x"},
        {"T\xE9l\xE9", false, "T\xE9l\xE9"},
    };
    for (const auto& c : casi) {
        SvuotaLista();
        m().ModalitaUnione = true;
        CanaleDiPagina ch = Canale("", "1");
        ch.nome = c.nome;
        ASSERT_TRUE(
            ImportaPaginaKoS(PaginaOdiernaDiProva(TitoloTv("Astra", "19.2&deg;E"), {Tp("11000", {ch})}, "\n", c.utf8),
                             TipoPaginaKoS::Tv));
        ASSERT_EQ(m().NumCanali(), 1) << c.nome;
        EXPECT_EQ(m().TabCanali[0].Nome, c.atteso) << c.nome;
    }
}

// A bouquet page takes each transponder's satellite from its row: the position and the name after the count of
// its channels.
TEST_F(PaginaOdierna, BouquetConIlSatelliteDiOgniRiga) {
    TransponderDiPagina est = Tp("11000", {Canale("Uno", "1")});
    est.posizione = "28.2&deg;E";
    est.satellite = "Astra 2E";
    TransponderDiPagina ovest = Tp("12000", {Canale("Due", "2")});
    ovest.posizione = "30.0&deg;W";
    ovest.satellite = "Hispasat";
    ASSERT_TRUE(ImportaPaginaKoS(PaginaOdiernaDiProva("Sky - KingOfSat", {est, ovest}), TipoPaginaKoS::Bouquet));
    ASSERT_EQ(ContaSatelliti(), 2);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Astra 2E");
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 282);
    EXPECT_EQ(m().TabSatelliti[1].Nome, "Hispasat");
    EXPECT_EQ(m().TabSatelliti[1].Gradi, 3300);
    ASSERT_EQ(m().NumTransponder(), 2);
    EXPECT_EQ(m().TabTransponder[1].IndiceSatellite, 1);
    EXPECT_EQ(m().NumCanali(), 2);
}

// A row without a "DVB-S" cell, or cut short before one, is left out with its channels.
TEST_F(PaginaOdierna, UnaRigaSenzaDvbSSiSaltaConISuoiCanali) {
    TransponderDiPagina analogico = Tp("11000", {Canale("Perso", "1")});
    analogico.sistema = "Analog";
    TransponderDiPagina corto = Tp("11500", {Canale("Perso anche", "2")});
    corto.polarizzazione = "TAGLIO";
    std::string pagina =
        PaginaOdiernaDiProva(TitoloTv("Astra", "19.2E"), {analogico, corto, Tp("12000", {Canale("Letto", "3")})});
    const std::size_t taglio = pagina.rfind("<td", pagina.find("TAGLIO"));
    pagina.erase(taglio, pagina.find("</tr>", taglio) - taglio); // no cell after the frequency
    ASSERT_TRUE(ImportaPaginaKoS(pagina, TipoPaginaKoS::Tv));
    ASSERT_EQ(m().NumTransponder(), 1);
    EXPECT_EQ(m().TabTransponder[0].Frequenza, 12000);
    ASSERT_EQ(m().NumCanali(), 1);
    EXPECT_EQ(m().TabCanali[0].Nome, "Letto");
}

// Mended: a page with a satellite in its title and no frequency table recognised nothing. It adds nothing, not
// even the satellite, and the import says so instead of reporting a success.
TEST_F(PaginaOdierna, UnTitoloSenzaTabelleNonImportaNiente) {
    m().TabCanali.push_back(CanaleDiProva("Vecchio", 1));
    m().TabTransponder.push_back(TransponderDiProva(10000));
    const std::string pagine[] = {PaginaOdiernaDiProva(TitoloTv("Astra 2E", "28.2&deg;E"), {}),
                                  PaginaDiProva(TitoloTv("Astra 2E", "28.2&deg;E"), {})};
    for (const auto& pagina : pagine) {
        ASSERT_TRUE(ImportaPaginaKoS(pagina, TipoPaginaKoS::Tv));
        EXPECT_EQ(ContaSatelliti(), 0);
        EXPECT_EQ(m().NumCanali(), 1);
        EXPECT_EQ(m().NumTransponder(), 1);
        EXPECT_EQ(m().NumSatellitiImportati, 0);
        EXPECT_EQ(m().NumCanaliImportati, 0);
        EXPECT_FALSE(m().FlagModificata);
        EXPECT_TRUE(messaggi.mostrati.empty());
    }
    // From File > Importa: the message that nothing was recognised, no summary.
    DialoghiScriptati dialoghi;
    dialoghi.Scegli(FileDiPagina(pagine[0]), 1);
    std::int16_t codice = LISTA_KOS_TV;
    ImportaListaMenu(codice);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Nessun dato importato!");
    EXPECT_EQ(ContaSatelliti(), 0);
}

// A page saved from the site: 39 transponders and 292 channels (TV, radio and feeds) of one satellite.
TEST_F(PaginaOdierna, PaginaSalvataDalSito) {
    CAMPIONE_O_SALTA(percorso, "kos/kos_28.2E.html");
    ASSERT_TRUE(ImportaListaKoSTv(percorso));

    ASSERT_EQ(ContaSatelliti(), 1);
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Astra 2E / Astra 2F / Astra 2G");
    EXPECT_EQ(m().TabSatelliti[0].Gradi, 282);
    EXPECT_EQ(m().NumTransponder(), 39);
    EXPECT_EQ(m().NumCanali(), 292);
    EXPECT_EQ(m().NumTransponderImportati, 39);
    EXPECT_EQ(m().NumCanaliImportati, 292);
    EXPECT_EQ(m().NumPreferitiImportati, 23); // one group per category
    EXPECT_TRUE(messaggi.mostrati.empty());

    const TransponderAtteso transponder[] = {
        {0, 10773, 0x01 | 0x0C | 0x30, 1, 23000, "", 2, 2045}, // H, DVB-S2 8PSK, 3/4
        {3, 10847, 0x00 | 0x0C | 0x30, 1, 23000, "ASTRA", 2, 2050},
        {9, 11225, 0x01 | 0x20, 0, 27500, "", 2, 2105},              // DVB-S QPSK 2/3
        {18, 11426, 0x00 | 0x04 | 0x60, 0, 29500, "ASTRA", 2, 2116}, // DVB-S2 QPSK 8/9
    };
    for (const auto& t : transponder)
        ControllaTransponder(m().TabTransponder, t);

    const auto& parlamento = CanaleDi("BBC Parliament HD"); // HD, one AC3 audio
    EXPECT_EQ(parlamento.SID, 6308);
    EXPECT_EQ(parlamento.IndiceTransponder, 0);
    EXPECT_EQ(parlamento.VPid, (std::vector<std::int16_t>{5400}));
    EXPECT_EQ(parlamento.TunerVideo, 4);
    EXPECT_EQ(parlamento.APid, (std::vector<std::int16_t>{5401 | PidAC3}));
    EXPECT_EQ(parlamento.LinguaAPid, (std::vector<Byte>{0}));
    EXPECT_EQ(parlamento.PMT, 256);
    EXPECT_EQ(parlamento.PCR, 5400);
    EXPECT_EQ(parlamento.TPid, (std::vector<std::int16_t>{5403}));
    EXPECT_EQ(parlamento.CAS, 0);
    EXPECT_EQ(parlamento.Flag, 0);
    EXPECT_EQ(ProviderDi(parlamento), "Sky Digital");

    const auto& nordEst = CanaleDi("BBC One North East and Cumbria HD"); // narration track first
    EXPECT_EQ(nordEst.APid, (std::vector<std::int16_t>{5505, 5501 | PidAC3}));
    EXPECT_EQ(nordEst.LinguaAPid, (std::vector<Byte>{LinguaNessuna, 0}));

    const auto& mta = CanaleDi("MTA World HD"); // seven audio tracks
    EXPECT_EQ(mta.SID, 53151 - 65536);
    EXPECT_EQ(mta.APid, (std::vector<std::int16_t>{2313, 2318, 2321, 2320, 2319, 2314, 2306 | PidAC3}));
    EXPECT_EQ(mta.LinguaAPid, (std::vector<Byte>{LinguaNessuna, 1, LinguaNessuna, 12, 6, 0, LinguaNessuna}));

    const auto& radio = CanaleDi("BBC R5SX");
    EXPECT_EQ(radio.SID, 6339);
    EXPECT_EQ(radio.Flag, FlagRadio);
    EXPECT_EQ(radio.NumVPid, 0);
    EXPECT_EQ(radio.APid, (std::vector<std::int16_t>{6011}));
    EXPECT_EQ(radio.PMT, 309);
    EXPECT_EQ(radio.PCR, 6011);
    EXPECT_EQ(radio.NumTPid, 0);

    EXPECT_EQ(CanaleDi("BBC Two NI HD").SID, 6332); // a feed
    EXPECT_EQ(CanaleDi("Now 80\xB4s").SID, 50306 - 65536);
    EXPECT_EQ(CanaleDi("BBC One Yorkshire & Lincolnhire HD").SID, 6371);
    EXPECT_EQ(ProviderDi(CanaleDi("BBC One Yorkshire & Lincolnhire HD")), "Sky Digital");
}

// The page saved from the site as it would come with its SIDs marked as changed lately, and saved without any line
// end: the same list.
TEST_F(PaginaOdierna, PaginaSalvataDalSitoConAltreClassiESuUnaRiga) {
    CAMPIONE_O_SALTA(percorso, "kos/kos_28.2E.html");
    ASSERT_TRUE(ImportaListaKoSTv(percorso));
    const auto attesi = SenzaChiavi(m().TabCanali);
    ASSERT_EQ(attesi.size(), 292u);
    std::ifstream f(percorso, std::ios::binary);
    const std::string pagina((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::string suUnaRiga = pagina;
    std::erase(suUnaRiga, '\n');
    std::erase(suUnaRiga, '\r');
    for (const auto& testo : {Sostituito(pagina, "<td class=\"s\">", "<td class=\"ns\">"), suUnaRiga}) {
        SvuotaLista();
        m().ModalitaUnione = true;
        ASSERT_TRUE(ImportaPaginaKoS(testo, TipoPaginaKoS::Tv));
        EXPECT_EQ(m().NumTransponder(), 39);
        EXPECT_EQ(SenzaChiavi(m().TabCanali), attesi);
        EXPECT_TRUE(messaggi.mostrati.empty());
    }
}
