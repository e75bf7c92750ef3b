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

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/IndirizzoProxy.h"

namespace {

QNetworkProxy ProxyNominato(const ConnessioneHttp& c, const IndirizzoProxy& indirizzo) {
    QNetworkProxy p(QNetworkProxy::HttpProxy, QString::fromStdString(indirizzo.host), indirizzo.porta);
    if (c.autenticazione) {
        p.setUser(QString::fromStdString(c.utente));
        p.setPassword(QString::fromStdString(c.password));
    }
    return p;
}

// The proxy as the user finds it in the settings: host:port, an IPv6 address in brackets.
std::string NomeProxy(const std::string& host, std::uint16_t porta) {
    const std::string nome = host.find(':') == std::string::npos ? host : "[" + host + "]";
    return nome + ":" + std::to_string(porta);
}

// The system's proxies for this download's manager only: the rest of the process keeps its own setting. It keeps
// the proxy the download goes through, to name it when the download cannot reach it.
class ProxyDiSistema : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& richiesta) override {
        const QList<QNetworkProxy> proxy = systemProxyForQuery(richiesta);
        const bool diretta = proxy.isEmpty() || proxy.front().type() == QNetworkProxy::NoProxy ||
                             proxy.front().type() == QNetworkProxy::DefaultProxy;
        usato = diretta ? std::string() : NomeProxy(proxy.front().hostName().toStdString(), proxy.front().port());
        return proxy;
    }
    std::string usato;
};

// The proxy a download goes through, named for the user; empty for a direct connection. The system's is known once
// the manager has asked for it.
struct ProxyInUso {
    std::string nominato;
    const ProxyDiSistema* sistema = nullptr;
    std::string Nome() const {
        if (!sistema) return nominato.empty() ? nominato : "Il proxy " + nominato;
        return sistema->usato.empty() ? sistema->usato : "Il proxy di sistema " + sistema->usato;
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
        rete.setProxy(ProxyNominato(c, letto.indirizzo));
        proxy.nominato = NomeProxy(letto.indirizzo.host, letto.indirizzo.porta);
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

// What went wrong at the proxy, for the failures that are the proxy's; nullptr for the others. Through a proxy the
// client never resolves or connects to the page's host itself: a host not found, a refusal or no answer is the
// proxy's too.
const char* GuastoDelProxy(QNetworkReply::NetworkError errore) {
    switch (errore) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
        return "rifiuta la connessione";
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
        return "non \xC3\xA8 stato trovato";
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return "non risponde";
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

// A connection that failed, for the user. Qt's text of a failure at the proxy names the page's host, whose server
// got no request: the text names the proxy (proxy, "Il proxy host:porta"), so that the user looks at the
// connection's settings.
std::string TestoConnessioneFallita(const QNetworkReply& risposta, const std::string& proxy) {
    const char* guasto = proxy.empty() ? nullptr : GuastoDelProxy(risposta.error());
    if (!guasto) return risposta.errorString().toStdString();
    return proxy + " " + guasto;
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
    // A chain of redirects that goes round ends on an interim or a redirect status of its own, with no page.
    const bool giro = f.deviazioni > 0 && ((stato > 0 && stato < 200) || (stato >= 300 && stato < 400));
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
    esito.stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (annullato) {
        esito.annullata = true;
        esito.errore = "Interrotto dall'utente";
    } else if (risposta->error() != QNetworkReply::NoError) {
        if (esito.stato > 0) {
            esito.errore = risposta->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
        } else {
            esito.numeroErrore = static_cast<int>(risposta->error());
            esito.errore = TestoConnessioneFallita(*risposta, proxy.Nome());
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
