// The web download and the page loop of the web import, through a scripted HTTP client.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "exchange/DialogoImportaWeb.h"
#include "exchange/ImportaLista.h"
#include "exchange/ImportaWeb.h"
#include "exchange/ScaricaPagina.h"
#include "exchange/ScelteFormati.h"
#include "exchange/TabellaFormati.h"
#include "formatcore/AvvisiLettura.h"
#include "formatcore/GruppiFissi.h"
#include "formatcore/LetturaConScarti.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/ServiziAggiunta.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/desktop/ArchivioSegreti.h"
#include "platform/file/FileBinario.h"
#include "platform/http/ClientHttp.h"
#include "support/CredenzialiDiProva.h"
#include "support/ModelloDiProva.h"
#include "support/NomiCasi.h"
#include "support/PagineKoS.h"

namespace fs = std::filesystem;

namespace {

class ClientScriptato : public IClientHttp {
public:
    ClientScriptato() { ImpostaClientHttp(this); }
    ~ClientScriptato() override { ImpostaClientHttp(nullptr); }
    RispostaHttp Scarica(const RichiestaHttp& r, const std::function<bool()>&) override {
        richieste.push_back(r);
        auto p = pagine.find(r.url);
        return p == pagine.end() ? RispostaHttp{false, 404, "", "Not Found"} : p->second;
    }
    std::map<std::string, RispostaHttp> pagine;
    std::vector<RichiestaHttp> richieste;
};

// The line's text for a page that was read and changed nothing of the list.
const std::string SenzaDati = "Nessun dato importato dalla pagina!";

std::string Leggi(const std::string& percorso) {
    const auto b = LeggiFileIntero(percorso);
    return {b.begin(), b.end()};
}

// The web dialog as the window's: it writes the addresses into lista and chooses the kind.
void DialogoWeb(const std::string& lista, const std::string& indirizzi, std::int16_t tipoPagina) {
    ImpostaDialogoImportaWeb([=](std::int16_t& tipo) {
        std::ofstream(lista, std::ios::binary) << indirizzi;
        tipo = tipoPagina;
        return lista;
    });
}

class ImportaWeb : public ModelloPulito {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        ReimpostaImpostazioni();
        CaricaTestiPredefiniti();
        CaricaLingua();
    }
    void TearDown() override {
        ReimpostaImpostazioni();
        ModelloPulito::TearDown();
    }
    ClientScriptato client;
};

} // namespace

TEST_F(ImportaWeb, LePagineDiKingOfSatVannoARighe) {
    client.pagine["http://a/tv"] = {true, 200, "uno\r\ndue\ntre", ""};
    const std::string kos = PrendiFileKOSWeb("http://a/tv", WEB_KOS_TV);
    ASSERT_FALSE(kos.empty());
    EXPECT_EQ(Leggi(kos), "uno\r\r\ndue\r\n"); // text after the last LF is dropped
    fs::remove(kos);
    const std::string sdx = PrendiFileKOSWeb("http://a/tv", WEB_SDX);
    EXPECT_EQ(Leggi(sdx), "uno\r\ndue\ntre\r\n");
    fs::remove(sdx);
}

TEST_F(ImportaWeb, LaConnessioneVieneDalleImpostazioni) {
    TipoConnessione = 2;
    Proxy = "proxy.invalid:3128";
    ProxyUsaAutenticazione = true;
    ProxyUserName = "io";
    ProxyPassword = "segreto";
    client.pagine["http://a/"] = {true, 200, "x\n", ""};
    fs::remove(PrendiFileKOSWeb("http://a/", WEB_KOS_RADIO));
    ASSERT_EQ(client.richieste.size(), 1u);
    const auto& c = client.richieste[0].connessione;
    EXPECT_EQ(c.tipo, ConnessioneHttp::Tipo::Proxy);
    EXPECT_EQ(c.proxy, "proxy.invalid:3128");
    EXPECT_EQ(c.utente, "io");
    EXPECT_EQ(c.password, "segreto");
}

TEST_F(ImportaWeb, UnaPaginaMancanteSiSaltaEIContatoriSiSommano) {
    client.pagine["http://a/1"] = {true, 200, "uno\n", ""};
    client.pagine["http://a/3"] = {true, 200, "tre\n", ""};
    const std::string lista = CartellaTemporanea() + "/UrlTmp1.txt";
    { std::ofstream(lista) << "http://a/1\r\nhttp://a/2\r\nhttp://a/3\r\n"; }
    std::vector<std::string> lette;
    auto parser = [&](std::int16_t) -> LettoreLista {
        return [&](const std::string& percorso, std::int16_t&) {
            lette.push_back(Leggi(percorso));
            auto& m = Lista();
            m.NumCanaliImportati = 2;
            m.NumTransponderImportati = 1;
            m.NumSatellitiImportati = 0;
            m.NumPreferitiImportati = -1;
            return EsitoLettura::Da(true);
        };
    };
    const auto esito = ImportaPagineWeb(lista, WEB_KOS_TV, parser);
    EXPECT_TRUE(esito.Riuscito());
    EXPECT_EQ(lette, (std::vector<std::string>{"uno\r\n", "tre\r\n"}));
    EXPECT_EQ(Lista().NumCanaliImportati, 4);
    EXPECT_EQ(Lista().NumTransponderImportati, 2);
    EXPECT_EQ(Lista().NumPreferitiImportati, 0); // a web import reports every counter
    EXPECT_FALSE(fs::exists(lista));
    ASSERT_EQ(messaggi.mostrati.size(), 1u); // the missing page
    EXPECT_EQ(messaggi.mostrati[0].testo, "http://a/2: Errore N.404, Not Found!");
}

