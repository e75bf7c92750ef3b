// Whether a proxy can be reached: a connection straight to it, made and closed at once, nothing sent. A download
// through a proxy that failed asks it, so that the message blames the proxy only when the proxy itself is out of
// reach, and not when the proxy answered that it could not reach the page's host. The check does not wait on its
// own: it calls back once it has its answer, so that the download's wait (its progress window with Annulla, its
// time limit) serves the check too.
#pragma once

#include <QAbstractSocket>
#include <QNetworkProxy>
#include <QTcpSocket>

#include <functional>
#include <optional>

class ProvaProxy {
public:
    // Starts the connection; finita is called once the proxy has taken it or it has failed.
    ProvaProxy(const QNetworkProxy& proxy, const std::function<void()>& finita);
    ~ProvaProxy();
    ProvaProxy(const ProvaProxy&) = delete;
    ProvaProxy& operator=(const ProvaProxy&) = delete;

    // Whether the answer is in: the connection made, or failed.
    bool Finita() const;
    // nullopt when the proxy took the connection; else why not, SocketTimeoutError while it has given no answer.
    std::optional<QAbstractSocket::SocketError> Esito() const;

private:
    QTcpSocket prova_;
    QMetaObject::Connection avvisi_[2];
};
