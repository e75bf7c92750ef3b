// The HTTP client against servers of the test itself on 127.0.0.1: no test reaches the internet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QLabel>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QProgressDialog>
#include <QPushButton>
#include <QRect>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ProcessoFiglio.h"
#include "RicercaSospesa.h"
#include "platform/http/IndirizzoProxy.h"
#include "platform/qt/http/ClientHttpQt.h"
#include "platform/qt/http/FiloStaccato.h"
#include "platform/qt/http/TrasferimentoCurl.h"
#include "support/AttesaStato.h"
#include "support/Compressioni.h"
#include "support/Descrittori.h"
#include "support/HostMuto.h"
#include "support/OrologioScriptato.h"
#include "support/PortaChiusa.h"
#include "support/qt/TestoDelMessaggio.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <dlfcn.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The certificate of the tests' https servers and its key, for 127.0.0.1 and localhost, valid from 2000 to 2126; the
// certificate is its own authority, which the client is given to trust in place of the system's.
const QString CertificatoProva = VESTRELLE_DATI_PROVA "/certificato_server_prova.pem";
const QString ChiaveProva = VESTRELLE_DATI_PROVA "/chiave_server_prova.pem";

QByteArray Contenuto(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + percorso.toStdString());
    return file.readAll();
}

// A server that speaks https, with the tests' certificate.
std::unique_ptr<QTcpServer> ServerHttps() {
    QSslConfiguration configurazione = QSslConfiguration::defaultConfiguration();
    configurazione.setLocalCertificate(QSslCertificate(Contenuto(CertificatoProva)));
    configurazione.setPrivateKey(QSslKey(Contenuto(ChiaveProva), QSsl::Ec));
    configurazione.setPeerVerifyMode(QSslSocket::VerifyNone);
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(configurazione);
    return server;
}

enum class Protocollo { Http, Https };

// A one-purpose HTTP server, or https: every request's head is recorded and answered by rispondi (an empty answer
// keeps the connection silent; an answer saying "Connection: close" closes it once written).
class ServerProva {
public:
    explicit ServerProva(std::function<QByteArray(const QByteArray&)> rispondi,
                         Protocollo protocollo = Protocollo::Http)
        : protocollo_(protocollo),
          server_(protocollo == Protocollo::Https ? ServerHttps() : std::make_unique<QTcpServer>()),
          rispondi_(std::move(rispondi)) {
        server_->listen(QHostAddress::LocalHost, 0);
        // An https connection is pending once its handshake is done.
        QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, [this] {
            while (auto* s = server_->nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, [this, s, buffer] {
                    *buffer += s->readAll();
                    if (!buffer->contains("\r\n\r\n")) return;
                    richieste.push_back(*buffer);
                    const QByteArray risposta = rispondi_(*buffer);
                    buffer->clear();
                    if (risposta.isEmpty()) return;
                    s->write(risposta);
                    s->flush();
                    // The end of a body without a length is the end of the connection.
                    if (risposta.contains("Connection: close")) s->disconnectFromHost();
                });
            }
        });
    }
    quint16 Porta() const { return server_->serverPort(); }
    std::string Url(const char* percorso) const {
        return (protocollo_ == Protocollo::Https ? "https" : "http") + std::string("://127.0.0.1:") +
               std::to_string(Porta()) + percorso;
    }
    std::vector<QByteArray> richieste;

private:
    Protocollo protocollo_;
    std::unique_ptr<QTcpServer> server_;
    std::function<QByteArray(const QByteArray&)> rispondi_;
};

QByteArray Risposta(int stato, const char* motivo, const QByteArray& corpo, const QByteArray& extra = {}) {
    return "HTTP/1.1 " + QByteArray::number(stato) + " " + motivo +
           "\r\nContent-Length: " + QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n" + extra + "\r\n" +
           corpo;
}

// A page compressed as a server sends it, by one of the compressors of the tests.
QByteArray Compressa(std::string (*comprimi)(std::string_view), const QByteArray& pagina) {
    return QByteArray::fromStdString(comprimi(pagina.toStdString()));
}

RichiestaHttp Diretta(const std::string& url, int limite = 5000) {
    RichiestaHttp r;
    r.url = url;
    r.connessione.tipo = ConnessioneHttp::Tipo::Diretta;
    r.limiteMs = limite;
    return r;
}

// The page through a proxy of the test's at 127.0.0.1:porta, with the user name and the password "utente:segreto".
RichiestaHttp ConCredenzialiAlProxy(const std::string& url, quint16 porta) {
    RichiestaHttp r = Diretta(url);
    r.connessione.tipo = ConnessioneHttp::Tipo::Proxy;
    r.connessione.proxy = "127.0.0.1:" + std::to_string(porta);
    r.connessione.autenticazione = true;
    r.connessione.utente = "utente";
    r.connessione.password = "segreto";
    return r;
}

// Whether a request to the proxy brings those credentials.
bool ConCredenzialiDiProva(const QByteArray& richiesta) {
    return richiesta.contains("Proxy-Authorization: Basic " + QByteArray("utente:segreto").toBase64() + "\r\n");
}

} // namespace

TEST(ClientHttp, PaginaIntera) {
    const QByteArray pagina = "<html>\r\nriga 1\nriga 2\r\n" + QByteArray(200000, 'x');
    ServerProva server([&](const QByteArray&) { return Risposta(200, "OK", pagina); });
    ClientHttpQt client(nullptr, false);
    const auto r = client.Scarica(Diretta(server.Url("/kos.htm")), {});
    EXPECT_TRUE(r.riuscita);
    EXPECT_EQ(r.stato, 200);
    EXPECT_EQ(r.corpo, pagina.toStdString());
    ASSERT_EQ(server.richieste.size(), 1u);
    EXPECT_TRUE(server.richieste[0].startsWith("GET /kos.htm HTTP/1.1"));
    // The page is asked for as the server holds it, so that its length counts the bytes that come.
    EXPECT_TRUE(server.richieste[0].contains("\r\nAccept-Encoding: identity\r\n")) << server.richieste[0].constData();
}

TEST(ClientHttp, StatoDiErroreEConnessioneRifiutata) {
    ServerProva server([](const QByteArray&) { return Risposta(404, "Not Found", "no"); });
    ClientHttpQt client(nullptr, false);
    auto r = client.Scarica(Diretta(server.Url("/manca")), {});
    EXPECT_FALSE(r.riuscita);
    EXPECT_EQ(r.stato, 404);
    EXPECT_EQ(r.errore, "Not Found");

    const PortaChiusa chiusa;
    r = client.Scarica(Diretta("http://" + chiusa.Indirizzo() + "/"), {});
    EXPECT_FALSE(r.riuscita);
    EXPECT_EQ(r.stato, 0);
    EXPECT_FALSE(r.errore.empty());
    EXPECT_NE(r.numeroErrore, 0); // the failed connection's number, for its message
}

// Only web pages: no local file, no inline data, no other protocol, not even at the end of a redirect.
TEST(ClientHttp, SoloIndirizziHttpEHttps) {
    const struct {
        const char* url;
        bool ammesso;
    } casi[] = {{"http://a/", true},
                {"HTTPS://a/", true},
                {"file:///etc/hostname", false},
                {"data:text/plain,x", false},
                {"ftp://a/", false},
                {"/etc/hostname", false},
                {"", false},
                {"http:/a", false}};
    for (const auto& c : casi)
        EXPECT_EQ(IndirizzoWebAmmesso(c.url), c.ammesso) << c.url;

    ServerProva server(
        [](const QByteArray&) { return Risposta(302, "Found", "", "Location: file:///etc/hostname\r\n"); });
    ClientHttpQt client(nullptr, false);
    for (const char* url : {"file:///etc/hostname", "data:text/plain,segreto"}) {
        const auto r = client.Scarica(Diretta(url), {});
        EXPECT_FALSE(r.riuscita) << url;
        EXPECT_TRUE(r.corpo.empty()) << url;
        EXPECT_EQ(r.errore, RispostaIndirizzoNonAmmesso().errore) << url;
    }
    const auto r = client.Scarica(Diretta(server.Url("/file")), {});
    EXPECT_FALSE(r.riuscita);
    EXPECT_TRUE(r.corpo.empty());

    // A redirect to another web page is followed.
    ServerProva deviante([](const QByteArray& richiesta) {
        if (richiesta.startsWith("GET /nuova ")) return Risposta(200, "OK", "pagina nuova");
        return Risposta(302, "Found", "", "Location: /nuova\r\n");
    });
    const auto seguita = client.Scarica(Diretta(deviante.Url("/vecchia")), {});
    EXPECT_TRUE(seguita.riuscita) << seguita.errore;
    EXPECT_EQ(seguita.corpo, "pagina nuova");
}

// A page beyond the request's limit is not read whole: announced by its length or arriving without one.
TEST(ClientHttp, UnaPaginaOltreIlLimiteFermaLoScaricamento) {
    const QByteArray pagina(300000, 'x');
    ServerProva server([&](const QByteArray& richiesta) {
        if (richiesta.startsWith("GET /annunciata ")) return Risposta(200, "OK", pagina);
        return QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n") + pagina;
    });
    ClientHttpQt client(nullptr, false);
    for (const char* percorso : {"/annunciata", "/senza-lunghezza"}) {
        auto richiesta = Diretta(server.Url(percorso));
        richiesta.limiteByte = 100000;
        const auto r = client.Scarica(richiesta, {});
        EXPECT_FALSE(r.riuscita) << percorso;
        EXPECT_TRUE(r.corpo.empty()) << percorso;
        EXPECT_EQ(r.errore, RispostaPaginaTroppoGrande(100000).errore) << percorso;
        richiesta.limiteByte = 300000;
        EXPECT_TRUE(client.Scarica(richiesta, {}).riuscita) << percorso;
    }
    EXPECT_EQ(RispostaPaginaTroppoGrande(LimitePaginaPredefinito).errore, "La pagina supera 8 MB e non è stata letta");
}

// Only a page's body is read, and counts against the limit: a redirect's body and an error page's are never read,
// however long they say they are or are.
TEST(ClientHttp, UnCorpoCheNonSiLeggeNonConta) {
    const QByteArray lungo(300000, 'x');
    ServerProva server([&](const QByteArray& richiesta) {
        if (richiesta.startsWith("GET /pagina ")) return Risposta(200, "OK", "pagina");
        if (richiesta.startsWith("GET /errore ")) return Risposta(404, "Not Found", lungo);
        return Risposta(302, "Found", lungo, "Location: /pagina\r\n");
    });
    ClientHttpQt client(nullptr, false);
    auto richiesta = Diretta(server.Url("/deviata"));
    richiesta.limiteByte = 100000;
    const auto seguita = client.Scarica(richiesta, {});
    EXPECT_TRUE(seguita.riuscita) << seguita.errore;
    EXPECT_EQ(seguita.corpo, "pagina");
    richiesta.url = server.Url("/errore");
    const auto errore = client.Scarica(richiesta, {});
    EXPECT_EQ(errore.stato, 404);
    EXPECT_EQ(errore.errore, "Not Found");
}

