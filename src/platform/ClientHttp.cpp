/*
 * Keeps the HTTP client the program uses and builds the replies for downloads that fail. Until a
 * client is set, and again after null is set, requests go to one that answers with an error, so
 * callers get a reply and not a null client. The reply functions fill only the error text.
 */
#include "platform/ClientHttp.h"

#include "platform/StatoProgramma.h"
#include <cctype>

namespace {

class NessunClient : public IClientHttp {
public:
    RispostaHttp Scarica(const RichiestaHttp&, const std::function<bool()>&) override {
        RispostaHttp r;
        r.errore = "Nessuna connessione disponibile";
        return r;
    }
};

NessunClient nessuno;
IClientHttp* attuale = &nessuno;

} // namespace

bool IndirizzoWebAmmesso(const std::string& url) {
    auto comincia = [&](const char* schema) {
        const std::string prefisso = schema;
        // Must come first: the loop indexes url up to the length of the prefix.
        if (url.size() < prefisso.size()) return false;
        for (std::size_t i = 0; i < prefisso.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefisso[i]) return false;
        return true;
    };
    return comincia("http://") || comincia("https://");
}

RispostaHttp RispostaIndirizzoNonAmmesso() {
    RispostaHttp r;
    r.errore = "Indirizzo non ammesso: solo pagine http:// e https://";
    return r;
}

RispostaHttp RispostaDeviazioneNonAmmessa() {
    RispostaHttp r;
    r.errore =
        "Il server rimanda a un indirizzo che non \xC3\xA8 una pagina http:// o https://: non \xC3\xA8 stato seguito";
    return r;
}

RispostaHttp RispostaTroppeDeviazioni() {
    RispostaHttp r;
    r.errore = "Troppi reindirizzamenti: il server rimanda di indirizzo in indirizzo senza dare la pagina";
    return r;
}

RispostaHttp RispostaTempoScaduto(int limiteMs) {
    RispostaHttp r;
    // Rounds up to whole seconds: 1500 ms reads as 2 secondi, 1000 ms or less as 1 secondo.
    r.errore = "Tempo scaduto: la pagina non \xC3\xA8 arrivata entro " + std::to_string((limiteMs + 999) / 1000) +
               (limiteMs > 1000 ? " secondi" : " secondo");
    return r;
}

RispostaHttp RispostaPaginaTroppoGrande(std::size_t limiteByte) {
    constexpr std::size_t MB = 1024u * 1024u;
    // Whole megabytes, rounded down; limits below 1 MB are given in bytes.
    const std::string misura =
        limiteByte >= MB ? std::to_string(limiteByte / MB) + " MB" : std::to_string(limiteByte) + " byte";
    RispostaHttp r;
    r.errore = "La pagina supera " + misura + " e non è stata letta";
    return r;
}

RispostaHttp RispostaPaginaIncompleta() {
    RispostaHttp r;
    r.errore = "La pagina \xC3\xA8 arrivata incompleta e non \xC3\xA8 stata letta";
    return r;
}

IClientHttp& ClientHttp() {
    return *attuale;
}

void ImpostaClientHttp(IClientHttp* client) {
    // Only the pointer is kept: the client must stay alive until it is replaced.
    attuale = client ? client : &nessuno;
}

namespace {
const AzzeramentoStato azzera([] { ImpostaClientHttp(nullptr); });
} // namespace
