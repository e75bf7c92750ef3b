// File > Importa > Web from start to end: the picker, the web dialog, the merge question, the downloads through
// the program's HTTP client from a server of the test on 127.0.0.1, the page parser and the summary. No test
// reaches the internet.
#include <gtest/gtest.h>
#include <utility>

#include <QApplication>
#include <QByteArray>
#include <QListWidget>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "exchange/ScaricaPagina.h"
#include "mainwindow/FrmPrincipale.h"
#include "mainwindow/FrmSceltaFormato.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "platform/http/ClientHttp.h"
#include "platform/qt/http/ClientHttpQt.h"
#include "support/ComeUtente.h"
#include "support/Compressioni.h"
#include "support/HostMuto.h"
#include "support/MessaggiScriptati.h"
#include "support/ModelloDiProva.h"
#include "support/NomiCasi.h"
#include "support/PagineKoS.h"
#include "support/PortaChiusa.h"
#include "support/qt/AttesaDialogo.h"
#include "support/qt/TestoDelMessaggio.h"
#include "webimport/FrmImportaKOSWeb.h"
#include "webimport/VociSatelliti.h"

namespace fs = std::filesystem;

namespace {

// How the server gives a page's answer: at once; whole, or all but its head line and fields, only once the download's
// progress window shows; in small pieces, each written once the one before has gone out; or only once the next page
// was asked for, when the download has given this one up and goes on (an answer that comes after a later request's).
enum class Consegna { Subito, DopoLaFinestra, CorpoDopoLaFinestra, APezzi, DopoLaSeguente };

// Whether the download's progress window is on the screen.
bool FinestraDiProgressoMostrata() {
    const auto* p = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    return p && p->isVisible();
}

// How the server cuts a page's answer short, half its body sent and the connection closed: under the length its head
// announces, inside its one chunk (the last, empty one never comes), or with no length at all, so that only the
// page's own text can tell.
enum class Taglio { SottoLaLunghezza, DentroIlPezzo, SenzaLunghezza };

// Serves the pages of the map by path; a path it does not know gets 404 (or the status stati gives it), a path in
// silenziosi no answer at all, a path in risposte the answer it builds from the page, head and all, and the connection
// closed, and each other answer comes as consegne says (at once where it says nothing). As a proxy, the path of an
// https page's CONNECT is its host:port.
class ServerPagine {
public:
    ServerPagine() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (auto* s = server_.nextPendingConnection()) {
                s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, [this, s, buffer] {
                    *buffer += s->readAll();
                    if (!buffer->contains("\r\n\r\n")) return;
                    const QByteArray percorso = buffer->split(' ').value(1);
                    buffer->clear();
                    richieste.push_back(percorso.toStdString());
                    DaiLeTardive();
                    Rispondi(*s, percorso.toStdString());
                });
            }
        });
        // The answers held for the progress window go as soon as it shows, whenever that is.
        QObject::connect(&finestra_, &QTimer::timeout, [this] {
            if (!FinestraDiProgressoMostrata()) return;
            for (auto& t : perLaFinestra_)
                Scrivi(t);
            perLaFinestra_.clear();
        });
        finestra_.start(5);
    }
    // The page's address, by the host's name when nome says one.
    std::string Url(const std::string& percorso, const std::string& nome = "127.0.0.1") const {
        return "http://" + nome + ":" + std::to_string(server_.serverPort()) + percorso;
    }
    std::string Indirizzo() const { return "127.0.0.1:" + std::to_string(server_.serverPort()); }
    // Whether the path was asked for.
    bool Chiesto(const std::string& percorso) const {
        return std::find(richieste.begin(), richieste.end(), percorso) != richieste.end();
    }

    std::map<std::string, std::string> pagine;
    std::map<std::string, QByteArray> stati;
    std::map<std::string, Consegna> consegne;
    std::map<std::string, Taglio> tagli;
    std::map<std::string, std::function<QByteArray(const QByteArray& pagina)>> risposte;
    std::vector<std::string> silenziosi;
    std::vector<std::string> richieste;
    // The paths whose answer was held and has gone out, with the requests that had come by then.
    std::vector<std::pair<std::string, std::size_t>> trattenuteDate;