// Only a 200 or a 203 carries the page; a 204 and a 205 are the empty page they say, whatever follows their head; a
// 206 is a part of the page, which the program never asks for, and a failed page; any other status carries no page,
// and is told by its words.
TEST(ClientHttp, SoloUn200OUn203PortanoLaPagina) {
    const QByteArray pagina = "<html><body>Canale 1</body></html>";
    const struct {
        int stato;
        const char* motivo;
        QByteArray extra;
        bool riuscita;
        std::string corpo, errore;
    } casi[] = {
        {200, "OK", {}, true, pagina.toStdString(), ""},
        {203, "Non-Authoritative Information", {}, true, pagina.toStdString(), ""},
        {204, "No Content", {}, true, "", ""},
        {205, "Reset Content", {}, true, "", ""},
        {206, "Partial Content", "Content-Range: bytes 0-9/34\r\n", false, "", RispostaPaginaIncompleta().errore},
        {201, "Created", {}, false, "", "Created"},
        {202, "Accepted", {}, false, "", "Accepted"},
        {226, "IM Used", {}, false, "", "IM Used"},
    };
    ClientHttpQt client(nullptr, false);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.stato);
        // A 206 brings what its Content-Range names; the others the whole page, which a 204 and a 205 should not.
        const QByteArray corpo = c.stato == 206 ? pagina.left(10) : pagina;
        ServerProva server([&](const QByteArray&) { return Risposta(c.stato, c.motivo, corpo, c.extra); });
        const auto r = client.Scarica(Diretta(server.Url("/kos.htm")), {});
        EXPECT_EQ(r.riuscita, c.riuscita);
        EXPECT_EQ(r.corpo, c.corpo);
        EXPECT_EQ(r.errore, c.errore);
        EXPECT_EQ(r.stato, c.stato == 206 ? 0 : c.stato);
    }
}

// The body of an answer that brings no page is not waited for: a redirect is followed, and an error page told, as soon
// as its head came, however long its body says it is and whether or not it ever ends. The program's clock stands
// still: an answer waited for to its end would never come.
TEST(ClientHttp, UnaRispostaSenzaPaginaFinisceConLaSuaTesta) {
    const QByteArray senzaFine = "<html><body>" + QByteArray(1000, 'x');
    ServerProva server([&](const QByteArray& richiesta) {
        if (richiesta.startsWith("GET /pagina ")) return Risposta(200, "OK", "pagina");
        QByteArray testa = richiesta.startsWith("GET /errore") ? "HTTP/1.1 404 Not Found\r\n"
                                                               : "HTTP/1.1 302 Found\r\nLocation: /pagina\r\n";
        if (richiesta.contains(" /errore-annunciato ") || richiesta.contains(" /deviata-annunciata "))
            testa += "Content-Length: 100000000\r\n";
        // The connection stays open, and the rest of the body never comes.
        return testa + "\r\n" + senzaFine;
    });
    const struct {
        const char* percorso;
        int stato;
        std::string corpo, errore;
    } casi[] = {
        {"/deviata-annunciata", 200, "pagina", ""},
        {"/deviata", 200, "pagina", ""},
        {"/errore-annunciato", 404, "", "Not Found"},
        {"/errore", 404, "", "Not Found"},
    };
    UsaOrologioScriptato();
    // Only turns a hang of the old way into a failure.
    const auto guardia = std::chrono::steady_clock::now() + GuardiaStato;
    ClientHttpQt client(nullptr, false);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.percorso);
        const auto r =
            client.Scarica(Diretta(server.Url(c.percorso)), [&] { return std::chrono::steady_clock::now() > guardia; });
        EXPECT_FALSE(r.annullata);
        EXPECT_EQ(r.stato, c.stato);
        EXPECT_EQ(r.corpo, c.corpo);
        EXPECT_EQ(r.errore, c.errore);
    }
}

// What an earlier answer of the same transfer said of its own body (an interim answer, a proxy's request for
// credentials that the download answers) says nothing of the page's: its compression is not the page's.
TEST(ClientHttp, LaCompressioneDiUnaRispostaPrecedenteNonEQuellaDellaPagina) {
    const QByteArray conGzip = "Content-Encoding: gzip\r\n";
    ServerProva proxy([&](const QByteArray& richiesta) {
        if (!ConCredenzialiDiProva(richiesta))
            return Risposta(407, "Proxy Authentication Required", Compressa(Gzip, "<html>Accesso negato</html>"),
                            "Proxy-Authenticate: Basic realm=\"prova\"\r\n" + conGzip);
        return Risposta(200, "OK", "pagina dal proxy");
    });
    ServerProva server([&](const QByteArray&) {
        return "HTTP/1.1 103 Early Hints\r\nLink: </stile.css>; rel=preload\r\n" + conGzip + "\r\n" +
               Risposta(200, "OK", "pagina dopo un avviso");
    });
    const struct {
        const char* caso;
        RichiestaHttp richiesta;
        std::string pagina;
    } casi[] = {
        {"a proxy's 407", ConCredenzialiAlProxy("http://pagine.invalid/kos/tv.htm", proxy.Porta()), "pagina dal proxy"},
        {"an interim 103", Diretta(server.Url("/kos.htm")), "pagina dopo un avviso"},
    };
    ClientHttpQt client(nullptr, false);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const auto r = client.Scarica(c.richiesta, {});
        EXPECT_TRUE(r.riuscita) << r.errore;
        EXPECT_EQ(r.corpo, c.pagina);
    }
    ASSERT_EQ(proxy.richieste.size(), 2u); // the 407, answered
}

// An answer without the words after its status (HTTP/2 never sends them) is told with the status's standard
// words, or its class's for a status without its own; a server's own words are told as it wrote them.
TEST(ClientHttp, UnoStatoSenzaParoleHaQuelleDelloStandard) {
    const struct {
        QByteArray riga;
        int stato;
        std::string errore;
    } casi[] = {
        {"HTTP/1.1 404 ", 404, "Not Found"},
        {"HTTP/1.1 503", 503, "Service Unavailable"},
        {"HTTP/1.1 429 ", 429, "Too Many Requests"},
        {"HTTP/1.1 499 ", 499, "Client Error"},
        {"HTTP/1.1 404 Pagina assente", 404, "Pagina assente"},
    };
    ClientHttpQt client(nullptr, false);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga.toStdString());
        ServerProva server(
            [&](const QByteArray&) { return c.riga + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nno"; });
        const auto r = client.Scarica(Diretta(server.Url("/")), {});
        EXPECT_FALSE(r.riuscita);
        EXPECT_EQ(r.stato, c.stato);
        EXPECT_EQ(r.errore, c.errore);
    }
}

TEST(ClientHttp, UnServerCheNonRispondeFinisceAlLimite) {
    ServerProva server([](const QByteArray&) { return QByteArray(); });
    ClientHttpQt client(nullptr, false);
    const auto r = client.Scarica(Diretta(server.Url("/"), 300), {});
    EXPECT_FALSE(r.riuscita);
    EXPECT_FALSE(r.annullata);
    EXPECT_EQ(r.errore, RispostaTempoScaduto(300).errore);
}

TEST(ClientHttp, InterrottoDallUtente) {
    ServerProva server([](const QByteArray&) { return QByteArray(); });
    ClientHttpQt client(nullptr, false);
    int chiamate = 0;
    const auto r = client.Scarica(Diretta(server.Url("/"), 5000), [&] { return ++chiamate > 2; });
    EXPECT_FALSE(r.riuscita);
    EXPECT_TRUE(r.annullata);
}

// Annulla and the time limit end a download at once while the lookup of its host hangs, as on a dead network, and
// its thread ends too, the lookup left to itself. That lookup, when it comes back late, leaves nothing behind: no
// descriptor left open, none closed twice (the numbers the download let go, taken by files opened since, are still
// those files), no connection to the address it found.
TEST(ClientHttp, AnnullaEIlLimiteNonAspettanoUnaRicercaCheNonRisponde) {
    constexpr int LimiteMs = 3000;
    const struct {
        const char* caso;
        bool scade; // the time limit passes, rather than the user stopping
        std::string errore;
    } casi[] = {
        {"Annulla", false, "Interrotto dall'utente"},
        {"tempo scaduto", true, RispostaTempoScaduto(LimiteMs).errore},
    };
    OrologioScriptato& orologio = UsaOrologioScriptato();
    ClientHttpQt client(nullptr, false);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        QTcpServer host; // never served: a connection would wait in its queue
        ASSERT_TRUE(host.listen(QHostAddress::LocalHost, 0));
        // No thread given up before still closes its descriptors.
        ASSERT_TRUE(AttendiStato([] { return FiloStaccato::InCorso() == 0; }));
        const auto prima = DescrittoriAperti();
        std::vector<int> occupati;
        {
            RicercaSospesa ricerca;
            const std::string url = "http://pagina" + std::string(RicercaSospesa::Dominio) + ":" +
                                    std::to_string(host.serverPort()) + "/kos.htm";
            int massimo = 0; // the highest descriptor while the download waited
            const auto esito = client.Scarica(Diretta(url, LimiteMs), [&] {
                if (ricerca.Scattata()) return true;
                if (!ricerca.InCorso()) return false;
                massimo = std::max(massimo, DescrittoriAperti().rbegin()->first);
                if (c.scade) orologio.Avanza(std::chrono::milliseconds(LimiteMs));
                return !c.scade;
            });
            EXPECT_TRUE(ricerca.InCorso()) << "the download waited for the lookup";
            EXPECT_EQ(esito.errore, c.errore);
            EXPECT_EQ(esito.annullata, !c.scade);
            EXPECT_TRUE(AttendiStato([] { return FiloStaccato::InCorso() == 0; }));
            EXPECT_TRUE(ricerca.InCorso()) << "the transfer's thread waited for the lookup";
            occupati = OccupaDescrittoriLiberi(massimo);
            ricerca.Rilascia();
            const std::vector<pid_t> fili = ricerca.Fili();
            EXPECT_TRUE(AttendiStato([&] {
                return std::none_of(fili.begin(), fili.end(), [](pid_t filo) {
                    return access(("/proc/self/task/" + std::to_string(filo)).c_str(), F_OK) == 0;
                });
            })) << "the lookup's thread does not end";
        }
        EXPECT_TRUE(AncoraOccupati(occupati));
        LiberaDescrittori(occupati);
        EXPECT_EQ(DescrittoriAperti(), prima);
        EXPECT_FALSE(host.waitForNewConnection(0));
    }
}

TEST(ClientHttp, AttraversoUnProxyConAutenticazione) {
    ServerProva proxy([](const QByteArray& richiesta) {
        if (!ConCredenzialiDiProva(richiesta))
            return Risposta(407, "Proxy Authentication Required", "", "Proxy-Authenticate: Basic realm=\"prova\"\r\n");
        return Risposta(200, "OK", "pagina dal proxy");
    });
    ClientHttpQt client(nullptr, false);
    const auto esito = client.Scarica(ConCredenzialiAlProxy("http://pagine.invalid/kos/tv.htm", proxy.Porta()), {});
    EXPECT_TRUE(esito.riuscita) << esito.errore;
    EXPECT_EQ(esito.corpo, "pagina dal proxy");
    ASSERT_FALSE(proxy.richieste.empty());
    EXPECT_TRUE(proxy.richieste.back().startsWith("GET http://pagine.invalid/kos/tv.htm HTTP/1.1"));
}

