// The system's proxy for one address, looked up on a thread of the program's own (FiloStaccato.h). The lookup may ask
// the network as long as the network makes it (a desktop set to find its proxy by itself has the address of a
// script looked up, the script fetched and run): the program's thread only waits for its answer in its own event
// loop, where a stop or a time limit ends the wait at once. A lookup given up ends by itself, holding only its own
// copies of the lookup and the address.
#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QUrl>

#include <functional>
#include <memory>

#include "platform/qt/http/FiloStaccato.h"

// The system's proxies for an address, in their order: Qt's own lookup, or a test's. It runs on a thread of its own,
// never the program's. Qt's may: it reads the environment, or hands the lookup to libproxy on a thread of Qt's own,
// one lookup at a time, and lets its caller wait.
using CercaProxy = std::function<QList<QNetworkProxy>(const QNetworkProxyQuery&)>;

class RicercaProxy {
public:
    // Starts the lookup of indirizzo; finita is called on the program's thread, from its event loop, once it has
    // answered.
    RicercaProxy(CercaProxy cerca, const QUrl& indirizzo, std::function<void()> finita);

    bool Finita() const;
    // The proxy to go through, the first the system gives; NoProxy for a direct connection. Once Finita.
    QNetworkProxy Proxy() const;

private:
    struct Stato;
    std::shared_ptr<Stato> stato_;
    FiloStaccato filo_;
};