private:
    struct Trattenuta {
        QPointer<QTcpSocket> socket;
        QByteArray dati;
        std::string percorso;
    };

    void Rispondi(QTcpSocket& s, const std::string& percorso) {
        if (std::find(silenziosi.begin(), silenziosi.end(), percorso) != silenziosi.end()) return;
        const auto p = pagine.find(percorso);
        const QByteArray corpo = p == pagine.end() ? QByteArray("no") : QByteArray::fromStdString(p->second);
        const auto dato = stati.find(percorso);
        const QByteArray stato = dato != stati.end() ? dato->second
                                 : p == pagine.end() ? QByteArray("404 Not Found")
                                                     : QByteArray("200 OK");
        const QByteArray testa = "HTTP/1.1 " + stato +
                                 "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(corpo.size()) +
                                 "\r\nConnection: close\r\n\r\n";
        const auto propria = risposte.find(percorso);
        const auto taglio = tagli.find(percorso);
        if (propria != risposte.end() || taglio != tagli.end()) {
            s.write(propria != risposte.end() ? propria->second(corpo) : Tagliata(stato, corpo, taglio->second));
            s.flush();
            s.disconnectFromHost();
            return;
        }
        const auto consegna = consegne.find(percorso);
        switch (consegna == consegne.end() ? Consegna::Subito : consegna->second) {
        case Consegna::Subito:
            s.write(testa + corpo);
            s.flush();
            return;
        case Consegna::DopoLaFinestra:
            perLaFinestra_.push_back({&s, testa + corpo, percorso});
            return;
        case Consegna::CorpoDopoLaFinestra:
            s.write(testa);
            s.flush();
            perLaFinestra_.push_back({&s, corpo, percorso});
            return;
        case Consegna::APezzi:
            APezzi(s, testa + corpo);
            return;
        case Consegna::DopoLaSeguente:
            tardive_.push_back({&s, testa + corpo, percorso});
            return;
        }
    }

    static QByteArray Tagliata(const QByteArray& stato, const QByteArray& corpo, Taglio taglio) {
        const QByteArray meta = corpo.left(corpo.size() / 2);
        const QByteArray testa = "HTTP/1.1 " + stato + "\r\nContent-Type: text/html\r\nConnection: close\r\n";
        switch (taglio) {
        case Taglio::SottoLaLunghezza:
            return testa + "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n\r\n" + meta;
        case Taglio::DentroIlPezzo:
            return testa + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(corpo.size(), 16) + "\r\n" + meta;
        case Taglio::SenzaLunghezza:
            break;
        }
        return testa + "\r\n" + meta;
    }

    // Each piece goes out once the one before it has: the client meets the answer over many turns of its wait.
    static void APezzi(QTcpSocket& s, const QByteArray& risposta) {
        constexpr int Pezzo = 16;
        auto resto = std::make_shared<QByteArray>(risposta);
        auto prossimo = [&s, resto] {
            if (resto->isEmpty()) return;
            s.write(resto->left(Pezzo));
            resto->remove(0, Pezzo);
        };
        QObject::connect(&s, &QTcpSocket::bytesWritten, &s, prossimo);
        prossimo();
    }

    void DaiLeTardive() {
        for (auto& t : tardive_)
            Scrivi(t);
        tardive_.clear();
    }

    void Scrivi(Trattenuta& t) {
        trattenuteDate.emplace_back(t.percorso, richieste.size());
        if (!t.socket) return;
        t.socket->write(t.dati);
        t.socket->flush();
    }

    QTcpServer server_;
    QTimer finestra_;
    std::vector<Trattenuta> perLaFinestra_;
    std::vector<Trattenuta> tardive_;
};

CanaleDiPagina Canale(const std::string& nome, const std::string& sid) {
    CanaleDiPagina c;
    c.nome = nome;
    c.sid = sid;
    c.video = "511";
    c.audio = "512 ita";
    c.pmt = "100";
    c.pcr = "511";
    return c;
}

TransponderDiPagina Tp(const std::string& frequenza, std::vector<CanaleDiPagina> canali) {
    TransponderDiPagina t;
    t.frequenza = frequenza;
    t.canali = std::move(canali);
    return t;
}

// Presses Annulla in the download's progress window once it shows the address that contains parte (in the text as
// given, whatever lines the window shows it on) and pronto, when given, holds: the window shows before the request
// it tells of has reached the server.
class AnnullaScaricamento {
public:
    explicit AnnullaScaricamento(std::string parte, std::function<bool()> pronto = {})
        : parte_(std::move(parte)), pronto_(std::move(pronto)) {
        QObject::connect(&controllo_, &QTimer::timeout, [this] {
            auto* p = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!p || !TestoDellEtichetta(*p).contains(QString::fromStdString(parte_))) return;
            if (pronto_ && !pronto_()) return;
            annullato = true;
            controllo_.stop();
            p->findChild<QPushButton*>()->click(); // Annulla
        });
        controllo_.start(10);
    }
    bool annullato = false;

private:
    std::string parte_;
    std::function<bool()> pronto_;
    QTimer controllo_;
};

class ImportaWebLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // The temporary files of the import go to a folder of this test, so that none left behind goes unseen.
        CartellaFileSatelliti = CartellaTemporanea();
        const std::string fileIni = CartellaTemporanea() + "/vestrelle.ini";
        const char* tmp = std::getenv("TMPDIR");
        tmpPrima_ = tmp ? std::optional<std::string>(tmp) : std::nullopt;
        cartellaTmp = CartellaTemporanea();
        setenv("TMPDIR", cartellaTmp.c_str(), 1);
        finestra = std::make_unique<FrmPrincipale>(fileIni);
        finestra->show();
        client = std::make_unique<ClientHttpQt>(finestra.get(), true);
        ImpostaClientHttp(client.get());
        server.pagine["/tv-19.2E.php"] = PaginaDiProva(TitoloTv("Astra 1KR", "19.2&deg;E"),
                                                       {Tp("10714", {Canale("A1", "1"), Canale("A2", "2")})}, "\n");
        TransponderDiPagina hispasat = Tp("12000", {Canale("C1", "1"), Canale("C2", "2"), Canale("C3", "3")});
        hispasat.satellite = "Hispasat";
        // Served with CR LF ends: the download writes them as CR CR LF.
        server.pagine["/tv-30.0W.php"] = PaginaDiProva(TitoloTv("Hispasat", "30.0&deg;W"), {hispasat}, "\r\n");
        ScriviSatelliti({"/tv-19.2E.php", "/tv-13.0E.php", "/tv-30.0W.php"});
    }
    void TearDown() override {
        ImpostaClientHttp(nullptr);
        finestra.reset();
        if (tmpPrima_)
            setenv("TMPDIR", tmpPrima_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

    void ScriviSatelliti(const std::vector<std::string>& percorsi, const std::string& host = "127.0.0.1") {
        std::vector<std::string> indirizzi;
        for (const auto& p : percorsi)
            indirizzi.push_back(server.Url(p, host));
        ScriviIndirizzi(indirizzi);
    }
    void ScriviIndirizzi(const std::vector<std::string>& indirizzi, std::int16_t tipo = WEB_KOS_TV) {
        std::ofstream f(FileSatelliti(tipo), std::ios::binary);
        int posizione = 100;
        for (const auto& url : indirizzi)
            f << "Position=\"" << posizione++ << "\" Name=\"" << url << "\" URL=\"" << url << "\"\r\n";
    }

    // File > Importa, Web, every satellite of the list of the page kind (TV unless tipo says another), Ok.
    void ImportaTutti(std::int16_t tipo = WEB_KOS_TV) {
        AttesaDialogo<FrmImporta> picker([](FrmImporta& p) {
            ASSERT_TRUE(p.Opzione(14)->isEnabled());
            p.Opzione(14)->click();
            p.BConferma()->click();
        });
        AttesaDialogo<FrmImportaKOSWeb> web([tipo](FrmImportaKOSWeb& d) {
            d.OTipoImport[static_cast<std::size_t>(tipo)]->click();
            d.ListaSatelliti->selectAll();
            d.BOk->click();
        });
        ASSERT_TRUE(ComeUtente([&] { return finestra->EseguiComando("Mnu_Importa"); }));
    }

    std::vector<std::string> NomiCanali() {
        std::vector<std::string> nomi;
        for (const auto& c : Lista().TabCanali)
            nomi.push_back(c.Nome);
        return nomi;
    }
    std::vector<std::string> FileTemporaneiRimasti() {
        std::vector<std::string> rimasti;
        for (const auto& f : fs::directory_iterator(cartellaTmp))
            rimasti.push_back(f.path().filename().string());
        return rimasti;
    }

    MessaggiScriptati messaggi;
    ServerPagine server;
    std::string cartellaTmp;
    std::unique_ptr<FrmPrincipale> finestra;
    std::unique_ptr<ClientHttpQt> client;

private:
    std::optional<std::string> tmpPrima_;
};

} // namespace

