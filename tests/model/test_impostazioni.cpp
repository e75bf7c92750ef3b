#include <gtest/gtest.h>

#include "exchange/TabellaFormati.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/RigaComando.h"
#include "platform/desktop/ArchivioSegreti.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/file/Ini.h"
#include "support/CredenzialiDiProva.h"
#include "support/ModelloDiProva.h"

namespace {

class VisteConFinestra : public VisteInMemoria {
public:
    void ImpostaVoceFileRecente(int n, const std::string& caption, bool visibile) override {
        voci[n] = {caption, visibile};
    }
    void MostraSeparatoreFileRecenti() override { separatore = true; }
    GeometriaFinestra Geometria() const override { return geometria; }
    void ImpostaGeometria(const GeometriaFinestra& g) override { geometria = g; }
    void MassimizzaFinestra() override { massimizzata = true; }

    std::map<int, std::pair<std::string, bool>> voci;
    bool separatore = false;
    GeometriaFinestra geometria{0, 0, 9600, 7200, 19200, 14400};
    bool massimizzata = false;
};

class Impostazioni : public ::testing::Test {
protected:
    void SetUp() override {
        InstallaTabellaFormati();
        ImpostaServiziVista(&viste);
        ImpostaArchivioSegreti(&segreti);
        FileINI = CartellaTemporanea() + "/vestrelle.ini";
    }
    void Ini(const std::string& testo) { std::ofstream(FileINI, std::ios::binary) << testo; }
    // Loads a settings file holding only the given key of Opzioni.
    void CaricaOpzione(const std::string& chiave, const std::string& valore) {
        ReimpostaImpostazioni();
        FileINI = cartellaIni + "/vestrelle.ini";
        Ini("[Opzioni]\n" + chiave + "=" + valore + "\n");
        CaricaImpostazioni();
    }
    VisteConFinestra viste;
    SegretiInMemoria segreti;
    std::string cartellaIni = CartellaTemporanea();
};

TEST_F(Impostazioni, SenzaFileValgonoIPredefiniti) {
    CaricaImpostazioni();
    EXPECT_EQ(viste.geometria.top, (14400 - 7200) / 2);
    EXPECT_EQ(viste.geometria.left, (19200 - 9600) / 2);
    EXPECT_EQ(viste.geometria.width, 9600);
    EXPECT_FALSE(viste.massimizzata);
    EXPECT_FALSE(Maximized);
    EXPECT_EQ(LeggiINI("Finestra", "Maximized", FileINI), "0"); // written at once
    EXPECT_EQ(TipoListaDefault, 18);
    EXPECT_EQ(FileLingua, CartellaProgramma() + "/Lang/Italiano.ini");
    EXPECT_TRUE(SelezionaDecoderLista);
    EXPECT_FALSE(ControllaCanaliDoppi || SDXEsportaUnPIDAudio || MantieniLayoutGB || AggiornaCh || AggiornaTp ||
                 AggiornaSat || ProxyUsaAutenticazione || LongEstOvest || LatNordSud);
    EXPECT_EQ(KoSTableColor, "#d2d2d2");
    EXPECT_EQ(CarattereSost, "_");
    EXPECT_EQ(SettingsALi, "SettingsALi.ini");
    EXPECT_EQ(ColoreElemento, ColoriPredefiniti);
    EXPECT_EQ(ColoreElemento[2], 0 + 256 * 128 + 65536 * 255);
    EXPECT_EQ(TestiLabel, TestiLabelPredefiniti); // the language file was loaded
}

// Without a stored corner the window is centred on the screen's free room, beside a panel that reserves the top or
// the left of the screen.
TEST_F(Impostazioni, SenzaAngoloLaFinestraStaAlCentroDelloSpazioLibero) {
    viste.geometria = {0, 0, 9600, 7200, 19200, 14400, 600, 800};
    CaricaImpostazioni();
    EXPECT_EQ(viste.geometria.top, 800 + (14400 - 7200) / 2);
    EXPECT_EQ(viste.geometria.left, 600 + (19200 - 9600) / 2);
}

TEST_F(Impostazioni, Finestra) {
    Ini("[Finestra]\nTop=100\nLeft=200.6\nWidth=12000\nHeight=9000\nMaximized=-1\n");
    CaricaImpostazioni();
    EXPECT_EQ(viste.geometria.top, 100);
    EXPECT_EQ(viste.geometria.left, 201);
    EXPECT_EQ(viste.geometria.width, 12000);
    EXPECT_EQ(viste.geometria.height, 9000);
    EXPECT_TRUE(viste.massimizzata);
    EXPECT_TRUE(Maximized);
    Ini("[Finestra]\nWidth=0\nHeight=abc\n");
    viste.geometria = {0, 0, 9600, 7200, 19200, 14400};
    CaricaImpostazioni();
    EXPECT_EQ(viste.geometria.width, 9600);
    EXPECT_EQ(viste.geometria.height, 7200);
}

// The frame stored with the placement is read only as the program writes it, a whole number in plain digits up to the
// last coordinate X11 has; any other text is a frame not known.
TEST_F(Impostazioni, LaCorniceSiLeggeSoloComeLaScriveIlProgramma) {
    const std::pair<const char*, int> casi[] = {
        {"0", 0},     {"7", 7},    {"32767", 32767}, {"32768", -1}, {"abc", -1}, {"12abc", -1},  {"-1", -1},
        {"12.5", -1}, {"+12", -1}, {"1e2", -1},      {"&H10", -1},  {"", -1},    {"000012", -1}, // longer than any
                                                                                                 // count the program
                                                                                                 // writes
    };
    for (const auto& [testo, atteso] : casi) {
        SCOPED_TRACE(testo);
        ReimpostaImpostazioni();
        FileINI = cartellaIni + "/vestrelle.ini";
        Ini(std::string("[Finestra]\nLarghezzaCornice=") + testo + "\nAltezzaCornice=" + testo +
            "\nSinistraCornice=" + testo + "\nSopraCornice=" + testo + "\n");
        CaricaImpostazioni();
        EXPECT_EQ(LarghezzaCornice, atteso);
        EXPECT_EQ(AltezzaCornice, atteso);
        EXPECT_EQ(SinistraCornice, atteso);
        EXPECT_EQ(SopraCornice, atteso);
    }
}

TEST_F(Impostazioni, RegoleDiLettura) {
    const struct {
        const char *chiave, *valore;
        std::function<bool()> verifica;
    } casi[] = {
        {"TipoListaDefault", "0", [] { return TipoListaDefault == 18; }},
        {"TipoListaDefault", "False", [] { return TipoListaDefault == 18; }},
        {"TipoListaDefault", "16", [] { return TipoListaDefault == 16; }},
        {"TipoListaDefault", "16.5", [] { return TipoListaDefault == 16; }},
        {"TipoListaDefault", "99999", [] { return TipoListaDefault == 18; }}, // too large: default kept
        {"TipoListaDefault", "42", [] { return TipoListaDefault == 42; }},
        // Numbers that name no list the program can hold open.
        {"TipoListaDefault", "5", [] { return TipoListaDefault == 18; }},
        {"TipoListaDefault", "32", [] { return TipoListaDefault == 18; }},
        {"TipoListaDefault", "True", [] { return TipoListaDefault == 18; }},
        {"SDXEsportaUnPIDAudio", "abc", [] { return SDXEsportaUnPIDAudio; }},
        {"SDXEsportaUnPIDAudio", "0", [] { return !SDXEsportaUnPIDAudio; }},
        {"SDXEsportaUnPIDAudio", "fAlSe", [] { return !SDXEsportaUnPIDAudio; }},
        {"SelezionaDecoderLista", "False", [] { return !SelezionaDecoderLista; }},
        {"ControllaCanaliDoppi", "True", [] { return ControllaCanaliDoppi; }},
        {"ControllaCanaliDoppi", "-1", [] { return ControllaCanaliDoppi; }},
        {"AggiornaCh", "abc", [] { return !AggiornaCh; }},
        {"AggiornaCh", "TRUE", [] { return AggiornaCh; }},
        {"AggiornaSat", "1", [] { return AggiornaSat; }},
        {"Longitudine", "1801", [] { return Longitudine == 0; }},
        {"Longitudine", "-5", [] { return Longitudine == 0; }},
        {"Longitudine", "1800", [] { return Longitudine == 1800; }},
        {"Longitudine", "200", [] { return Longitudine == 200; }},
        {"Latitudine", "45.4", [] { return Latitudine == 45; }},
        {"Latitudine", "901", [] { return Latitudine == 0; }},
        {"ColoreElemento02", "FF8000", [] { return ColoreElemento[2] == 0xFF8000; }},
        {"ColoreElemento07", "XYZ", [] { return ColoreElemento[7] == ColoriPredefiniti[7]; }},
        {"ColoreElemento07", "00ff00", [] { return ColoreElemento[7] == 0x00FF00; }},
        {"CarattereSost", "--", [] { return CarattereSost == "-"; }},
        {"KoSTableColor", "#F5F1E5", [] { return KoSTableColor == "#f5f1e5"; }},
        {"TipoConnessione", "2", [] { return TipoConnessione == 2; }},
        {"PortaCom", "15", [] { return PortaCom == 15; }},
        {"DecoderCom", "abc", [] { return DecoderCom == 0; }},
        {"Lingua", "../../segreto.ini", [] { return FileLingua == CartellaProgramma() + "/Lang/segreto.ini"; }},
    };
    for (const auto& c : casi) {
        CaricaOpzione(c.chiave, c.valore);
        EXPECT_TRUE(c.verifica()) << c.chiave << "=" << c.valore;
    }
}

TEST_F(Impostazioni, SalvaERileggi) {
    TipoListaDefault = 16;
    ControllaCanaliDoppi = true;
    AggiornaTp = true;
    Longitudine = 12;
    ColoreElemento[3] = 0x0A0B0C;
    CarattereSost = "#";
    Proxy = "proxy:8080";
    Top = 120.5;
    Left = -100000;
    Width = 100000;
    Height = 5000;
    Maximized = true;
    FileRecente = {"/a/uno.qvs", "/b/due.qvp", "", ""};
    FileLingua = "/x/Lang/English.ini";
    SalvaImpostazioni();
    EXPECT_EQ(LeggiINI("Opzioni", "ColoreElemento03", FileINI), "0A0B0C");
    EXPECT_EQ(LeggiINI("Opzioni", "ControllaCanaliDoppi", FileINI), "True");
    EXPECT_EQ(LeggiINI("Opzioni", "AggiornaCh", FileINI), "False");
    EXPECT_EQ(LeggiINI("Finestra", "Maximized", FileINI), "-1");
    EXPECT_EQ(LeggiINI("Finestra", "Top", FileINI), "120.5");
    EXPECT_EQ(LeggiINI("Finestra", "Left", FileINI), "-100000"); // plain decimal, never "1e+05"
    EXPECT_EQ(LeggiINI("Finestra", "Width", FileINI), "100000");
    EXPECT_EQ(LeggiINI("Opzioni", "Lingua", FileINI), "English.ini");
    auto file = FileINI;
    ReimpostaImpostazioni();
    FileINI = file;
    CaricaImpostazioni();
    EXPECT_EQ(TipoListaDefault, 16);
    EXPECT_TRUE(ControllaCanaliDoppi);
    EXPECT_TRUE(AggiornaTp);
    EXPECT_FALSE(AggiornaCh);
    EXPECT_EQ(Longitudine, 12);
    EXPECT_EQ(ColoreElemento[3], 0x0A0B0C);
    EXPECT_EQ(CarattereSost, "#");
    EXPECT_EQ(Proxy, "proxy:8080");
    EXPECT_EQ(FileRecente[1], "/b/due.qvp");
    EXPECT_EQ(Height, 5000);
}

TEST_F(Impostazioni, LaPasswordDelProxyNonVaNelFile) {
    ProxyPassword = "segreta";
    SalvaImpostazioni();
    std::ifstream f(FileINI);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str().find("segreta"), std::string::npos);
    EXPECT_EQ(s.str().find("ProxyPassword"), std::string::npos);
    EXPECT_EQ(segreti.Leggi(NomeSegretoProxy), "segreta");
    ProxyPassword.clear();
    CaricaImpostazioni();
    EXPECT_EQ(ProxyPassword, "segreta");
}

