#include "platform/qt/ClientHttpQt.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>

#include "platform/IndirizzoProxy.h"
#include "platform/qt/ProvaProxy.h"

namespace {

QNetworkProxy ProxyNominato(const ConnessioneHttp& c, const IndirizzoProxy& indirizzo) {
    QNetworkProxy p(QNetworkProxy::HttpProxy, QString::fromStdString(indirizzo.host), indirizzo.porta);
    if (c.autenticazione) {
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

// The system's proxies for this download's manager only: the rest of the process keeps its own setting. It keeps
// the proxy the download goes through, to name it when the download fails there.
class ProxyDiSistema : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& richiesta) override {
        const QList<QNetworkProxy> proxy = systemProxyForQuery(richiesta);
        usato = proxy.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxy.front();
        return proxy;
    }
    QNetworkProxy usato{QNetworkProxy::NoProxy};
};

// The proxy a download goes through; none for a direct connection. The system's is known once the manager has
// asked for it.
struct ProxyInUso {
    QNetworkProxy nominato{QNetworkProxy::NoProxy};
    const ProxyDiSistema* sistema = nullptr;
    QNetworkProxy Proxy() const { return sistema ? sistema->usato : nominato; }
    // "proxy host:porta" or "proxy di sistema host:porta", for the user; empty for a direct connection.
    std::string Nome() const {
        if (Diretta(Proxy())) return {};
        return (sistema ? "proxy di sistema " : "proxy ") + NomeProxy(Proxy());
    }
};

// Gives the manager the connection of the settings; false, with the reason in errore, when the named proxy is no
// proxy address.
bool ImpostaConnessione(QNetworkAccessManager& rete, const ConnessioneHttp& c, ProxyInUso& proxy, std::string& errore) {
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
        auto* sistema = new ProxyDiSistema;
        rete.setProxyFactory(sistema); // the manager owns it
        proxy.sistema = sistema;
        return true;
    }
    }
    return true;
}

// What the proxy said of itself, for the failures Qt knows for the proxy's own: it was reached, and refused to go
// on. nullptr for the others.
const char* GuastoDelProxy(QNetworkReply::NetworkError errore) {
    switch (errore) {
    case QNetworkReply::ProxyConnectionClosedError:
        return "ha chiuso la connessione";
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return "non accetta il nome utente e la password";
    case QNetworkReply::UnknownProxyError:
        return "non ha inoltrato la richiesta";
    default:
        return nullptr;
    }
}

// Why a connection straight to the proxy failed, for the user; nullptr when the proxy took it.
const char* ProxyIrraggiungibile(const QNetworkProxy& proxy) {
    // Long enough for any proxy that works to take a connection; the download has already failed.
    constexpr int AttesaProvaMs = 5000;
    const auto errore = ProvaProxy(proxy, AttesaProvaMs);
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

// The failures that, through a proxy that works, are the proxy's answer about the page's host: not found, refused,
// silent. The client itself never resolves or connects to the page's host through a proxy.
bool HostNonRaggiunto(QNetworkReply::NetworkError errore) {
    return errore == QNetworkReply::HostNotFoundError || errore == QNetworkReply::ConnectionRefusedError ||
           errore == QNetworkReply::TimeoutError;
}

// A connection that failed, for the user. Qt's text names the page's host even when the request never left the
// proxy, and its error numbers do not tell a proxy out of reach from a proxy that could not reach the page's host
// (a proxy not found and a page's host not found are the same number). So the proxy is tried: when a connection
// straight to it fails, the text names the proxy ("Il proxy host:porta ..."), so that the user looks at the
// connection's settings; when the proxy is there, a host not found, refused or silent is the page's host, reached
// through the proxy.
std::string TestoConnessioneFallita(const QNetworkReply& risposta, const ProxyInUso& proxy) {
    const std::string nome = proxy.Nome();
    if (nome.empty()) return risposta.errorString().toStdString();
    if (const char* guasto = GuastoDelProxy(risposta.error())) return "Il " + nome + " " + guasto;
    if (const char* guasto = ProxyIrraggiungibile(proxy.Proxy())) return "Il " + nome + " " + guasto;
    if (HostNonRaggiunto(risposta.error()))
        return "L'host " + NomeHost(risposta.url().host()) + " non \xC3\xA8 raggiungibile tramite il " + nome;
    return risposta.errorString().toStdString();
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
    bool troppoGrande, deviato, troppeDeviazioni, scaduto, annullato;
    int deviazioni;
};

// The refusals of the client's own, whatever status the server had sent by then: the status of a redirect not
// followed, or the 200 of a page cut short, is not the server's answer to the user's request.
std::optional<RispostaHttp> Rifiuto(const QNetworkReply& risposta, const RichiestaHttp& richiesta, Fermata f) {
    if (f.annullato) return std::nullopt;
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
    if (f.scaduto) return RispostaTempoScaduto(richiesta.limiteMs);
    return std::nullopt;
}

} // namespace

