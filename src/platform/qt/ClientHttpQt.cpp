#include "platform/qt/ClientHttpQt.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/IndirizzoProxy.h"
#include "platform/qt/AttesaScaricamento.h"
#include "platform/qt/ProvaProxy.h"

namespace {

// The named proxy, with the user name and the password of the settings when they use authentication; a password
// without a user name is none of the pairs a proxy checks, and goes with none.
QNetworkProxy ProxyNominato(const ConnessioneHttp& c, const IndirizzoProxy& indirizzo) {
    QNetworkProxy p(QNetworkProxy::HttpProxy, QString::fromStdString(indirizzo.host), indirizzo.porta);
    if (c.autenticazione && !c.utente.empty()) {
        p.setUser(QString::fromStdString(c.utente));
        p.setPassword(QString::fromStdString(c.password));
    }
    return p;
}

// A host as the user finds it in an address: an IPv6 address in brackets.
std::string NomeHost(const QString& host) {
    const std::string nome = host.toStdString();
    return nome.find(':') == std::string::npos ? nome : "[" + nome + "]";
}

// The proxy as the user finds it in the settings: host:port.
std::string NomeProxy(const QNetworkProxy& proxy) {
    return NomeHost(proxy.hostName()) + ":" + std::to_string(proxy.port());
}

bool Diretta(const QNetworkProxy& proxy) {
    return proxy.type() == QNetworkProxy::NoProxy || proxy.type() == QNetworkProxy::DefaultProxy;
}

// The system's proxies for this download's manager only: the rest of the process keeps its own setting. The page is
// looked up once, before the progress window shows, so that the window knows the text that will name the proxy; the
// manager's own question for the page takes that answer (the lookup may be slow, and would be made twice), and only
// another address (a redirect's) is looked up again. It keeps the proxy the download goes through, to name it when
// the download fails there.
class ProxyDiSistema : public QNetworkProxyFactory {
public:
    ProxyDiSistema(const QUrl& pagina, CercaProxy cerca) : cerca_(std::move(cerca)), pagina_(pagina) {
        perLaPagina_ = cerca_(QNetworkProxyQuery(pagina));
        usato = Primo(perLaPagina_);
    }
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& richiesta) override {
        const QList<QNetworkProxy> proxy = richiesta.url() == pagina_ ? perLaPagina_ : cerca_(richiesta);
        usato = Primo(proxy);
        return proxy;
    }
    QNetworkProxy usato;

private:
    static QNetworkProxy Primo(const QList<QNetworkProxy>& proxy) {
        return proxy.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxy.front();
    }
    CercaProxy cerca_;
    QUrl pagina_;
    QList<QNetworkProxy> perLaPagina_;
};

// The proxy a download goes through; none for a direct connection.
struct ProxyInUso {
    QNetworkProxy nominato{QNetworkProxy::NoProxy};
    const ProxyDiSistema* sistema = nullptr;
    QNetworkProxy Proxy() const { return sistema ? sistema->usato : nominato; }
    bool Usato() const { return !Diretta(Proxy()); }
    // "proxy host:porta" or "proxy di sistema host:porta", for the user; empty for a direct connection.
    std::string Nome() const {
        if (!Usato()) return {};
        return (sistema ? "proxy di sistema " : "proxy ") + NomeProxy(Proxy());
    }
};

// Gives the manager the connection of the settings; false, with the reason in errore, when the named proxy is no
// proxy address.
bool ImpostaConnessione(QNetworkAccessManager& rete, const ConnessioneHttp& c, const QUrl& pagina,
                        const CercaProxy& cerca, ProxyInUso& proxy, std::string& errore) {
    switch (c.tipo) {
    case ConnessioneHttp::Tipo::Diretta:
        rete.setProxy(QNetworkProxy::NoProxy);
        return true;
    case ConnessioneHttp::Tipo::Proxy: {
        const ProxyLetto letto = LeggiIndirizzoProxy(c.proxy);
        if (!letto.valido) {
            errore = letto.errore;
            return false;
        }
        proxy.nominato = ProxyNominato(c, letto.indirizzo);
        rete.setProxy(proxy.nominato);
        return true;
    }
    case ConnessioneHttp::Tipo::Sistema: {
        auto* sistema = new ProxyDiSistema(pagina, cerca);
        rete.setProxyFactory(sistema); // the manager owns it
        proxy.sistema = sistema;
        return true;
    }
    }
    return true;
}

// Whether the download gave the proxy a user name and a password: the named proxy's, when the settings use
// authentication, or those the system's proxy setting holds.
bool ConCredenziali(const QNetworkProxy& proxy) {
    return !proxy.user().isEmpty();
}