// A connection that failed is told with its number; a download the client refused (no web address, a page too
// large) with its reason; either after the page's address. No page file either way.
TEST_F(ImportaWeb, IMessaggiDegliScaricamentiFalliti) {
    RispostaHttp rifiutata;
    rifiutata.errore = "Connection refused";
    rifiutata.numeroErrore = 1;
    client.pagine["http://a/chiusa"] = rifiutata;
    client.pagine["file:///etc/hostname"] = RispostaIndirizzoNonAmmesso();
    client.pagine["http://a/enorme"] = RispostaPaginaTroppoGrande(LimitePaginaPredefinito);
    for (const char* url : {"http://a/chiusa", "file:///etc/hostname", "http://a/enorme"})
        EXPECT_EQ(PrendiFileKOSWeb(url, WEB_KOS_TV), "") << url;
    ASSERT_EQ(messaggi.mostrati.size(), 3u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "http://a/chiusa: Errore N.1, Connection refused!");
    EXPECT_EQ(messaggi.mostrati[1].testo,
              "file:///etc/hostname: Errore, Indirizzo non ammesso: solo pagine http:// e https://!");
    EXPECT_EQ(messaggi.mostrati[2].testo, "http://a/enorme: Errore, La pagina supera 8 MB e non è stata letta!");
    EXPECT_EQ(client.richieste.back().limiteByte, LimitePaginaPredefinito);
}

// A proxy that asked for a user name and a password the download did not give: the message says where they are
// set, by the captions the program shows, "Usa Proxy" first for a connection that does not use the named proxy.
TEST_F(ImportaWeb, IlProxyCheChiedeLeCredenzialiDiceDoveSiDanno) {
    RispostaHttp chieste;
    chieste.errore = "Il proxy proxy.example:3128 chiede un nome utente e una password";
    chieste.numeroErrore = 105;
    chieste.proxyVuoleCredenziali = true;
    client.pagine["http://a/pagina"] = chieste;
    const std::string dove = ", da impostare in Opzioni > Impostazioni, riquadro \"Internet\": ";
    const std::string campi = "\"Usa autenticazione per il Proxy\", \"Nome Utente\" e \"Password\"!";
    const struct {
        std::int16_t tipo;
        std::string messaggio;
    } casi[] = {
        {2, "http://a/pagina: Errore N.105, " + chieste.errore + dove + campi},
        {0, "http://a/pagina: Errore N.105, " + chieste.errore + dove + "\"Usa Proxy\", " + campi},
    };
    for (const auto& c : casi) {
        TipoConnessione = c.tipo;
        messaggi.mostrati.clear();
        EXPECT_EQ(PrendiFileKOSWeb("http://a/pagina", WEB_KOS_TV), "");
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo, c.messaggio);
        EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    }
}

TEST_F(ImportaWeb, NessunaPaginaLettaNonRiesce) {
    const std::string lista = CartellaTemporanea() + "/UrlTmp2.txt";
    { std::ofstream(lista) << "http://a/manca\n"; }
    EXPECT_FALSE(ImportaPagineWeb(lista, WEB_SDX, [](std::int16_t) { return LettoreLista{}; }).Riuscito());
}

// A SatcoDX page that is refused after pages that were read keeps them: the import succeeds with their counters.
TEST_F(ImportaWeb, UnaPaginaRifiutataNonAnnullaQuelleLette) {
    client.pagine["http://a/1"] = {true, 200, "uno", ""};
    client.pagine["http://a/2"] = {true, 200, "due", ""};
    const std::string lista = CartellaTemporanea() + "/UrlTmp3.txt";
    { std::ofstream(lista) << "http://a/1\r\nhttp://a/2\r\n"; }
    auto parser = [](std::int16_t tipo) -> LettoreLista {
        EXPECT_EQ(tipo, WEB_SDX);
        return [](const std::string& percorso, std::int16_t&) {
            const bool buona = Leggi(percorso) == "uno\r\n";
            Lista().NumCanaliImportati = buona ? 3 : 0;
            return EsitoLettura::Da(buona);
        };
    };
    EXPECT_TRUE(ImportaPagineWeb(lista, WEB_SDX, parser).Riuscito());
    EXPECT_EQ(Lista().NumCanaliImportati, 3);
}

TEST_F(ImportaWeb, SenzaLettoreNonSiScaricaNulla) {
    const std::string lista = CartellaTemporanea() + "/UrlTmp4.txt";
    { std::ofstream(lista) << "http://a/1\r\n"; }
    EXPECT_FALSE(ImportaPagineWeb(lista, 9, ParserPaginaWeb).Riuscito());
    EXPECT_TRUE(client.richieste.empty());
    EXPECT_FALSE(fs::exists(lista));
    EXPECT_EQ(Lista().NumCanaliImportati, 0);
}

