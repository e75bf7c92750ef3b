#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "formats/tabelle/CampiTabella.h"
#include "formats/tabelle/TabelleCanali.h"
#include "model/CodiciLingua.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "support/ModelloDiProva.h"

namespace {

// A name, and the cell a spreadsheet reads for it.
struct NomeECella {
    const char* nome;
    const char* cella;
};

class TabelleCanali : public ModelloPulito {
protected:
    // The first channel, the provider and the satellite all take nome.
    void NomeOvunque(const std::string& nome) {
        ImpostaNome(m().TabCanali.Scrivi(0), nome);
        ImpostaNome(m().TabProvider.Scrivi(0), nome);
        ImpostaNome(m().TabSatelliti[0], nome);
    }

    void SetUp() override {
        ModelloPulito::SetUp();
        CaricaTestiPredefiniti();
        CaricaLingua();
        CaricaCodiciLingua();
    }

    // Astra 19.2E with one transponder, a terrestrial transponder, a provider and three channels.
    void ListaPiccola() {
        auto& l = m();
        ImpostaNome(l.TabSatelliti[0], "Astra");
        l.TabSatelliti[0].Gradi = 192;
        auto tp = TransponderDiProva(11778, 0, 0x31); // H, 3/4
        tp.NID = 1;
        tp.TID = 1093;
        l.TabTransponder.push_back(tp);
        auto terrestre = TransponderDiProva(698, SatelliteTerrestre, 0);
        terrestre.SymbolRate = 0;
        l.TabTransponder.push_back(terrestre);
        DatiProvider p;
        ImpostaNome(p, "ARD & Co <tv>");
        l.TabProvider.push_back(p);

        auto a = CanaleDiProva("Das Erste HD & more", static_cast<std::int16_t>(40000 - 65536), 0);
        a.PMT = -1;
        a.PCR = 101;
        a.NumVPid = 1;
        a.VPid = {101};
        a.APid = {0x4000 | 102, 103};
        a.LinguaAPid = {0, 30};
        a.NumAPid = 2;
        a.IndiceProvider = 0;
        a.CAS = 0x81;
        l.TabCanali.push_back(a);
        auto b = CanaleDiProva("Radio", 7, 0);
        b.Flag = FlagRadio;
        b.NumVPid = 0;
        b.VPid.clear();
        b.IndiceProvider = -1;
        l.TabCanali.push_back(b);
        auto c = CanaleDiProva("Terra", 8, 1);
        c.IndiceProvider = -1;
        l.TabCanali.push_back(c);
        l.NomeFileLista = "/home/u/lista.ndp";
        RiempiTutteLeViste();
    }
};

} // namespace

TEST_F(TabelleCanali, CampiCondivisi) {
    EXPECT_EQ(TestoPosizioneTabella(0), "0.0E");
    EXPECT_EQ(TestoPosizioneTabella(1800), "180.0E");
    EXPECT_EQ(TestoPosizioneTabella(1801), "179.9W");
    EXPECT_EQ(TestoPosizioneTabella(3300), "30.0W");
    EXPECT_EQ(TestoFEC(0x30), "3/4");
    EXPECT_EQ(TestoFEC(0xA0), "");
    EXPECT_EQ(TestoBanda(2), "6 MHz");
    EXPECT_EQ(TestoBanda(9), "8 MHz");
    DatiSatellite s;
    s.Gradi = 192;
    DatiTransponder t;
    t.Frequenza = 11778;
    t.NID = 0;
    EXPECT_EQ(NumeroNamespace(s, t), std::to_string(0xC0AE02));
    s.Gradi = 3550; // 5.0 W keeps its place on the circle, as the receivers number it
    EXPECT_EQ(NumeroNamespace(s, t), std::to_string(0xDDEAE02));
}

TEST_F(TabelleCanali, CsvRigaPerRiga) {
    ListaPiccola();
    const std::string atteso =
        "lista.ndp\r\n"
        "Numero;Nome Canale;SID;VPID;APID;PCR;PMT;Tipo;Freq.;S/R;Fec;Namespaces;Pos.;TID;NID;Provider;Satellite\r\n"
        "1;Das Erste HD & more;40000;101;102;101;65535;TV;11778 H;27500;3/4;12582912;19.2E;1093;1;ARD & Co <tv>;"
        "Astra\r\n"
        "2;Radio;7;;;0;0;Radio;11778 H;27500;3/4;12582912;19.2E;1093;1;;Astra\r\n"
        "3;Terra;8;;;0;0;TV;698 V;0;Auto;;;0;0;;Terrestrial\r\n";
    EXPECT_EQ(TestoListaCsv(false), atteso);
}