// The proxy asked for a user name and a password and the download gave none: Qt tells it like a refusal of those
// it gave.
bool CredenzialiChieste(QNetworkReply::NetworkError errore, const QNetworkProxy& proxy) {
    return errore == QNetworkReply::ProxyAuthenticationRequiredError && !ConCredenziali(proxy);
}

// What the proxy said of itself, for the failures Qt knows for the proxy's own: it was reached, and refused to go
// on. nullptr for the others.
const char* GuastoDelProxy(QNetworkReply::NetworkError errore, const QNetworkProxy& proxy) {
    switch (errore) {
    case QNetworkReply::ProxyConnectionClosedError:
        return "ha chiuso la connessione";
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return CredenzialiChieste(errore, proxy) ? "chiede un nome utente e una password"
                                                 : "non accetta il nome utente e la password";
    case QNetworkReply::UnknownProxyError:
        return "non ha inoltrato la richiesta";
    default:
        return nullptr;
    }
}

// How long the check of the proxy waits at most: a proxy that works takes a connection at once, and the user has
// already waited for the download.
constexpr int AttesaProvaMs = 3000;

// Why a connection straight to the proxy failed, for the user; nullptr when the proxy took it.
const char* ProxyIrraggiungibile(const std::optional<QAbstractSocket::SocketError>& errore) {
    if (!errore) return nullptr;
    switch (*errore) {
    case QAbstractSocket::ConnectionRefusedError:
        return "rifiuta la connessione";
    case QAbstractSocket::HostNotFoundError:
        return "non \xC3\xA8 stato trovato";
    case QAbstractSocket::SocketTimeoutError:
        return "non risponde";
    default:
        return "non \xC3\xA8 raggiungibile";
    }
}

// What the check of the proxy found.
struct ControlloProxy {
    bool annullato = false;       // the user stopped it
    const char* guasto = nullptr; // why the proxy is out of reach; nullptr when it took the connection
};

// What the progress window says while the proxy is tried.
std::string TestoDelControllo(const ProxyInUso& proxy) {
    return "Verifica del " + proxy.Nome() + " in corso...";
}

// The proxy tried under the download's progress window, which says so and whose Annulla stops the check too; the
// check waits no longer than AttesaProvaMs, nor longer than the page was given.
ControlloProxy ControllaProxy(AttesaScaricamento& attesa, const ProxyInUso& proxy, int limiteMs) {
    attesa.Testo(TestoDelControllo(proxy));
    ProvaProxy prova(proxy.Proxy(), [&attesa] { attesa.Sveglia(); });
    const auto esito = attesa.Attendi(std::min(AttesaProvaMs, limiteMs), [&prova] { return prova.Finita(); });
    if (esito == AttesaScaricamento::Esito::Annullata) return {true, nullptr};
    return {false, ProxyIrraggiungibile(prova.Esito())};
}

RispostaHttp Interrotta() {
    RispostaHttp r;
    r.annullata = true;
    r.errore = "Interrotto dall'utente";
    return r;
}

// The failures that, through a proxy that works, are the proxy's answer about the page's host: not found, refused,
// silent. The client itself never resolves or connects to the page's host through a proxy.
bool HostNonRaggiunto(QNetworkReply::NetworkError errore) {
    return errore == QNetworkReply::HostNotFoundError || errore == QNetworkReply::ConnectionRefusedError ||
           errore == QNetworkReply::TimeoutError;
}

// A connection that failed, for the user. Qt's text names the page's host even when the request never left the
// proxy, and its error numbers do not tell a proxy out of reach from a proxy that could not reach the page's host
// (a proxy not found and a page's host not found are the same number). So the proxy is tried (guastoProxy is what
// the check found): when a connection straight to it fails, the text names the proxy ("Il proxy host:porta ..."),
// so that the user looks at the connection's settings; when the proxy is there, a host not found, refused or silent
// is the page's host, reached through the proxy.
std::string TestoConnessioneFallita(const QNetworkReply& risposta, const ProxyInUso& proxy, const char* guastoProxy) {
    if (!proxy.Usato()) return risposta.errorString().toStdString();
    const char* guasto = GuastoDelProxy(risposta.error(), proxy.Proxy());
    if (!guasto) guasto = guastoProxy;
    if (guasto) return "Il " + proxy.Nome() + " " + guasto;
    if (HostNonRaggiunto(risposta.error()))
        return "L'host " + NomeHost(risposta.url().host()) + " non \xC3\xA8 raggiungibile tramite il " + proxy.Nome();
    return risposta.errorString().toStdString();
}