// Stopping a download ends the loop without a message; the pages read before it count.
TEST_F(ImportaWeb, LoScaricamentoFermatoFinisceIlGiro) {
    client.pagine["http://a/1"] = {true, 200, "uno\n", ""};
    RispostaHttp fermata;
    fermata.annullata = true;
    fermata.errore = "Interrotto dall'utente";
    client.pagine["http://a/2"] = fermata;
    client.pagine["http://a/3"] = {true, 200, "tre\n", ""};
    const std::string lista = CartellaTemporanea() + "/UrlTmp5.txt";
    { std::ofstream(lista) << "http://a/1\r\nhttp://a/2\r\nhttp://a/3\r\n"; }
    int lette = 0;
    auto parser = [&](std::int16_t) -> LettoreLista {
        return [&](const std::string&, std::int16_t&) {
            ++lette;
            Lista().NumCanaliImportati = 1;
            return EsitoLettura::Da(true);
        };
    };
    EXPECT_TRUE(ImportaPagineWeb(lista, WEB_KOS_RADIO, parser).Riuscito());
    EXPECT_EQ(lette, 1);
    EXPECT_EQ(client.richieste.size(), 2u);
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ImportaWeb, LaRigaDelCodiceVentiELeSuePagine) {
    const auto* web = FormatoDi(LISTA_WEB);
    ASSERT_TRUE(web && web->importa && web->importa->leggi && web->importa->sorgente);
    EXPECT_FALSE(web->esporta);
    EXPECT_FALSE(web->nativa);
    // Without the window's dialog the source is "", as after Annulla.
    EXPECT_EQ(web->importa->sorgente().percorso, "");
    for (const auto& s : ScelteImporta()) {
        if (s.codice == LISTA_WEB) {
            EXPECT_TRUE(SceltaImportaDisponibile(s));
        }
    }
    // "All KoS" pages are TV pages.
    const auto tutti = ParserPaginaWeb(WEB_KOS_TUTTI);
    ASSERT_TRUE(tutti);
    EXPECT_EQ(tutti.target_type(), ParserPaginaWeb(WEB_KOS_TV).target_type());
    EXPECT_FALSE(ParserPaginaWeb(5));
    client.pagine["http://a/tutti"] = {true, 200, "uno\r\ndue\n", ""};
    const std::string kos = PrendiFileKOSWeb("http://a/tutti", WEB_KOS_TUTTI);
    EXPECT_EQ(Leggi(kos), "uno\r\r\ndue\r\n");
    fs::remove(kos);
}

// The web dialog's file goes to the page loop with the kind chosen in the dialog.
TEST_F(ImportaWeb, ComandoConIlDialogoDelleFinestre) {
    client.pagine["http://a/bouquet"] = {true, 200, "pagina\n", ""};
    const std::string lista = CartellaTemporanea() + "/UrlTmp6.txt";
    DialogoWeb(lista, "http://a/bouquet\r\n", WEB_KOS_BOUQUET);
    std::int16_t codice = LISTA_WEB;
    ImportaListaMenu(codice);
    ASSERT_EQ(client.richieste.size(), 1u);
    EXPECT_FALSE(fs::exists(lista));
    // A bouquet page without tables: read, nothing recognised, and nothing reported as imported but the page named.
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Nessun dato importato!\r\nhttp://a/bouquet: " + SenzaDati);
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    EXPECT_FALSE(Lista().ListaAperta);
}

// A page that is not a King Of Sat page leaves the list that was open as it was.
TEST_F(ImportaWeb, UnaPaginaSenzaDatiLasciaLaListaAperta) {
    client.pagine["http://a/altro"] = {true, 200, "<html><body>Altro sito</body></html>\n", ""};
    const std::string lista = CartellaTemporanea() + "/UrlTmp7.txt";
    DialogoWeb(lista, "http://a/altro\r\n", WEB_KOS_TV);
    auto& l = Lista();
    DatiTransponder tp = TransponderDiProva(11766);
    tp.IdTransponder = l.NuovoIdTransponder();
    l.AggiungiTransponder(tp);
    DatiCanale ch = CanaleDiProva("Uno", 101, 0);
    ch.IdCanale = l.NuovoIdCanale();
    ch.IdTransponder = tp.IdTransponder;
    l.AggiungiCanale(ch);
    l.ListaAperta = true;
    const auto canali = l.TabCanali;
    messaggi.Rispondi(Risposta::No); // replace, not merge
    std::int16_t codice = LISTA_WEB;
    ImportaListaMenu(codice);
    ASSERT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_EQ(messaggi.mostrati[1].testo, "Nessun dato importato!\r\nhttp://a/altro: " + SenzaDati);
    EXPECT_TRUE(Lista().ListaAperta);
    EXPECT_EQ(Lista().TabCanali, canali);
}

// Annulla in the download's window: the stop is reported as such, not as a failed import.
TEST_F(ImportaWeb, LoScaricamentoFermatoDallUtenteSiDiceTale) {
    RispostaHttp fermata;
    fermata.annullata = true;
    fermata.errore = "Interrotto dall'utente";
    client.pagine["http://a/1"] = fermata;
    client.pagine["http://a/2"] = {true, 200, "tre\n", ""};
    const std::string lista = CartellaTemporanea() + "/UrlTmp8.txt";
    DialogoWeb(lista, "http://a/1\r\nhttp://a/2\r\n", WEB_KOS_TV);
    std::int16_t codice = LISTA_WEB;
    ImportaListaMenu(codice);
    EXPECT_EQ(client.richieste.size(), 1u);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Interrotto dall'utente!");
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Critico); // as the decoder link has it
    EXPECT_FALSE(Lista().ListaAperta);

    // Stopped after a page that was read: what was read, and that the rest was not.
    TransponderDiPagina tp;
    tp.canali = {CanaleDiPagina{}};
    client.pagine["http://a/0"] = {true, 200, PaginaDiProva(TitoloTv("Astra 1KR", "19.2&deg;E"), {tp}, "\n"), ""};
    DialogoWeb(lista, "http://a/0\r\nhttp://a/1\r\nhttp://a/2\r\n", WEB_KOS_TV);
    messaggi.mostrati.clear();
    ImportaListaMenu(codice);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo.rfind("Interrotto dall'utente!\r\nCanali: 1\r\n", 0), 0u)
        << messaggi.mostrati[0].testo;
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Informazione);
    EXPECT_TRUE(Lista().ListaAperta);
}