// A line end or a tab in a name would split a row or shift its columns.
TEST_F(TabelleCanali, CaratteriDiControlloNeiNomi) {
    ListaPiccola();
    ImpostaNome(m().TabCanali.Scrivi(1), "Radio\r\nUno\t");
    ImpostaNome(m().TabSatelliti[0], "Ast\nra");
    EXPECT_NE(TestoListaCsv(false).find(
                  "\r\n2;Radio__Uno_;7;;;0;0;Radio;11778 H;27500;3/4;12582912;19.2E;1093;1;;Ast_ra\r\n"),
              std::string::npos);
}

// A name that a spreadsheet would run as a formula goes out as text, in the CSV file and in the tab-separated text,
// which a spreadsheet splits at its TABs.
TEST_F(TabelleCanali, CelleCsvCheUnFoglioDiCalcoloEseguirebbe) {
    const NomeECella casi[] = {
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        {"+1+1", "'+1+1"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"Rai 1 = 2", "Rai 1 = 2"},
        {"'quoted", "'quoted"},
    };
    ListaPiccola();
    for (const auto& caso : casi) {
        NomeOvunque(caso.nome);
        const std::string csv = TestoListaCsv(false);
        const std::string cella = caso.cella;
        EXPECT_NE(csv.find("\r\n1;" + cella + ";40000;"), std::string::npos) << caso.nome;
        EXPECT_NE(csv.find(";1;" + cella + ";" + cella + "\r\n"), std::string::npos) << caso.nome;
        const std::string testo = TestoListaTesto(false);
        EXPECT_NE(testo.find("\r\n0001\t" + cella.substr(0, 10)), std::string::npos) << caso.nome;
        EXPECT_NE(testo.find("\t19.2E\t" + cella + "\r\n"), std::string::npos) << caso.nome;
    }
    m().NomeFileLista = "/home/u/=lista.ndp";
    EXPECT_EQ(TestoListaCsv(false).rfind("'=lista.ndp\r\n", 0), 0u);
    EXPECT_EQ(TestoListaTesto(false).rfind("'=lista.ndp\r\n", 0), 0u);
}

namespace {

using Righe = std::vector<std::vector<std::string>>;

// The rows of a table text as a strict reader splits them: separatore between the fields, CR LF between the rows,
// a field that opens with a quote runs to its closing quote (a doubled quote inside is one quote) and must end
// there. A quote inside an unquoted field, text after a closing quote or a quote left open is no table: nullopt.
std::optional<Righe> RigheTabella(const std::string& testo, char separatore) {
    Righe righe(1, std::vector<std::string>(1));
    enum { Inizio, Libero, TraVirgolette, Chiuso } stato = Inizio;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const char c = testo[i];
        auto& cella = righe.back().back();
        const bool fineRiga = c == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n';
        if (stato == TraVirgolette) {
            if (c != '"') {
                cella += c;
            } else if (i + 1 < testo.size() && testo[i + 1] == '"') {
                cella += '"';
                ++i;
            } else {
                stato = Chiuso;
            }
        } else if (c == separatore) {
            righe.back().emplace_back();
            stato = Inizio;
        } else if (fineRiga) {
            righe.emplace_back(1);
            stato = Inizio;
            ++i;
        } else if (c == '"' && stato == Inizio) {
            stato = TraVirgolette;
        } else if (c == '"' || stato == Chiuso) {
            return std::nullopt;
        } else {
            cella += c;
            stato = Libero;
        }
    }
    if (stato == TraVirgolette) return std::nullopt;
    righe.pop_back(); // after the last CR LF
    return righe;
}

Righe RigheCsv(const std::string& testo) {
    auto righe = RigheTabella(testo, ';');
    EXPECT_TRUE(righe.has_value()) << testo;
    return righe.value_or(Righe{});
}

Righe RigheTsv(const std::string& testo) {
    auto righe = RigheTabella(testo, '\t');
    EXPECT_TRUE(righe.has_value()) << testo;
    return righe.value_or(Righe{});
}

} // namespace

