// One GET of one address, by libcurl, on a thread of its own (FiloCurl.h): the program's thread only starts it, waits
// for its end in its own event loop (a progress window, a time limit, the user's stop) and reads what came; a stop or
// a time limit ends it at once whatever the network does, a name lookup that never answers included. libcurl counts
// the body's bytes as they came on the wire, and tells a body shorter than its Content-Length, or a chunked body
// closed before its last chunk, as an error; it hands the body on as it came, and the transfer expands it itself
// (platform/EspansioneCorpo.h), so that a compressed body is whole only when its compression came to its end too,
// whatever its framing; what the head says of that framing is read as HTTP defines it (platform/DelimitazioneCorpo.h),
// and a final answer whose head HTTP calls invalid ends the transfer at its head, unread. Only the body of a page (a
// 200 or 203) is read: any other final answer ends the transfer where its head ends, whole then, whatever its body
// would be; so does a proxy's request for credentials that libcurl does not answer (an https page's CONNECT included):
// a refusal of those it gave, a request when it has none to give, or one in a way it does not answer. What that last
// request was is told with what came. No redirect is followed here: the caller looks at each one.
#pragma once

#include <QNetworkProxy>
#include <QNetworkReply>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/http/FiloCurl.h"

// How an answer came.
enum class ArrivoRisposta {
    Intera,             // every byte of its length or every chunk up to the last, and its compression to its end; or
                        // the head of an answer whose body is no page
    Troncata,           // cut before one of those ends, or the connection failed under it
    Illeggibile,        // its head is broken or frames the body in a way HTTP calls invalid, or its body's compression
                        // is broken, or its end cannot be told: the transfer stopped
    CompressioneIgnota, // the page is compressed, or coded for its transfer, in a way the program does not undo: the
                        // transfer stopped
    TroppoGrande,       // the page went past the limit, announced or as it expanded: the transfer stopped
};

// What the last of a proxy's requests for credentials (a 407, the answer to an https page's CONNECT included) that
// came in a transfer was to libcurl.
enum class RichiestaDelProxy {
    Nessuna,     // none came
    Credenziali, // it asks for a user name and a password in a way libcurl answers, and libcurl had none to give
    ModoIgnoto,  // it asks in no way libcurl answers (no Proxy-Authenticate, an empty one, or only other ways than
                 // Basic, Digest and NTLM where libcurl has it), or libcurl did not answer the way it asks
    Rifiuto,     // it came to a request that gave the user name and the password: it refuses them
};

// What one transfer brought.
struct EsitoTrasferimento {
    ArrivoRisposta arrivo = ArrivoRisposta::Intera;
    // libcurl's failure, as Qt Network numbers such a failure (the number the user is told); NoError for none.
    QNetworkReply::NetworkError errore = QNetworkReply::NoError;
    long stato = 0;        // the status of the server's answer, 0 when no answer's head came
    long statoConnect = 0; // the proxy's answer to the CONNECT of an https page, 0 when none came
    std::string motivo;    // the words after the status, as the server sent them
    std::string posizione; // the Location of the answer, as the server wrote it
    std::string corpo;     // a page's body, expanded when the server compressed it
    std::string testo;     // what libcurl said of its failure
    RichiestaDelProxy richiestaDelProxy = RichiestaDelProxy::Nessuna;
};

class TrasferimentoCurl {
public:
    // Starts the transfer at once, through proxy (NoProxy: a direct connection, whatever the environment says).
    // autorita names a file of the certificate authorities an https server's certificate is checked against in
    // place of the system's (a test's own); empty for the system's. finito is called on the program's thread, from
    // its event loop, once the transfer has ended.
    TrasferimentoCurl(const std::string& url, const QNetworkProxy& proxy, std::size_t limiteByte,
                      const std::string& autorita, std::function<void()> finito);
    // Stops a transfer under way and returns at once: its thread ends by itself, and finito is no longer called.
    ~TrasferimentoCurl();
    TrasferimentoCurl(const TrasferimentoCurl&) = delete;
    TrasferimentoCurl& operator=(const TrasferimentoCurl&) = delete;

    bool Finito() const;
    // The status of the last answer's head that came so far, the proxy's answer to a CONNECT included; 0 before
    // any. Read while the transfer runs too: a transfer that did not end in time tells whose answer it waited on.
    long StatoUltimaTesta() const;
    // What came, once Finito; taken away.
    EsitoTrasferimento Prendi();

private:
    struct Stato;
    std::shared_ptr<Stato> stato_;
    FiloCurl filo_;
};