// A named proxy that is no address: nothing is fetched, and one message says that the import failed and every
// reason why.
TEST_F(ImportaWeb, UnProxySbagliatoSiDiceInUnSoloMessaggio) {
    TipoConnessione = 2;
    Proxy = "my_proxy:99999";
    const std::string lista = CartellaTemporanea() + "/UrlTmp9.txt";
    DialogoWeb(lista, "http://a/1\r\nhttp://a/2\r\n", WEB_KOS_TV);
    std::int16_t codice = LISTA_WEB;
    ImportaListaMenu(codice);
    EXPECT_TRUE(client.richieste.empty());
    EXPECT_FALSE(fs::exists(lista));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    const std::string& testo = messaggi.mostrati[0].testo;
    EXPECT_EQ(testo.rfind("Importazione non riuscita!\r\nproxy \"my_proxy:99999\" non valido: ", 0), 0u) << testo;
    EXPECT_NE(testo.find("il nome dell'host non \xC3\xA8 valido"), std::string::npos) << testo;
    EXPECT_NE(testo.find("la porta deve essere un numero da 1 a 65535"), std::string::npos) << testo;
    EXPECT_FALSE(Lista().ListaAperta);
}

// A proxy address holding a user name and a password (an old or hand-written settings file's) is used without
// them, as the settings dialog shows it; an address that is no proxy's without them either is refused before any
// download, with what is wrong with it. No message shows them.
TEST_F(ImportaWeb, UnProxyLettoConLeCredenzialiSiUsaSenza) {
    const struct {
        const char* letto;
        const char* usato; // nullptr: refused
    } casi[] = {
        {"user:secret@127.0.0.1:3128", "127.0.0.1:3128"},
        {"mario:Kx5Pw9@proxy.example:8080", "proxy.example:8080"},
        {"http://mario:Sgr@Pw9:Zq7/Kx5@proxy.example:8080/", "http://proxy.example:8080/"},
        {"mario:Kx5Pw9@[::1]:8080", "[::1]:8080"},
        {"proxy.example:8080", "proxy.example:8080"},
        {"socks5://mario:Kx5Pw9@proxy.example:1080", nullptr},
    };
    SegretiInMemoria segreti;
    ImpostaArchivioSegreti(&segreti);
    client.pagine["http://a/1"] = {false, 0, "", "Nessuna risposta"};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.letto);
        FileINI = CartellaTemporanea() + "/vestrelle.ini";
        std::ofstream(FileINI, std::ios::binary) << "[Opzioni]\nTipoConnessione=2\nProxy=" << c.letto << "\n";
        CaricaImpostazioni();
        client.richieste.clear();
        messaggi.mostrati.clear();
        const std::string lista = CartellaTemporanea() + "/UrlTmp10.txt";
        DialogoWeb(lista, "http://a/1\r\n", WEB_KOS_TV);
        std::int16_t codice = LISTA_WEB;
        ImportaListaMenu(codice);
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        const std::string& testo = messaggi.mostrati[0].testo;
        EXPECT_EQ(PezzoDelleCredenziali(testo), nullptr) << testo;
        EXPECT_EQ(testo.find("secret"), std::string::npos) << testo;
        if (!c.usato) {
            EXPECT_TRUE(client.richieste.empty());
            EXPECT_EQ(testo, "Importazione non riuscita!\r\nproxy \"socks5://proxy.example:1080\" non valido: sono "
                             "ammessi solo indirizzi http:// o host:porta");
            continue;
        }
        ASSERT_EQ(client.richieste.size(), 1u);
        EXPECT_EQ(client.richieste[0].connessione.proxy, c.usato);
        EXPECT_EQ(testo, "Importazione non riuscita!\r\nhttp://a/1: Errore, Nessuna risposta!");
    }
}

// Merged after the last row, every page's channels follow the last channel and every imported row is selected, the
// user's row not: a Cut of the selection takes every imported channel and nothing else.
TEST_F(ImportaWeb, LePagineUniteDopoLUltimaRigaRestanoTutteSelezionate) {
    auto& l = Lista();
    DatiTransponder tp = TransponderDiProva(11766);
    tp.IdTransponder = l.NuovoIdTransponder();
    l.AggiungiTransponder(tp);
    for (std::int16_t sid = 1; sid <= 5; ++sid) {
        DatiCanale ch = CanaleDiProva("Canale", sid, 0);
        ch.IdCanale = l.NuovoIdCanale();
        ch.IdTransponder = tp.IdTransponder;
        l.AggiungiCanale(ch);
    }
    l.ListaAperta = true;
    RiempiTutteLeViste();
    ImpostaPosto(Vista::Canali, PostoVista::SuRiga(5));
    std::string indirizzi;
    for (int pagina = 1; pagina <= 3; ++pagina) {
        TransponderDiPagina t;
        for (int k = 1; k <= 3; ++k) {
            CanaleDiPagina c;
            c.sid = std::to_string(100 * pagina + k);
            t.canali.push_back(c);
        }
        const std::string url = "http://a/" + std::to_string(pagina);
        client.pagine[url] = {true, 200, PaginaDiProva(TitoloTv("Astra 1KR", "19.2&deg;E"), {t}, "\n"), ""};
        indirizzi += url + "\r\n";
    }
    DialogoWeb(CartellaTemporanea() + "/UrlTmp10.txt", indirizzi, WEB_KOS_TV);
    messaggi.Rispondi(Risposta::Si); // merge
    std::int16_t codice = LISTA_WEB;
    ImportaListaMenu(codice);
    ASSERT_EQ(l.NumCanali(), 14);
    std::vector<int> attese;
    for (int riga = 6; riga <= 14; ++riga)
        attese.push_back(riga);
    EXPECT_EQ(viste.RigheSelezionate(Vista::Canali), attese);
}