TEST_F(ImportaWebLocale, TreSatellitiUnaPaginaMancante) {
    ImportaTutti();
    EXPECT_EQ(server.richieste, (std::vector<std::string>{"/tv-19.2E.php", "/tv-13.0E.php", "/tv-30.0W.php"}));
    // The page that failed and the summary: one message.
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, server.Url("/tv-13.0E.php") +
                                              ": Errore N.404, Not Found!\r\nCanali: 5\r\nTransponder: 2\r\nSatelliti: "
                                              "2\r\nPreferiti: 0");
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Esclamazione);
    // The records are read by row below: an import cut short stops the test here, before a row it has not.
    ASSERT_EQ(NomiCanali(), (std::vector<std::string>{"A1", "A2", "C1", "C2", "C3"}));
    const auto& m = Lista();
    ASSERT_EQ(m.TabTransponder.size(), 2u);
    EXPECT_TRUE(m.ListaAperta);
    EXPECT_EQ(m.TabSatelliti[0].Gradi, 192);
    EXPECT_EQ(m.TabSatelliti[1].Nome, "Hispasat");
    EXPECT_EQ(m.TabSatelliti[1].Gradi, 3300);
    EXPECT_EQ(m.TabTransponder[1].IndiceSatellite, 1);
    EXPECT_EQ(m.TabCanali[4].IndiceTransponder, 1);
    EXPECT_EQ(finestra->ListaVista(Vista::Canali)->NumeroRighe(), 5);
    // The URL list and the downloaded pages are gone.
    EXPECT_EQ(FileTemporaneiRimasti(), std::vector<std::string>{});
}

// However slowly, in however many pieces and in whatever order the pages come (before or after the progress window
// shows, or an answer after a later page's request, once the download has given it up), the import reads each page
// that came in time whole, tells the others, and goes on.
namespace {

struct ArrivoPagine {
    const char* nome;
    std::map<std::string, Consegna> consegne;
    // A page before the others whose answer comes only once the next was asked for: after the download's time limit.
    bool primaTardiva = false;
};

void PrintTo(const ArrivoPagine& caso, std::ostream* os) {
    *os << caso.nome;
}

class ArriviDellePagine : public ImportaWebLocale, public ::testing::WithParamInterface<ArrivoPagine> {};

} // namespace