// Mended: names were written raw between the ";". A separator, a quote or a line end in a name or in the list's
// file name could make a cell of its own (a formula among them) and shift every column after it: such a field goes
// out quoted, and the formula guard looks at each cell as the spreadsheet splits it.
TEST_F(TabelleCanali, CelleCsvCheUnFoglioDiCalcoloDivide) {
    const NomeECella casi[] = {
        {"A;=1+1", "A;=1+1"}, {"\"=1+1\"", "\"=1+1\""},       {"\"=1+1", "\"=1+1"},
        {"=1;2", "'=1;2"},    {"Rai \"Uno\"", "Rai \"Uno\""}, {";", ";"},
        {"\"", "\""},         {"  =1+1", "'  =1+1"},
    };
    ListaPiccola();
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        NomeOvunque(caso.nome);
        const auto righe = RigheCsv(TestoListaCsv(false));
        ASSERT_EQ(righe.size(), 5u);
        for (std::size_t r = 1; r < righe.size(); ++r)
            EXPECT_EQ(righe[r].size(), 17u) << r;
        EXPECT_EQ(righe[2][1], caso.cella);
        EXPECT_EQ(righe[2][2], "40000");
        EXPECT_EQ(righe[2][15], caso.cella);
        EXPECT_EQ(righe[2][16], caso.cella);
        EXPECT_EQ(righe[3][16], caso.cella);
    }
    // A line end in the file's name is the substitute character, as in a name: the first row stays one cell.
    m().NomeFileLista = "/home/u/x\r\n=1+1.qvs";
    const auto righe = RigheCsv(TestoListaCsv(false));
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"x__=1+1.qvs"}));
    EXPECT_EQ(righe[1][0], "Numero");
    m().NomeFileLista = "/home/u/a;b\".qvs";
    EXPECT_EQ(RigheCsv(TestoListaCsv(false))[0], (std::vector<std::string>{"a;b\".qvs"}));
    EXPECT_EQ(TestoListaCsv(false).rfind("\"a;b\"\".qvs\"\r\n", 0), 0u);
    // The tab-separated text keeps its rows too.
    m().NomeFileLista = "/home/u/x\r\n=1+1.qvs";
    EXPECT_EQ(TestoListaTesto(false).rfind("x__=1+1.qvs\r\n\r\nNumero\t", 0), 0u);
}

// Mended: the tab-separated text guarded only a cell's first byte and quoted nothing, so a name that opens with a
// quote reached a spreadsheet that takes the quote as its text delimiter as a formula, and a lone quote joined the
// cells and lines after it. Every text cell is read back by a strict reader as the one plain-text cell it is, on its
// own line, with the columns after it in place.
TEST_F(TabelleCanali, CelleTsvCheUnFoglioDiCalcoloDivide) {
    const NomeECella casi[] = {
        {"\"=1+1\"", "\"=1+1\""}, {"\"", "\""},       {"\"=1+1", "\"=1+1"},      {"Rai \"Uno", "Rai \"Uno"},
        {"A\tB", "A_B"},          {"=1\t2", "'=1_2"}, {"x\r\n=1+1", "x__=1+1"},  {"\r\n=1+1", "__=1+1"},
        {"+1+1", "'+1+1"},        {"-2+3", "'-2+3"},  {"@SUM(A1)", "'@SUM(A1)"}, {"  =1+1", "'  =1+1"},
        {" \t=1", " _=1"},        {"'=1", "'=1"},
    };
    constexpr std::size_t DaSidAllaFine = 13; // SID, VPID, APID, PCR, PMT, Tipo, Freq., S/R, Fec, NameSp, ...
    ListaPiccola();
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        NomeOvunque(caso.nome);
        const std::string cella = caso.cella;
        const auto righe = RigheTsv(TestoListaTesto(false));
        ASSERT_EQ(righe.size(), 7u);
        EXPECT_EQ(righe[0], (std::vector<std::string>{"lista.ndp"}));
        for (std::size_t r : {1u, 3u})
            EXPECT_EQ(righe[r], (std::vector<std::string>{""}));
        const auto& riga = righe[4];
        ASSERT_GE(riga.size(), 2u);
        EXPECT_EQ(riga[0], "0001");
        EXPECT_EQ(riga[1], cella);
        const auto sid = std::find(riga.begin() + 2, riga.end(), "40000");
        ASSERT_NE(sid, riga.end());
        EXPECT_TRUE(std::all_of(riga.begin() + 2, sid, [](const std::string& c) { return c.empty(); }));
        EXPECT_EQ(static_cast<std::size_t>(riga.end() - sid), DaSidAllaFine);
        EXPECT_EQ(riga[riga.size() - 3], cella + std::string(15 - std::min<std::size_t>(cella.size(), 15), ' '));
        EXPECT_EQ(riga[riga.size() - 2], "19.2E");
        EXPECT_EQ(riga.back(), cella);
        EXPECT_EQ(righe[5][0], "0002");
        EXPECT_EQ(righe[5].back(), cella);
        EXPECT_EQ(righe[6][0], "0003");
        EXPECT_EQ(righe[6].back(), "Terrestrial");
    }
    const struct {
        const char* file;
        const char* cella;
    } file[] = {{"/home/u/\"=1+1\".qvs", "\"=1+1\".qvs"},
                {"/home/u/\"a\".qvs", "\"a\".qvs"},
                {"/home/u/  =1.qvs", "'  =1.qvs"},
                {"/home/u/a\"\tb.qvs", "a\"_b.qvs"}};
    for (const auto& f : file) {
        SCOPED_TRACE(f.file);
        m().NomeFileLista = f.file;
        const auto righe = RigheTsv(TestoListaTesto(false));
        ASSERT_EQ(righe.size(), 7u);
        EXPECT_EQ(righe[0], (std::vector<std::string>{f.cella}));
        EXPECT_EQ(righe[2][0], "Numero");
    }
}