namespace {

// A King Of Sat TV page of Astra 1KR with one channel of service sid.
std::string PaginaKoS(const std::string& sid, const std::string& titolo = TitoloTv("Astra 1KR", "19.2&deg;E")) {
    TransponderDiPagina tp;
    CanaleDiPagina c;
    c.sid = sid;
    tp.canali = {c};
    return PaginaDiProva(titolo, {tp}, "\n");
}

// A SatcoDX list served bare, of one channel whose name holds what would begin an HTML document.
const std::string ListaSdxConHtml = "SATCODX103Astra 19.2E       TMPG2011747000"
                                    "1"
                                    "<html> C"
                                    "0192______________275003051206500512"
                                    "03401"
                                    "0031800200ITA______"
                                    "____"
                                    "anale       \r\n";

} // namespace

// Of six pages four failed, each in its own way: the summary has a line for each of them, naming it, the page that
// came empty and the page that could not be read included, before what the two pages read brought.
TEST_F(ImportaWeb, OgniPaginaFallitaHaLaSuaRigaCheLaNomina) {
    client.pagine["http://a/1"] = {true, 200, PaginaKoS("101"), ""};
    client.pagine["http://a/3"] = {true, 200, "", ""};
    client.pagine["http://a/4"] = {true, 200, PaginaKoS("401"), ""};
    RispostaHttp rifiutata;
    rifiutata.errore = "Connection refused";
    rifiutata.numeroErrore = 1;
    client.pagine["http://a/5"] = rifiutata;
    client.pagine["http://a/6"] = {true, 200, PaginaKoS("601", "Page not found - KingOfSat"), ""};
    const std::string lista = CartellaTemporanea() + "/UrlTmp11.txt";
    DialogoWeb(lista, "http://a/1\r\nhttp://a/2\r\nhttp://a/3\r\nhttp://a/4\r\nhttp://a/5\r\nhttp://a/6\r\n",
               WEB_KOS_TV);
    std::int16_t codice = LISTA_WEB;
    ImportaListaMenu(codice);
    EXPECT_EQ(client.richieste.size(), 6u);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    const std::string attese = "http://a/2: Errore N.404, Not Found!\r\n"
                               "http://a/3: Errore, La pagina \xC3\xA8 arrivata vuota e non \xC3\xA8 stata letta!\r\n"
                               "http://a/5: Errore N.1, Connection refused!\r\n"
                               "http://a/6: La pagina non \xC3\xA8 stata letta!\r\n"
                               "Canali: 2\r\n";
    EXPECT_EQ(messaggi.mostrati[0].testo.rfind(attese, 0), 0u) << messaggi.mostrati[0].testo;
    EXPECT_EQ(Lista().NumCanali(), 2);
}

// An import that fills the channel table: every later page has its line, the page's address first, and the
// table's limit follows the first of them once, not each page as a line of the page before. A page read whose reader
// warned of something has its address before the warning.
TEST_F(ImportaWeb, LeRigheDiOgniPaginaSeguonoIlSuoIndirizzo) {
    auto& l = Lista();
    DatiTransponder tp = TransponderDiProva(11766);
    tp.IdTransponder = l.NuovoIdTransponder();
    l.AggiungiTransponder(tp);
    // Room for one channel more.
    for (int canale = 1; canale < MaxRecord16; ++canale) {
        DatiCanale ch = CanaleDiProva("Canale", static_cast<std::int16_t>(canale % 30000), 0);
        ch.IdCanale = l.NuovoIdCanale();
        ch.IdTransponder = tp.IdTransponder;
        l.AggiungiCanale(ch);
    }
    l.ListaAperta = true;
    RiempiTutteLeViste();
    std::string indirizzi;
    for (int pagina = 1; pagina <= 4; ++pagina) {
        const std::string url = "http://a/" + std::to_string(pagina);
        client.pagine[url] = {true, 200, PaginaKoS(std::to_string(30000 + pagina)), ""};
        indirizzi += url + "\r\n";
    }
    DialogoWeb(CartellaTemporanea() + "/UrlTmp12.txt", indirizzi, WEB_KOS_TV);
    messaggi.Rispondi(Risposta::Si); // merge
    std::int16_t codice = LISTA_WEB;
    ImportaListaMenu(codice);
    EXPECT_EQ(l.NumCanali(), MaxRecord16);
    ASSERT_EQ(messaggi.mostrati.size(), 2u); // the merge's question, and the import's outcome
    const std::string limite = Cp1252AUtf8(TestiMsg[MsgTroppiCanali]) + " (" + std::to_string(MaxRecord16) + ")";
    const std::string nonLetta = ": La pagina non \xC3\xA8 stata letta!\r\n";
    const std::string attese =
        "http://a/2" + nonLetta + limite + "\r\nhttp://a/3" + nonLetta + "http://a/4" + nonLetta + "Canali: 1\r\n";
    EXPECT_EQ(messaggi.mostrati[1].testo.rfind(attese, 0), 0u) << messaggi.mostrati[1].testo;

    // A page read whose reader left records out, and a page whose reader stopped at a runtime error: each has its
    // address first, and the records left out count as the import's.
    messaggi.mostrati.clear();
    const std::string lista = CartellaTemporanea() + "/UrlTmp17.txt";
    { std::ofstream(lista) << "http://a/1\r\nhttp://a/2\r\n"; }
    client.pagine["http://a/1"] = {true, 200, "uno\n", ""};
    client.pagine["http://a/2"] = {true, 200, "due\n", ""};
    const auto parser = [](std::int16_t) -> LettoreLista {
        return [](const std::string& percorso, std::int16_t&) {
            if (Leggi(percorso) != "uno\r\n") throw ErroreRuntime::Overflow();
            AvvisaRecordSaltati(2);
            Lista().NumCanaliImportati = 1;
            return EsitoLettura::Da(true);
        };
    };
    const AvvisiRaccolti avvisi;
    EXPECT_TRUE(ImportaPagineWeb(lista, WEB_KOS_TV, parser).Riuscito());
    EXPECT_TRUE(avvisi.RecordPersi());
    EXPECT_EQ(avvisi.Prima({}), "http://a/1\r\n" + Cp1252AUtf8(TestoRecordScartati(2)) + "\r\nhttp://a/2" + nonLetta +
                                    Cp1252AUtf8(TestoErroreRuntime(ErroreRuntime::Overflow())));
}