TEST_P(ArriviDellePagine, OgniPaginaLettaIntera) {
    const ArrivoPagine& caso = GetParam();
    server.consegne = caso.consegne;
    // Long enough for a page on a busy machine; a page held for the progress window waits no longer than that.
    LimiteScaricamentoMs = 10000;
    std::string tardiva;
    if (caso.primaTardiva) {
        // The late page takes the whole limit: a short one, still long for a page the server gives at once.
        LimiteScaricamentoMs = 3000;
        server.pagine["/tarda.php"] =
            PaginaDiProva(TitoloTv("Astra 1KR", "19.2&deg;E"), {Tp("11000", {Canale("T1", "9")})}, "\n");
        server.consegne["/tarda.php"] = Consegna::DopoLaSeguente;
        ScriviSatelliti({"/tarda.php", "/tv-19.2E.php", "/tv-13.0E.php", "/tv-30.0W.php"});
        tardiva = server.Url("/tarda.php") + ": Errore, " + RispostaTempoScaduto(LimiteScaricamentoMs).errore + "!\r\n";
    }
    ImportaTutti();
    std::vector<std::string> richieste{"/tv-19.2E.php", "/tv-13.0E.php", "/tv-30.0W.php"};
    if (caso.primaTardiva) richieste.insert(richieste.begin(), "/tarda.php");
    EXPECT_EQ(server.richieste, richieste);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, tardiva + server.Url("/tv-13.0E.php") +
                                              ": Errore N.404, Not Found!\r\nCanali: 5\r\nTransponder: 2\r\n"
                                              "Satelliti: 2\r\nPreferiti: 0");
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"A1", "A2", "C1", "C2", "C3"}));
    EXPECT_EQ(Lista().TabCanali.size(), 5u);
    EXPECT_EQ(finestra->ListaVista(Vista::Canali)->NumeroRighe(), 5);
    // Every answer held went out as the case says: one held for the window while its own download waited (the
    // window showed by then), the late one after the next page's request. The body of an error page is not waited
    // for: the download ends with its head, and the body held goes out whenever the window comes.
    const auto attesa = [&](const std::string& percorso) {
        const auto c = server.consegne.find(percorso);
        if (c == server.consegne.end() || c->second == Consegna::Subito || c->second == Consegna::APezzi) return false;
        return c->second != Consegna::CorpoDopoLaFinestra || server.pagine.count(percorso) > 0;
    };
    std::vector<std::pair<std::string, std::size_t>> trattenute;
    for (std::size_t i = 0; i < server.richieste.size(); ++i)
        if (attesa(server.richieste[i]))
            trattenute.emplace_back(server.richieste[i],
                                    server.consegne[server.richieste[i]] == Consegna::DopoLaSeguente ? i + 2 : i + 1);
    std::vector<std::pair<std::string, std::size_t>> date;
    for (const auto& data : server.trattenuteDate)
        if (attesa(data.first)) date.push_back(data);
    EXPECT_EQ(date, trattenute);
    EXPECT_EQ(FileTemporaneiRimasti(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Consegne, ArriviDellePagine,
    ::testing::Values(ArrivoPagine{"DopoLaFinestra",
                                   {{"/tv-19.2E.php", Consegna::DopoLaFinestra},
                                    {"/tv-13.0E.php", Consegna::DopoLaFinestra},
                                    {"/tv-30.0W.php", Consegna::DopoLaFinestra}}},
                      ArrivoPagine{"CorpoDopoLaFinestra",
                                   {{"/tv-19.2E.php", Consegna::CorpoDopoLaFinestra},
                                    {"/tv-13.0E.php", Consegna::CorpoDopoLaFinestra},
                                    {"/tv-30.0W.php", Consegna::CorpoDopoLaFinestra}}},
                      ArrivoPagine{"APezzi",
                                   {{"/tv-19.2E.php", Consegna::APezzi},
                                    {"/tv-13.0E.php", Consegna::APezzi},
                                    {"/tv-30.0W.php", Consegna::APezzi}}},
                      ArrivoPagine{"Mescolate",
                                   {{"/tv-19.2E.php", Consegna::APezzi},
                                    {"/tv-13.0E.php", Consegna::DopoLaFinestra},
                                    {"/tv-30.0W.php", Consegna::CorpoDopoLaFinestra}}},
                      ArrivoPagine{"UnaRispostaDopoLaRichiestaSeguente", {{"/tv-30.0W.php", Consegna::APezzi}}, true}),
    NomeDelCaso());

// A merge that goes in front of a chosen channel: the first page's channels go there, every later page's after
// the last channel.
TEST_F(ImportaWebLocale, InUnioneLaPrimaPaginaAlPuntoScelto_LeAltreInCoda) {
    ImportaTutti();
    ASSERT_EQ(Lista().NumCanali(), 5);
    messaggi.mostrati.clear();
    server.pagine["/tv-19.2E.php"] =
        PaginaDiProva(TitoloTv("Astra 1KR", "19.2&deg;E"), {Tp("10800", {Canale("N1", "1")})}, "\n");
    TransponderDiPagina hispasat = Tp("12100", {Canale("N2", "1"), Canale("N3", "2")});
    server.pagine["/tv-30.0W.php"] = PaginaDiProva(TitoloTv("Hispasat", "30.0&deg;W"), {hispasat}, "\n");
    auto* vista = finestra->ListaVista(Vista::Canali);
    vista->DeselezionaTutto();
    vista->Seleziona(2, true);
    messaggi.Rispondi(Risposta::No); // do not save the list first
    messaggi.Rispondi(Risposta::Si); // add to it
    ImportaTutti();
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"A1", "N1", "A2", "C1", "C2", "C3", "N2", "N3"}));
    ASSERT_EQ(messaggi.mostrati.size(), 3u);
    EXPECT_EQ(messaggi.mostrati[1].testo, "Aggiungere alla lista corrente?");
    EXPECT_EQ(messaggi.mostrati[2].testo, server.Url("/tv-13.0E.php") +
                                              ": Errore N.404, Not Found!\r\nCanali: 3\r\nTransponder: 2\r\nSatelliti: "
                                              "0\r\nPreferiti: 0");
}

TEST_F(ImportaWebLocale, AnnullaDuranteIlCaricamento) {
    ScriviSatelliti({"/tv-19.2E.php", "/lento.php", "/tv-30.0W.php"});
    server.silenziosi.push_back("/lento.php");
    AnnullaScaricamento annulla("/lento.php", [this] { return server.Chiesto("/lento.php"); });
    ImportaTutti();
    EXPECT_TRUE(annulla.annullato);
    // The pages after the one stopped are not asked for; the page read before stays.
    EXPECT_EQ(server.richieste, (std::vector<std::string>{"/tv-19.2E.php", "/lento.php"}));
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"A1", "A2"}));
    // The summary says that the user stopped the rest.
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo,
              "Interrotto dall'utente!\r\nCanali: 2\r\nTransponder: 1\r\nSatelliti: 1\r\nPreferiti: 0");
    EXPECT_EQ(FileTemporaneiRimasti(), std::vector<std::string>{});
}

// Annulla before any page was read: a stop by the user, not a failed import.
TEST_F(ImportaWebLocale, AnnullaAllaPrimaPagina) {
    ScriviSatelliti({"/lento.php", "/tv-19.2E.php"});
    server.silenziosi.push_back("/lento.php");
    AnnullaScaricamento annulla("/lento.php", [this] { return server.Chiesto("/lento.php"); });
    ImportaTutti();
    EXPECT_TRUE(annulla.annullato);
    EXPECT_EQ(server.richieste, (std::vector<std::string>{"/lento.php"}));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Interrotto dall'utente!");
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Critico); // as the decoder link has it
    EXPECT_FALSE(Lista().ListaAperta);
    EXPECT_EQ(FileTemporaneiRimasti(), std::vector<std::string>{});
}

TEST_F(ImportaWebLocale, NessunaPaginaLettaNonRiesce) {
    ScriviSatelliti({"/manca.php"});
    ImportaTutti();
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo,
              "Importazione non riuscita!\r\n" + server.Url("/manca.php") + ": Errore N.404, Not Found!");
    EXPECT_FALSE(Lista().ListaAperta);
    EXPECT_EQ(FileTemporaneiRimasti(), std::vector<std::string>{});
}