// A proxy address written with a user name and a password (by hand, or by an older version) is read without them,
// as it will be written back: the address alone is shown, used and kept.
TEST_F(Impostazioni, IlProxySiLeggeESiRiscriveSenzaLeCredenziali) {
    const struct {
        const char* letto;
        const char* scritto;
    } casi[] = {
        {"mario:Kx5Pw9@proxy.example:8080", "proxy.example:8080"},
        {"http://mario:Sgr@Pw9:Zq7/Kx5@proxy.example:8080/", "http://proxy.example:8080/"},
        {"mario@[::1]:3128", "[::1]:3128"},
        {"proxy.example:8080", "proxy.example:8080"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.letto);
        CaricaOpzione("Proxy", c.letto);
        EXPECT_EQ(Proxy, c.scritto);
        SalvaImpostazioni();
        EXPECT_EQ(LeggiINI("Opzioni", "Proxy", FileINI), c.scritto);
        std::ifstream f(FileINI);
        std::stringstream testo;
        testo << f.rdbuf();
        EXPECT_EQ(PezzoDelleCredenziali(testo.str()), nullptr) << testo.str();
    }
}

TEST_F(Impostazioni, UnaVecchiaPasswordNelFileVieneSpostata) {
    Ini("[Opzioni]\nProxy=p\nProxyPassword=vecchia\n");
    CaricaImpostazioni();
    EXPECT_EQ(ProxyPassword, "vecchia");
    EXPECT_EQ(segreti.Leggi(NomeSegretoProxy), "vecchia");
    FileIni ini = FileIni::Carica(FileINI);
    EXPECT_FALSE(ini.HaChiave("Opzioni", "ProxyPassword"));
    EXPECT_EQ(ini.Leggi("Opzioni", "Proxy"), "p");
}