namespace {

struct PaginaSenzaDati {
    const char* nome;
    std::int16_t tipo;
    std::string buona; // a page that brings one channel
    std::string vuota; // the page that gives its reader nothing
};

std::vector<PaginaSenzaDati> PagineSenzaDati() {
    return {
        {"Avviso", WEB_KOS_TV, PaginaKoS("101"),
         "<html><body>Servizio non disponibile, riprovare pi&ugrave; tardi</body></html>\n"},
        {"AltroSito", WEB_KOS_TV, PaginaKoS("101"),
         "<html><head><title>Altro sito</title></head><body>Benvenuti</body></html>\n"},
        {"ListaDiUnByte", WEB_SDX, ListaSdxConHtml, "x"},
        {"ListaSoloMarcatura", WEB_SDX, ListaSdxConHtml, "<html><body>Lista non trovata</body></html>\n"},
    };
}

void PrintTo(const PaginaSenzaDati& p, std::ostream* os) {
    *os << p.nome;
}

class ImportaWebSenzaDati : public ImportaWeb, public ::testing::WithParamInterface<PaginaSenzaDati> {};

} // namespace

// A page downloaded whole that gave its reader nothing is named too, after what the pages before it brought.
TEST_P(ImportaWebSenzaDati, LaPaginaHaLaSuaRiga) {
    const auto& c = GetParam();
    client.pagine["http://a/buona"] = {true, 200, c.buona, ""};
    client.pagine["http://a/vuota"] = {true, 200, c.vuota, ""};
    DialogoWeb(CartellaTemporanea() + "/UrlTmp13.txt", "http://a/buona\r\nhttp://a/vuota\r\n", c.tipo);
    std::int16_t codice = LISTA_WEB;
    ImportaListaMenu(codice);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo.rfind("http://a/vuota: " + SenzaDati + "\r\nCanali: 1\r\n", 0), 0u)
        << messaggi.mostrati[0].testo;
    EXPECT_EQ(Lista().NumCanali(), 1);
}

INSTANTIATE_TEST_SUITE_P(Pagine, ImportaWebSenzaDati, ::testing::ValuesIn(PagineSenzaDati()), NomeDelCaso());

// A page whose reader only added its own fixed groups, still empty, gave nothing; the import around the page loop
// still knows those groups for its own judgement.
TEST_F(ImportaWeb, UnaPaginaCheAggiungeSoloIGruppiFissiNonHaDatoNulla) {
    client.pagine["http://a/1"] = {true, 200, "uno\n", ""};
    const std::string lista = CartellaTemporanea() + "/UrlTmp14.txt";
    { std::ofstream(lista) << "http://a/1\r\n"; }
    auto parser = [](std::int16_t) -> LettoreLista {
        return [](const std::string&, std::int16_t&) {
            SegnaGruppoFisso(TrovaOAggiungiPreferito("Fisso"));
            return EsitoLettura::Da(true);
        };
    };
    const GruppiFissiAggiunti dellImportazione;
    EXPECT_TRUE(ImportaPagineWeb(lista, WEB_KOS_TV, parser).Riuscito());
    ASSERT_EQ(Lista().NumPreferiti(), 1);
    EXPECT_TRUE(dellImportazione.Contiene(0));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "http://a/1: " + SenzaDati);
}

namespace {

// What a page's reader did to an open list of 300 channels while it counted nothing, and whether that gave something.
struct CambioSenzaConteggio {
    const char* nome;
    void (*cambia)(ModelloLista&);
    bool diedeQualcosa;
};

std::vector<CambioSenzaConteggio> CambiSenzaConteggio() {
    return {
        {"UnCanaleInFondoAggiornato", [](ModelloLista& m) { m.TabCanali.Scrivi(250).PMT = 999; }, true},
        {"UnTransponderAggiornato", [](ModelloLista& m) { m.TabTransponder.Scrivi(0).SymbolRate = 22000; }, true},
        {"UnProviderAggiunto",
         [](ModelloLista& m) {
             DatiProvider p;
             ImpostaNome(p, "Nuovo");
             p.IdProvider = m.NuovoIdProvider();
             m.AggiungiProvider(p);
         },
         true},
        {"IlSatelliteRinominato", [](ModelloLista& m) { ImpostaNome(m.TabSatelliti[0], "Astra 1KR"); }, true},
        {"UnCanaleTolto", [](ModelloLista& m) { m.TabCanali.erase(m.TabCanali.cbegin() + 100); }, true},
        {"UnaVoceInPiuNelGruppo", [](ModelloLista&) { AggiungiCanaleAPreferito(0, 280); }, true},
        {"UnCanaleRiscrittoUguale", [](ModelloLista& m) { m.TabCanali.Scrivi(250) = DatiCanale(m.TabCanali[250]); },
         false},
        {"UnCanaleAggiuntoETolto",
         [](ModelloLista& m) {
             m.AggiungiCanale(CanaleDiProva("Di passaggio", 999));
             m.TabCanali.pop_back();
         },
         false},
    };
}

void PrintTo(const CambioSenzaConteggio& c, std::ostream* os) {
    *os << c.nome;
}

class ImportaWebSenzaConteggio : public ImportaWeb, public ::testing::WithParamInterface<CambioSenzaConteggio> {};

} // namespace