ClientHttpQt::ClientHttpQt(QWidget* finestra, bool conProgresso) : finestra_(finestra), conProgresso_(conProgresso) {}
ClientHttpQt::~ClientHttpQt() = default;

RispostaHttp ClientHttpQt::Scarica(const RichiestaHttp& richiesta, const std::function<bool()>& interrotto) {
    if (!IndirizzoWebAmmesso(richiesta.url)) return RispostaIndirizzoNonAmmesso();
    QNetworkAccessManager rete;
    ProxyInUso proxy;
    if (RispostaHttp rifiutata; !ImpostaConnessione(rete, richiesta.connessione, proxy, rifiutata.errore))
        return rifiutata;
    const QUrl indirizzo(QString::fromStdString(richiesta.url));
    QNetworkRequest r{indirizzo};
    // Every redirect is looked at: it may lead only to another web page, and never from https down to http.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // A compressed page is held to the same limit as any other, counted as it expands (below), with the one message.
    r.setDecompressedSafetyCheckThreshold(-1);
    std::unique_ptr<QNetworkReply> risposta(rete.get(r));

    QEventLoop attesa;
    bool scaduto = false, annullato = false, troppoGrande = false, deviato = false, troppeDeviazioni = false;
    int deviazioni = 0;
    QObject::connect(risposta.get(), &QNetworkReply::redirected, [&](const QUrl& verso) {
        if (++deviazioni > MassimoDeviazioni) {
            troppeDeviazioni = true;
            risposta->abort();
            return;
        }
        const bool menoSicuro = indirizzo.scheme().compare("https", Qt::CaseInsensitive) == 0 &&
                                verso.scheme().compare("https", Qt::CaseInsensitive) != 0;
        if (IndirizzoWebAmmesso(verso.toString().toStdString()) && !menoSicuro) {
            emit risposta->redirectAllowed();
            return;
        }
        deviato = true;
        risposta->abort();
    });
    // The body is not read past the limit: a page announced or arriving larger stops the download.
    auto controllaMisura = [&](qint64 ricevuti, qint64 totale) {
        const auto limite = static_cast<qint64>(richiesta.limiteByte);
        if (troppoGrande || (ricevuti <= limite && totale <= limite)) return;
        troppoGrande = true;
        risposta->abort();
    };
    QObject::connect(risposta.get(), &QNetworkReply::downloadProgress, controllaMisura);
    QObject::connect(risposta.get(), &QNetworkReply::metaDataChanged, [&] {
        const QVariant lunghezza = risposta->header(QNetworkRequest::ContentLengthHeader);
        if (lunghezza.isValid()) controllaMisura(0, lunghezza.toLongLong());
    });
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [&] {
        scaduto = true;
        risposta->abort();
    });
    QTimer controllo;
    QObject::connect(&controllo, &QTimer::timeout, [&] {
        if (interrotto && interrotto()) {
            annullato = true;
            risposta->abort();
        }
    });
    std::unique_ptr<QProgressDialog> progresso;
    if (conProgresso_) {
        progresso = std::make_unique<QProgressDialog>(QString::fromStdString(richiesta.url), QObject::tr("&Annulla"), 0,
                                                      0, finestra_);
        progresso->setObjectName("ProgressoScaricamento");
        progresso->setWindowModality(Qt::ApplicationModal);
        progresso->setMinimumDuration(300);
        // The window shows itself once its value was set and the minimum duration has passed; without a value it
        // never would, and the download could not be stopped.
        progresso->setValue(0);
        QObject::connect(progresso.get(), &QProgressDialog::canceled, [&] {
            annullato = true;
            risposta->abort();
        });
    }
    QObject::connect(risposta.get(), &QNetworkReply::finished, &attesa, &QEventLoop::quit);
    limite.start(richiesta.limiteMs);
    controllo.start(50);
    if (!risposta->isFinished()) attesa.exec();
    limite.stop();
    controllo.stop();
    if (progresso) progresso->reset();

    if (const auto rifiuto =
            Rifiuto(*risposta, richiesta, {troppoGrande, deviato, troppeDeviazioni, scaduto, annullato, deviazioni}))
        return *rifiuto;
    RispostaHttp esito;
    if (!ConnessioneFallita(risposta->error()))
        esito.stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (annullato) {
        esito.annullata = true;
        esito.errore = "Interrotto dall'utente";
    } else if (risposta->error() != QNetworkReply::NoError) {
        if (esito.stato > 0) {
            esito.errore = risposta->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
        } else {
            esito.numeroErrore = static_cast<int>(risposta->error());
            esito.errore = TestoConnessioneFallita(*risposta, proxy);
        }
    } else {
        const QByteArray corpo = risposta->readAll();
        esito.corpo.assign(corpo.constData(), static_cast<std::size_t>(corpo.size()));
        esito.riuscita = esito.stato == 0 || (esito.stato >= 200 && esito.stato < 300);
        if (!esito.riuscita)
            esito.errore = risposta->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
    }
    return esito;
}