// Without the desktop's secret store the password lives only in memory: the file keeps it, at start-up and at
// exit, so the next session still has it.
TEST_F(Impostazioni, SenzaArchivioDurevoleLaPasswordRestaNelFile) {
    SegretiInMemoria soloSessione(false);
    ImpostaArchivioSegreti(&soloSessione);
    Ini("[Opzioni]\nProxy=p\nProxyPassword=vecchia\n");
    CaricaImpostazioni();
    EXPECT_EQ(ProxyPassword, "vecchia");
    EXPECT_EQ(LeggiINI("Opzioni", "ProxyPassword", FileINI), "vecchia");
    // A password typed in this session is never written in the clear: it lasts for the session, and the one the
    // user left in the file stays as it was.
    ProxyPassword = "nuova";
    SalvaImpostazioni();
    EXPECT_EQ(LeggiINI("Opzioni", "ProxyPassword", FileINI), "vecchia");

    SegretiInMemoria nuovaSessione(false);
    ImpostaArchivioSegreti(&nuovaSessione);
    ProxyPassword.clear();
    CaricaImpostazioni();
    EXPECT_EQ(ProxyPassword, "vecchia");
}

// A settings file linked into the program folder is saved through its link.
TEST_F(Impostazioni, FileImpostazioniCollegato) {
    const std::string reale = cartellaIni + "/reale.ini";
    std::ofstream(reale) << "[Opzioni]\nProxy=p\n";
    std::filesystem::create_symlink(reale, FileINI);
    CaricaImpostazioni();
    Proxy = "q";
    SalvaImpostazioni();
    EXPECT_TRUE(std::filesystem::is_symlink(FileINI));
    EXPECT_EQ(LeggiINI("Opzioni", "Proxy", reale), "q");
}

