#include "platform/qt/ProvaProxy.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

std::optional<QAbstractSocket::SocketError> ProvaProxy(const QNetworkProxy& proxy, int limiteMs) {
    QTcpSocket prova;
    prova.setProxy(QNetworkProxy::NoProxy);
    QEventLoop attesa;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &attesa, &QEventLoop::quit);
    QObject::connect(&prova, &QTcpSocket::connected, &attesa, &QEventLoop::quit);
    QObject::connect(&prova, &QTcpSocket::errorOccurred, &attesa, &QEventLoop::quit);
    prova.connectToHost(proxy.hostName(), proxy.port());
    limite.start(limiteMs);
    // The window waits without taking the user's input, as under the download's modal progress window.
    if (prova.state() != QAbstractSocket::ConnectedState && prova.error() == QAbstractSocket::UnknownSocketError)
        attesa.exec(QEventLoop::ExcludeUserInputEvents);
    if (prova.state() == QAbstractSocket::ConnectedState) {
        prova.abort();
        return std::nullopt;
    }
    const QAbstractSocket::SocketError errore = prova.error();
    prova.abort();
    return errore == QAbstractSocket::UnknownSocketError ? QAbstractSocket::SocketTimeoutError : errore;
}
