// The HTTP seam: one GET of a web page through the configured connection, with a time limit and a way to stop.
// The Qt implementation lives with the other Qt stand-ins; tests install a scripted client or serve pages from a
// local server.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// How the user's connection reaches the web, from the settings.
struct ConnessioneHttp {
    enum class Tipo { Sistema, Diretta, Proxy } tipo = Tipo::Sistema;
    std::string proxy; // as the user wrote it (platform/IndirizzoProxy.h)
    bool autenticazione = false;
    std::string utente;
    std::string password;
};

// The largest page a download takes: far above any real channel page, far below what would strain the memory.
constexpr std::size_t LimitePaginaPredefinito = 8u * 1024u * 1024u;

struct RichiestaHttp {
    std::string url;
    ConnessioneHttp connessione;
    int limiteMs = 60000;
    std::size_t limiteByte = LimitePaginaPredefinito; // a longer body is not read: the download stops
};

struct RispostaHttp {
    bool riuscita = false;  // a 200 or 203 whose whole body arrived, or a 204 or 205, the empty page they are
    int stato = 0;          // the HTTP status code, 0 when none arrived
    std::string corpo;      // the page as the server holds it, expanded where it came compressed
    std::string errore;     // what went wrong, for the user (UTF-8)
    bool annullata = false; // the user stopped it
    int numeroErrore = 0;   // without a status: the number of the connection's failure, 0 for none
    // The proxy asked for a user name and a password in a way the download answers, and the download had none to give
    // it.
    bool proxyVuoleCredenziali = false;
};

// Only web pages are fetched: http and https addresses (letter case ignored), never local files or inline data.
bool IndirizzoWebAmmesso(const std::string& url);

// What an answer of a status brings of the page. The program asks for no range, so a part is what only a cache or a
// proxy that misbehaves sends, and it is a failed page.
enum class PortataStato {
    Pagina,      // 200, 203: its body is the page
    PaginaVuota, // 204, 205: the page is empty, as they say, whatever follows their head
    Parte,       // 206: a part of the page
    Nessuna,     // any other: its body is never read
};
PortataStato PortataDelloStato(long stato);

// What a client answers when it refused the download itself: an address that is not a web page's, a redirect to
// one, a redirect from an https page down to an http one, a chain of redirects with no end, a page beyond its
// request's limit, a page not there within the time limit, a lookup of the system's proxy not done within it, a
// proxy's request for the credentials the download has not ended within it, a page that arrived cut short (its body
// stopped before its end, or only a part of it came), an answer the program cannot read (its head broken or framing
// its body in a way HTTP calls invalid, its body's compression broken, or a body whose end cannot be told), a page
// compressed or coded for its transfer in a way the program does not undo. None of them carries a status or a
// connection's error number: the server answered nothing of the sort.
RispostaHttp RispostaIndirizzoNonAmmesso();
RispostaHttp RispostaDeviazioneNonAmmessa();
RispostaHttp RispostaDeviazioneNonProtetta();
RispostaHttp RispostaTroppeDeviazioni();
RispostaHttp RispostaPaginaTroppoGrande(std::size_t limiteByte);
RispostaHttp RispostaTempoScaduto(int limiteMs);
RispostaHttp RispostaRicercaProxyScaduta(int limiteMs);
// proxy: how the user finds it named ("proxy host:porta").
RispostaHttp RispostaRichiestaDelProxyScaduta(const std::string& proxy, int limiteMs);
RispostaHttp RispostaPaginaIncompleta();
RispostaHttp RispostaIlleggibile();
RispostaHttp RispostaCompressioneIgnota();

class IClientHttp {
public:
    virtual ~IClientHttp() = default;
    // Fetches the page; interrotto is asked while waiting and ends the fetch when it answers true.
    virtual RispostaHttp Scarica(const RichiestaHttp& richiesta, const std::function<bool()>& interrotto) = 0;
};

// The client in use; without one installed every fetch fails with a message saying so.
IClientHttp& ClientHttp();
void ImpostaClientHttp(IClientHttp* client);