// A connection that failed, told with its number; through a proxy that said nothing of itself, the proxy is checked
// first.
RispostaHttp ConnessioneNonRiuscita(const QNetworkReply& risposta, AttesaScaricamento& attesa, const ProxyInUso& proxy,
                                    int limiteMs) {
    const char* guastoProxy = nullptr;
    if (proxy.Usato() && !GuastoDelProxy(risposta.error(), proxy.Proxy())) {
        const ControlloProxy controllo = ControllaProxy(attesa, proxy, limiteMs);
        if (controllo.annullato) return Interrotta();
        guastoProxy = controllo.guasto;
    }
    RispostaHttp esito;
    esito.numeroErrore = static_cast<int>(risposta.error());
    esito.errore = TestoConnessioneFallita(risposta, proxy, guastoProxy);
    esito.proxyVuoleCredenziali = proxy.Usato() && CredenzialiChieste(risposta.error(), proxy.Proxy());
    return esito;
}

// A page not there within the time limit. A proxy that takes no connection (its host drops the packets) leaves the
// download waiting like a slow page: the proxy is checked, and named when it cannot be reached.
RispostaHttp TempoScaduto(AttesaScaricamento& attesa, const ProxyInUso& proxy, int limiteMs) {
    RispostaHttp esito = RispostaTempoScaduto(limiteMs);
    if (!proxy.Usato()) return esito;
    const ControlloProxy controllo = ControllaProxy(attesa, proxy, limiteMs);
    if (controllo.annullato) return Interrotta();
    if (controllo.guasto) esito.errore += "; il " + proxy.Nome() + " " + controllo.guasto;
    return esito;
}

// A failure of the connection, to the server or to the proxy: whatever status an earlier answer left (the redirect
// that led there), no server answered this request.
bool ConnessioneFallita(QNetworkReply::NetworkError errore) {
    return errore != QNetworkReply::NoError && errore < QNetworkReply::ContentAccessDenied;
}

// A real page is never this many redirects away; a chain this long goes round in a circle.
constexpr int MassimoDeviazioni = 20;

// What stopped a download before its answer was whole.
struct Fermata {
    bool troppoGrande = false, deviato = false, troppeDeviazioni = false;
    int deviazioni = 0;
};

// Watches the download as it goes: every redirect may lead only to another web page, never from https down to http,
// nor go on without end; the body is not read past the limit, a page announced or arriving larger stops it.
void Sorveglia(QNetworkReply& risposta, const RichiestaHttp& richiesta, Fermata& f) {
    const QUrl indirizzo = risposta.request().url();
    QObject::connect(&risposta, &QNetworkReply::redirected, [&risposta, &f, indirizzo](const QUrl& verso) {
        if (++f.deviazioni > MassimoDeviazioni) {
            f.troppeDeviazioni = true;
            risposta.abort();
            return;
        }
        const bool menoSicuro = indirizzo.scheme().compare("https", Qt::CaseInsensitive) == 0 &&
                                verso.scheme().compare("https", Qt::CaseInsensitive) != 0;
        if (IndirizzoWebAmmesso(verso.toString().toStdString()) && !menoSicuro) {
            emit risposta.redirectAllowed();
            return;
        }
        f.deviato = true;
        risposta.abort();
    });
    auto controllaMisura = [&risposta, &f, limite = static_cast<qint64>(richiesta.limiteByte)](qint64 ricevuti,
                                                                                               qint64 totale) {
        if (f.troppoGrande || (ricevuti <= limite && totale <= limite)) return;
        f.troppoGrande = true;
        risposta.abort();
    };
    QObject::connect(&risposta, &QNetworkReply::downloadProgress, controllaMisura);
    QObject::connect(&risposta, &QNetworkReply::metaDataChanged, [&risposta, controllaMisura] {
        const QVariant lunghezza = risposta.header(QNetworkRequest::ContentLengthHeader);
        if (lunghezza.isValid()) controllaMisura(0, lunghezza.toLongLong());
    });
}