// The proxy is reached whichever way its address is written: with the scheme, with the port alone, as an IPv6
// address in brackets where the machine has one.
TEST(ClientHttp, IlProxyScrittoInOgniForma) {
    ServerProva proxy([](const QByteArray&) { return Risposta(200, "OK", "pagina dal proxy"); });
    const std::string porta = std::to_string(proxy.Porta());
    QTcpServer ipv6;
    const bool conIpv6 = ipv6.listen(QHostAddress::LocalHostIPv6, 0);
    QObject::connect(&ipv6, &QTcpServer::newConnection, [&] {
        while (auto* s = ipv6.nextPendingConnection())
            QObject::connect(s, &QTcpSocket::readyRead, [s] {
                if (!s->readAll().contains("\r\n\r\n")) return;
                s->write(Risposta(200, "OK", "pagina dal proxy IPv6"));
                s->flush();
                s->disconnectFromHost();
            });
    });
    std::vector<std::pair<std::string, std::string>> forme = {
        {"127.0.0.1:" + porta, "pagina dal proxy"},
        {"http://127.0.0.1:" + porta, "pagina dal proxy"},
        {" HTTP://127.0.0.1:" + porta + "/ ", "pagina dal proxy"},
    };
    if (conIpv6) forme.push_back({"[::1]:" + std::to_string(ipv6.serverPort()), "pagina dal proxy IPv6"});
    ClientHttpQt client(nullptr, false);
    for (const auto& [forma, pagina] : forme) {
        SCOPED_TRACE(forma);
        RichiestaHttp r;
        r.url = "http://pagine.invalid/kos/tv.htm";
        r.connessione.tipo = ConnessioneHttp::Tipo::Proxy;
        r.connessione.proxy = forma;
        const auto esito = client.Scarica(r, {});
        EXPECT_TRUE(esito.riuscita) << esito.errore;
        EXPECT_EQ(esito.corpo, pagina);
    }
}

// A proxy setting that is no address is refused before anything is sent, and says why.
TEST(ClientHttp, UnProxySbagliatoLoDice) {
    RichiestaHttp r;
    r.url = "http://pagine.invalid/";
    r.connessione.tipo = ConnessioneHttp::Tipo::Proxy;
    r.connessione.proxy = "proxy.invalid:porta";
    ClientHttpQt client(nullptr, false);
    const auto esito = client.Scarica(r, {});
    EXPECT_FALSE(esito.riuscita);
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.numeroErrore, 0);
    EXPECT_EQ(esito.errore, LeggiIndirizzoProxy("proxy.invalid:porta").errore);
}

namespace {

// A process-wide setting as a test sets it, back as it was afterwards.
class ImpostazioneDiProcesso {
public:
    ImpostazioneDiProcesso(const char* variabile, const std::string& valore) : variabile_(variabile) {
        if (const char* v = std::getenv(variabile)) prima_ = v;
        setenv(variabile, valore.c_str(), 1);
        QNetworkProxyFactory::setUseSystemConfiguration(false);
    }
    ~ImpostazioneDiProcesso() {
        if (prima_)
            setenv(variabile_, prima_->c_str(), 1);
        else
            unsetenv(variabile_);
        QNetworkProxyFactory::setUseSystemConfiguration(sistema_);
    }

private:
    const char* variabile_;
    std::optional<std::string> prima_;
    bool sistema_ = QNetworkProxyFactory::usesSystemConfiguration();
};

} // namespace

// The system's proxies serve the download that asks for them, and only that one: the rest of the process keeps
// its own setting.
TEST(ClientHttp, IlProxyDiSistemaSoloPerLoScaricamento) {
    ServerProva proxy([](const QByteArray&) { return Risposta(200, "OK", "pagina dal proxy di sistema"); });
    ImpostazioneDiProcesso ambiente("http_proxy", "http://127.0.0.1:" + std::to_string(proxy.Porta()));
    RichiestaHttp r;
    r.url = "http://pagine.invalid/kos/tv.htm";
    r.connessione.tipo = ConnessioneHttp::Tipo::Sistema;
    ClientHttpQt client(nullptr, false);
    const auto esito = client.Scarica(r, {});
    EXPECT_TRUE(esito.riuscita) << esito.errore;
    EXPECT_EQ(esito.corpo, "pagina dal proxy di sistema");
    EXPECT_FALSE(QNetworkProxyFactory::usesSystemConfiguration());
}

// The system's proxy is looked up once for each address the download goes to: the page, and where a redirect leads.
TEST(ClientHttp, IlProxyDiSistemaCercatoUnaVoltaPerPagina) {
    ServerProva proxy([](const QByteArray& richiesta) {
        if (richiesta.startsWith("GET http://pagine.invalid/"))
            return Risposta(302, "Found", "", "Location: http://altre.invalid/tv.htm\r\n");
        return Risposta(200, "OK", "pagina dal proxy di sistema");
    });
    std::vector<std::string> cercati;
    const CercaProxy cerca = [&](const QNetworkProxyQuery& q) {
        cercati.push_back(q.url().toString().toStdString());
        return QList<QNetworkProxy>{QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxy.Porta())};
    };
    RichiestaHttp r;
    r.url = "http://pagine.invalid/kos/tv.htm";
    r.connessione.tipo = ConnessioneHttp::Tipo::Sistema;
    ClientHttpQt client(nullptr, false, cerca);
    const auto esito = client.Scarica(r, {});
    EXPECT_TRUE(esito.riuscita) << esito.errore;
    EXPECT_EQ(esito.corpo, "pagina dal proxy di sistema");
    EXPECT_EQ(cercati, (std::vector<std::string>{r.url, "http://altre.invalid/tv.htm"}));
}

namespace {

// A lookup of the system's proxy that asks the network, as one that looks up where the proxy's script lies: it looks
// the address's host up (held under RicercaSospesa::Dominio), then answers a direct connection.
QList<QNetworkProxy> CercaInRete(const QNetworkProxyQuery& domanda) {
    addrinfo* trovati = nullptr;
    if (getaddrinfo(domanda.url().host().toStdString().c_str(), nullptr, nullptr, &trovati) == 0) freeaddrinfo(trovati);
    return {QNetworkProxy(QNetworkProxy::NoProxy)};
}

RichiestaHttp ConIlProxyDiSistema(const std::string& url, int limite) {
    RichiestaHttp r = Diretta(url, limite);
    r.connessione.tipo = ConnessioneHttp::Tipo::Sistema;
    return r;
}

} // namespace

// Annulla and the time limit end a download at once while the lookup of the system's proxy hangs, for the page and
// for the address a redirect leads to: the progress window shows meanwhile, saying the page, and its Annulla stops the
// download. A time limit spent there names the system's proxy setting, where the program waited, not the page. The
// lookup's thread, left to itself, ends once the lookup comes back.
TEST(ClientHttp, AnnullaEIlLimiteNonAspettanoLaRicercaDelProxyDiSistema) {
    constexpr int LimiteMs = 3000;
    const std::string sospesa = "http://pagina" + std::string(RicercaSospesa::Dominio) + "/kos.htm";
    ServerProva server([&](const QByteArray&) {
        return Risposta(302, "Found", "", "Location: " + QByteArray::fromStdString(sospesa) + "\r\n");
    });
    const struct {
        const char* caso;
        std::string url;
        bool scade; // the time limit passes, rather than the user stopping
        std::string errore;
    } casi[] = {
        {"the page, Annulla", sospesa, false, "Interrotto dall'utente"},
        {"the page, time up", sospesa, true, RispostaRicercaProxyScaduta(LimiteMs).errore},
        {"a redirect, Annulla", server.Url("/vecchia"), false, "Interrotto dall'utente"},
        {"a redirect, time up", server.Url("/vecchia"), true, RispostaRicercaProxyScaduta(LimiteMs).errore},
    };
    OrologioScriptato& orologio = UsaOrologioScriptato();
    ClientHttpQt client(nullptr, true, CercaInRete);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        RicercaSospesa ricerca;
        QString testo;
        const auto esito = client.Scarica(ConIlProxyDiSistema(c.url, LimiteMs), [&] {
            if (ricerca.Scattata()) return true;
            if (!ricerca.InCorso()) return false;
            if (c.scade) {
                orologio.Avanza(std::chrono::milliseconds(LimiteMs));
                return false;
            }
            auto* p = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!p || !p->isVisible() || !testo.isEmpty()) return false;
            testo = TestoDellEtichetta(*p);
            p->findChild<QPushButton*>()->click(); // Annulla
            return false;
        });
        ASSERT_TRUE(ricerca.InCorso()) << "the download waited for the lookup";
        EXPECT_EQ(esito.errore, c.errore);
        EXPECT_EQ(esito.annullata, !c.scade);
        EXPECT_EQ(testo.toStdString(), c.scade ? "" : c.url);
        ricerca.Rilascia();
        EXPECT_TRUE(AttendiStato([] { return FiloStaccato::InCorso() == 0; })) << "the lookup's thread does not end";
    }
}

// A download given up while Qt's lookup of the system's proxy hangs (a desktop whose proxy is found by a script, on a
// dead network) does not hold the program's exit, which Qt's clean-up would make wait for the lookup.
TEST(ClientHttp, LUscitaNonAspettaLaRicercaDelProxyDiSistema) {
    if (!NelFiglio()) {
        if (!dlsym(RTLD_DEFAULT, "px_proxy_factory_get_proxies"))
            GTEST_SKIP() << "this Qt looks the system's proxy up without libproxy, and asks the network nothing";
        // The system's proxy is found by a script, which lies at a host whose lookup hangs.
        const std::string script = "pac+http://script" + std::string(RicercaSospesa::Dominio) + "/proxy.pac";
        EXPECT_TRUE(EsitoDelFiglio({"http_proxy=" + script})) << "the child did not exit while the lookup hung";
        return;
    }
    RicercaSospesa& ricerca = RicercaSospesa::FinoAllUscita();
    ClientHttpQt client(nullptr, false);
    const auto esito = client.Scarica(ConIlProxyDiSistema("http://pagine.invalid/kos.htm", 5000),
                                      [&] { return ricerca.InCorso() || ricerca.Scattata(); });
    EXPECT_EQ(esito.errore, "Interrotto dall'utente");
    EXPECT_TRUE(ricerca.InCorso()) << "the download waited for the lookup";
}

namespace {

RichiestaHttp AttraversoIlProxy(const std::string& url, const std::string& proxy) {
    RichiestaHttp r;
    r.url = url;
    r.connessione.tipo = ConnessioneHttp::Tipo::Proxy;
    r.connessione.proxy = proxy;
    r.limiteMs = 5000;
    return r;
}

} // namespace

