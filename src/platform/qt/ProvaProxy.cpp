/*
 * Opens a plain TCP connection to the proxy's host and port, and reads the outcome from the
 * socket's own state and error, with no separate flag.
 */
#include "platform/qt/ProvaProxy.h"

ProvaProxy::ProvaProxy(const QNetworkProxy& proxy, const std::function<void()>& finita) {
    // The socket must reach the proxy directly, not through an application-wide proxy.
    prova_.setProxy(QNetworkProxy::NoProxy);
    avvisi_[0] = QObject::connect(&prova_, &QTcpSocket::connected, finita);
    avvisi_[1] = QObject::connect(&prova_, &QTcpSocket::errorOccurred, finita);
    prova_.connectToHost(proxy.hostName(), proxy.port());
}

ProvaProxy::~ProvaProxy() {
    // Nothing is called back while the socket closes.
    for (const auto& avviso : avvisi_)
        QObject::disconnect(avviso);
    prova_.abort();
}

bool ProvaProxy::Finita() const {
    // UnknownSocketError is a fresh socket's initial error, so here it means none yet.
    return prova_.state() == QAbstractSocket::ConnectedState || prova_.error() != QAbstractSocket::UnknownSocketError;
}

std::optional<QAbstractSocket::SocketError> ProvaProxy::Esito() const {
    if (prova_.state() == QAbstractSocket::ConnectedState) return std::nullopt;
    const QAbstractSocket::SocketError errore = prova_.error();
    return errore == QAbstractSocket::UnknownSocketError ? QAbstractSocket::SocketTimeoutError : errore;
}