TEST_F(TabelleCanali, SoloSelezionatiTengonoIlLoroNumero) {
    ListaPiccola();
    viste.SelezionaRiga(Vista::Canali, 3, true);
    const std::string csv = TestoListaCsv(true);
    EXPECT_EQ(csv.find("\r\n1;"), std::string::npos);
    EXPECT_NE(csv.find("\r\n3;Terra;"), std::string::npos);
    EXPECT_NE(TestoListaTesto(true).find("\r\n0003\t"), std::string::npos);
}

TEST_F(TabelleCanali, TestoConTabulazioni) {
    ListaPiccola();
    m().NomeFileLista.clear();
    const std::string testo = TestoListaTesto(false);
    const std::string atteso =
        "\r\n\r\n"
        "Numero\tNome Canale\t\tSID\tVPID\tAPID\tPCR\tPMT\tTipo\tFreq.\tS/R\tFec\tNameSp\tProvider\tPos.\tSatellite\r\n"
        "\r\n"
        "0001\tDas Erste HD & more\t40000\t101\t102\t101\t65535\tTV\t11778 H\t27500\t3/4\t12582912\tARD & Co <tv>  \t"
        "19.2E\tAstra\r\n"
        "0002\tRadio\t\t\t7\t\t\t0\t0\tRadio\t11778 H\t27500\t3/4\t12582912\t               \t19.2E\tAstra\r\n"
        "0003\tTerra\t\t\t8\t\t\t0\t0\tTV\t698 8 MHz\t\t\t\t               \tTerrestrial\r\n";
    EXPECT_EQ(testo, atteso);
}

// The file name is converted like every other text of the tables: one byte per character in the code page.
TEST_F(TabelleCanali, IlNomeDelFileNellaCodificaDelleTabelle) {
    ListaPiccola();
    m().NomeFileLista = "/home/u/Lista \xC3\xA8 \xE2\x82\xAC \xE4\xB8\xAD.qvs"; // "Lista è € 中.qvs" in UTF-8
    const std::string nome = "Lista \xE8 \x80 ?.qvs";
    EXPECT_EQ(TestoListaCsv(false).rfind(nome + "\r\n", 0), 0u);
    EXPECT_EQ(TestoListaTesto(false).rfind(nome + "\r\n", 0), 0u);
    EXPECT_NE(TestoListaHTML(false).find("<title>Lista &#xE8; &#x80; ?.qvs</title>"), std::string::npos)
        << TestoListaHTML(false).substr(0, 80);
}

TEST_F(TabelleCanali, NomiTagliatiERiempiti) {
    struct Caso {
        std::size_t lunghezza;
        std::string dopo;
    };
    const Caso casi[] = {{7, "\t\t\t"}, {8, "\t\t"}, {15, "\t\t"}, {16, "\t"}, {23, "\t"}, {30, "\t"}, {0, "\t\t\t\t"}};
    for (const auto& c : casi) {
        m().TabCanali.clear();
        m().TabTransponder = {TransponderDiProva(12000)};
        auto ch = CanaleDiProva("x", 1);
        ImpostaNome(ch, std::string(c.lunghezza, 'n'));
        ch.IndiceProvider = -1;
        m().TabCanali.push_back(ch);
        const std::string riga = TestoListaTesto(false).substr(TestoListaTesto(false).rfind("0001\t"));
        EXPECT_EQ(riga.substr(5, std::min<std::size_t>(c.lunghezza, 23) + c.dopo.size()),
                  std::string(std::min<std::size_t>(c.lunghezza, 23), 'n') + c.dopo)
            << c.lunghezza;
    }
}

