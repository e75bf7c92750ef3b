// A page's body as it comes, turned into the page's text: every layer of compression its Content-Encoding names, and
// every transfer coding libcurl leaves on it (all but the last chunked), undone (gzip or x-gzip, deflate, br, zstd;
// identity is none), the last applied first, and the text held within a limit that counts the expanded bytes, so that a
// small body standing for gigabytes stops as soon as it passes it. A compressed body is whole only when every layer
// came to its stream's end; the end a body's transfer comes to is its length or last chunk, which the transfer itself
// checks. A body that only its connection's close ends is whole where its compression says so once and for all: its
// outermost layer is one stream, and zstd one frame, since a zstd body of several frames cut where one of them ends
// would look whole.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/StratoCompressione.h"

// What tells where a body ends: its transfer (its length, a chunked answer's last chunk, the end of an HTTP/2 stream),
// which tells a cut from the end; or only its connection's close, which does not.
enum class FineDelCorpo { DalTrasferimento, DallaConnessione };

class EspansioneCorpo {
public:
    enum class Stato {
        InCorso,      // the bytes so far were taken
        Sconosciuta,  // a compression the program does not expand: no byte is taken
        Guasta,       // the compression is broken, stacks more layers than any server sends, or goes on where the
                      // body's end cannot be told
        TroppoGrande, // the text went past the limit
    };

    // codifiche: the values of the answer's Content-Encoding lines, in their order; trasferimento: the transfer
    // codings applied over them, each as the head names it (DelimitazioneCorpo::Codifiche).
    EspansioneCorpo(const std::vector<std::string>& codifiche, std::size_t limiteByte, FineDelCorpo fine,
                    const std::vector<std::string>& trasferimento = {});
    ~EspansioneCorpo();
    EspansioneCorpo(const EspansioneCorpo&) = delete;
    EspansioneCorpo& operator=(const EspansioneCorpo&) = delete;

    // Takes the body's next bytes; false once no more can be taken, as Stato says.
    bool Aggiungi(std::string_view dati);
    Stato Esito() const { return stato_; }
    // Whether the text is whole as far as its compression tells: every layer at its stream's end (a body with no
    // compression, always). A body of no bytes began no stream, and ended none.
    bool Finita() const;
    // The page's text so far; taken away.
    std::string Prendi() { return std::move(testo_); }

private:
    bool Passa(std::size_t strato, std::string_view dati);
    bool Accogli(std::string_view dati);

    std::vector<std::unique_ptr<StratoCompressione>> strati_; // the layer applied last, which comes off first, first
    std::size_t limite_;
    std::string testo_;
    Stato stato_ = Stato::InCorso;
};
