#include "platform/qt/http/TrasferimentoCurl.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/http/ClientHttp.h"
#include "platform/http/DelimitazioneCorpo.h"
#include "platform/http/EspansioneCorpo.h"

namespace {

// Whether a header line begins with name (letter case ignored); the value follows.
bool Intestazione(const std::string& riga, const char* nome, std::string& valore) {
    const std::size_t n = std::char_traits<char>::length(nome);
    if (riga.size() < n || !std::equal(riga.begin(), riga.begin() + static_cast<std::ptrdiff_t>(n), nome,
                                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
        return false;
    const std::size_t inizio = riga.find_first_not_of(" \t", n);
    const std::size_t fine = riga.find_last_not_of(" \t\r\n");
    valore = inizio == std::string::npos || fine < inizio ? std::string() : riga.substr(inizio, fine - inizio + 1);
    return true;
}

// The reason phrase of a status line ("HTTP/1.1 404 Not Found").
std::string Motivo(const std::string& riga) {
    const std::size_t stato = riga.find(' ');
    const std::size_t motivo = stato == std::string::npos ? stato : riga.find(' ', stato + 1);
    if (motivo == std::string::npos) return {};
    const std::size_t fine = riga.find_last_not_of("\r\n");
    return fine <= motivo ? std::string() : riga.substr(motivo + 1, fine - motivo);
}

// The status a status line gives ("HTTP/1.1 404 Not Found", "HTTP/2 404 "); 0 when it gives none.
long StatoDellaRiga(std::string_view riga) {
    const std::size_t spazio = riga.find(' ');
    long stato = 0;
    if (spazio != std::string::npos) std::from_chars(riga.data() + spazio + 1, riga.data() + riga.size(), stato);
    return stato;
}

// Whether a request's head gives the proxy the user name and the password: a Proxy-Authorization line, other than
// the opening message of NTLM (its signature and type 1 in base64), which only asks the proxy for its challenge.
bool DaLeCredenziali(std::string_view testa) {
    for (std::size_t inizio = 0; inizio < testa.size();) {
        const std::size_t fine = std::min(testa.find('\n', inizio), testa.size());
        std::string valore;
        if (Intestazione(std::string(testa.substr(inizio, fine - inizio)), "proxy-authorization:", valore))
            return valore.rfind("NTLM TlRMTVNTUAAB", 0) != 0;
        inizio = fine + 1;
    }
    return false;
}

// Whether a Proxy-Authenticate value offers a way of giving the credentials that the transfer lets libcurl answer
// (ImpostaProxy): Basic, Digest, or NTLM where libcurl has it. Each challenge begins with its way's name, alone or
// followed by a space; the parameters after it are each name=value.
bool SfidaCheCurlRisponde(std::string_view valore) {
    const bool ntlm = (curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_NTLM) != 0;
    for (std::size_t inizio = 0; inizio <= valore.size();) {
        const std::size_t virgola = std::min(valore.find(',', inizio), valore.size());
        std::string_view pezzo = valore.substr(inizio, virgola - inizio);
        pezzo.remove_prefix(std::min(pezzo.find_first_not_of(" \t"), pezzo.size()));
        std::string metodo(pezzo.substr(0, pezzo.find_first_of(" \t")));
        std::transform(metodo.begin(), metodo.end(), metodo.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (metodo == "basic" || metodo == "digest" || (ntlm && metodo == "ntlm")) return true;
        inizio = virgola + 1;
    }
    return false;
}

// Whether a head line is the empty one that ends the head.
bool FineTesta(const std::string& riga) {
    return riga.find_first_not_of("\r\n") == std::string::npos;
}

// Whether an answer of the status has a body to frame: every one but a 204 and a 304, and the interim ones.
bool HaCorpo(long stato) {
    return stato >= 200 && stato != 204 && stato != 304;
}

// How a page came whose expansion could take no more of its body.
ArrivoRisposta ArrivoDellEspansione(EspansioneCorpo::Stato stato) {
    switch (stato) {
    case EspansioneCorpo::Stato::Sconosciuta:
        return ArrivoRisposta::CompressioneIgnota;
    case EspansioneCorpo::Stato::Guasta:
        return ArrivoRisposta::Illeggibile;
    case EspansioneCorpo::Stato::TroppoGrande:
        return ArrivoRisposta::TroppoGrande;
    case EspansioneCorpo::Stato::InCorso:
        break;
    }
    return ArrivoRisposta::Intera;
}

// The failures of libcurl that mean it could not read the server's answer's head: a line that is no header, a head
// too large for it, which libcurl before 8.6 tells as memory it will not take, or more compressions stacked than it
// takes, which it refuses before the body comes, as the program's expansion would.
bool RispostaNonLeggibile(CURLcode codice) {
#if LIBCURL_VERSION_NUM >= 0x080600
    if (codice == CURLE_TOO_LARGE) return true;
#endif
    return codice == CURLE_WEIRD_SERVER_REPLY || codice == CURLE_OUT_OF_MEMORY || codice == CURLE_BAD_CONTENT_ENCODING;
}

// The proxy as libcurl takes it: its kind as the scheme. Empty for none.
std::string IndirizzoProxy(const QNetworkProxy& proxy) {
    switch (proxy.type()) {
    case QNetworkProxy::HttpProxy:
    case QNetworkProxy::HttpCachingProxy:
        return "http://" + HostEPortaCurl(proxy);
    case QNetworkProxy::Socks5Proxy:
        return "socks5h://" + HostEPortaCurl(proxy);
    default:
        return {};
    }
}

// A transfer that failed, by libcurl's outcome. A name not found and a connection refused have one number each,
// whether they were the page's host's or the proxy's: the message says which.
QNetworkReply::NetworkError Errore(CURLcode codice) {
    switch (codice) {
    case CURLE_OK:
        return QNetworkReply::NoError;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QNetworkReply::HostNotFoundError;
    case CURLE_COULDNT_CONNECT:
        return QNetworkReply::ConnectionRefusedError;
    case CURLE_OPERATION_TIMEDOUT:
        return QNetworkReply::TimeoutError;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        return QNetworkReply::SslHandshakeFailedError;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return QNetworkReply::RemoteHostClosedError;
    case CURLE_WEIRD_SERVER_REPLY:
        return QNetworkReply::ProtocolFailure;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

} // namespace

// What the program's thread and the transfer's thread share, freed by the last of the two to let it go: libcurl's
// handles, and what the transfer reads of the answer, which the program's thread reads once the transfer has ended.
// The easy handle is reached through the loop that owns it, set up before the transfer starts and read while libcurl
// still holds it open, and kept nowhere else.
struct TrasferimentoCurl::Stato {
    CicloCurl ciclo;
    std::size_t limite = 0;
    // libcurl answers a proxy's request for credentials itself when it has some to give, and has not yet given them:
    // whether the last request sent gave them.
    bool credenzialiAlProxy = false;
    bool credenzialiDate = false;
    // The status of the last head that came, the proxy's answer to a CONNECT included; read by the program's thread
    // while the transfer runs.
    std::atomic<long> statoUltimaTesta{0};
    // Whether that head, a proxy's request for credentials, offers a way of giving them that libcurl answers; and
    // whether one came whole that libcurl does not answer (CurlRisponde): libcurl would read its body to its end
    // first, and the transfer ends at its head.
    bool sfidaCheCurlRisponde = false;
    bool richiestaSenzaRisposta = false;
    char erroreCurl[CURL_ERROR_SIZE] = {};
    EsitoTrasferimento esito;
    // The answer whose head is coming, or whose body: its status, its Content-Encoding lines, whether it came in an
    // HTTP/2 or HTTP/3 stream, which tells where its body ends by itself, or else what its head says of that end,
    // whether its head has ended, and a page's body as it expands.
    long statoRisposta = 0;
    std::vector<std::string> codifiche;
    bool inUnFlusso = false;
    DelimitazioneCorpo delimitazione;
    bool testaFinita = false;
    std::optional<EspansioneCorpo> espansione;
    // The transfer stopped where the head of an answer whose body is no page ended: that answer came whole.
    bool bastaLaTesta = false;

    // The body as it came on the wire: a page's is expanded as it comes; another answer's, which only a proxy's
    // request for credentials lets come, is passed over.
    static std::size_t Corpo(char* dati, std::size_t, std::size_t n, void* questo) {
        auto& s = *static_cast<Stato*>(questo);
        if (!s.espansione || s.espansione->Aggiungi({dati, n})) return n;
        s.esito.arrivo = ArrivoDellEspansione(s.espansione->Esito());
        return 0;
    }

    // Each answer's head, line by line: a status line begins an answer (an interim one, a proxy's request for
    // credentials that libcurl answers, the final one), whose own words and body alone count.
    static std::size_t Testa(char* dati, std::size_t, std::size_t n, void* questo) {
        return static_cast<Stato*>(questo)->RigaDiTesta(std::string(dati, n)) ? n : 0;
    }

    // False stops the transfer: the page will not be read, and esito.arrivo says why, or the answer came whole.
    bool RigaDiTesta(const std::string& riga) {
        std::string valore;
        if (riga.rfind("HTTP/", 0) == 0) {
            NuovaRisposta(riga);
        } else if (testaFinita) {
            // a chunked body's trailer, after the head that counts
        } else if (FineTesta(riga)) {
            return DopoLaTesta();
        } else if (Intestazione(riga, "location:", valore)) {
            esito.posizione = valore;
        } else if (Intestazione(riga, "content-encoding:", valore)) {
            codifiche.push_back(valore);
        } else if (Intestazione(riga, "transfer-encoding:", valore)) {
            delimitazione.TransferEncoding(valore);
        } else if (Intestazione(riga, "content-length:", valore)) {
            delimitazione.ContentLength(valore);
        }
        return true;
    }

    // A status line begins an answer whose head tells everything anew; an HTTP/2 or HTTP/3 stream tells its body's end
    // by itself.
    void NuovaRisposta(const std::string& riga) {
        esito.motivo = Motivo(riga);
        esito.posizione.clear();
        statoRisposta = StatoDellaRiga(riga);
        codifiche.clear();
        inUnFlusso = riga.rfind("HTTP/2", 0) == 0 || riga.rfind("HTTP/3", 0) == 0;
        delimitazione = DelimitazioneCorpo(riga.rfind("HTTP/1.0", 0) == 0);
        testaFinita = false;
        espansione.reset();
    }

    // Whether another answer follows in the same transfer: an interim one's (1xx), or a proxy's request for
    // credentials that libcurl answers (and whose body it reads itself).
    bool RispostaDiPassaggio() const { return statoRisposta < 200 || (statoRisposta == 407 && CurlRisponde()); }

    // Whether libcurl answers the proxy's request for credentials whose head came: it has some that the last request
    // did not give, and the proxy offers a way to give them that libcurl knows. A 407 to a request that gave them
    // refuses them, and one without credentials to give or a way to give them cannot be answered: libcurl has nothing
    // more to try.
    bool CurlRisponde() const { return credenzialiAlProxy && !credenzialiDate && sfidaCheCurlRisponde; }

    // What the proxy's request for credentials whose head is coming is to libcurl: a refusal of those the last request
    // gave; a request for them in a way libcurl answers, when it has none to give; else a way it does not use. One it
    // answers is followed by another answer, which tells anew.
    RichiestaDelProxy Richiesta() const {
        if (credenzialiDate) return RichiestaDelProxy::Rifiuto;
        if (sfidaCheCurlRisponde && !credenzialiAlProxy) return RichiestaDelProxy::Credenziali;
        return RichiestaDelProxy::ModoIgnoto;
    }

    // What libcurl tells of the heads it sends and of those that come, line by line, the proxy's answers to a CONNECT
    // included, which the head's callback does not see.
    static int Traccia(CURL*, curl_infotype tipo, char* dati, std::size_t n, void* questo) {
        auto& s = *static_cast<Stato*>(questo);
        const std::string_view testo(dati, n);
        if (tipo == CURLINFO_HEADER_OUT) s.credenzialiDate = DaLeCredenziali(testo);
        if (tipo == CURLINFO_HEADER_IN) s.RigaArrivata(std::string(testo));
        return 0;
    }

    // What a proxy's request for credentials is to libcurl is kept as each line of its head comes: the head's callback,
    // which may end the transfer at the head's end, is told of that end before this one.
    void RigaArrivata(const std::string& riga) {
        std::string valore;
        if (riga.rfind("HTTP/", 0) == 0) {
            statoUltimaTesta = StatoDellaRiga(riga);
            sfidaCheCurlRisponde = false;
        } else if (Intestazione(riga, "proxy-authenticate:", valore)) {
            sfidaCheCurlRisponde = sfidaCheCurlRisponde || SfidaCheCurlRisponde(valore);
        } else if (FineTesta(riga) && statoUltimaTesta == 407 && !CurlRisponde()) {
            richiestaSenzaRisposta = true;
        }
        if (statoUltimaTesta == 407) esito.richiestaDelProxy = Richiesta();
    }

    // libcurl's progress, told between its reads: a proxy's request for credentials it does not answer ends the
    // transfer, the CONNECT of an https page included, whose body libcurl reads before the head's callback could.
    static int Progresso(void* questo, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Stato*>(questo)->richiestaSenzaRisposta ? 1 : 0;
    }

    // A final answer whose head frames its body in a way HTTP calls invalid is refused at once, whatever its status:
    // neither its body nor where it ends can be known. A page's body will come through the expansion its head names;
    // a page announced longer than the limit, and a coding the program does not undo, stop the transfer at once. The
    // body of any other final answer is no page, and is not waited for: a redirect is followed, and an error told, as
    // soon as its head came, however long its body says it is, or is.
    bool DopoLaTesta() {
        testaFinita = true;
        if (RispostaDiPassaggio()) return true;
        if (HaCorpo(statoRisposta) && delimitazione.Invalida()) {
            esito.arrivo = ArrivoRisposta::Illeggibile;
            return false;
        }
        if (PortataDelloStato(statoRisposta) != PortataStato::Pagina) {
            bastaLaTesta = true;
            return false;
        }
        if (delimitazione.PiuLungoDi(limite)) {
            esito.arrivo = ArrivoRisposta::TroppoGrande;
            return false;
        }
        espansione.emplace(codifiche, limite, inUnFlusso ? FineDelCorpo::DalTrasferimento : delimitazione.Fine(),
                           delimitazione.Codifiche());
        esito.arrivo = ArrivoDellEspansione(espansione->Esito());
        return esito.arrivo == ArrivoRisposta::Intera;
    }

    // How the answer came, once libcurl ended the transfer with codice.
    ArrivoRisposta Arrivo(CURLcode codice) const {
        if (esito.arrivo != ArrivoRisposta::Intera) return esito.arrivo; // a callback stopped it, and said why
        if (codice != CURLE_OK)
            return RispostaNonLeggibile(codice) ? ArrivoRisposta::Illeggibile : ArrivoRisposta::Troncata;
        return !espansione || espansione->Finita() ? ArrivoRisposta::Intera : ArrivoRisposta::Troncata;
    }

    void Concludi(CURLcode codice) {
        esito.arrivo = Arrivo(codice);
        if (espansione) esito.corpo = espansione->Prendi();
    }

    void Imposta(CURL* facile, const std::string& url, const QNetworkProxy& proxy, const std::string& autorita) {
        curl_easy_setopt(facile, CURLOPT_URL, url.c_str());
        curl_easy_setopt(facile, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(facile, CURLOPT_FOLLOWLOCATION, 0L);
        // The page as the server holds it, whose length the head tells; a server that compresses it all the same has
        // it handed on as it came, to be expanded here up to its stream's end, each expanded byte counted against the
        // limit.
        curl_easy_setopt(facile, CURLOPT_ACCEPT_ENCODING, "identity");
        curl_easy_setopt(facile, CURLOPT_HTTP_CONTENT_DECODING, 0L);
        if (!autorita.empty()) curl_easy_setopt(facile, CURLOPT_CAINFO, autorita.c_str());
        curl_easy_setopt(facile, CURLOPT_USERAGENT, "Mozilla/5.0");
        curl_easy_setopt(facile, CURLOPT_ERRORBUFFER, erroreCurl);
        curl_easy_setopt(facile, CURLOPT_WRITEFUNCTION, &Stato::Corpo);
        curl_easy_setopt(facile, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(facile, CURLOPT_HEADERFUNCTION, &Stato::Testa);
        curl_easy_setopt(facile, CURLOPT_HEADERDATA, this);
        // The proxy's answer to a CONNECT is no answer of the page's server.
        curl_easy_setopt(facile, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        curl_easy_setopt(facile, CURLOPT_DEBUGFUNCTION, &Stato::Traccia);
        curl_easy_setopt(facile, CURLOPT_DEBUGDATA, this);
        curl_easy_setopt(facile, CURLOPT_VERBOSE, 1L); // what Traccia is told
        curl_easy_setopt(facile, CURLOPT_XFERINFOFUNCTION, &Stato::Progresso);
        curl_easy_setopt(facile, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(facile, CURLOPT_NOPROGRESS, 0L);
        ImpostaProxy(facile, proxy);
    }

    // The proxy given; none for NoProxy.
    void ImpostaProxy(CURL* facile, const QNetworkProxy& proxy) {
        const std::string indirizzo = IndirizzoProxy(proxy);
        if (indirizzo.empty()) return;
        curl_easy_setopt(facile, CURLOPT_PROXY, indirizzo.c_str());
        if (proxy.user().isEmpty()) return;
        curl_easy_setopt(facile, CURLOPT_PROXYUSERNAME, proxy.user().toStdString().c_str());
        curl_easy_setopt(facile, CURLOPT_PROXYPASSWORD, proxy.password().toStdString().c_str());
        curl_easy_setopt(facile, CURLOPT_PROXYAUTH, CURLAUTH_BASIC | CURLAUTH_DIGEST | CURLAUTH_NTLM);
        credenzialiAlProxy = true;
    }

    // What came, as libcurl ended the transfer with codice, its handle still open.
    void Raccogli(CURL* facile, CURLcode codice) {
        if (bastaLaTesta) codice = CURLE_OK; // the stop was the transfer's own
        Concludi(codice);
        esito.errore = Errore(codice);
        curl_easy_getinfo(facile, CURLINFO_RESPONSE_CODE, &esito.stato);
        curl_easy_getinfo(facile, CURLINFO_HTTP_CONNECTCODE, &esito.statoConnect);
        esito.testo = erroreCurl[0] ? erroreCurl : curl_easy_strerror(codice);
    }

    static std::shared_ptr<Stato> Nuovo(const std::string& url, const QNetworkProxy& proxy, std::size_t limite,
                                        const std::string& autorita) {
        auto stato = std::make_shared<Stato>();
        stato->limite = limite;
        stato->Imposta(stato->ciclo.Facile(), url, proxy, autorita);
        return stato;
    }
};

TrasferimentoCurl::TrasferimentoCurl(const std::string& url, const QNetworkProxy& proxy, std::size_t limiteByte,
                                     const std::string& autorita, std::function<void()> finito)
    : stato_(Stato::Nuovo(url, proxy, limiteByte, autorita)),
      filo_(
          std::shared_ptr<CicloCurl>(stato_, &stato_->ciclo),
          [s = stato_](CURL* facile, CURLcode codice) { s->Raccogli(facile, codice); }, std::move(finito)) {}

TrasferimentoCurl::~TrasferimentoCurl() = default;

bool TrasferimentoCurl::Finito() const {
    return filo_.Finito();
}

long TrasferimentoCurl::StatoUltimaTesta() const {
    return stato_->statoUltimaTesta;
}

EsitoTrasferimento TrasferimentoCurl::Prendi() {
    return std::move(stato_->esito);
}