// A page is judged by what it changed, not by its counters alone: a reader that merged the page into records of the
// list without counting any of them gave something, and the page has no line; one that wrote records back as they
// were changed nothing, and gave nothing.
TEST_P(ImportaWebSenzaConteggio, LaPaginaSiGiudicaDaCioCheCambia) {
    auto& m = Lista();
    ImpostaNome(m.TabSatelliti[0], "Astra");
    m.TabSatelliti[0].Gradi = 192;
    m.AggiungiTransponder(TransponderDiProva(11766));
    for (std::int16_t c = 0; c < 300; ++c) {
        DatiCanale ch = CanaleDiProva("Canale " + std::to_string(c), c);
        ch.IdCanale = m.NuovoIdCanale();
        m.AggiungiCanale(ch);
    }
    DatiPreferito gruppo;
    ImpostaNome(gruppo, "Preferiti");
    m.AggiungiPreferito(gruppo);
    AggiungiCanaleAPreferito(0, 10);
    m.ListaAperta = true;
    m.ModalitaUnione = true;
    client.pagine["http://a/1"] = {true, 200, "pagina\n", ""};
    const std::string lista = CartellaTemporanea() + "/UrlTmp16.txt";
    { std::ofstream(lista) << "http://a/1\r\n"; }
    const auto parser = [](std::int16_t) -> LettoreLista {
        return [](const std::string&, std::int16_t&) {
            auto& l = Lista();
            l.NumCanaliImportati = l.NumTransponderImportati = l.NumSatellitiImportati = l.NumPreferitiImportati = 0;
            GetParam().cambia(l);
            return EsitoLettura::Da(true);
        };
    };
    EXPECT_TRUE(ImportaPagineWeb(lista, WEB_KOS_TV, parser).Riuscito());
    if (GetParam().diedeQualcosa) {
        EXPECT_TRUE(messaggi.mostrati.empty()) << messaggi.mostrati[0].testo;
    } else {
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo, "http://a/1: " + SenzaDati);
    }
}

INSTANTIATE_TEST_SUITE_P(Cambi, ImportaWebSenzaConteggio, ::testing::ValuesIn(CambiSenzaConteggio()), NomeDelCaso());

// Only a page known whole is read: a King Of Sat page that closes its body is whole without the close of its
// document, and a SatcoDX list served bare is whatever its channels are named; a King Of Sat page cut before the
// close of its body, wherever, fails, named.
TEST_F(ImportaWeb, SoloLePagineIntereSiPrendono) {
    TransponderDiPagina tp;
    tp.canali = {CanaleDiPagina{}};
    const std::string odierna = PaginaOdiernaDiProva(TitoloTv("Astra 1KR", "19.2&deg;E"), {tp});
    const std::size_t fineCorpo = odierna.rfind("</body>");
    ASSERT_NE(fineCorpo, std::string::npos);
    const struct {
        std::int16_t tipo;
        std::string corpo;
        bool presa;
    } casi[] = {
        {WEB_KOS_TV, odierna.substr(0, odierna.rfind("</html>")), true},
        {WEB_SDX, ListaSdxConHtml, true},
        {WEB_KOS_TV, odierna.substr(0, 5), false},
        {WEB_KOS_TV, odierna.substr(0, 40), false},
        {WEB_KOS_TV, odierna.substr(0, odierna.size() / 2), false},
        {WEB_KOS_TV, odierna.substr(0, fineCorpo), false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.corpo.size());
        client.pagine["http://a/pagina"] = {true, 200, c.corpo, ""};
        messaggi.mostrati.clear();
        const std::string file = PrendiFileKOSWeb("http://a/pagina", c.tipo);
        EXPECT_EQ(!file.empty(), c.presa);
        if (c.presa) {
            EXPECT_TRUE(messaggi.mostrati.empty());
            fs::remove(file);
            continue;
        }
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo, "http://a/pagina: Errore, " + RispostaPaginaIncompleta().errore + "!");
    }
}

namespace {

// Imports the page corpo of the kind tipo into the empty list: the channels it brought, by name, after the one
// message of the import, which must tell them.
std::vector<std::string> CanaliDellaPagina(ClientScriptato& client, MessaggiScriptati& messaggi, std::int16_t tipo,
                                           const std::string& corpo) {
    client.pagine["http://a/intera"] = {true, 200, corpo, ""};
    DialogoWeb(CartellaTemporanea() + "/UrlTmp12.txt", "http://a/intera\r\n", tipo);
    std::int16_t codice = LISTA_WEB;
    ImportaListaMenu(codice);
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
    if (!messaggi.mostrati.empty()) {
        EXPECT_EQ(messaggi.mostrati[0].testo.rfind("Canali: 1\r\n", 0), 0u) << messaggi.mostrati[0].testo;
    }
    std::vector<std::string> nomi;
    for (const auto& c : Lista().TabCanali)
        nomi.push_back(c.Nome);
    return nomi;
}

} // namespace

// The whole pages are read to their last channel: a King Of Sat page without the close of its document, and a
// SatcoDX list whose channel is named "<html> ...".
TEST_F(ImportaWeb, UnaPaginaDiKingOfSatSenzaLaChiusuraDelDocumentoSiLegge) {
    const std::string kos = PaginaKoS("101");
    EXPECT_EQ(CanaliDellaPagina(client, messaggi, WEB_KOS_TV, kos.substr(0, kos.rfind("</html>"))),
              std::vector<std::string>{"Canale"});
}