// A proxy that answers was reached: when it says it could not reach the page's host (404 or 503 to the CONNECT of
// an https page), the message names the page's host, reached through the proxy, with the connection's number; a
// refusal of the proxy's own (it asks for a password) names the proxy.
TEST(ClientHttp, UnProxyRaggiuntoNominaLHostCheNonRaggiunge) {
    const struct {
        const char* caso;
        std::string url;
        std::function<QByteArray(const QByteArray&)> proxy;
        int numero;
        std::string testo; // "%" stands for the proxy's host:port
    } casi[] = {
        {"CONNECT 404", "https://pagine.invalid/kos/tv.htm",
         [](const QByteArray&) { return Risposta(404, "Not Found", ""); }, 3,
         "L'host pagine.invalid non \xC3\xA8 raggiungibile tramite il proxy %"},
        {"CONNECT 503", "https://pagine.invalid/kos/tv.htm",
         [](const QByteArray&) { return Risposta(503, "Service Unavailable", ""); }, 1,
         "L'host pagine.invalid non \xC3\xA8 raggiungibile tramite il proxy %"},
        {"CONNECT 407", "https://pagine.invalid/kos/tv.htm",
         [](const QByteArray&) {
             return Risposta(407, "Proxy Authentication Required", "", "Proxy-Authenticate: Basic realm=\"p\"\r\n");
         },
         105, "Il proxy % chiede un nome utente e una password"},
        // The host named is the one the proxy could not reach: the page's, or the one its server sent the client to.
        {"deviata", "http://pagine.invalid/kos/tv.htm",
         [](const QByteArray& richiesta) {
             if (richiesta.startsWith("CONNECT ")) return Risposta(404, "Not Found", "");
             return Risposta(302, "Found", "", "Location: https://altre.invalid/tv.htm\r\n");
         },
         3, "L'host altre.invalid non \xC3\xA8 raggiungibile tramite il proxy %"},
    };
    ClientHttpQt client(nullptr, false);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ServerProva proxy(c.proxy);
        const std::string nome = "127.0.0.1:" + std::to_string(proxy.Porta());
        const auto esito = client.Scarica(AttraversoIlProxy(c.url, nome), {});
        EXPECT_FALSE(esito.riuscita);
        EXPECT_EQ(esito.stato, 0);
        EXPECT_EQ(esito.numeroErrore, c.numero);
        std::string testo = c.testo;
        testo.replace(testo.find('%'), 1, nome);
        EXPECT_EQ(esito.errore, testo);
        ASSERT_FALSE(proxy.richieste.empty());
        EXPECT_TRUE(proxy.richieste.back().startsWith("CONNECT ")) << proxy.richieste.back().constData();
    }
}

// A proxy that answers 407 asks for a user name and a password. When the download gave none (authentication off,
// whatever the settings hold, or on without a user name) the message says that the proxy asks for them; when it
// gave some, that the proxy does not take them. No message shows the password.
TEST(ClientHttp, UnProxyCheChiedeLeCredenziali) {
    const struct {
        const char* caso;
        bool autenticazione;
        const char *utente, *password;
        const char* testo; // after "Il proxy host:porta "
        bool inviate;
    } casi[] = {
        {"autenticazione spenta", false, "mario", "Kx5Pw9", "chiede un nome utente e una password", false},
        {"campi vuoti", true, "", "", "chiede un nome utente e una password", false},
        {"password senza nome utente", true, "", "Kx5Pw9", "chiede un nome utente e una password", false},
        {"rifiutate", true, "mario", "Kx5Pw9", "non accetta il nome utente e la password", true},
        {"nome utente senza password", true, "mario", "", "non accetta il nome utente e la password", true},
    };
    ServerProva proxy([](const QByteArray&) {
        return Risposta(407, "Proxy Authentication Required", "", "Proxy-Authenticate: Basic realm=\"prova\"\r\n");
    });
    const std::string nome = "127.0.0.1:" + std::to_string(proxy.Porta());
    ClientHttpQt client(nullptr, false);
    for (const auto& c : casi)
        for (const char* url : {"http://pagine.invalid/kos/tv.htm", "https://pagine.invalid/kos/tv.htm"}) {
            SCOPED_TRACE(std::string(c.caso) + " " + url);
            auto richiesta = AttraversoIlProxy(url, nome);
            richiesta.connessione.autenticazione = c.autenticazione;
            richiesta.connessione.utente = c.utente;
            richiesta.connessione.password = c.password;
            proxy.richieste.clear();
            const auto esito = client.Scarica(richiesta, {});
            EXPECT_FALSE(esito.riuscita);
            EXPECT_EQ(esito.stato, 0);
            EXPECT_EQ(esito.numeroErrore, static_cast<int>(QNetworkReply::ProxyAuthenticationRequiredError));
            EXPECT_EQ(esito.errore, "Il proxy " + nome + " " + c.testo);
            EXPECT_EQ(esito.proxyVuoleCredenziali, !c.inviate);
            ASSERT_FALSE(proxy.richieste.empty());
            const QByteArray credenziali = QByteArray(c.utente) + ":" + c.password;
            EXPECT_EQ(proxy.richieste.back().contains("Proxy-Authorization: Basic " + credenziali.toBase64() + "\r\n"),
                      c.inviate)
                << proxy.richieste.back().constData();
            if (!c.inviate) {
                for (const auto& r : proxy.richieste)
                    EXPECT_FALSE(r.contains("Proxy-Authorization")) << r.constData();
            }
        }
}

namespace {

// A way a proxy checks the user name and the password: what it asks with, and how a request that gives them begins.
struct MetodoProxy {
    const char* nome;
    QByteArray sfida;       // the Proxy-Authenticate it asks with
    QByteArray credenziali; // the start of the Proxy-Authorization that gives them
};

// NTLM's challenge: its signature, its type (2), an empty name of the proxy's, its flags (Unicode and NTLM) and eight
// bytes to answer.
QByteArray SfidaNtlm() {
    QByteArray sfida("NTLMSSP\0\2\0\0\0\0\0\0\0\x20\0\0\0\1\2\0\0", 24);
    return sfida + "12345678";
}

// The proxy's 407, asking with sfida; its body says how long it is, or, for chunks, never ends.
QByteArray RichiestaDelleCredenziali(const QByteArray& sfida, const QByteArray& corpo) {
    return "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: " + sfida + "\r\n" + corpo;
}

const QByteArray CorpoVuoto = "Content-Length: 0\r\n\r\n";
const QByteArray CorpoSenzaFine = "Transfer-Encoding: chunked\r\n\r\n10\r\n" + QByteArray(16, 'x') + "\r\n";

// A proxy of the test's own that checks the user name and the password by metodo (NTLM's opening message answered
// with its challenge), and then takes the credentials, with the page, or refuses them with a 407 whose body never
// ends. A CONNECT it refuses alike.
std::function<QByteArray(const QByteArray&)> ProxyCheControlla(const MetodoProxy& metodo, bool accetta) {
    return [&metodo, accetta](const QByteArray& richiesta) {
        const qsizetype inizio = richiesta.indexOf("\r\nProxy-Authorization: ");
        if (inizio < 0) return RichiestaDelleCredenziali(metodo.sfida, CorpoVuoto);
        const QByteArray valore = richiesta.mid(inizio + 23);
        if (valore.startsWith("NTLM TlRMTVNTUAAB"))
            return RichiestaDelleCredenziali("NTLM " + SfidaNtlm().toBase64(), CorpoVuoto);
        if (!valore.startsWith(metodo.credenziali)) return Risposta(400, "Bad Request", "");
        if (accetta) return Risposta(200, "OK", "pagina dal proxy");
        return RichiestaDelleCredenziali(metodo.sfida, CorpoSenzaFine);
    };
}

bool ConNtlm() {
    return (curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_NTLM) != 0;
}

} // namespace

// A proxy that refuses the user name and the password the download gave ends the download as soon as the head of its
// refusal came, however long its body: libcurl has nothing more to try, and the message names the proxy's refusal.
// Its request for them, before, the download answers, and NTLM's challenge too. The program's clock stands still: a
// download that waited for the refusal's body would never end.
TEST(ClientHttp, UnProxyCheRifiutaLeCredenzialiFermaSubitoLoScaricamento) {
    const MetodoProxy metodi[] = {
        {"Basic", "Basic realm=\"prova\"", "Basic " + QByteArray("utente:segreto").toBase64() + "\r\n"},
        {"Digest", "Digest realm=\"prova\", nonce=\"0a4f113b\", qop=\"auth\"", "Digest username=\"utente\""},
        {"NTLM", "NTLM", "NTLM TlRMTVNTUAAD"},
    };
    UsaOrologioScriptato();
    ClientHttpQt client(nullptr, false);
    for (const MetodoProxy& metodo : metodi) {
        if (std::string(metodo.nome) == "NTLM" && !ConNtlm()) {
            std::cout << "[   NOTE   ] NTLM left out: this libcurl has no NTLM\n";
            continue;
        }
        for (const bool accetta : {true, false})
            for (const char* url : {"http://pagine.invalid/kos/tv.htm", "https://pagine.invalid/kos/tv.htm"}) {
                if (accetta && QByteArray(url).startsWith("https")) continue; // no tunnel to a page here
                SCOPED_TRACE(std::string(metodo.nome) + (accetta ? " taken " : " refused ") + url);
                ServerProva proxy(ProxyCheControlla(metodo, accetta));
                // Only turns a hang of the old way into a failure.
                const auto guardia = std::chrono::steady_clock::now() + GuardiaStato;
                const auto esito = client.Scarica(ConCredenzialiAlProxy(url, proxy.Porta()),
                                                  [&] { return std::chrono::steady_clock::now() > guardia; });
                EXPECT_FALSE(esito.annullata);
                EXPECT_EQ(esito.riuscita, accetta) << esito.errore;
                EXPECT_EQ(esito.corpo, accetta ? "pagina dal proxy" : "");
                const std::string rifiuto =
                    "Il proxy 127.0.0.1:" + std::to_string(proxy.Porta()) + " non accetta il nome utente e la password";
                EXPECT_EQ(esito.errore, accetta ? "" : rifiuto);
                EXPECT_EQ(esito.numeroErrore,
                          accetta ? 0 : static_cast<int>(QNetworkReply::ProxyAuthenticationRequiredError));
                ASSERT_FALSE(proxy.richieste.empty());
                EXPECT_TRUE(proxy.richieste.back().contains("\r\nProxy-Authorization: " + metodo.credenziali))
                    << proxy.richieste.back().constData();
            }
    }
}