// A proxy of the settings that cannot be reached: nothing listens at its port, or its name is no host's. The page's
// server gets no request, and the message names the proxy, not the page's host, with the connection's error number.
TEST_F(ImportaWebLocale, UnProxyIrraggiungibileSiNominaNelMessaggio) {
    const PortaChiusa chiusa;
    const std::string portaChiusa = chiusa.Indirizzo();
    struct Caso {
        std::string proxy, messaggio;
    };
    const Caso casi[] = {
        {portaChiusa, "Errore N.1, Il proxy " + portaChiusa + " rifiuta la connessione!"},
        {"http://proxy.invalid:3128/", "Errore N.3, Il proxy proxy.invalid:3128 non \xC3\xA8 stato trovato!"},
    };
    ScriviSatelliti({"/tv-19.2E.php"}, "localhost");
    TipoConnessione = 2;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.proxy);
        Proxy = c.proxy;
        messaggi.mostrati.clear();
        ImportaTutti();
        EXPECT_EQ(server.richieste, std::vector<std::string>{});
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo,
                  "Importazione non riuscita!\r\n" + server.Url("/tv-19.2E.php", "localhost") + ": " + c.messaggio);
    }
}

// The pages are https ones. A proxy that answers was reached: when it could not reach the page's host (404 or 503
// to the CONNECT), the message names that host, reached through the proxy; only a proxy out of reach is named.
TEST_F(ImportaWebLocale, IlProxySiNominaSoloQuandoNonVieneRaggiunto) {
    ServerPagine proxy;
    const PortaChiusa chiusa;
    const std::string portaChiusa = chiusa.Indirizzo();
    const std::string irraggiungibile = " non \xC3\xA8 raggiungibile tramite il proxy " + proxy.Indirizzo() + "!";
    struct Caso {
        std::string proxy;
        QByteArray risposta; // the proxy's answer to the CONNECT
        std::string messaggio;
    };
    const Caso casi[] = {
        {proxy.Indirizzo(), "404 Not Found", "Errore N.3, L'host pagine.invalid" + irraggiungibile},
        {proxy.Indirizzo(), "503 Service Unavailable", "Errore N.1, L'host pagine.invalid" + irraggiungibile},
        {portaChiusa, {}, "Errore N.1, Il proxy " + portaChiusa + " rifiuta la connessione!"},
        {"http://proxy.invalid:3128/", {}, "Errore N.3, Il proxy proxy.invalid:3128 non \xC3\xA8 stato trovato!"},
    };
    ScriviIndirizzi({"https://pagine.invalid/tv-19.2E.php"});
    TipoConnessione = 2;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.proxy + " " + c.risposta.toStdString());
        Proxy = c.proxy;
        proxy.stati["pagine.invalid:443"] = c.risposta;
        proxy.richieste.clear();
        messaggi.mostrati.clear();
        ImportaTutti();
        EXPECT_EQ(server.richieste, std::vector<std::string>{});
        if (!c.risposta.isEmpty()) {
            EXPECT_EQ(proxy.richieste, std::vector<std::string>{"pagine.invalid:443"});
        }
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo,
                  "Importazione non riuscita!\r\nhttps://pagine.invalid/tv-19.2E.php: " + c.messaggio);
        EXPECT_EQ(FileTemporaneiRimasti(), std::vector<std::string>{});
    }
}

// A settings file written by hand with a user name and a password in the proxy's address: the pages come through
// the proxy at the address the settings dialog shows, without them.
TEST_F(ImportaWebLocale, UnProxyLettoConLeCredenzialiSiUsaSenza) {
    ServerPagine proxy;
    proxy.pagine["http://pagine.invalid/tv-19.2E.php"] = server.pagine["/tv-19.2E.php"];
    ScriviIndirizzi({"http://pagine.invalid/tv-19.2E.php"});
    std::ofstream(FileINI, std::ios::binary)
        << "[Opzioni]\nTipoConnessione=2\nProxy=mario:Kx5Pw9@" << proxy.Indirizzo() << "\n";
    CaricaImpostazioni();
    ImportaTutti();
    EXPECT_EQ(proxy.richieste, std::vector<std::string>{"http://pagine.invalid/tv-19.2E.php"});
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"A1", "A2"}));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Canali: 2\r\nTransponder: 1\r\nSatelliti: 1\r\nPreferiti: 0");
}

// A proxy that answers 407 asks for a way of logging in. Where it offers Basic, a settings file that holds the user
// name and the password in the proxy's address with authentication off gives it none: the message says that the
// proxy asks for them and where they are set; with authentication on, the proxy refused those it was given. Where it
// offers no way, the message says that it asks for one the program cannot use, and where the user name and the
// password are set is no help. No message shows the password.
TEST_F(ImportaWebLocale, UnProxyCheChiedeLeCredenziali) {
    ServerPagine proxy;
    ScriviIndirizzi({"http://pagine.invalid/tv-19.2E.php"});
    const std::string nome = "Errore N.105, Il proxy " + proxy.Indirizzo();
    const std::string modoIgnoto = nome + " chiede un modo di autenticazione che il programma non sa usare!";
    const std::string conAutenticazione = "ProxyUsaAutenticazione=1\nProxyUserName=mario\n";
    const struct {
        QByteArray sfida; // the 407's Proxy-Authenticate lines
        std::string opzioni;
        std::string messaggio;
    } casi[] = {
        {"Proxy-Authenticate: Basic realm=\"prova\"\r\n", "",
         nome + " chiede un nome utente e una password, da impostare in Opzioni > Impostazioni, riquadro "
                "\"Internet\": \"Usa autenticazione per il Proxy\", \"Nome Utente\" e \"Password\"!"},
        {"Proxy-Authenticate: Basic realm=\"prova\"\r\n", conAutenticazione,
         nome + " non accetta il nome utente e la password!"},
        {"", "", modoIgnoto},
        {"", conAutenticazione, modoIgnoto},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.sfida.toStdString() + c.opzioni);
        proxy.risposte["http://pagine.invalid/tv-19.2E.php"] = [&](const QByteArray&) {
            return "HTTP/1.1 407 Proxy Authentication Required\r\n" + c.sfida +
                   "Content-Length: 0\r\nConnection: close\r\n\r\n";
        };
        std::ofstream(FileINI, std::ios::binary)
            << "[Opzioni]\nTipoConnessione=2\nProxy=mario:Kx5Pw9@" << proxy.Indirizzo() << "\n"
            << c.opzioni;
        CaricaImpostazioni();
        ProxyPassword = "Kx5Pw9";
        messaggi.mostrati.clear();
        ImportaTutti();
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        EXPECT_EQ(messaggi.mostrati[0].testo,
                  "Importazione non riuscita!\r\nhttp://pagine.invalid/tv-19.2E.php: " + c.messaggio);
    }
    EXPECT_EQ(server.richieste, std::vector<std::string>{});
}

