#include "platform/qt/http/FiloCurl.h"

#include <limits>
#include <utility>

namespace {

// libcurl is set up once for the process, from the program's thread, before any connection's thread starts.
void AvviaCurl() {
    static const bool avviato = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)avviato;
}

// How long the connection's poll waits when nothing happens on the network: as long as it takes. A stop wakes it, and
// libcurl shortens the wait to its own timers.
constexpr int AttesaSenzaFine = std::numeric_limits<int>::max();

} // namespace

std::string HostEPortaCurl(const QNetworkProxy& proxy) {
    const std::string host = proxy.hostName().toStdString();
    const bool ipv6 = host.find(':') != std::string::npos;
    return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(proxy.port());
}

CicloCurl::CicloCurl() {
    AvviaCurl();
    facile_ = curl_easy_init();
    multi_ = curl_multi_init();
    curl_easy_setopt(facile_, CURLOPT_NOSIGNAL, 1L);
    // A name lookup still under way when the connection ends is left to end by itself: libcurl's clean-up would
    // otherwise wait for it as long as the system's resolver takes, whatever the stop or the time limit.
    curl_easy_setopt(facile_, CURLOPT_QUICK_EXIT, 1L);
#if LIBCURL_VERSION_NUM >= 0x081400
    // Where the lookups run in the multi handle's own threads, its clean-up would wait for them.
    curl_multi_setopt(multi_, CURLMOPT_QUICK_EXIT, 1L);
#endif
    // The proxy a connection is given, and no other: an empty address keeps libcurl from the environment's
    // http_proxy, and an empty list of exceptions from its no_proxy.
    curl_easy_setopt(facile_, CURLOPT_PROXY, "");
    curl_easy_setopt(facile_, CURLOPT_NOPROXY, "");
}

CicloCurl::~CicloCurl() {
    Chiudi();
}

// libcurl's loop, woken at once by a stop; then libcurl's clean-up, here, where nothing waits for it.
void CicloCurl::Esegui(const std::function<void(CURL*, CURLcode)>& concludi) {
    curl_multi_add_handle(multi_, facile_);
    int attivi = 1;
    while (!fermato_ && attivi > 0) {
        if (curl_multi_perform(multi_, &attivi) != CURLM_OK) break;
        if (attivi > 0) Attendi();
    }
    if (!fermato_) concludi(facile_, Esito());
    Chiudi();
}

// Waits for the network, for libcurl's next timer, or for a stop.
void CicloCurl::Attendi() {
    curl_multi_poll(multi_, nullptr, 0, AttesaSenzaFine, nullptr);
}

// libcurl's outcome of the connection it ended.
CURLcode CicloCurl::Esito() {
    CURLcode codice = CURLE_ABORTED_BY_CALLBACK;
    int rimasti = 0;
    while (CURLMsg* messaggio = curl_multi_info_read(multi_, &rimasti))
        if (messaggio->msg == CURLMSG_DONE) codice = messaggio->data.result;
    return codice;
}

void CicloCurl::Chiudi() {
    if (!facile_) return;
    curl_multi_remove_handle(multi_, facile_);
    curl_easy_cleanup(std::exchange(facile_, nullptr));
    {
        const std::lock_guard<std::mutex> chiusura(guardia_);
        multiChiuso_ = true;
    }
    curl_multi_cleanup(multi_);
}

void CicloCurl::Ferma() {
    const std::lock_guard<std::mutex> fermata(guardia_);
    fermato_ = true;
    if (!multiChiuso_) curl_multi_wakeup(multi_);
}

FiloCurl::FiloCurl(std::shared_ptr<CicloCurl> ciclo, std::function<void(CURL*, CURLcode)> concludi,
                   std::function<void()> finito)
    : ciclo_(ciclo), filo_([ciclo = std::move(ciclo), concludi = std::move(concludi)] { ciclo->Esegui(concludi); },
                           std::move(finito)) {}

FiloCurl::~FiloCurl() {
    ciclo_->Ferma();
}
