#include "platform/qt/http/RicercaProxy.h"

#include <utility>

// What the program's thread and the lookup's thread share: the answer, which the program's thread reads once the
// lookup has ended.
struct RicercaProxy::Stato {
    QList<QNetworkProxy> risposta;
};

RicercaProxy::RicercaProxy(CercaProxy cerca, const QUrl& indirizzo, std::function<void()> finita)
    : stato_(std::make_shared<Stato>()),
      filo_([s = stato_, cerca = std::move(cerca),
             domanda = QNetworkProxyQuery(indirizzo)] { s->risposta = cerca(domanda); },
            std::move(finita)) {}

bool RicercaProxy::Finita() const {
    return filo_.Finito();
}

QNetworkProxy RicercaProxy::Proxy() const {
    const QList<QNetworkProxy>& risposta = stato_->risposta;
    return risposta.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : risposta.front();
}
