#include "platform/qt/http/ProvaProxy.h"

#include <cerrno>
#include <string>

namespace {

// Why libcurl could not connect, by the system's reason.
EsitoProvaProxy ConnessioneMancata(long errore) {
    switch (errore) {
    case ECONNREFUSED:
        return EsitoProvaProxy::Rifiutato;
    case ETIMEDOUT:
        return EsitoProvaProxy::Muto;
    default:
        return EsitoProvaProxy::Irraggiungibile;
    }
}

} // namespace

// What the program's thread and the check's thread share: libcurl's handles, and the answer, which the program's
// thread reads once the check has ended.
struct ProvaProxy::Stato {
    CicloCurl ciclo;
    EsitoProvaProxy esito = EsitoProvaProxy::Muto;

    explicit Stato(const QNetworkProxy& proxy) {
        CURL* facile = ciclo.Facile();
        // The proxy's own host and port, as those of a page, reached straight; only the connection is made.
        const std::string indirizzo = "http://" + HostEPortaCurl(proxy) + "/";
        curl_easy_setopt(facile, CURLOPT_URL, indirizzo.c_str());
        curl_easy_setopt(facile, CURLOPT_CONNECT_ONLY, 1L);
    }

    void Concludi(CURL* facile, CURLcode codice) {
        long errore = 0;
        switch (codice) {
        case CURLE_OK:
            esito = EsitoProvaProxy::Raggiunto;
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
            esito = EsitoProvaProxy::NonTrovato;
            break;
        case CURLE_OPERATION_TIMEDOUT:
            esito = EsitoProvaProxy::Muto;
            break;
        case CURLE_COULDNT_CONNECT:
            curl_easy_getinfo(facile, CURLINFO_OS_ERRNO, &errore);
            esito = ConnessioneMancata(errore);
            break;
        default:
            esito = EsitoProvaProxy::Irraggiungibile;
            break;
        }
    }
};

ProvaProxy::ProvaProxy(const QNetworkProxy& proxy, std::function<void()> finita)
    : stato_(std::make_shared<Stato>(proxy)),
      filo_(
          std::shared_ptr<CicloCurl>(stato_, &stato_->ciclo),
          [s = stato_](CURL* facile, CURLcode codice) { s->Concludi(facile, codice); }, std::move(finita)) {}

ProvaProxy::~ProvaProxy() = default;

bool ProvaProxy::Finita() const {
    return filo_.Finito();
}

EsitoProvaProxy ProvaProxy::Esito() const {
    return Finita() ? stato_->esito : EsitoProvaProxy::Muto;
}
