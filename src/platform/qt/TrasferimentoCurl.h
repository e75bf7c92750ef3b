// One GET of one address, by libcurl, on a thread of its own: the program's thread only starts it, waits for its end
// in its own event loop (a progress window, a time limit, the user's stop) and reads what came. libcurl knows when a
// body is whole: it counts the bytes as they came on the wire, also those of a body it expands, and tells a body
// shorter than its Content-Length, or a chunked body closed before its last chunk, as an error. No redirect is
// followed here: the caller looks at each one. The thread runs only libcurl and the collection of the answer, never
// a handler of the program. It owns libcurl's handles and cleans them up itself: the program's thread never waits for
// it, so that a stop or a time limit ends the download at once whatever the network does, a name lookup that never
// answers included.
#pragma once

#include <QNetworkProxy>
#include <QNetworkReply>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class AvvisoDalFilo;

// What one transfer brought.
struct EsitoTrasferimento {
    bool intero = false; // the answer came whole: every byte of its length, or every chunk up to the last
    // Why it did not, as Qt Network numbers such a failure (the number the user is told); NoError when it did.
    QNetworkReply::NetworkError errore = QNetworkReply::NoError;
    long stato = 0;            // the status of the server's answer, 0 when no answer's head came
    long statoConnect = 0;     // the proxy's answer to the CONNECT of an https page, 0 when none came
    std::string motivo;        // the words after the status, as the server sent them
    std::string posizione;     // the Location of the answer, as the server wrote it
    std::string corpo;         // the body, expanded when the server compressed it
    std::string testo;         // what libcurl said of its failure
    bool troppoGrande = false; // the body went past the limit, announced or as it expanded: the transfer stopped
};

class TrasferimentoCurl {
public:
    // Starts the transfer at once, through proxy (NoProxy: a direct connection, whatever the environment says).
    // finito is called on the program's thread, from its event loop, once the transfer has ended.
    TrasferimentoCurl(const std::string& url, const QNetworkProxy& proxy, std::size_t limiteByte,
                      std::function<void()> finito);
    // Asks a transfer under way to stop, wakes its thread and returns at once: the thread ends by itself, and finito
    // is no longer called.
    ~TrasferimentoCurl();
    TrasferimentoCurl(const TrasferimentoCurl&) = delete;
    TrasferimentoCurl& operator=(const TrasferimentoCurl&) = delete;

    bool Finito() const;
    // What came, once Finito; taken away.
    EsitoTrasferimento Prendi();

    // Whether the transfer's thread waits with no timer of libcurl's due: only the network, or a stop, can end that
    // wait.
    bool InAttesaDellaRete() const;
    // How many transfers' threads still run, those of transfers already given up included.
    static int FiliInCorso();

private:
    struct Stato;
    std::shared_ptr<Stato> stato_;
    std::unique_ptr<AvvisoDalFilo> avviso_; // the end's notice, which lives and dies on the program's thread
};