// Paths are file-system text on a case-sensitive file system: they match only when they are the same bytes.
TEST_F(Impostazioni, FileRecenti) {
    FileRecente = {"/l/uno.qvs", "/l/due.qvs", "/liste/a.QVS", "/l/quattro.qvs"};
    AggiungiFileRecente("/Liste/A.qvs"); // another file
    EXPECT_EQ(FileRecente, (std::array<std::string, 4>{"/Liste/A.qvs", "/l/uno.qvs", "/l/due.qvs", "/liste/a.QVS"}));
    AggiungiFileRecente("/l/cinque.qvs");
    EXPECT_EQ(FileRecente, (std::array<std::string, 4>{"/l/cinque.qvs", "/Liste/A.qvs", "/l/uno.qvs", "/l/due.qvs"}));
    AggiungiFileRecente("/L/CINQUE.qvs");
    EXPECT_EQ(FileRecente,
              (std::array<std::string, 4>{"/L/CINQUE.qvs", "/l/cinque.qvs", "/Liste/A.qvs", "/l/uno.qvs"}));
    AggiungiFileRecente("/l/uno.qvs"); // the last entry
    EXPECT_EQ(FileRecente,
              (std::array<std::string, 4>{"/l/uno.qvs", "/L/CINQUE.qvs", "/l/cinque.qvs", "/Liste/A.qvs"}));
    AggiungiFileRecente("/l/cinque.qvs"); // the third entry
    EXPECT_EQ(FileRecente,
              (std::array<std::string, 4>{"/l/cinque.qvs", "/l/uno.qvs", "/L/CINQUE.qvs", "/Liste/A.qvs"}));
    FileRecente = {"/x/a.qvs", "", "", ""};
    AggiungiFileRecente("/x/A.qvs");
    EXPECT_EQ(FileRecente, (std::array<std::string, 4>{"/x/A.qvs", "/x/a.qvs", "", ""}));

    FileRecente = {"/x/R&D.qvs", "", "", ""};
    AggiungiFileRecente("");
    EXPECT_EQ(viste.voci[1], std::make_pair(std::string("&1 R&&D.qvs"), true));
    EXPECT_EQ(viste.voci[2], std::make_pair(std::string("&2"), false));
    EXPECT_TRUE(viste.separatore);

    TogliFileRecente("/X/r&d.QVS");
    EXPECT_EQ(FileRecente[0], "/x/R&D.qvs");
    TogliFileRecente("/x/R&D.qvs");
    EXPECT_EQ(FileRecente, (std::array<std::string, 4>{}));
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(viste.voci[n].second);
    EXPECT_TRUE(viste.separatore); // never hidden

    FileRecente = {"a", "b", "a", "c"};
    TogliFileRecente("A");
    EXPECT_EQ(FileRecente, (std::array<std::string, 4>{"a", "b", "a", "c"}));
    TogliFileRecente("a");
    EXPECT_EQ(FileRecente, (std::array<std::string, 4>{"b", "c", "", ""}));
    // UTF-8 names whose bytes a single-byte case table would fold together.
    FileRecente = {"/x/\u011A.qvs", "/x/\u010A.qvs", "", ""};
    TogliFileRecente("/x/\u010A.qvs");
    EXPECT_EQ(FileRecente, (std::array<std::string, 4>{"/x/\u011A.qvs", "", "", ""}));
}