TEST_F(TabelleCanali, PaginaHTMLGruppiColoriEEscape) {
    ListaPiccola();
    const std::string html = TestoListaHTML(false);
    EXPECT_EQ(html.rfind("<html>\r\n<head><title>lista.ndp</title></head>\r\n", 0), 0u);
    EXPECT_NE(html.find("<a class=menu>Astra (19.2&#xB0;E)</a>"), std::string::npos);
    EXPECT_NE(html.find("Das Erste HD &amp; more"), std::string::npos);
    EXPECT_NE(html.find(">Viaccess &amp; Conax</font>"), std::string::npos);
    EXPECT_NE(html.find(">102 <font color=#d0ffd0>eng</font> AC3<br>103<br></font>"), std::string::npos);
    EXPECT_NE(html.find("<tr bgcolor=#333377><td width=4% align=right><font color=#FFFFFF>1</font></td>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr bgcolor=#996699>"), std::string::npos);
    EXPECT_NE(html.find("<tr bgcolor=#C3E3FF>"), std::string::npos);
    // The provider is cut to 15 characters, then escaped like every text from the list.
    EXPECT_NE(html.find(">ARD &amp; Co &lt;tv&gt;</font></td>") == std::string::npos
                  ? html.find(">ARD &amp; Co &lt;tv></font></td>")
                  : 0,
              std::string::npos);
    EXPECT_NE(html.find("<td width=3% align=center>&nbsp;</td>"), std::string::npos);
    EXPECT_EQ(html.substr(html.size() - 22), "<hr>\r\n</body></html>\r\n");
}

TEST_F(TabelleCanali, GruppiPerCorseDiSatelliti) {
    ListaPiccola();
    auto& l = m();
    l.TabCanali.push_back(CanaleDiProva("Ancora", 9, 0));
    l.TabCanali.Scrivi(l.TabCanali.size() - 1).IndiceProvider = -1;
    const std::string html = TestoListaHTML(false);
    std::size_t gruppi = 0;
    for (auto p = html.find("<td colspan=16>"); p != std::string::npos; p = html.find("<td colspan=16>", p + 1))
        ++gruppi;
    EXPECT_EQ(gruppi, 3u); // Astra, Terrestrial, Astra
}

TEST_F(TabelleCanali, PaginaVuotaSenzaGruppi) {
    m().TipoListaAperta = LISTA_NDP;
    const std::string html = TestoListaHTML(false);
    EXPECT_NE(html.find("<title>Nuova Lista.ndp</title>"), std::string::npos);
    EXPECT_EQ(html.find("</tr></tbody></table><br>\r\n<hr>"), std::string::npos);
    m().TipoListaAperta = LISTA_RECZ47;
    EXPECT_NE(TestoListaHTML(false).find("<title>Nuova Lista.ndf</title>"), std::string::npos);
}

TEST_F(TabelleCanali, UnaScritturaFallitaLasciaIlVecchioFile) {
    ListaPiccola();
    const std::string cartella = CartellaTemporanea();
    const std::string percorso = cartella + "/tabella.csv";
    { std::ofstream(percorso) << "vecchio"; }
    m().TabCanali.Scrivi(0).IndiceTransponder = 40; // a link outside its table
    EXPECT_FALSE(EsportaListaCsv(percorso, false));
    std::ifstream f(percorso);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "vecchio");
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
    m().TabCanali.Scrivi(0).IndiceTransponder = 0;
    EXPECT_TRUE(EsportaListaHTML(percorso, false));
}

TEST_F(TabelleCanali, LaPaginaPassaIlControlloHTML) {
    ListaPiccola();
    const std::string percorso = CartellaTemporanea() + "/lista.htm";
    ASSERT_TRUE(EsportaListaHTML(percorso, false));
    // xmllint prints every error it finds; an empty report is a well-formed page.
    const std::string comando = "xmllint --html --noout '" + percorso + "' 2>&1";
    FILE* p = popen(comando.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string uscita;
    char buf[256];
    while (fgets(buf, sizeof buf, p))
        uscita += buf;
    EXPECT_EQ(pclose(p), 0);
    EXPECT_EQ(uscita, "");
}
