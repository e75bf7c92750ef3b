#include "platform/qt/http/ClientHttpQt.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/attese/Attesa.h"
#include "platform/http/FraseDiStato.h"
#include "platform/http/IndirizzoProxy.h"
#include "platform/programma/Orologio.h"
#include "platform/qt/http/AttesaScaricamento.h"
#include "platform/qt/http/ProvaProxy.h"
#include "platform/qt/http/TrasferimentoCurl.h"

namespace {

// A failure of the connection is told with the number Qt Network gives it (QNetworkReply::NetworkError), which the
// message shows.
using Errore = QNetworkReply::NetworkError;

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

// The proxy a transfer goes through; none for a direct connection.
struct ProxyInUso {
    QNetworkProxy proxy{QNetworkProxy::NoProxy};
    bool sistema = false; // the system's, looked up for the address
    bool Usato() const { return !Diretta(proxy); }
    // "proxy host:porta" or "proxy di sistema host:porta", for the user; empty for a direct connection.
    std::string Nome() const {
        if (!Usato()) return {};
        return (sistema ? "proxy di sistema " : "proxy ") + NomeProxy(proxy);
    }
};

// What the progress window says while the proxy is tried: the named proxy with its address; the system's without it,
// as its address is known only once the window may have shown, too late to be taken into the window's size.
std::string TestoDelControllo(const ProxyInUso& proxy) {
    if (proxy.sistema) return "Verifica del proxy di sistema in corso...";
    return "Verifica del " + proxy.Nome() + " in corso...";
}

// The proxy for one address, as the download's wait gave it: fine says whether the wait ended before it (the user
// stopped the download, or its time was up).
struct ProxyCercato {
    AttesaScaricamento::Esito fine;
    ProxyInUso proxy;
};

// The connection of the settings, for each address the download goes to: the named proxy, none, or the system's
// proxy for that address, looked up under the download's wait.
class Connessione {
public:
    // False, with the reason in errore, when the named proxy is no proxy address.
    bool Imposta(const ConnessioneHttp& c, const CercaProxy& cerca, std::string& errore) {
        switch (c.tipo) {
        case ConnessioneHttp::Tipo::Diretta:
            return true;
        case ConnessioneHttp::Tipo::Proxy: {
            const ProxyLetto letto = LeggiIndirizzoProxy(c.proxy);
            if (!letto.valido) {
                errore = letto.errore;
                return false;
            }
            nominato_ = ProxyNominato(c, letto.indirizzo);
            return true;
        }
        case ConnessioneHttp::Tipo::Sistema:
            cerca_ = cerca;
            return true;
        }
        return true;
    }

    // What the progress window will say while the proxy is tried; nullopt for a direct connection.
    std::optional<std::string> TestoDelControllo() const {
        if (cerca_) return ::TestoDelControllo({{}, true});
        if (Diretta(nominato_)) return std::nullopt;
        return ::TestoDelControllo({nominato_, false});
    }