// A proxy's request for the user name and the password (its 407) that the download does not answer ends the download
// as soon as its head came, however long its body, for an http page and for an https page's CONNECT alike; only one
// that offers a way libcurl answers (Basic here), when the download has the credentials to give, is answered, and the
// proxy's next 407 refuses them. The message says what the proxy did: it asks for a user name and a password when it
// offers such a way and the download had none to give, and the message says where they are set; it asks for a way of
// logging in that the program cannot use when it offers none (Negotiate or Bearer alone, with other ways named only in
// the parameters, an empty Proxy-Authenticate, none at all), whatever the settings hold, which are then never sent;
// it does not take the user name and the password only when the download gave them. The body that follows the head is
// short, or never ends (chunks, or a length never reached), the connection held open by the proxy; a 407 the download
// answers has a short one, as libcurl reads it through first. The program's clock stands still: a download that
// waited for a body without end would end only at the test's guard.
TEST(ClientHttp, UnaRichiestaDelleCredenzialiSenzaRispostaFinisceConLaSuaTesta) {
    const struct {
        const char* nome;
        QByteArray campi; // the Proxy-Authenticate lines
        bool risponde;    // a way libcurl answers
    } sfide[] = {
        {"Basic", "Proxy-Authenticate: Basic realm=\"prova\"\r\n", true},
        {"Negotiate", "Proxy-Authenticate: Negotiate\r\n", false},
        {"Bearer, ways named only in parameters", "Proxy-Authenticate: Bearer realm=\"basic\", error=\"Digest\"\r\n",
         false},
        {"an empty Proxy-Authenticate", "Proxy-Authenticate: \r\n", false},
        {"no Proxy-Authenticate", "", false},
    };
    const struct {
        const char* nome;
        QByteArray corpo; // what follows the head's fields
    } corpi[] = {
        {"a short body", "Content-Length: 6\r\n\r\nnegato"},
        {"chunks without end", CorpoSenzaFine},
        {"a length never reached", "Content-Length: 1000000\r\n\r\n" + QByteArray(1000, 'x')},
    };
    UsaOrologioScriptato();
    // Only turns a hang of the old way into a failure.
    const auto guardia = std::chrono::steady_clock::now() + GuardiaStato;
    ClientHttpQt client(nullptr, false);
    for (const auto& sfida : sfide)
        for (const auto& corpo : corpi)
            for (const bool credenziali : {false, true})
                for (const char* url : {"http://pagine.invalid/kos/tv.htm", "https://pagine.invalid/kos/tv.htm"}) {
                    SCOPED_TRACE(std::string(sfida.nome) + ", " + corpo.nome +
                                 (credenziali ? ", with credentials, " : ", without credentials, ") + url);
                    const bool risposta = credenziali && sfida.risponde;
                    ServerProva proxy([&](const QByteArray& richiesta) {
                        const bool seconda = richiesta.contains("\r\nProxy-Authorization: ");
                        return "HTTP/1.1 407 Proxy Authentication Required\r\n" + sfida.campi +
                               (risposta && !seconda ? CorpoVuoto : corpo.corpo);
                    });
                    const std::string nome = "127.0.0.1:" + std::to_string(proxy.Porta());
                    auto richiesta = AttraversoIlProxy(url, nome);
                    if (credenziali) richiesta = ConCredenzialiAlProxy(url, proxy.Porta());
                    const auto esito =
                        client.Scarica(richiesta, [&] { return std::chrono::steady_clock::now() > guardia; });
                    EXPECT_FALSE(esito.annullata);
                    EXPECT_FALSE(esito.riuscita);
                    EXPECT_EQ(esito.stato, 0);
                    EXPECT_EQ(esito.numeroErrore, static_cast<int>(QNetworkReply::ProxyAuthenticationRequiredError));
                    const char* detto = !sfida.risponde
                                            ? "chiede un modo di autenticazione che il programma non sa usare"
                                        : credenziali ? "non accetta il nome utente e la password"
                                                      : "chiede un nome utente e una password";
                    EXPECT_EQ(esito.errore, "Il proxy " + nome + " " + detto);
                    EXPECT_EQ(esito.proxyVuoleCredenziali, sfida.risponde && !credenziali);
                    ASSERT_EQ(proxy.richieste.size(), risposta ? 2u : 1u);
                    EXPECT_EQ(ConCredenzialiDiProva(proxy.richieste.back()), risposta)
                        << proxy.richieste.back().constData();
                    EXPECT_FALSE(proxy.richieste.front().contains("Proxy-Authorization"))
                        << proxy.richieste.front().constData();
                }
}

namespace {

// The port of a socket's end, its own or its peer's; 0 for no TCP socket.
quint16 Porta(int descrittore, bool propria) {
    sockaddr_storage indirizzo{};
    socklen_t lunghezza = sizeof indirizzo;
    auto* a = reinterpret_cast<sockaddr*>(&indirizzo);
    if ((propria ? getsockname(descrittore, a, &lunghezza) : getpeername(descrittore, a, &lunghezza)) != 0) return 0;
    if (indirizzo.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in*>(&indirizzo)->sin_port);
    return 0;
}

// Whether the client, in this process, has read every byte a server of the test's wrote to it through lato: none
// waits in the server's socket, on its way, or unread at the client's end.
bool LettoDalClient(QTcpSocket& lato) {
    int inViaggio = 0;
    if (lato.bytesToWrite() > 0 || ioctl(static_cast<int>(lato.socketDescriptor()), TIOCOUTQ, &inViaggio) != 0 ||
        inViaggio > 0)
        return false;
    for (const auto& [descrittore, cosa] : DescrittoriAperti()) {
        if (cosa.rfind("socket:", 0) != 0 || Porta(descrittore, true) != lato.peerPort() ||
            Porta(descrittore, false) != lato.localPort())
            continue;
        int daLeggere = 0;
        return ioctl(descrittore, FIONREAD, &daLeggere) == 0 && daLeggere == 0;
    }
    return false;
}

} // namespace

// A proxy's request for the user name and the password that the download answers (it has them to give, and the
// proxy offers Basic) but whose body never ends (longer than it sends, which libcurl reads through before it
// answers) holds the download to its time limit, and so does one whose head never ends, where the download has no
// credentials: the message names the proxy, the last answer that came, not a page that did not come. The time passes
// on the program's clock once the download has read what the proxy sent, more than libcurl takes at one read, so
// that it has read the proxy's status line.
TEST(ClientHttp, UnaRichiestaDelleCredenzialiSenzaFineNominaIlProxy) {
    constexpr int LimiteMs = 10000;
    const QByteArray richiestaBasic =
        "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"prova\"\r\n";
    const QByteArray corpoSenzaFine = richiestaBasic + "Content-Length: 1000000\r\n\r\n" + QByteArray(32 * 1024, 'x');
    QByteArray testaSenzaFine = richiestaBasic;
    for (int riga = 0; riga < 1000; ++riga)
        testaSenzaFine += "X-Riempitivo-" + QByteArray::number(riga) + ": " + QByteArray(24, 'x') + "\r\n";
    QTcpServer proxy;
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost, 0));
    QTcpSocket* lato = nullptr;
    const QByteArray* risposta = nullptr;
    QObject::connect(&proxy, &QTcpServer::newConnection, [&] {
        while (auto* s = proxy.nextPendingConnection())
            QObject::connect(s, &QTcpSocket::readyRead, [&, s] {
                if (!s->readAll().contains("\r\n\r\n") || lato) return;
                lato = s;
                s->write(*risposta);
            });
    });
    const std::string nome = "127.0.0.1:" + std::to_string(proxy.serverPort());
    const std::string scaduta = RispostaRichiestaDelProxyScaduta("proxy " + nome, LimiteMs).errore;
    const struct {
        const char* caso;
        const char* url;
        bool credenziali;
        const QByteArray& risposta;
    } casi[] = {
        {"a body without end", "http://pagine.invalid/kos/tv.htm", true, corpoSenzaFine},
        {"a body without end", "https://pagine.invalid/kos/tv.htm", true, corpoSenzaFine},
        {"a head without end", "http://pagine.invalid/kos/tv.htm", false, testaSenzaFine},
        {"a head without end", "https://pagine.invalid/kos/tv.htm", false, testaSenzaFine},
    };
    OrologioScriptato& orologio = UsaOrologioScriptato();
    ClientHttpQt client(nullptr, false);
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.caso) + ", " + c.url + (c.credenziali ? " with credentials" : " without"));
        lato = nullptr;
        risposta = &c.risposta;
        auto richiesta =
            c.credenziali ? ConCredenzialiAlProxy(c.url, proxy.serverPort()) : AttraversoIlProxy(c.url, nome);
        richiesta.limiteMs = LimiteMs;
        bool scaduto = false;
        const auto guardia = std::chrono::steady_clock::now() + GuardiaStato;
        const auto esito = client.Scarica(richiesta, [&] {
            if (!scaduto && lato && LettoDalClient(*lato)) {
                scaduto = true;
                orologio.Avanza(std::chrono::milliseconds(LimiteMs));
            }
            return std::chrono::steady_clock::now() > guardia;
        });
        EXPECT_TRUE(scaduto);
        EXPECT_FALSE(esito.annullata);
        EXPECT_FALSE(esito.riuscita);
        EXPECT_EQ(esito.errore, scaduta);
        EXPECT_EQ(esito.numeroErrore, 0);
        EXPECT_FALSE(esito.proxyVuoleCredenziali);
    }
    EXPECT_EQ(scaduta, "Tempo scaduto: il proxy " + nome +
                           " ha chiesto un nome utente e una password, ma la sua risposta non \xC3\xA8 finita entro "
                           "10 secondi");
}

// A proxy that is not reached is named, whatever the page: nothing listens at its port, or its name is no host's.
TEST(ClientHttp, UnProxyNonRaggiuntoSiNomina) {
    const PortaChiusa chiusa;
    const std::string portaChiusa = chiusa.Indirizzo();
    const struct {
        std::string proxy, testo;
    } casi[] = {
        {portaChiusa, "Il proxy " + portaChiusa + " rifiuta la connessione"},
        {"proxy.invalid:3128", "Il proxy proxy.invalid:3128 non \xC3\xA8 stato trovato"},
    };
    ClientHttpQt client(nullptr, false);
    for (const auto& c : casi)
        for (const char* url : {"https://pagine.invalid/kos/tv.htm", "http://pagine.invalid/kos/tv.htm"}) {
            SCOPED_TRACE(c.proxy + " " + url);
            const auto esito = client.Scarica(AttraversoIlProxy(url, c.proxy), {});
            EXPECT_FALSE(esito.riuscita);
            EXPECT_NE(esito.numeroErrore, 0);
            EXPECT_EQ(esito.errore, c.testo);
        }
}

// A page that does not come in time through a proxy: when the proxy takes no connection (its host drops the
// packets), the message names it; a proxy that took the connection and says nothing is a page that did not come.
TEST(ClientHttp, UnProxyMutoSiNominaAlTempoScaduto) {
    HostMuto muto;
    ServerProva silenzioso([](const QByteArray&) { return QByteArray(); });
    const std::string scaduto = RispostaTempoScaduto(300).errore;
    const struct {
        std::string proxy, errore;
    } casi[] = {
        {muto.Indirizzo(), scaduto + "; il proxy " + muto.Indirizzo() + " non risponde"},
        {"127.0.0.1:" + std::to_string(silenzioso.Porta()), scaduto},
    };
    ClientHttpQt client(nullptr, false);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.proxy);
        auto richiesta = AttraversoIlProxy("http://pagine.invalid/kos/tv.htm", c.proxy);
        richiesta.limiteMs = 300;
        const auto esito = client.Scarica(richiesta, {});
        EXPECT_FALSE(esito.riuscita);
        EXPECT_FALSE(esito.annullata);
        EXPECT_EQ(esito.stato, 0);
        EXPECT_EQ(esito.numeroErrore, 0);
        EXPECT_EQ(esito.errore, c.errore);
    }
}

// After a download through a proxy failed, the proxy is checked under the download's progress window, which says
// so, and whose Annulla stops the check.
TEST(ClientHttp, IlControlloDelProxySiFaSottoLaFinestraDiProgresso) {
    HostMuto muto;
    ClientHttpQt client(nullptr, true);
    QString testo;
    QTimer controllo;
    QObject::connect(&controllo, &QTimer::timeout, [&] {
        auto* p = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!p || !p->labelText().startsWith("Verifica")) return;
        testo = TestoDellEtichetta(*p);
        controllo.stop();
        p->findChild<QPushButton*>()->click(); // Annulla
    });
    controllo.start(10);
    auto richiesta = AttraversoIlProxy("http://pagine.invalid/kos/tv.htm", muto.Indirizzo());
    richiesta.limiteMs = 1000;
    const auto esito = client.Scarica(richiesta, {});
    EXPECT_EQ(testo.toStdString(), "Verifica del proxy " + muto.Indirizzo() + " in corso...");
    EXPECT_FALSE(esito.riuscita);
    EXPECT_TRUE(esito.annullata);
    EXPECT_EQ(esito.errore, "Interrotto dall'utente");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