TEST(RigaComando, FileDaRigaComando) {
    const struct {
        const char *riga, *atteso;
    } casi[] = {
        {"\"/My Lists/x.qvs\"", "/My Lists/x.qvs"}, {"/My Lists/x.qvs", "/My Lists/x.qvs"},
        {"/a.qvs secondo", "/a.qvs secondo"},       {"-x \"/a b.qvs\" c", "/a b.qvs"},
        {"\"/senza fine", "/senza fine"},           {"", ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(FileDaRigaComando(c.riga), c.atteso) << c.riga;
    const char* argv[] = {"vestrelle", "/My Lists/x.qvs"};
    ImpostaRigaComando(2, argv);
    EXPECT_EQ(FileDaRigaComando(), "/My Lists/x.qvs");
    ImpostaRigaComando(1, argv);
    EXPECT_EQ(FileDaRigaComando(), "");
}

// The shell has already split the words: the first argument is the path, quotes and all, and a relative path
// is taken from the folder the program was started in, so that it names the same file from anywhere later.
TEST(RigaComando, PrimoArgomentoComePercorsoAssoluto) {
    const std::string cartella = std::filesystem::current_path().string();
    const struct {
        std::vector<const char*> argv;
        std::string atteso;
    } casi[] = {
        {{"vestrelle", "lista.qvs"}, cartella + "/lista.qvs"},
        {{"vestrelle", "./sub/lista.qvs"}, cartella + "/sub/lista.qvs"},
        {{"vestrelle", "a \"b\" c.qvs", "secondo"}, cartella + "/a \"b\" c.qvs"},
        {{"vestrelle", "/x/y.qvs", "z"}, "/x/y.qvs"},
        {{"vestrelle", ""}, ""},
    };
    for (const auto& c : casi) {
        ImpostaRigaComando(static_cast<int>(c.argv.size()), c.argv.data());
        EXPECT_EQ(FileDaRigaComando(), c.atteso) << c.argv[1];
    }
    ImpostaRigaComando(0, nullptr);
}

} // namespace