// A proxy whose host drops the packets takes no connection: when the page has not come in time, the proxy is
// checked under the progress window, and the message names it; Annulla stops the check.
TEST_F(ImportaWebLocale, UnProxyMutoSiNominaEIlSuoControlloSiAnnulla) {
    HostMuto muto;
    LimiteScaricamentoMs = 1000;
    TipoConnessione = 2;
    Proxy = muto.Indirizzo();
    ScriviSatelliti({"/tv-19.2E.php"});
    ImportaTutti();
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Importazione non riuscita!\r\n" + server.Url("/tv-19.2E.php") +
                                              ": Errore, " + RispostaTempoScaduto(1000).errore + "; il proxy " +
                                              muto.Indirizzo() + " non risponde!");

    messaggi.mostrati.clear();
    AnnullaScaricamento annulla("Verifica del proxy " + muto.Indirizzo());
    ImportaTutti();
    EXPECT_TRUE(annulla.annullato);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Interrotto dall'utente!");
    EXPECT_EQ(server.richieste, std::vector<std::string>{});
    EXPECT_EQ(FileTemporaneiRimasti(), std::vector<std::string>{});
}

TEST_F(ImportaWebLocale, IlDialogoAnnullatoNonImporta) {
    AttesaDialogo<FrmImporta> picker([](FrmImporta& p) {
        p.Opzione(14)->click();
        p.BConferma()->click();
    });
    AttesaDialogo<FrmImportaKOSWeb> web([](FrmImportaKOSWeb& d) { d.BAnnulla->click(); });
    ASSERT_TRUE(ComeUtente([&] { return finestra->EseguiComando("Mnu_Importa"); }));
    EXPECT_TRUE(web.Mostrato());
    EXPECT_TRUE(server.richieste.empty());
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_FALSE(Lista().ListaAperta);
    EXPECT_EQ(FileTemporaneiRimasti(), std::vector<std::string>{});
}

namespace {

// A SatcoDX record of version 03 for channel nome with service sid, on a transponder of Astra 19.2E.
std::string RecordSdx(const std::string& nome, const std::string& sid) {
    std::string n = nome;
    n.resize(20, ' ');
    return "SATCODX103Astra 19.2E       TMPG2011747000" + std::string("1") + n.substr(0, 8) +
           "0192______________275003051206500512" + sid + "0031800200ITA______" + "____" + n.substr(8);
}

// A SatcoDX list as a web page serves it: the records inside the page's text.
std::string PaginaSdx(const std::vector<std::string>& record) {
    std::string pagina = "<!DOCTYPE html>\n<html>\n<head><title>SatcoDX</title></head>\n<body>\n<pre>\n";
    for (const auto& r : record)
        pagina += r + "\n";
    return pagina + "</pre>\n</body>\n</html>\n";
}

// The summary's line of the page at url, cut short.
std::string PaginaIncompleta(const std::string& url) {
    return url + ": Errore, " + RispostaPaginaIncompleta().errore + "!\r\n";
}

class PagineTroncate : public ImportaWebLocale, public ::testing::WithParamInterface<Taglio> {};

const char* const NomiTagli[] = {"SottoLaLunghezza", "DentroIlPezzo", "SenzaLunghezza"};

std::string NomeDelTaglio(const ::testing::TestParamInfo<Taglio>& caso) {
    return NomiTagli[static_cast<int>(caso.param)];
}

void PrintTo(Taglio taglio, std::ostream* os) {
    *os << NomiTagli[static_cast<int>(taglio)];
}

} // namespace

// A page cut short, however the server cut it, is a failed page: the summary names it as any page that failed,
// nothing of it is read, and it leaves no undo level; the whole pages around it are read.
TEST_P(PagineTroncate, UnaPaginaDiKingOfSatTroncataNonSiLegge) {
    server.pagine["/tv-13.0E.php"] =
        PaginaDiProva(TitoloTv("Hot Bird", "13.0&deg;E"),
                      {Tp("11000", {Canale("B1", "1"), Canale("B2", "2"), Canale("B3", "3"), Canale("B4", "4")}),
                       Tp("11100", {Canale("B5", "5"), Canale("B6", "6")})},
                      "\n");
    server.tagli["/tv-13.0E.php"] = GetParam();
    const std::int32_t prima = LivelloUndo();
    ImportaTutti();
    EXPECT_EQ(server.richieste, (std::vector<std::string>{"/tv-19.2E.php", "/tv-13.0E.php", "/tv-30.0W.php"}));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, PaginaIncompleta(server.Url("/tv-13.0E.php")) +
                                              "Canali: 5\r\nTransponder: 2\r\nSatelliti: 2\r\nPreferiti: 0");
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"A1", "A2", "C1", "C2", "C3"}));
    EXPECT_EQ(Lista().TabTransponder.size(), 2u);
    EXPECT_EQ(LivelloUndo() - prima, 2); // one for each page read
    EXPECT_EQ(FileTemporaneiRimasti(), std::vector<std::string>{});
}