namespace {

// A proxy that answers its first connection, as answer says, and then takes no other, as when its host starts
// dropping the packets: it stops accepting, and a connection of its own, never accepted, fills its queue of one.
class ProxyCheSiZittisce {
public:
    explicit ProxyCheSiZittisce(QByteArray risposta) : risposta_(std::move(risposta)) {
        server_.setListenBacklogSize(0);
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            auto* s = server_.nextPendingConnection();
            if (!s) return;
            server_.pauseAccepting();
            QObject::connect(s, &QTcpSocket::readyRead, [this, s] {
                if (!s->readAll().contains("\r\n\r\n")) return;
                // The server takes no more connections by now: the one of its own stays in the queue.
                if (occupante_ < 0) Occupa();
                s->write(risposta_);
                s->flush();
                s->disconnectFromHost();
            });
        });
    }
    ~ProxyCheSiZittisce() {
        if (occupante_ >= 0) close(occupante_);
    }
    std::string Indirizzo() const { return "127.0.0.1:" + std::to_string(server_.serverPort()); }

private:
    void Occupa() {
        sockaddr_in indirizzo{};
        indirizzo.sin_family = AF_INET;
        indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        indirizzo.sin_port = htons(server_.serverPort());
        occupante_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(occupante_, 0) << std::strerror(errno);
        ASSERT_EQ(connect(occupante_, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo), 0);
    }

    QTcpServer server_;
    QByteArray risposta_;
    int occupante_ = -1;
};

} // namespace

namespace {

// The text of the download's progress window, shown or still waiting to show; empty when there is none.
QString TestoDelProgresso() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->objectName() == "ProgressoScaricamento")
            return TestoDellEtichetta(*p);
    return {};
}

} // namespace

// The check of a proxy that takes no connection gives up after 3 seconds, however long the page was given: after a
// page that did not come in time (a proxy silent from the start) and after a download that failed (a proxy that
// answered, then went silent). Time passes on the program's clock only where the test says: a page that does not
// come has its whole time pass at once, a download that fails fails in its own time with the clock standing, and
// the check has a second pass at each look at the user's stop. So however slowly the machine runs the download, the
// check's span is its own.
TEST(ClientHttp, IlControlloDiUnProxyMutoDuraAlPiuTreSecondi) {
    using namespace std::chrono_literals;
    constexpr auto LimitePagina = 20s;
    constexpr auto Passo = 1s;
    HostMuto muto;
    ProxyCheSiZittisce zittito(Risposta(404, "Not Found", ""));
    const struct {
        const char* caso;
        std::string proxy, url, errore;
        std::chrono::seconds pagina; // what the download itself waits
    } casi[] = {
        {"tempo scaduto", muto.Indirizzo(), "http://pagine.invalid/kos/tv.htm",
         RispostaTempoScaduto(20000).errore + "; il proxy " + muto.Indirizzo() + " non risponde", LimitePagina},
        {"scaricamento fallito", zittito.Indirizzo(), "https://pagine.invalid/kos/tv.htm",
         "Il proxy " + zittito.Indirizzo() + " non risponde", 0s},
    };
    OrologioScriptato& orologio = UsaOrologioScriptato();
    ClientHttpQt client(nullptr, true);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        auto richiesta = AttraversoIlProxy(c.url, c.proxy);
        richiesta.limiteMs = static_cast<int>(std::chrono::milliseconds(LimitePagina).count());
        const Istante inizio = orologio.Ora();
        std::optional<Istante> inizioControllo;
        const auto esito = client.Scarica(richiesta, [&] {
            if (TestoDelProgresso().startsWith("Verifica")) {
                if (!inizioControllo) inizioControllo = orologio.Ora();
                orologio.Avanza(Passo);
            } else if (orologio.Ora() - inizio < c.pagina) {
                orologio.Avanza(c.pagina); // the page does not come
            }
            return false;
        });
        EXPECT_FALSE(esito.riuscita);
        EXPECT_EQ(esito.errore, c.errore);
        ASSERT_TRUE(inizioControllo);
        EXPECT_LE(*inizioControllo - inizio, c.pagina);
        EXPECT_LE(orologio.Ora() - *inizioControllo, 3s + Passo);
    }
}

// The progress window keeps its size, and Annulla its place, when its text turns to the check of the proxy, and it
// shows the proxy's whole address, however long the address is written: a click aimed at Annulla before the change
// stops the check.
TEST(ClientHttp, AnnullaRestaDovEraQuandoIlTestoCambia) {
    struct Proxy {
        const char* nome;
        HostMuto::Famiglia famiglia;
        std::string indirizzo; // "%" stands for the mute host's port
    };
    const Proxy proxy[] = {
        {"IPv4", HostMuto::Famiglia::Ipv4, "127.0.0.1:%"},
        {"IPv6 written whole", HostMuto::Famiglia::Ipv6, "[0000:0000:0000:0000:0000:0000:0000:0001]:%"},
    };
    OrologioScriptato& orologio = UsaOrologioScriptato();
    for (const Proxy& c : proxy) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<HostMuto> muto;
        try {
            muto = std::make_unique<HostMuto>(c.famiglia);
        } catch (const std::runtime_error& e) {
            std::cout << "[   NOTE   ] " << c.nome << " left out: " << e.what() << "\n";
            continue;
        }
        std::string indirizzo = c.indirizzo;
        indirizzo.replace(indirizzo.find('%'), 1, std::to_string(muto->Porta()));
        auto richiesta = AttraversoIlProxy("http://pagine.invalid/kos/tv.htm", indirizzo);
        const std::string verifica = "Verifica del proxy " + indirizzo + " in corso...";
        const auto limite = std::chrono::milliseconds(richiesta.limiteMs);
        QRect annulla;
        QSize finestra;
        bool cliccato = false;
        ClientHttpQt client(nullptr, true);
        const auto esito = client.Scarica(richiesta, [&] {
            auto* p = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!p || !p->isVisible()) return false;
            auto* pulsante = p->findChild<QPushButton*>();
            const QLabel* etichetta = p->findChild<QLabel*>();
            const QString testo = TestoDellEtichetta(*p);
            EXPECT_TRUE(TuttoInVista(*etichetta)) << testo.toStdString();
            if (!testo.startsWith("Verifica")) {
                EXPECT_EQ(testo.toStdString(), richiesta.url);
                annulla = pulsante->geometry();
                finestra = p->size();
                orologio.Avanza(limite); // the page does not come: the check of the proxy begins
            } else if (!cliccato) {
                cliccato = true;
                EXPECT_EQ(testo.toStdString(), verifica);
                EXPECT_EQ(p->size(), finestra);
                EXPECT_EQ(pulsante->geometry(), annulla);
                QTest::mouseClick(p->windowHandle(), Qt::LeftButton, {}, annulla.center());
            } else {
                orologio.Avanza(limite); // the click missed: the check ends by itself
            }
            return false;
        });
        EXPECT_TRUE(cliccato);
        EXPECT_TRUE(esito.annullata) << esito.errore;
    }
}

// The system's proxy is named as the system's, in either message.
TEST(ClientHttp, IlProxyDiSistemaSiNominaComeTale) {
    ServerProva proxy([](const QByteArray&) { return Risposta(404, "Not Found", ""); });
    const std::string nome = "127.0.0.1:" + std::to_string(proxy.Porta());
    ImpostazioneDiProcesso ambiente("https_proxy", "http://" + nome);
    RichiestaHttp r;
    r.url = "https://pagine.invalid/kos/tv.htm";
    r.connessione.tipo = ConnessioneHttp::Tipo::Sistema;
    ClientHttpQt client(nullptr, false);
    auto esito = client.Scarica(r, {});
    EXPECT_EQ(esito.errore, "L'host pagine.invalid non \xC3\xA8 raggiungibile tramite il proxy di sistema " + nome);
    const PortaChiusa chiusa;
    const std::string portaChiusa = chiusa.Indirizzo();
    ImpostazioneDiProcesso altro("https_proxy", "http://" + portaChiusa);
    esito = client.Scarica(r, {});
    EXPECT_EQ(esito.errore, "Il proxy di sistema " + portaChiusa + " rifiuta la connessione");
}

// A download that takes long shows its progress window, whose Annulla stops it.
TEST(ClientHttp, LaFinestraDiProgressoFermaLoScaricamento) {
    ServerProva server([](const QByteArray&) { return QByteArray(); });
    ClientHttpQt client(nullptr, true);
    bool premuto = false;
    QTimer controllo;
    QObject::connect(&controllo, &QTimer::timeout, [&] {
        if (auto* p = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) {
            premuto = true;
            p->findChild<QPushButton*>()->click(); // Annulla
        }
    });
    controllo.start(10);
    const auto r = client.Scarica(Diretta(server.Url("/lenta"), 5000), {});
    EXPECT_TRUE(premuto);
    EXPECT_FALSE(r.riuscita);
    EXPECT_TRUE(r.annullata);
    EXPECT_EQ(r.errore, "Interrotto dall'utente");
}