    // The proxy the transfer of indirizzo goes through.
    ProxyCercato Per(AttesaScaricamento& attesa, const QUrl& indirizzo, Istante scadenza) const {
        if (!cerca_) return {AttesaScaricamento::Esito::Fatta, {nominato_, false}};
        RicercaProxy ricerca(cerca_, indirizzo, [&attesa] { attesa.Sveglia(); });
        const auto fine =
            attesa.Attendi(static_cast<int>(TempoRimasto(scadenza).count()), [&ricerca] { return ricerca.Finita(); });
        if (fine != AttesaScaricamento::Esito::Fatta) return {fine, {}};
        return {fine, {ricerca.Proxy(), true}};
    }

private:
    QNetworkProxy nominato_{QNetworkProxy::NoProxy};
    CercaProxy cerca_;
};

// A connection that failed, as the transfer ended it.
struct Fallimento {
    Errore errore;
    std::string testo; // libcurl's words
    QString host;      // the host of the address the transfer went to
    // For a proxy's request for credentials that ended the transfer, what it was to libcurl.
    RichiestaDelProxy richiesta = RichiestaDelProxy::Nessuna;
};

// What the proxy's request for credentials that ended the download asked, as libcurl met it: the user name and the
// password, when the download had none to give; a way of logging in that the program does not use, whatever the
// settings hold, which were then never sent; or it refused those the download gave. nullptr for none.
const char* RichiestaNonSoddisfatta(RichiestaDelProxy richiesta) {
    switch (richiesta) {
    case RichiestaDelProxy::Credenziali:
        return "chiede un nome utente e una password";
    case RichiestaDelProxy::ModoIgnoto:
        return "chiede un modo di autenticazione che il programma non sa usare";
    case RichiestaDelProxy::Rifiuto:
        return "non accetta il nome utente e la password";
    case RichiestaDelProxy::Nessuna:
        break;
    }
    return nullptr;
}

// What the proxy said of itself, for the failures that are the proxy's own: it was reached, and refused to go on.
// nullptr for the others.
const char* GuastoDelProxy(const Fallimento& f) {
    switch (f.errore) {
    case QNetworkReply::ProxyConnectionClosedError:
        return "ha chiuso la connessione";
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return RichiestaNonSoddisfatta(f.richiesta);
    case QNetworkReply::UnknownProxyError:
        return "non ha inoltrato la richiesta";
    default:
        return nullptr;
    }
}

// The proxy asked for a user name and a password in a way the download answers, and the download had none to give:
// the user is told where to set them.
bool CredenzialiChieste(const Fallimento& f) {
    return f.errore == QNetworkReply::ProxyAuthenticationRequiredError && f.richiesta == RichiestaDelProxy::Credenziali;
}

// How long the check of the proxy waits at most: a proxy that works takes a connection at once, and the user has
// already waited for the download.
constexpr int AttesaProvaMs = 3000;

// Why a connection straight to the proxy failed, for the user; nullptr when the proxy took it.
const char* ProxyIrraggiungibile(EsitoProvaProxy esito) {
    switch (esito) {
    case EsitoProvaProxy::Raggiunto:
        return nullptr;
    case EsitoProvaProxy::Rifiutato:
        return "rifiuta la connessione";
    case EsitoProvaProxy::NonTrovato:
        return "non \xC3\xA8 stato trovato";
    case EsitoProvaProxy::Muto:
        return "non risponde";
    case EsitoProvaProxy::Irraggiungibile:
        break;
    }
    return "non \xC3\xA8 raggiungibile";
}

// What the check of the proxy found.
struct ControlloProxy {
    bool annullato = false;       // the user stopped it
    const char* guasto = nullptr; // why the proxy is out of reach; nullptr when it took the connection
};

// The proxy tried under the download's progress window, which says so and whose Annulla stops the check too; the
// check waits no longer than AttesaProvaMs, nor longer than the page was given.
ControlloProxy ControllaProxy(AttesaScaricamento& attesa, const ProxyInUso& proxy, int limiteMs) {
    attesa.Testo(TestoDelControllo(proxy));
    ProvaProxy prova(proxy.proxy, [&attesa] { attesa.Sveglia(); });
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
bool HostNonRaggiunto(Errore errore) {
    return errore == QNetworkReply::HostNotFoundError || errore == QNetworkReply::ConnectionRefusedError ||
           errore == QNetworkReply::TimeoutError;
}

// A connection that failed, for the user. Through a proxy the proxy is tried (guastoProxy is what the check found):
// when a connection straight to it fails, the text names the proxy ("Il proxy host:porta ..."), so that the user
// looks at the connection's settings; when the proxy is there, a host not found, refused or silent is the page's
// host, reached through the proxy.
std::string TestoConnessioneFallita(const Fallimento& f, const ProxyInUso& proxy, const char* guastoProxy) {
    if (!proxy.Usato()) return f.testo;
    const char* guasto = GuastoDelProxy(f);
    if (!guasto) guasto = guastoProxy;
    if (guasto) return "Il " + proxy.Nome() + " " + guasto;
    if (HostNonRaggiunto(f.errore))
        return "L'host " + NomeHost(f.host) + " non \xC3\xA8 raggiungibile tramite il " + proxy.Nome();
    return f.testo;
}

// A connection that failed, told with its number; through a proxy that said nothing of itself, the proxy is checked
// first.
RispostaHttp ConnessioneNonRiuscita(const Fallimento& f, AttesaScaricamento& attesa, const ProxyInUso& proxy,
                                    int limiteMs) {
    const char* guastoProxy = nullptr;
    if (proxy.Usato() && !GuastoDelProxy(f)) {
        const ControlloProxy controllo = ControllaProxy(attesa, proxy, limiteMs);
        if (controllo.annullato) return Interrotta();
        guastoProxy = controllo.guasto;
    }
    RispostaHttp esito;
    esito.numeroErrore = static_cast<int>(f.errore);
    esito.errore = TestoConnessioneFallita(f, proxy, guastoProxy);
    esito.proxyVuoleCredenziali = proxy.Usato() && CredenzialiChieste(f);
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

// A lookup of the system's proxy that did not end before the wait did: the user stopped the download, or its time was
// up while the program waited on the system's proxy setting, where the user is sent to look.
RispostaHttp RicercaFinita(AttesaScaricamento::Esito fine, int limiteMs) {
    if (fine == AttesaScaricamento::Esito::Annullata) return Interrotta();
    return RispostaRicercaProxyScaduta(limiteMs);
}

// The proxy's answer to the CONNECT of an https page, when it did not open the way: it could not find the page's
// host, the host refused it, it wants credentials, or it would not say.
Errore ErroreDelConnect(long stato) {
    switch (stato) {
    case 404:
        return QNetworkReply::HostNotFoundError;
    case 503:
        return QNetworkReply::ConnectionRefusedError;
    case 407:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    default:
        return QNetworkReply::UnknownProxyError;
    }
}

// Whether an answer's status is the proxy's request for credentials: a 407 through a proxy, which takes the request
// of an http page itself, is the proxy's own answer, not the page's server's.
bool CredenzialiDalProxy(long stato, const ProxyInUso& proxy) {
    return proxy.Usato() && stato == 407;
}

// What a transfer brought that is no page: the connection failed (to the server, or to the proxy, or the proxy would
// not go on), or nullopt when the server answered.
std::optional<Errore> Guasto(const EsitoTrasferimento& e, const ProxyInUso& proxy) {
    if (e.statoConnect >= 300) return ErroreDelConnect(e.statoConnect);
    if (CredenzialiDalProxy(e.stato, proxy)) return QNetworkReply::ProxyAuthenticationRequiredError;
    if (e.stato > 0) return std::nullopt;
    return e.errore;
}

// An answer that came, refused as it came: past the limit, a head or a compression the program cannot read, a part
// of the page, or a page whose body did not come whole (short of its Content-Length, closed before its last chunk or
// before its compression's end, or the connection failed under it). A body without a length or chunks, and without
// compression, ends with its connection, and is whole whenever that closes. nullopt for an answer to look at.
std::optional<RispostaHttp> Rifiutata(const EsitoTrasferimento& e, std::size_t limiteByte) {
    switch (e.arrivo) {
    case ArrivoRisposta::TroppoGrande:
        return RispostaPaginaTroppoGrande(limiteByte);
    case ArrivoRisposta::Illeggibile:
        return RispostaIlleggibile();
    case ArrivoRisposta::CompressioneIgnota:
        return RispostaCompressioneIgnota();
    case ArrivoRisposta::Troncata:
        if (PortataDelloStato(e.stato) == PortataStato::Pagina) return RispostaPaginaIncompleta();
        break;
    case ArrivoRisposta::Intera:
        break;
    }
    if (PortataDelloStato(e.stato) == PortataStato::Parte) return RispostaPaginaIncompleta();
    return std::nullopt;
}

// The server's answer: the page (empty, for a status that says so), or the status it gave in its place, in the
// server's words or, where it sent none (HTTP/2 never does), the status's own.
RispostaHttp Ricevuta(EsitoTrasferimento& e) {
    RispostaHttp esito;
    esito.stato = static_cast<int>(e.stato);
    switch (PortataDelloStato(e.stato)) {
    case PortataStato::Pagina:
        esito.corpo = std::move(e.corpo);
        [[fallthrough]];
    case PortataStato::PaginaVuota:
        esito.riuscita = true;
        break;
    case PortataStato::Parte:
    case PortataStato::Nessuna:
        esito.errore = e.motivo.empty() ? FraseDiStato(e.stato) : e.motivo;
        break;
    }
    return esito;
}

// A real page is never this many redirects away; a chain this long goes round in a circle.
constexpr int MassimoDeviazioni = 20;

// Where a redirect leads: its Location resolved against the address that gave it; nullopt for an answer that is no
// redirect.
std::optional<QUrl> Deviazione(const EsitoTrasferimento& e, const QUrl& indirizzo) {
    const bool rimanda = e.stato == 301 || e.stato == 302 || e.stato == 303 || e.stato == 307 || e.stato == 308;
    if (!rimanda || e.posizione.empty()) return std::nullopt;
    return indirizzo.resolved(QUrl(QString::fromStdString(e.posizione)));
}

// A redirect the download does not follow: to what is no web page, or from https down to http; nullopt for one it
// follows.
std::optional<RispostaHttp> DeviazioneRifiutata(const QUrl& da, const QUrl& verso) {
    if (!IndirizzoWebAmmesso(verso.toString().toStdString())) return RispostaDeviazioneNonAmmessa();
    const bool menoSicura = da.scheme().compare("https", Qt::CaseInsensitive) == 0 &&
                            verso.scheme().compare("https", Qt::CaseInsensitive) != 0;
    if (menoSicura) return RispostaDeviazioneNonProtetta();
    return std::nullopt;
}

// One transfer under the download's wait, which ends it when the time is up or the user stops it.
struct Passo {
    AttesaScaricamento::Esito fine;
    EsitoTrasferimento esito;  // what came, when the transfer ended
    long statoUltimaTesta = 0; // when it did not: the status of the last head that came
};

Passo Trasferisci(AttesaScaricamento& attesa, const QUrl& indirizzo, const ProxyInUso& proxy, std::size_t limiteByte,
                  const std::string& autorita, Istante scadenza) {
    TrasferimentoCurl trasferimento(indirizzo.toString(QUrl::FullyEncoded).toStdString(), proxy.proxy, limiteByte,
                                    autorita, [&attesa] { attesa.Sveglia(); });
    const auto fine = attesa.Attendi(static_cast<int>(TempoRimasto(scadenza).count()),
                                     [&trasferimento] { return trasferimento.Finito(); });
    if (fine != AttesaScaricamento::Esito::Fatta) return {fine, {}, trasferimento.StatoUltimaTesta()};
    return {fine, trasferimento.Prendi()};
}

// A transfer whose wait ended first: the user stopped the download, or its time was up. The time limit passed while
// the last answer that came was the proxy's request for credentials is the proxy's: a request libcurl answers, whose
// body it reads through first, or one whose head never ended, held the download, not the page.
RispostaHttp AttesaFinita(const Passo& passo, AttesaScaricamento& attesa, const ProxyInUso& proxy, int limiteMs) {
    if (passo.fine == AttesaScaricamento::Esito::Annullata) return Interrotta();
    if (CredenzialiDalProxy(passo.statoUltimaTesta, proxy))
        return RispostaRichiestaDelProxyScaduta(proxy.Nome(), limiteMs);
    return TempoScaduto(attesa, proxy, limiteMs);
}

} // namespace

ClientHttpQt::ClientHttpQt(QWidget* finestra, bool conProgresso, CercaProxy cerca, std::string autorita)
    : finestra_(finestra), conProgresso_(conProgresso),
      cerca_(cerca ? std::move(cerca) : CercaProxy(&QNetworkProxyFactory::systemProxyForQuery)),
      autorita_(std::move(autorita)) {}
ClientHttpQt::~ClientHttpQt() = default;

RispostaHttp ClientHttpQt::Scarica(const RichiestaHttp& richiesta, const std::function<bool()>& interrotto) {
    if (!IndirizzoWebAmmesso(richiesta.url)) return RispostaIndirizzoNonAmmesso();
    QUrl indirizzo(QString::fromStdString(richiesta.url));
    Connessione connessione;
    if (RispostaHttp rifiutata; !connessione.Imposta(richiesta.connessione, cerca_, rifiutata.errore)) return rifiutata;
    // The window says what the download waits for, and then, through a proxy, that the proxy is being checked.
    std::vector<std::string> testi{richiesta.url};
    if (auto controllo = connessione.TestoDelControllo()) testi.push_back(*controllo);
    AttesaScaricamento attesa(finestra_, conProgresso_, testi, interrotto);
    // The time limit is the whole download's, redirects and lookups of the system's proxy included, on the program's
    // clock.
    const Istante scadenza = Ora() + std::chrono::milliseconds(richiesta.limiteMs);
    for (int deviazioni = 0;; ++deviazioni) {
        const ProxyCercato cercato = connessione.Per(attesa, indirizzo, scadenza);
        const ProxyInUso& proxy = cercato.proxy;
        if (cercato.fine != AttesaScaricamento::Esito::Fatta) return RicercaFinita(cercato.fine, richiesta.limiteMs);
        Passo passo = Trasferisci(attesa, indirizzo, proxy, richiesta.limiteByte, autorita_, scadenza);
        if (passo.fine != AttesaScaricamento::Esito::Fatta)
            return AttesaFinita(passo, attesa, proxy, richiesta.limiteMs);
        EsitoTrasferimento& e = passo.esito;
        if (const auto errore = Guasto(e, proxy))
            return ConnessioneNonRiuscita({*errore, e.testo, indirizzo.host(), e.richiestaDelProxy}, attesa, proxy,
                                          richiesta.limiteMs);
        if (auto rifiutata = Rifiutata(e, richiesta.limiteByte)) return *rifiutata;
        const auto verso = Deviazione(e, indirizzo);
        if (!verso) return Ricevuta(e);
        if (deviazioni == MassimoDeviazioni) return RispostaTroppeDeviazioni();
        if (auto rifiutata = DeviazioneRifiutata(indirizzo, *verso)) return *rifiutata;
        indirizzo = *verso;
    }
}