TEST_P(PagineTroncate, UnaPaginaSatcoDXTroncataNonSiLegge) {
    server.pagine["/sdx-1.php"] = PaginaSdx({RecordSdx("Rai Uno", "03401"), RecordSdx("Rai Due", "03402")});
    server.pagine["/sdx-2.php"] = PaginaSdx({RecordSdx("Rai Tre", "03403"), RecordSdx("Rai 4", "03404"),
                                             RecordSdx("Rai 5", "03405"), RecordSdx("Rai Movie", "03406")});
    server.tagli["/sdx-2.php"] = GetParam();
    ScriviIndirizzi({server.Url("/sdx-1.php"), server.Url("/sdx-2.php")}, WEB_SDX);
    const std::int32_t prima = LivelloUndo();
    ImportaTutti(WEB_SDX);
    EXPECT_EQ(server.richieste, (std::vector<std::string>{"/sdx-1.php", "/sdx-2.php"}));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, PaginaIncompleta(server.Url("/sdx-2.php")) +
                                              "Canali: 2\r\nTransponder: 1\r\nSatelliti: 1\r\nPreferiti: 0");
    EXPECT_EQ(NomiCanali(), (std::vector<std::string>{"Rai Uno", "Rai Due"}));
    EXPECT_EQ(LivelloUndo() - prima, 1);
    EXPECT_EQ(FileTemporaneiRimasti(), std::vector<std::string>{});
}