// A download the client itself refused says what happened, with no status of the server's: the server never
// answered with those. An answer the program cannot read is told as such, never as a page that came cut short, which
// the user would fetch again in vain. The time limit is on the program's clock, which passes only for the page that
// never comes: every other answer ends in its own time, however slowly a busy machine expands it.
TEST(ClientHttp, UnRifiutoDiceCosaEAccaduto) {
    const QByteArray compresso = qCompress(QByteArray(20 * 1024 * 1024, '\0'), 9).mid(4);
    QByteArray crcSbagliato = Compressa(Gzip, "<html></html>");
    crcSbagliato[crcSbagliato.size() - 8] ^= 1;
    QByteArray seiVolte = "<html></html>";
    for (int i = 0; i < 6; ++i)
        seiVolte = Compressa(Gzip, seiVolte);
    // zstd frames with neither a length nor chunks: whole, or cut where a frame ends, they look the same.
    const auto frame = [](const char* testo) { return Compressa([](std::string_view t) { return Zstd(t); }, testo); };
    const QByteArray treFrame = frame("<html><body>") + frame("Canale 1") + frame("</body></html>");
    const QByteArray senzaConfine = "HTTP/1.1 200 OK\r\nContent-Encoding: zstd\r\nConnection: close\r\n\r\n";
    ServerProva server([&](const QByteArray& richiesta) {
        if (richiesta.startsWith("GET /file ")) return Risposta(302, "Found", "", "Location: file:///etc/hostname\r\n");
        if (richiesta.startsWith("GET /ftp ")) return Risposta(301, "Moved", "", "Location: ftp://a/b\r\n");
        if (richiesta.startsWith("GET /dati ")) return Risposta(302, "Found", "", "Location: data:text/plain,x\r\n");
        if (richiesta.startsWith("GET /giro ")) return Risposta(302, "Found", "", "Location: /giro\r\n");
        if (richiesta.startsWith("GET /catena")) {
            const int anello = richiesta.mid(11, richiesta.indexOf(' ', 11) - 11).toInt();
            return Risposta(302, "Found", "", "Location: /catena" + QByteArray::number(anello + 1) + "\r\n");
        }
        if (richiesta.startsWith("GET /andata ")) return Risposta(302, "Found", "", "Location: /ritorno\r\n");
        if (richiesta.startsWith("GET /ritorno "))
            return Risposta(307, "Temporary Redirect", "", "Location: /andata\r\n");
        if (richiesta.startsWith("GET /compressa "))
            return Risposta(200, "OK", compresso, "Content-Encoding: deflate\r\n");
        if (richiesta.startsWith("GET /ignota "))
            return Risposta(200, "OK", "<html></html>", "Content-Encoding: lzw\r\n");
        if (richiesta.startsWith("GET /crc ")) return Risposta(200, "OK", crcSbagliato, "Content-Encoding: gzip\r\n");
        if (richiesta.startsWith("GET /sei-strati "))
            return Risposta(200, "OK", seiVolte, "Content-Encoding: gzip, gzip, gzip, gzip, gzip, gzip\r\n");
        if (richiesta.startsWith("GET /tre-frame ")) return senzaConfine + treFrame;
        if (richiesta.startsWith("GET /due-frame-di-tre "))
            return senzaConfine + treFrame.left(treFrame.size() - frame("</body></html>").size());
        if (richiesta.startsWith("GET /testa-enorme "))
            return Risposta(200, "OK", "<html></html>", "X-Riempitivo: " + QByteArray(300 * 1024, 'x') + "\r\n");
        if (richiesta.startsWith("GET /senza-due-punti "))
            return Risposta(200, "OK", "<html></html>", "Una riga senza nome\r\n");
        // The head, then a body that never comes.
        return QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nabc");
    });
    const struct {
        const char* percorso;
        std::string errore;
    } casi[] = {
        {"/file", RispostaDeviazioneNonAmmessa().errore},
        {"/ftp", RispostaDeviazioneNonAmmessa().errore},
        {"/dati", RispostaDeviazioneNonAmmessa().errore},
        {"/giro", RispostaTroppeDeviazioni().errore},
        {"/andata", RispostaTroppeDeviazioni().errore},
        {"/catena1", RispostaTroppeDeviazioni().errore},
        {"/compressa", RispostaPaginaTroppoGrande(LimitePaginaPredefinito).errore},
        {"/ignota", RispostaCompressioneIgnota().errore},
        {"/crc", RispostaIlleggibile().errore},
        {"/sei-strati", RispostaIlleggibile().errore},
        {"/tre-frame", RispostaIlleggibile().errore},
        {"/due-frame-di-tre", RispostaIlleggibile().errore},
        {"/testa-enorme", RispostaIlleggibile().errore},
        {"/senza-due-punti", RispostaIlleggibile().errore},
        {"/lenta", RispostaTempoScaduto(800).errore},
    };
    OrologioScriptato& orologio = UsaOrologioScriptato();
    ClientHttpQt client(nullptr, false);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.percorso);
        const bool arriva = std::string(c.percorso) != "/lenta";
        const auto r = client.Scarica(Diretta(server.Url(c.percorso), 800), [&] {
            if (!arriva) orologio.Avanza(std::chrono::milliseconds(800));
            return false;
        });
        EXPECT_FALSE(r.riuscita);
        EXPECT_TRUE(r.corpo.empty());
        EXPECT_EQ(r.stato, 0);
        EXPECT_EQ(r.numeroErrore, 0);
        EXPECT_EQ(r.errore, c.errore);
    }
}

// A chain of 20 redirects is followed to the page at its end, which is read; a 21st redirect is refused, and where it
// leads is not asked for.
TEST(ClientHttp, VentiDeviazioniSiSeguonoLaVentunesimaNo) {
    // "/n/k": step k of a chain of n redirects.
    ServerProva server([](const QByteArray& richiesta) {
        const QList<QByteArray> passo = richiesta.split(' ').value(1).split('/');
        const int n = passo.value(1).toInt(), k = passo.value(2).toInt();
        if (k == n) return Risposta(200, "OK", "pagina in fondo");
        return Risposta(302, "Found", "",
                        "Location: /" + QByteArray::number(n) + "/" + QByteArray::number(k + 1) + "\r\n");
    });
    const struct {
        int deviazioni;
        bool letta;
    } casi[] = {{20, true}, {21, false}};
    ClientHttpQt client(nullptr, false);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.deviazioni);
        server.richieste.clear();
        const auto r = client.Scarica(Diretta(server.Url(("/" + std::to_string(c.deviazioni) + "/0").c_str())), {});
        EXPECT_EQ(r.riuscita, c.letta);
        EXPECT_EQ(r.corpo, c.letta ? "pagina in fondo" : "");
        EXPECT_EQ(r.errore, c.letta ? "" : RispostaTroppeDeviazioni().errore);
        EXPECT_EQ(server.richieste.size(), 21u);
    }
}

// The time limit is the whole download's, its redirects included: two redirects that take 4 seconds each leave the
// page 2 of its 10, on the program's clock.
TEST(ClientHttp, IlLimiteDiTempoComprendeLeDeviazioni) {
    using namespace std::chrono_literals;
    constexpr auto Limite = 10s;
    constexpr auto Passo = 1s;
    OrologioScriptato& orologio = UsaOrologioScriptato();
    ServerProva server([&](const QByteArray& richiesta) {
        if (richiesta.startsWith("GET /pagina ")) return QByteArray(); // the page does not come
        orologio.Avanza(4s);
        return Risposta(302, "Found", "",
                        richiesta.startsWith("GET /1 ") ? "Location: /2\r\n" : "Location: /pagina\r\n");
    });
    ClientHttpQt client(nullptr, false);
    const Istante inizio = orologio.Ora();
    const auto r =
        client.Scarica(Diretta(server.Url("/1"), static_cast<int>(std::chrono::milliseconds(Limite).count())), [&] {
            // While the page is waited for, a second passes at each look at the user's stop.
            if (server.richieste.size() == 3) orologio.Avanza(Passo);
            return false;
        });
    EXPECT_EQ(server.richieste.size(), 3u);
    EXPECT_EQ(r.errore, RispostaTempoScaduto(10000).errore);
    EXPECT_LE(orologio.Ora() - inizio, Limite + Passo);
}

// A page is whole only when its transfer is known complete: exactly its Content-Length came, counted as sent also
// when it came compressed, or every chunk up to the last, empty one; and a compressed page only when its compressed
// stream came to its end too, which alone tells where a compressed page sent with neither a length nor chunks ends.
// A connection that closes before that cuts the page short, and the page is not given, however little is missing
// and wherever the cut falls.
TEST(ClientHttp, UnaPaginaTroncataNonVieneData) {
    // A page of channel lines, which compresses to some thousand bytes, as a real one does.
    QByteArray pagina = "<html>\n";
    for (int canale = 1; canale <= 400; ++canale)
        pagina += "<tr><td>Canale " + QByteArray::number(canale) + "</td><td>" +
                  QByteArray::number(canale * 7919 % 65536) + "</td></tr>\n";
    pagina += "</html>";
    const QByteArray testa = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    auto conLunghezza = [&](const QByteArray& corpo, qsizetype inviati, const QByteArray& extra = {}) {
        return testa + extra + "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo.left(inviati);
    };
    constexpr qsizetype Pezzo = 3000;
    QByteArray aPezzi = testa + "Transfer-Encoding: chunked\r\n\r\n";
    std::vector<qsizetype> fineDeiPezzi; // where each chunk, its closing CR LF included, ends
    for (qsizetype i = 0; i < pagina.size(); i += Pezzo) {
        const QByteArray pezzo = pagina.mid(i, Pezzo);
        aPezzi += QByteArray::number(pezzo.size(), 16) + "\r\n" + pezzo + "\r\n";
        fineDeiPezzi.push_back(aPezzi.size());
    }
    const QByteArray ultimoPezzo = "0\r\n\r\n";
    auto senzaLunghezza = [&](const QByteArray& corpo, qsizetype inviati, const QByteArray& extra) {
        return testa + extra + "\r\n" + corpo.left(inviati);
    };
    const QByteArray compressa = qCompress(pagina, 9).mid(4);
    const QByteArray gzip = Compressa(Gzip, pagina);
    const QByteArray conGzip = "Content-Encoding: gzip\r\n";
    const QByteArray brotli = Compressa(Brotli, pagina);
    const QByteArray zstd = Compressa([](std::string_view t) { return Zstd(t); }, pagina);
    const QByteArray conZstd = "Content-Encoding: zstd\r\n";
    // A zstd stream of two frames, as a server that compresses the page piece by piece sends it.
    const QByteArray primoFrame = Compressa([](std::string_view t) { return Zstd(t); }, pagina.left(pagina.size() / 2));
    const QByteArray dueFrame =
        primoFrame + Compressa([](std::string_view t) { return Zstd(t); }, pagina.mid(pagina.size() / 2));
    QByteArray cinqueVolte = pagina;
    for (int i = 0; i < 5; ++i)
        cinqueVolte = Compressa(Gzip, cinqueVolte);
    // gzip, then br, for the page; deflate, then gzip, for its transfer: each comes off in its own place only.
    const QByteArray quattroModi = Compressa(Gzip, Compressa(DeflateZlib, Compressa(Brotli, Compressa(Gzip, pagina))));
    auto inUnPezzo = [&](const QByteArray& corpo) {
        return QByteArray::number(corpo.size(), 16) + "\r\n" + corpo + "\r\n" + ultimoPezzo;
    };
    struct Caso {
        std::string caso;
        QByteArray risposta;
        bool intera;
    };
    std::vector<Caso> casi = {
        {"Content-Length, every byte", conLunghezza(pagina, pagina.size()), true},
        {"Content-Length, one byte fewer", conLunghezza(pagina, pagina.size() - 1), false},
        {"Content-Length, head alone", conLunghezza(pagina, 0), false},
        {"chunks up to the last", aPezzi + ultimoPezzo, true},
        {"chunks, closed where the last should begin", aPezzi, false},
        {"chunks, closed after the first", aPezzi.left(fineDeiPezzi.front()), false},
        {"chunks, closed inside one", aPezzi.left(fineDeiPezzi.front() - 100), false},
        {"chunks, closed inside the last one's size", aPezzi + "0", false},
        {"expanded, longer than its length", conLunghezza(compressa, compressa.size(), "Content-Encoding: deflate\r\n"),
         true},
        {"gzip, every byte", conLunghezza(gzip, gzip.size(), conGzip), true},
        {"gzip without a length, every byte", senzaLunghezza(gzip, gzip.size(), conGzip), true},
        {"br without a length, every byte", senzaLunghezza(brotli, brotli.size(), "Content-Encoding: br\r\n"), true},
        {"br without a length, cut", senzaLunghezza(brotli, brotli.size() / 2, "Content-Encoding: br\r\n"), false},
        {"zstd without a length, every byte", senzaLunghezza(zstd, zstd.size(), "Content-Encoding: zstd\r\n"), true},
        {"zstd without a length, cut", senzaLunghezza(zstd, zstd.size() / 2, "Content-Encoding: zstd\r\n"), false},
        {"zstd of two frames, every byte of its length", conLunghezza(dueFrame, dueFrame.size(), conZstd), true},
        {"zstd of two frames, cut where the first ends", conLunghezza(dueFrame, primoFrame.size(), conZstd), false},
        {"zstd of two frames, in chunks",
         testa + conZstd + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(dueFrame.size(), 16) + "\r\n" +
             dueFrame + "\r\n" + ultimoPezzo,
         true},
        {"gzip five times",
         conLunghezza(cinqueVolte, cinqueVolte.size(), "Content-Encoding: gzip, gzip, gzip, gzip, gzip\r\n"), true},
        {"gzip, br for the page, deflate, gzip for the transfer",
         testa + "Content-Encoding: gzip, br\r\nTransfer-Encoding: deflate, gzip, chunked\r\n\r\n" +
             inUnPezzo(quattroModi),
         true},
        {"gzip, br for the page, deflate, gzip for the transfer, each in lines of their own",
         testa + "Content-Encoding: gzip\r\nContent-Encoding: br\r\nTransfer-Encoding: deflate\r\n" +
             "Transfer-Encoding: gzip, chunked\r\n\r\n" + inUnPezzo(quattroModi),
         true},
        // Every byte its framing announced came, but the server cut its compressed stream short.
        {"gzip cut, in whole chunks",
         testa + conGzip + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(gzip.size() / 2, 16) + "\r\n" +
             gzip.left(gzip.size() / 2) + "\r\n" + ultimoPezzo,
         false},
    };
    // A compressed page cut anywhere, under its length or with none: in its first bytes, in the middle, in its
    // closing check of 8 bytes.
    for (const qsizetype inviati :
         {qsizetype{10}, gzip.size() / 4, gzip.size() / 2, gzip.size() - 8, gzip.size() - 1}) {
        const std::string parte = std::to_string(inviati) + " bytes of " + std::to_string(gzip.size());
        casi.push_back({"gzip, " + parte, conLunghezza(gzip, inviati, conGzip), false});
        casi.push_back({"gzip without a length, " + parte, senzaLunghezza(gzip, inviati, conGzip), false});
    }
    ClientHttpQt client(nullptr, false);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ServerProva server([&](const QByteArray&) { return c.risposta; });
        const auto r = client.Scarica(Diretta(server.Url("/kos.htm")), {});
        EXPECT_EQ(r.riuscita, c.intera) << r.errore;
        if (c.intera) {
            EXPECT_EQ(r.corpo, pagina.toStdString());
            continue;
        }
        EXPECT_TRUE(r.corpo.empty());
        EXPECT_EQ(r.stato, 0);
        EXPECT_EQ(r.numeroErrore, 0);
        EXPECT_EQ(r.errore, RispostaPaginaIncompleta().errore);
    }
}

