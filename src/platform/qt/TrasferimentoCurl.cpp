#include "platform/qt/TrasferimentoCurl.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/ClientHttp.h"
#include "platform/EspansioneCorpo.h"
#include "platform/qt/AvvisoDalFilo.h"

namespace {

// libcurl is set up once for the process, from the program's thread, before any transfer's thread starts.
void AvviaCurl() {
    static const bool avviato = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)avviato;
}

// How long the transfer's poll waits when nothing happens on the network: as long as it takes. A stop wakes it, and
// libcurl shortens the wait to its own timers.
constexpr int AttesaSenzaFine = std::numeric_limits<int>::max();

// The transfers' threads that still run. A counter has nothing to destroy at the program's exit, when one may still
// run.
std::atomic<int> filiInCorso{0};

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
long StatoDellaRiga(const std::string& riga) {
    const std::size_t spazio = riga.find(' ');
    long stato = 0;
    if (spazio != std::string::npos) std::from_chars(riga.data() + spazio + 1, riga.data() + riga.size(), stato);
    return stato;
}

// Whether a head line is the empty one that ends the head.
bool FineTesta(const std::string& riga) {
    return riga.find_first_not_of("\r\n") == std::string::npos;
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

// The failures of libcurl that mean it could not read the server's answer's head: a line that is no header, or a
// head too large for it, which libcurl before 8.6 tells as memory it will not take.
bool RispostaNonLeggibile(CURLcode codice) {
#if LIBCURL_VERSION_NUM >= 0x080600
    if (codice == CURLE_TOO_LARGE) return true;
#endif
    return codice == CURLE_WEIRD_SERVER_REPLY || codice == CURLE_OUT_OF_MEMORY;
}

// The proxy as libcurl takes it: its kind as the scheme, an IPv6 address in brackets. Empty for none.
std::string IndirizzoProxy(const QNetworkProxy& proxy) {
    const char* schema = nullptr;
    switch (proxy.type()) {
    case QNetworkProxy::HttpProxy:
    case QNetworkProxy::HttpCachingProxy:
        schema = "http://";
        break;
    case QNetworkProxy::Socks5Proxy:
        schema = "socks5h://";
        break;
    default:
        return {};
    }
    const std::string host = proxy.hostName().toStdString();
    const bool ipv6 = host.find(':') != std::string::npos;
    return schema + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(proxy.port());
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

// What the program's thread and the transfer's thread share, freed by the last of the two to let it go. The handles are
// the transfer's thread's, which cleans them up; the program's thread only wakes the multi handle, while it is open.
struct TrasferimentoCurl::Stato {
    CURL* facile = curl_easy_init();
    CURLM* multi = curl_multi_init();
    std::size_t limite = 0;
    char erroreCurl[CURL_ERROR_SIZE] = {};
    EsitoTrasferimento esito;
    // The answer whose head is coming, or whose body: its status, its Content-Encoding lines, whether its head has
    // ended, and a page's body as it expands.
    long statoRisposta = 0;
    std::vector<std::string> codifiche;
    bool testaFinita = false;
    std::optional<EspansioneCorpo> espansione;
    std::atomic<bool> fermato{false};
    std::atomic<bool> finito{false};
    std::atomic<bool> soloRete{false}; // the thread waits, and nothing but the network or a stop can end its wait
    // Between the two threads: the notice of the end, taken away when the program's thread gives the transfer up
    // (its descriptor is closed then, and may serve another file at once), and whether the multi handle is closed.
    std::mutex guardia;
    AvvisoDalFilo* avviso = nullptr;
    bool multiChiuso = false;

    // The body as it came on the wire: a page's is expanded as it comes, any other answer's is never read.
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

    // False stops the transfer: the page will not be read, and esito.arrivo says why.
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
        } else if (Intestazione(riga, "content-length:", valore) && StatoConPagina(statoRisposta)) {
            unsigned long long lunghezza = 0;
            std::from_chars(valore.data(), valore.data() + valore.size(), lunghezza);
            if (lunghezza > limite) {
                esito.arrivo = ArrivoRisposta::TroppoGrande;
                return false;
            }
        }
        return true;
    }

    void NuovaRisposta(const std::string& riga) {
        esito.motivo = Motivo(riga);
        esito.posizione.clear();
        statoRisposta = StatoDellaRiga(riga);
        codifiche.clear();
        testaFinita = false;
        espansione.reset();
    }

    // A page's body will come through the expansion its head names; a compression the program does not expand
    // stops the transfer at once.
    bool DopoLaTesta() {
        testaFinita = true;
        if (!StatoConPagina(statoRisposta)) return true;
        espansione.emplace(codifiche, limite);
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

    void Imposta(const std::string& url, const QNetworkProxy& proxy, const std::string& autorita) {
        curl_easy_setopt(facile, CURLOPT_URL, url.c_str());
        curl_easy_setopt(facile, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(facile, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(facile, CURLOPT_NOSIGNAL, 1L);
        // A name lookup still under way when the transfer ends is left to end by itself: libcurl's clean-up would
        // otherwise wait for it as long as the system's resolver takes, whatever the stop or the time limit.
        curl_easy_setopt(facile, CURLOPT_QUICK_EXIT, 1L);
#if LIBCURL_VERSION_NUM >= 0x081400
        // Where the lookups run in the multi handle's own threads, its clean-up would wait for them.
        curl_multi_setopt(multi, CURLMOPT_QUICK_EXIT, 1L);
#endif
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
        ImpostaProxy(proxy);
    }

    // The proxy given, and no other: an empty address keeps libcurl from the environment's http_proxy and no_proxy.
    void ImpostaProxy(const QNetworkProxy& proxy) {
        const std::string indirizzo = IndirizzoProxy(proxy);
        curl_easy_setopt(facile, CURLOPT_PROXY, indirizzo.c_str());
        curl_easy_setopt(facile, CURLOPT_NOPROXY, "");
        if (indirizzo.empty() || proxy.user().isEmpty()) return;
        curl_easy_setopt(facile, CURLOPT_PROXYUSERNAME, proxy.user().toStdString().c_str());
        curl_easy_setopt(facile, CURLOPT_PROXYPASSWORD, proxy.password().toStdString().c_str());
        curl_easy_setopt(facile, CURLOPT_PROXYAUTH, CURLAUTH_BASIC | CURLAUTH_DIGEST | CURLAUTH_NTLM);
    }

    // The transfer's thread: libcurl's loop, woken at once by a stop; then libcurl's clean-up, here, where nothing
    // waits for it, and the notice of the end.
    void Esegui() {
        int attivi = 1;
        while (!fermato && attivi > 0) {
            if (curl_multi_perform(multi, &attivi) != CURLM_OK) break;
            if (attivi > 0) Attendi();
        }
        if (!fermato) Raccogli();
        Chiudi();
        Avvisa();
    }

    // Waits for the network, for libcurl's next timer, or for a stop.
    void Attendi() {
        long prossimo = -1;
        curl_multi_timeout(multi, &prossimo);
        soloRete = prossimo < 0;
        curl_multi_poll(multi, nullptr, 0, AttesaSenzaFine, nullptr);
        soloRete = false;
    }

    // What came, as libcurl ended the transfer.
    void Raccogli() {
        CURLcode codice = CURLE_ABORTED_BY_CALLBACK;
        int rimasti = 0;
        while (CURLMsg* messaggio = curl_multi_info_read(multi, &rimasti))
            if (messaggio->msg == CURLMSG_DONE) codice = messaggio->data.result;
        Concludi(codice);
        esito.errore = Errore(codice);
        curl_easy_getinfo(facile, CURLINFO_RESPONSE_CODE, &esito.stato);
        curl_easy_getinfo(facile, CURLINFO_HTTP_CONNECTCODE, &esito.statoConnect);
        esito.testo = erroreCurl[0] ? erroreCurl : curl_easy_strerror(codice);
    }

    void Chiudi() {
        curl_multi_remove_handle(multi, facile);
        curl_easy_cleanup(facile);
        {
            const std::lock_guard<std::mutex> chiusura(guardia);
            multiChiuso = true;
        }
        curl_multi_cleanup(multi);
    }

    void Avvisa() {
        const std::lock_guard<std::mutex> fine(guardia);
        finito = true;
        if (avviso) avviso->Suona();
    }

    // The program's thread gives the transfer up: no notice any more, and the thread leaves libcurl's loop at once.
    void Abbandona() {
        const std::lock_guard<std::mutex> abbandono(guardia);
        avviso = nullptr;
        fermato = true;
        if (!multiChiuso) curl_multi_wakeup(multi);
    }

    // Starts the transfer's thread, which keeps the state until it has done with it. It is never joined: at the
    // program's exit one that still runs (its lookup blocks in a libcurl without a resolver of its own) ends with the
    // process, holding nothing of the program's but that state.
    static void Avvia(const std::shared_ptr<Stato>& stato) {
        ++filiInCorso;
        try {
            std::thread([s = stato]() mutable {
                s->Esegui();
                s.reset();
                --filiInCorso;
            }).detach();
        } catch (...) {
            --filiInCorso;
            stato->Chiudi();
            throw;
        }
    }
};

TrasferimentoCurl::TrasferimentoCurl(const std::string& url, const QNetworkProxy& proxy, std::size_t limiteByte,
                                     const std::string& autorita, std::function<void()> finito) {
    AvviaCurl();
    stato_ = std::make_shared<Stato>();
    avviso_ = std::make_unique<AvvisoDalFilo>(std::move(finito));
    stato_->avviso = avviso_.get();
    stato_->limite = limiteByte;
    stato_->Imposta(url, proxy, autorita);
    curl_multi_add_handle(stato_->multi, stato_->facile);
    Stato::Avvia(stato_);
}

TrasferimentoCurl::~TrasferimentoCurl() {
    stato_->Abbandona();
}

bool TrasferimentoCurl::Finito() const {
    return stato_->finito;
}

EsitoTrasferimento TrasferimentoCurl::Prendi() {
    return std::move(stato_->esito);
}

bool TrasferimentoCurl::InAttesaDellaRete() const {
    return stato_->soloRete;
}

int TrasferimentoCurl::FiliInCorso() {
    return filiInCorso;
}
