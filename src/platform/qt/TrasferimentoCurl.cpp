#include "platform/qt/TrasferimentoCurl.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <limits>
#include <mutex>
#include <thread>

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
    std::atomic<bool> fermato{false};
    std::atomic<bool> finito{false};
    std::atomic<bool> soloRete{false}; // the thread waits, and nothing but the network or a stop can end its wait
    // Between the two threads: the notice of the end, taken away when the program's thread gives the transfer up
    // (its descriptor is closed then, and may serve another file at once), and whether the multi handle is closed.
    std::mutex guardia;
    AvvisoDalFilo* avviso = nullptr;
    bool multiChiuso = false;

    static std::size_t Corpo(char* dati, std::size_t, std::size_t n, void* questo) {
        auto& s = *static_cast<Stato*>(questo);
        if (s.esito.corpo.size() + n > s.limite) {
            s.esito.troppoGrande = true;
            return 0;
        }
        s.esito.corpo.append(dati, n);
        return n;
    }

    // Each answer's head, line by line: a status line begins an answer (an interim one, a proxy's request for
    // credentials that libcurl answers, the final one), whose own words and body alone count.
    static std::size_t Testa(char* dati, std::size_t, std::size_t n, void* questo) {
        auto& s = *static_cast<Stato*>(questo);
        const std::string riga(dati, n);
        std::string valore;
        if (riga.rfind("HTTP/", 0) == 0) {
            s.esito.motivo = Motivo(riga);
            s.esito.posizione.clear();
            s.esito.corpo.clear();
        } else if (Intestazione(riga, "location:", valore)) {
            s.esito.posizione = valore;
        } else if (Intestazione(riga, "content-length:", valore)) {
            unsigned long long lunghezza = 0;
            std::from_chars(valore.data(), valore.data() + valore.size(), lunghezza);
            if (lunghezza > s.limite) {
                s.esito.troppoGrande = true;
                return 0;
            }
        }
        return n;
    }

    void Imposta(const std::string& url, const QNetworkProxy& proxy) {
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
        // it expanded, each byte counted against the limit.
        curl_easy_setopt(facile, CURLOPT_ACCEPT_ENCODING, "identity");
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
        esito.intero = codice == CURLE_OK;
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
                                     std::function<void()> finito) {
    AvviaCurl();
    stato_ = std::make_shared<Stato>();
    avviso_ = std::make_unique<AvvisoDalFilo>(std::move(finito));
    stato_->avviso = avviso_.get();
    stato_->limite = limiteByte;
    stato_->Imposta(url, proxy);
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