// The cut page alone: nothing was read, and the import did not succeed.
TEST_P(PagineTroncate, SoloUnaPaginaTroncataNonRiesce) {
    server.tagli["/tv-19.2E.php"] = GetParam();
    ScriviSatelliti({"/tv-19.2E.php"});
    const std::int32_t prima = LivelloUndo();
    ImportaTutti();
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Importazione non riuscita!\r\n" + server.Url("/tv-19.2E.php") +
                                              ": Errore, " + RispostaPaginaIncompleta().errore + "!");
    EXPECT_FALSE(Lista().ListaAperta);
    EXPECT_EQ(LivelloUndo(), prima);
    EXPECT_EQ(FileTemporaneiRimasti(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Tagli, PagineTroncate,
                         ::testing::Values(Taglio::SottoLaLunghezza, Taglio::DentroIlPezzo, Taglio::SenzaLunghezza),
                         NomeDelTaglio);

// The head of an answer is read as HTTP defines it: one HTTP calls invalid (two lengths that differ, a length that is
// no number, transfer codings that cannot stand so) is a failed page, and so is one coded for its transfer in a way
// the program does not undo, named as such, nothing of it read; the codings it knows (gzip, deflate, br, zstd, before
// the last chunked) it undoes, and a length repeated with the same value is that length. Each page is a SatcoDX list
// of 60 channels, which a head read otherwise would give in part, or as its chunks' size lines among the records.
namespace {

constexpr int CanaliDellaLista = 60;

// The list served bare, a record a line, as a page that is no HTML document, whose end nothing but its transfer tells.
std::string ListaSdx() {
    std::string lista;
    for (int canale = 1; canale <= CanaliDellaLista; ++canale) {
        const std::string sid = std::to_string(34000 + canale);
        lista += RecordSdx("Canale " + std::to_string(canale), sid.substr(sid.size() - 5)) + "\r\n";
    }
    return lista;
}

// A body in chunks of 1,000 bytes, which break its records, up to the last, empty one, or only its first chunk.
QByteArray InPezzi(const QByteArray& corpo, bool soloIlPrimo = false) {
    QByteArray pezzi;
    for (qsizetype i = 0; i < corpo.size(); i += 1000) {
        const QByteArray pezzo = corpo.mid(i, 1000);
        pezzi += QByteArray::number(pezzo.size(), 16) + "\r\n" + pezzo + "\r\n";
        if (soloIlPrimo) return pezzi;
    }
    return pezzi + "0\r\n\r\n";
}

QByteArray Compressa(std::string (*comprimi)(std::string_view), const QByteArray& testo) {
    return QByteArray::fromStdString(comprimi(testo.toStdString()));
}

std::string ZstdSenzaChecksum(std::string_view testo) {
    return Zstd(testo);
}

// The first of the two zstd frames a list is sent in: its first half.
QByteArray PrimoFrame(const QByteArray& lista) {
    return Compressa(ZstdSenzaChecksum, lista.left(lista.size() / 2));
}

// How the list is sent: as it is, in chunks, only its first chunk, or coded as the row's head names it.
enum class Invio {
    Lista,
    APezzi,
    PrimoPezzo,
    Gzip,
    GzipAPezzi,
    GzipSuDeflateAPezzi,
    DueFrame,
    DueFrameAPezzi,
    GzipDeiPezzi
};

QByteArray Inviato(const QByteArray& lista, Invio invio) {
    const QByteArray dueFrame = PrimoFrame(lista) + Compressa(ZstdSenzaChecksum, lista.mid(lista.size() / 2));
    switch (invio) {
    case Invio::Lista:
        return lista;
    case Invio::APezzi:
        return InPezzi(lista);
    case Invio::PrimoPezzo:
        return InPezzi(lista, true);
    case Invio::Gzip:
        return Compressa(Gzip, lista);
    case Invio::GzipAPezzi:
        return InPezzi(Compressa(Gzip, lista));
    case Invio::GzipSuDeflateAPezzi:
        return InPezzi(Compressa(Gzip, Compressa(DeflateZlib, lista)));
    case Invio::DueFrame:
        return dueFrame;
    case Invio::DueFrameAPezzi:
        return InPezzi(dueFrame);
    case Invio::GzipDeiPezzi:
        return Compressa(Gzip, InPezzi(lista));
    }
    return {};
}

// A row: its head's fields, where {N} stands for the length of the body as sent, {M} for half of it and {F} for
// where the first of two zstd frames ends.
struct TestaDellaLista {
    const char* nome;
    const char* campi;
    Invio invio;
    std::string errore;           // empty: the list is read whole
    const char* versione = "1.1"; // of HTTP
};

void PrintTo(const TestaDellaLista& caso, std::ostream* os) {
    *os << caso.nome;
}

QByteArray RispostaDellaRiga(const TestaDellaLista& caso, const QByteArray& lista) {
    const QByteArray corpo = Inviato(lista, caso.invio);
    QByteArray campi(caso.campi);
    campi.replace("{N}", QByteArray::number(corpo.size()))
        .replace("{M}", QByteArray::number(corpo.size() / 2))
        .replace("{F}", QByteArray::number(PrimoFrame(lista).size()));
    return "HTTP/" + QByteArray(caso.versione) + " 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n" + campi +
           "\r\n" + corpo;
}

std::vector<TestaDellaLista> TesteDellaLista() {
    const std::string illeggibile = RispostaIlleggibile().errore;
    const std::string ignota = RispostaCompressioneIgnota().errore;
    return {
        {"UnaLunghezza", "Content-Length: {N}\r\n", Invio::Lista, ""},
        {"LaStessaLunghezzaDueVolte", "Content-Length: {N}\r\nContent-Length: {N}\r\n", Invio::Lista, ""},
        {"LaStessaLunghezzaDueVolteInUnaRiga", "Content-Length: {N}, 0{N}\r\n", Invio::Lista, ""},
        {"DueLunghezze_LaSecondaMeta", "Content-Length: {N}\r\nContent-Length: {M}\r\n", Invio::Lista, illeggibile},
        {"DueLunghezze_LaPrimaMeta", "Content-Length: {M}\r\nContent-Length: {N}\r\n", Invio::Lista, illeggibile},
        {"DueLunghezzeInUnaRiga_LaSecondaMeta", "Content-Length: {N}, {M}\r\n", Invio::Lista, illeggibile},
        {"DueLunghezzeInUnaRiga_LaPrimaMeta", "Content-Length: {M}, {N}\r\n", Invio::Lista, illeggibile},
        {"UnaLunghezzaConLettere", "Content-Length: {M}x\r\n", Invio::Lista, illeggibile},
        {"APezzi", "Transfer-Encoding: chunked\r\n", Invio::APezzi, ""},
        {"XChunked", "Transfer-Encoding: xchunked\r\n", Invio::APezzi, ignota},
        {"XChunked_SoloIlPrimoPezzo", "Transfer-Encoding: xchunked\r\n", Invio::PrimoPezzo, ignota},
        {"ChunkedConUnParametro", "Transfer-Encoding: chunked;x=1\r\n", Invio::APezzi, ignota},
        {"ChunkedConUnParametro_SoloIlPrimoPezzo", "Transfer-Encoding: chunked;x=1\r\n", Invio::PrimoPezzo, ignota},
        {"CompressAPezzi", "Transfer-Encoding: compress, chunked\r\n", Invio::APezzi, ignota},
        {"GzipAPezzi", "Transfer-Encoding: gzip, chunked\r\n", Invio::GzipAPezzi, ""},
        {"GzipFinoAllaChiusura", "Transfer-Encoding: gzip\r\n", Invio::Gzip, ""},
        {"ZstdInDueFrameAPezzi", "Transfer-Encoding: zstd\r\nTransfer-Encoding: chunked\r\n", Invio::DueFrameAPezzi,
         ""},
        {"GzipAPezziSuDeflate", "Content-Encoding: deflate\r\nTransfer-Encoding: gzip, chunked\r\n",
         Invio::GzipSuDeflateAPezzi, ""},
        {"GzipConUnaLunghezza", "Transfer-Encoding: gzip\r\nContent-Length: {N}\r\n", Invio::Gzip, illeggibile},
        {"ChunkedPrimaDiGzip", "Transfer-Encoding: chunked, gzip\r\n", Invio::GzipDeiPezzi, illeggibile},
        {"ChunkedInHttp10", "Transfer-Encoding: chunked\r\n", Invio::APezzi, illeggibile, "1.0"},
        {"ZstdInDueFrame_DueLunghezze", "Content-Encoding: zstd\r\nContent-Length: {N}\r\nContent-Length: {F}\r\n",
         Invio::DueFrame, illeggibile},
    };
}

class TesteDelleListe : public ImportaWebLocale, public ::testing::WithParamInterface<TestaDellaLista> {};

} // namespace

TEST_P(TesteDelleListe, LetteIntereORifiutate) {
    const TestaDellaLista& caso = GetParam();
    server.pagine["/lista.sdx"] = ListaSdx();
    server.risposte["/lista.sdx"] = [caso](const QByteArray& lista) { return RispostaDellaRiga(caso, lista); };
    const std::string url = server.Url("/lista.sdx");
    ScriviIndirizzi({url}, WEB_SDX);
    const std::int32_t prima = LivelloUndo();
    ImportaTutti(WEB_SDX);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    if (!caso.errore.empty()) {
        EXPECT_EQ(messaggi.mostrati[0].testo,
                  "Importazione non riuscita!\r\n" + url + ": Errore, " + caso.errore + "!");
        EXPECT_EQ(NomiCanali(), std::vector<std::string>{});
        EXPECT_FALSE(Lista().ListaAperta);
        EXPECT_EQ(LivelloUndo(), prima);
    } else {
        EXPECT_EQ(messaggi.mostrati[0].testo,
                  "Canali: " + std::to_string(CanaliDellaLista) + "\r\nTransponder: 1\r\nSatelliti: 1\r\nPreferiti: 0");
        std::vector<std::string> nomi;
        for (int canale = 1; canale <= CanaliDellaLista; ++canale)
            nomi.push_back("Canale " + std::to_string(canale));
        EXPECT_EQ(NomiCanali(), nomi);
    }
    EXPECT_EQ(FileTemporaneiRimasti(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Teste, TesteDelleListe, ::testing::ValuesIn(TesteDellaLista()), NomeDelCaso());