// A head HTTP calls invalid is refused, whatever its body: a length that is no number, two lengths that differ,
// chunked before another coding or twice, any transfer coding of an HTTP/1.0 answer or beside a length. A transfer
// coding the program does not know (one that only holds the word chunked, chunked with a parameter) is refused as
// such. A length past what libcurl counts (which it passes over, reading the body to the connection's close) is a
// page too large. A head that frames the body, in any of the ways HTTP allows to write it, has its two zstd frames
// read as they came: that cut its framing cannot tell.
TEST(ClientHttp, UnaTestaCheSembraDelimitareIlCorpoNonDelimitaNulla) {
    const char* const parti[] = {"<html><body><table>\n", "<tr><td>Canale 1</td></tr>\n", "</table></body></html>\n"};
    QByteArray dueFrame;
    for (const char* parte : {parti[0], parti[1]})
        dueFrame += Compressa([](std::string_view t) { return Zstd(t); }, parte);
    const std::string dueParti = std::string(parti[0]) + parti[1];
    const QByteArray n = QByteArray::number(dueFrame.size());
    const QByteArray aPezzi = QByteArray::number(dueFrame.size(), 16) + "\r\n" + dueFrame + "\r\n0\r\n\r\n";
    const std::string illeggibile = RispostaIlleggibile().errore;
    const std::string ignota = RispostaCompressioneIgnota().errore;
    const std::string troppoGrande = RispostaPaginaTroppoGrande(LimitePaginaPredefinito).errore;
    const struct {
        const char* caso;
        QByteArray versione, testa, corpo;
        std::string errore; // empty: the page is read
    } casi[] = {
        {"a length past 2^64", "1.1", "Content-Length: 18446744073709551616\r\n", dueFrame, troppoGrande},
        {"a length past libcurl's count", "1.1", "Content-Length: 9223372036854775808\r\n", dueFrame, troppoGrande},
        {"a length with letters after it", "1.1", "Content-Length: " + n + "x\r\n", dueFrame, illeggibile},
        {"a length with a sign", "1.1", "Content-Length: +" + n + "\r\n", dueFrame, illeggibile},
        {"two lengths that differ", "1.1", "Content-Length: 99999\r\nContent-Length: " + n + "\r\n", dueFrame,
         illeggibile},
        {"two lengths that differ, in one line", "1.1", "Content-Length: " + n + ", 99999\r\n", dueFrame, illeggibile},
        {"xchunked", "1.1", "Transfer-Encoding: xchunked\r\n", dueFrame, ignota},
        {"xchunked and a length", "1.1", "Transfer-Encoding: xchunked\r\nContent-Length: " + n + "\r\n", dueFrame,
         illeggibile},
        {"chunked, gzip", "1.1", "Transfer-Encoding: chunked, gzip\r\n", aPezzi, illeggibile},
        {"chunked, then gzip in a line of its own", "1.1", "Transfer-Encoding: chunked\r\nTransfer-Encoding: gzip\r\n",
         aPezzi, illeggibile},
        {"chunked twice", "1.1", "Transfer-Encoding: chunked, chunked\r\n", aPezzi, illeggibile},
        {"chunked with a parameter", "1.1", "Transfer-Encoding: chunked;q=1\r\n", aPezzi, ignota},
        {"chunked in an HTTP/1.0 answer", "1.0", "Transfer-Encoding: chunked\r\n", aPezzi, illeggibile},
        {"a length", "1.1", "Content-Length: " + n + "\r\n", dueFrame, ""},
        {"a length with zeros before it", "1.1", "Content-Length: 000" + n + "\r\n", dueFrame, ""},
        {"a length given twice", "1.1", "Content-Length: " + n + "\r\nContent-Length: " + n + "\r\n", dueFrame, ""},
        {"a length given twice in one line", "1.1", "Content-Length: " + n + " ," + n + "\r\n", dueFrame, ""},
        {"chunked in capitals", "1.1", "Transfer-Encoding: CHUNKED\r\n", aPezzi, ""},
        {"chunked among empty elements", "1.1", "Transfer-Encoding: , chunked ,\r\n", aPezzi, ""},
        {"chunked and a length", "1.1", "Transfer-Encoding: chunked\r\nContent-Length: 99999\r\n", aPezzi, ""},
    };
    ClientHttpQt client(nullptr, false);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ServerProva server([&](const QByteArray&) {
            return "HTTP/" + c.versione + " 200 OK\r\nContent-Encoding: zstd\r\nConnection: close\r\n" + c.testa +
                   "\r\n" + c.corpo;
        });
        const auto r = client.Scarica(Diretta(server.Url("/lista.sdx")), {});
        EXPECT_EQ(r.riuscita, c.errore.empty());
        EXPECT_EQ(r.corpo, c.errore.empty() ? dueParti : "");
        EXPECT_EQ(r.errore, c.errore);
        EXPECT_EQ(r.numeroErrore, 0);
    }
}

// An answer whose head HTTP calls invalid is refused whatever its status: a redirect is not followed, an error page not
// told as the server's, since neither where its body ends nor what follows it can be known. An answer that has no
// body (a 204) has nothing to frame, and is the empty page it says.
TEST(ClientHttp, UnaTestaInvalidaSiRifiutaQualunqueSiaLoStato) {
    const QByteArray dueLunghezze = "Content-Length: 20\r\nContent-Length: 10\r\n";
    ServerProva server([&](const QByteArray& richiesta) -> QByteArray {
        if (richiesta.startsWith("GET /pagina ")) return Risposta(200, "OK", "pagina");
        if (richiesta.startsWith("GET /deviata "))
            return "HTTP/1.1 302 Found\r\nLocation: /pagina\r\nConnection: close\r\n" + dueLunghezze + "\r\n" +
                   QByteArray(20, 'x');
        if (richiesta.startsWith("GET /errore "))
            return "HTTP/1.1 404 Not Found\r\nConnection: close\r\n" + dueLunghezze + "\r\n" + QByteArray(20, 'x');
        return "HTTP/1.1 204 No Content\r\nConnection: close\r\n" + dueLunghezze + "\r\n";
    });
    const struct {
        const char* percorso;
        bool riuscita;
        int stato;
        std::string errore;
    } casi[] = {
        {"/deviata", false, 0, RispostaIlleggibile().errore},
        {"/errore", false, 0, RispostaIlleggibile().errore},
        {"/vuota", true, 204, ""},
    };
    ClientHttpQt client(nullptr, false);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.percorso);
        const auto r = client.Scarica(Diretta(server.Url(c.percorso)), {});
        EXPECT_EQ(r.riuscita, c.riuscita);
        EXPECT_EQ(r.stato, c.stato);
        EXPECT_EQ(r.corpo, "");
        EXPECT_EQ(r.errore, c.errore);
        EXPECT_EQ(r.numeroErrore, 0);
    }
    for (const auto& richiesta : server.richieste)
        EXPECT_FALSE(richiesta.startsWith("GET /pagina ")) << richiesta.constData();
}

// An https page is fetched from a server the client trusts, and its redirects are followed while they stay on https:
// one down to http, where anyone on the way could read and change the page, is refused, saying so, and the http
// page is never asked for. The tests' own certificate is trusted only by the client given it: any other checks the
// server's certificate against the system's authorities, and refuses it.
TEST(ClientHttp, DaHttpsNonSiScendeAHttp) {
    ServerProva http([](const QByteArray&) { return Risposta(200, "OK", "pagina in chiaro"); });
    ServerProva altroHttps([](const QByteArray&) { return Risposta(200, "OK", "pagina protetta"); }, Protocollo::Https);
    ServerProva https(
        [&](const QByteArray& richiesta) {
            const std::string verso =
                richiesta.startsWith("GET /giu ") ? http.Url("/pagina") : altroHttps.Url("/pagina");
            return Risposta(302, "Found", "", "Location: " + QByteArray::fromStdString(verso) + "\r\n");
        },
        Protocollo::Https);
    ClientHttpQt client(nullptr, false, {}, CertificatoProva.toStdString());
    const auto su = client.Scarica(Diretta(https.Url("/su")), {});
    EXPECT_TRUE(su.riuscita) << su.errore;
    EXPECT_EQ(su.corpo, "pagina protetta");

    const auto giu = client.Scarica(Diretta(https.Url("/giu")), {});
    EXPECT_FALSE(giu.riuscita);
    EXPECT_TRUE(giu.corpo.empty());
    EXPECT_EQ(giu.stato, 0);
    EXPECT_EQ(giu.errore, RispostaDeviazioneNonProtetta().errore);
    EXPECT_TRUE(http.richieste.empty());

    ClientHttpQt diSistema(nullptr, false);
    const auto nonFidato = diSistema.Scarica(Diretta(altroHttps.Url("/pagina")), {});
    EXPECT_FALSE(nonFidato.riuscita);
    EXPECT_EQ(nonFidato.numeroErrore, static_cast<int>(QNetworkReply::SslHandshakeFailedError)) << nonFidato.errore;
}
