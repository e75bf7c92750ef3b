// The HTTP seam: one GET of a web page through the configured connection, with a time limit and a way to stop.
// The Qt implementation lives with the other Qt stand-ins; tests install a scripted client or serve pages from a
// local server.
#pragma once

#include <functional>
#include <string>

// How the user's connection reaches the web, from the settings.
struct ConnessioneHttp {
    enum class Tipo { Sistema, Diretta, Proxy } tipo = Tipo::Sistema;
    std::string proxy; // "host:port" or "host" (port 80)
    bool autenticazione = false;
    std::string utente;
    std::string password;
};

struct RichiestaHttp {
    std::string url;
    ConnessioneHttp connessione;
    int limiteMs = 60000;
};

struct RispostaHttp {
    bool riuscita = false;  // a 2xx answer whose whole body arrived
    int stato = 0;          // the HTTP status code, 0 when none arrived
    std::string corpo;      // the body's bytes as they came
    std::string errore;     // what went wrong, for the user (UTF-8)
    bool annullata = false; // the user stopped it
};

class IClientHttp {
public:
    virtual ~IClientHttp() = default;
    // Fetches the page; interrotto is asked while waiting and ends the fetch when it answers true.
    virtual RispostaHttp Scarica(const RichiestaHttp& richiesta, const std::function<bool()>& interrotto) = 0;
};

// The client in use; without one installed every fetch fails with a message saying so.
IClientHttp& ClientHttp();
void ImpostaClientHttp(IClientHttp* client);