TEST_F(ImportaWeb, UnaListaSatcoDXConUnCanaleDiNomeHtmlSiLegge) {
    EXPECT_EQ(CanaliDellaPagina(client, messaggi, WEB_SDX, ListaSdxConHtml), std::vector<std::string>{"<html> Canale"});
}

namespace {

// A transponder of Astra 1KR on a King Of Sat page, with one channel of service sid.
TransponderDiPagina TransponderKoS(const std::string& frequenza, const std::string& polarizzazione,
                                   const std::string& sid, const std::string& provider = "",
                                   const std::string& gruppo = "") {
    TransponderDiPagina t;
    t.frequenza = frequenza;
    t.polarizzazione = polarizzazione;
    CanaleDiPagina c;
    c.sid = sid;
    c.nome = "Servizio " + sid;
    c.provider = provider;
    c.gruppo = gruppo;
    t.canali = {c};
    return t;
}

// A page that fails after its reader rewrote records of the list, or added some, and the records found from them.
struct PaginaRipristinata {
    const char* nome;
    std::vector<TransponderDiPagina> fallita; // its last channel's group finds the groups' table full
    std::vector<TransponderDiPagina> seguente;
    std::vector<int> frequenze;              // the transponders' after the pages
    std::vector<std::pair<int, int>> canali; // each channel's SID and transponder
    std::vector<std::string> provider;
};

std::vector<PaginaRipristinata> PagineRipristinate() {
    return {
        {"TransponderRiscrittoTornaComEra",
         {TransponderKoS("11767", "H", "1"), TransponderKoS("12000", "V", "3", "", "Troppo")},
         {TransponderKoS("11764", "H", "1")},
         {11764, 12000},
         {{1, 0}, {2, 1}},
         {}},
        {"RecordAggiuntiSeNeVannoColRipristino",
         {TransponderKoS("12500", "V", "4", "Nuovo"), TransponderKoS("13000", "V", "5", "Altro", "Troppo")},
         {TransponderKoS("12500", "V", "4", "Altro"), TransponderKoS("11766", "H", "1", "Nuovo")},
         {11766, 12000, 12500},
         {{1, 0}, {2, 1}, {4, 2}},
         {"Altro", "Nuovo"}},
    };
}

void PrintTo(const PaginaRipristinata& p, std::ostream* os) {
    *os << p.nome;
}

class ImportaWebDopoUnaPaginaRipristinata : public ImportaWeb,
                                            public ::testing::WithParamInterface<PaginaRipristinata> {};

} // namespace

// The pages of one import look their records up in indexes they share. A page that fails is put back whole, and the
// next page finds the list as it came back: a transponder the failed page rewrote within 2 MHz of what it was again,
// and no trace of the transponders and providers it added, while its channels' duplicates are still found.
TEST_P(ImportaWebDopoUnaPaginaRipristinata, LaPaginaSeguenteTrovaLaListaComeTornata) {
    const auto& caso = GetParam();
    auto& m = Lista();
    ImpostaNome(m.TabSatelliti[0], "Astra 1KR");
    m.TabSatelliti[0].Gradi = 192;
    // Room for one group more: the first page's takes it, so that the failed page's group cannot go in.
    for (int g = 0; g < MaxPreferiti - 1; ++g)
        TrovaOAggiungiPreferito("Gruppo " + std::to_string(g));
    m.ListaAperta = true;
    m.ModalitaUnione = true;
    ControllaCanaliDoppi = AggiornaTp = AggiornaCh = true;
    const std::string titolo = TitoloTv("Astra 1KR", "19.2&deg;E");
    const std::vector<TransponderDiPagina> prima = {TransponderKoS("11766", "H", "1", "", "Pieno"),
                                                    TransponderKoS("12000", "V", "2")};
    client.pagine["http://a/1"] = {true, 200, PaginaDiProva(titolo, prima), ""};
    client.pagine["http://a/2"] = {true, 200, PaginaDiProva(titolo, caso.fallita), ""};
    client.pagine["http://a/3"] = {true, 200, PaginaDiProva(titolo, caso.seguente), ""};
    const std::string lista = CartellaTemporanea() + "/UrlTmp20.txt";
    { std::ofstream(lista) << "http://a/1\r\nhttp://a/2\r\nhttp://a/3\r\n"; }
    EXPECT_TRUE(ImportaPagineWeb(lista, WEB_KOS_TV).Riuscito());
    std::vector<int> frequenze;
    for (const auto& t : m.TabTransponder)
        frequenze.push_back(t.Frequenza);
    EXPECT_EQ(frequenze, caso.frequenze);
    std::vector<std::pair<int, int>> canali;
    for (const auto& c : m.TabCanali)
        canali.emplace_back(c.SID, c.IndiceTransponder);
    EXPECT_EQ(canali, caso.canali);
    std::vector<std::string> provider;
    for (const auto& p : m.TabProvider)
        provider.push_back(p.Nome);
    EXPECT_EQ(provider, caso.provider);
    // Every record of the list came from the pages read: the failed page counts nothing.
    EXPECT_EQ(m.NumCanaliImportati, static_cast<int>(caso.canali.size()));
    EXPECT_EQ(m.NumTransponderImportati, static_cast<int>(caso.frequenze.size()));
}

INSTANTIATE_TEST_SUITE_P(Pagine, ImportaWebDopoUnaPaginaRipristinata, ::testing::ValuesIn(PagineRipristinate()),
                         NomeDelCaso());
