// Whether a proxy can be reached: a connection straight to it, made and closed at once, nothing sent. A download
// through a proxy that failed asks it, so that the message blames the proxy only when the proxy itself is out of
// reach, and not when the proxy answered that it could not reach the page's host.
#pragma once

#include <QAbstractSocket>
#include <QNetworkProxy>

#include <optional>

// nullopt when the proxy took the connection; else why not, SocketTimeoutError when it gave no answer within
// limiteMs.
std::optional<QAbstractSocket::SocketError> ProvaProxy(const QNetworkProxy& proxy, int limiteMs);
