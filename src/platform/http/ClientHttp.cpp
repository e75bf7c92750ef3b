#include "platform/http/ClientHttp.h"

#include "platform/programma/StatoProgramma.h"
#include <cctype>

namespace {

// A download that gives no page, for the reason the user is told.
RispostaHttp Rifiuto(std::string errore) {
    RispostaHttp r;
    r.errore = std::move(errore);
    return r;
}

// "entro 3 secondi": a time limit as the user is told it, in whole seconds.
std::string Entro(int limiteMs) {
    return "entro " + std::to_string((limiteMs + 999) / 1000) + (limiteMs > 1000 ? " secondi" : " secondo");
}

class NessunClient : public IClientHttp {
public:
    RispostaHttp Scarica(const RichiestaHttp&, const std::function<bool()>&) override {
        return Rifiuto("Nessuna connessione disponibile");
    }
};

NessunClient nessuno;
IClientHttp* attuale = &nessuno;

} // namespace

bool IndirizzoWebAmmesso(const std::string& url) {
    auto comincia = [&](const char* schema) {
        const std::string prefisso = schema;
        if (url.size() < prefisso.size()) return false;
        for (std::size_t i = 0; i < prefisso.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefisso[i]) return false;
        return true;
    };
    return comincia("http://") || comincia("https://");
}

PortataStato PortataDelloStato(long stato) {
    switch (stato) {
    case 200:
    case 203:
        return PortataStato::Pagina;
    case 204:
    case 205:
        return PortataStato::PaginaVuota;
    case 206:
        return PortataStato::Parte;
    default:
        return PortataStato::Nessuna;
    }
}

RispostaHttp RispostaIndirizzoNonAmmesso() {
    return Rifiuto("Indirizzo non ammesso: solo pagine http:// e https://");
}

RispostaHttp RispostaDeviazioneNonAmmessa() {
    return Rifiuto(
        "Il server rimanda a un indirizzo che non \xC3\xA8 una pagina http:// o https://: non \xC3\xA8 stato seguito");
}

RispostaHttp RispostaDeviazioneNonProtetta() {
    return Rifiuto("Il server rimanda dalla pagina https:// a un indirizzo http://, non protetto: non \xC3\xA8 stato "
                   "seguito");
}

RispostaHttp RispostaTroppeDeviazioni() {
    return Rifiuto("Troppi reindirizzamenti: il server rimanda di indirizzo in indirizzo senza dare la pagina");
}

RispostaHttp RispostaTempoScaduto(int limiteMs) {
    return Rifiuto("Tempo scaduto: la pagina non \xC3\xA8 arrivata " + Entro(limiteMs));
}

// The download waited on the system's proxy setting (a script of the proxy's that does not come, a lookup that does
// not answer) and never asked for the page: that setting is where the user looks.
RispostaHttp RispostaRicercaProxyScaduta(int limiteMs) {
    return Rifiuto("Tempo scaduto: la ricerca del proxy nelle impostazioni di sistema non \xC3\xA8 finita " +
                   Entro(limiteMs));
}

// The proxy asked for the user name and the password, and its request, its head or the body the download reads before
// it gives them, never ended before the time limit: the proxy, not the page, held the download.
RispostaHttp RispostaRichiestaDelProxyScaduta(const std::string& proxy, int limiteMs) {
    return Rifiuto("Tempo scaduto: il " + proxy +
                   " ha chiesto un nome utente e una password, ma la sua risposta non \xC3\xA8 finita " +
                   Entro(limiteMs));
}

RispostaHttp RispostaPaginaTroppoGrande(std::size_t limiteByte) {
    constexpr std::size_t MB = 1024u * 1024u;
    const std::string misura =
        limiteByte >= MB ? std::to_string(limiteByte / MB) + " MB" : std::to_string(limiteByte) + " byte";
    return Rifiuto("La pagina supera " + misura + " e non è stata letta");
}

RispostaHttp RispostaPaginaIncompleta() {
    return Rifiuto("La pagina \xC3\xA8 arrivata incompleta e non \xC3\xA8 stata letta");
}

RispostaHttp RispostaIlleggibile() {
    return Rifiuto(
        "Il server ha dato una risposta che il programma non sa leggere: la pagina non \xC3\xA8 stata letta");
}

RispostaHttp RispostaCompressioneIgnota() {
    return Rifiuto("La pagina \xC3\xA8 arrivata compressa in un modo che il programma non sa leggere e non \xC3\xA8 "
                   "stata letta");
}

IClientHttp& ClientHttp() {
    return *attuale;
}

void ImpostaClientHttp(IClientHttp* client) {
    attuale = client ? client : &nessuno;
}

namespace {
const AzzeramentoStato azzera([] { ImpostaClientHttp(nullptr); });
} // namespace