// The refusals of the client's own, whatever status the server had sent by then: the status of a redirect not
// followed, or the 200 of a page cut short, is not the server's answer to the user's request.
std::optional<RispostaHttp> Rifiuto(const QNetworkReply& risposta, const RichiestaHttp& richiesta, const Fermata& f) {
    const auto errore = risposta.error();
    const int stato = risposta.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A chain of redirects that goes round ends on an interim or a redirect status of its own, with no page; one
    // that leads to a server out of reach ends on that failure.
    const bool giro = f.deviazioni > 0 && !ConnessioneFallita(errore) &&
                      ((stato > 0 && stato < 200) || (stato >= 300 && stato < 400));
    if (f.troppoGrande) return RispostaPaginaTroppoGrande(richiesta.limiteByte);
    if (f.deviato || errore == QNetworkReply::InsecureRedirectError || errore == QNetworkReply::ProtocolUnknownError)
        return RispostaDeviazioneNonAmmessa();
    if (f.troppeDeviazioni || errore == QNetworkReply::TooManyRedirectsError || giro) return RispostaTroppeDeviazioni();
    return std::nullopt;
}

// A page whose body stopped before its end: the server answered it (a 2xx status came), and the connection closed
// while Qt still waited for the rest of a body whose end it knew (by its length or by its chunks), or, as Qt now and
// then lets such a close pass with no error, the body is shorter than the length its head announced. Qt drops that
// length from a body it expands (Content-Encoding), whose bytes are not the ones the length counts; a body without
// a length or chunks ends with its connection, and is whole whenever that closes.
bool Troncata(const QNetworkReply& risposta) {
    const int stato = risposta.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (stato < 200 || stato >= 300) return false;
    if (risposta.error() == QNetworkReply::RemoteHostClosedError) return true;
    const QVariant lunghezza = risposta.header(QNetworkRequest::ContentLengthHeader);
    return risposta.error() == QNetworkReply::NoError && lunghezza.isValid() &&
           risposta.bytesAvailable() < lunghezza.toLongLong();
}

// The server's answer: the page, or the status it gave in its place.
RispostaHttp Ricevuta(QNetworkReply& risposta, int stato) {
    RispostaHttp esito;
    esito.stato = stato;
    if (risposta.error() == QNetworkReply::NoError) {
        const QByteArray corpo = risposta.readAll();
        esito.corpo.assign(corpo.constData(), static_cast<std::size_t>(corpo.size()));
        esito.riuscita = stato == 0 || (stato >= 200 && stato < 300);
    }
    if (!esito.riuscita)
        esito.errore = risposta.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
    return esito;
}

} // namespace

ClientHttpQt::ClientHttpQt(QWidget* finestra, bool conProgresso, CercaProxy cerca)
    : finestra_(finestra), conProgresso_(conProgresso),
      cerca_(cerca ? std::move(cerca) : CercaProxy(&QNetworkProxyFactory::systemProxyForQuery)) {}
ClientHttpQt::~ClientHttpQt() = default;

RispostaHttp ClientHttpQt::Scarica(const RichiestaHttp& richiesta, const std::function<bool()>& interrotto) {
    if (!IndirizzoWebAmmesso(richiesta.url)) return RispostaIndirizzoNonAmmesso();
    QNetworkAccessManager rete;
    ProxyInUso proxy;
    const QUrl pagina(QString::fromStdString(richiesta.url));
    if (RispostaHttp rifiutata;
        !ImpostaConnessione(rete, richiesta.connessione, pagina, cerca_, proxy, rifiutata.errore))
        return rifiutata;
    QNetworkRequest r{pagina};
    // Every redirect is looked at (Sorveglia).
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // A compressed page is held to the same limit as any other, counted as it expands, with the one message.
    r.setDecompressedSafetyCheckThreshold(-1);
    std::unique_ptr<QNetworkReply> risposta(rete.get(r));
    Fermata f;
    Sorveglia(*risposta, richiesta, f);
    // The window says what the download waits for, and then, through a proxy, that the proxy is being checked.
    std::vector<std::string> testi{richiesta.url};
    if (proxy.Usato()) testi.push_back(TestoDelControllo(proxy));
    AttesaScaricamento attesa(finestra_, conProgresso_, testi, interrotto);
    QObject::connect(risposta.get(), &QNetworkReply::finished, [&attesa] { attesa.Sveglia(); });
    const auto fine = attesa.Attendi(richiesta.limiteMs, [&risposta] { return risposta->isFinished(); });
    if (!risposta->isFinished()) risposta->abort();

    if (fine == AttesaScaricamento::Esito::Annullata) return Interrotta();
    if (const auto rifiuto = Rifiuto(*risposta, richiesta, f)) return *rifiuto;
    if (fine == AttesaScaricamento::Esito::Scaduta) return TempoScaduto(attesa, proxy, richiesta.limiteMs);
    if (Troncata(*risposta)) return RispostaPaginaIncompleta();
    if (ConnessioneFallita(risposta->error()))
        return ConnessioneNonRiuscita(*risposta, attesa, proxy, richiesta.limiteMs);
    return Ricevuta(*risposta, risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
}
