// Whether a proxy can be reached: a connection straight to it, made and closed at once, nothing sent. A download
// through a proxy that failed asks it, so that the message blames the proxy only when the proxy itself is out of
// reach, and not when the proxy answered that it could not reach the page's host. The check does not wait on its
// own: it calls back once it has its answer, so that the download's wait (its progress window with Annulla, its
// time limit) serves the check too. The connection is libcurl's, on a thread of its own (FiloCurl.h), so that
// neither the check given up nor the program's exit waits for the lookup of a proxy's name that never answers.
#pragma once

#include <QNetworkProxy>

#include <functional>
#include <memory>

#include "platform/qt/http/FiloCurl.h"

// What the check found.
enum class EsitoProvaProxy {
    Raggiunto,       // the proxy took the connection
    Rifiutato,       // its host refused it: nothing listens at its port
    NonTrovato,      // its name is no host's
    Muto,            // no answer yet: its host drops the packets, or its name's lookup does not answer
    Irraggiungibile, // any other failure: no way to its host, say
};

class ProvaProxy {
public:
    // Starts the connection; finita is called once the proxy has taken it or it has failed.
    ProvaProxy(const QNetworkProxy& proxy, std::function<void()> finita);
    // Gives the check up at once.
    ~ProvaProxy();
    ProvaProxy(const ProvaProxy&) = delete;
    ProvaProxy& operator=(const ProvaProxy&) = delete;

    // Whether the answer is in: the connection made, or failed.
    bool Finita() const;
    // The answer; Muto while it is not in.
    EsitoProvaProxy Esito() const;

private:
    struct Stato;
    std::shared_ptr<Stato> stato_;
    FiloCurl filo_;
};
