#include "RicercaSospesa.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>

#include "support/AttesaStato.h"

#include <dlfcn.h>
#include <netdb.h>
#include <unistd.h>

namespace {

struct Sospensione {
    std::mutex guardia;
    std::condition_variable cambiata;
    bool attiva = false;
    bool rilasciata = false;
    bool scattata = false;
    int dentro = 0; // lookups that hang now
    std::vector<pid_t> fili;
};

// Never destroyed: a lookup of another thread may still ask it while the test program exits.
Sospensione& Condivisa() {
    static auto* stato = new Sospensione;
    return *stato;
}

bool Sospeso(const char* nome) {
    const std::string_view n = nome ? nome : "";
    const std::string_view dominio = RicercaSospesa::Dominio;
    return n.size() > dominio.size() && n.substr(n.size() - dominio.size()) == dominio;
}

// Holds the lookup until it is let go; false when no RicercaSospesa is there.
bool Trattieni() {
    Sospensione& s = Condivisa();
    std::unique_lock<std::mutex> blocco(s.guardia);
    if (!s.attiva) return false;
    ++s.dentro;
    s.fili.push_back(gettid());
    s.cambiata.notify_all();
    s.cambiata.wait(blocco, [&s] { return s.rilasciata; });
    --s.dentro;
    s.cambiata.notify_all();
    return true;
}

using Ricerca = int (*)(const char*, const char*, const addrinfo*, addrinfo**);

} // namespace

extern "C" int getaddrinfo(const char* nome, const char* servizio, const addrinfo* indizi, addrinfo** risultato) {
    static const auto sistema = reinterpret_cast<Ricerca>(dlsym(RTLD_NEXT, "getaddrinfo"));
    if (!Sospeso(nome)) return sistema(nome, servizio, indizi, risultato);
    if (!Trattieni()) return EAI_NONAME;
    return sistema("127.0.0.1", servizio, indizi, risultato);
}

RicercaSospesa::RicercaSospesa() {
    Sospensione& s = Condivisa();
    {
        const std::lock_guard<std::mutex> blocco(s.guardia);
        s.attiva = true;
        s.rilasciata = s.scattata = false;
        s.fili.clear();
    }
    guardia_ = std::thread([&s] {
        std::unique_lock<std::mutex> blocco(s.guardia);
        if (s.cambiata.wait_for(blocco, GuardiaStato, [&s] { return s.rilasciata; })) return;
        s.scattata = s.rilasciata = true;
        s.cambiata.notify_all();
    });
}

RicercaSospesa::~RicercaSospesa() {
    Rilascia();
    guardia_.join();
    Sospensione& s = Condivisa();
    std::unique_lock<std::mutex> blocco(s.guardia);
    s.cambiata.wait(blocco, [&s] { return s.dentro == 0; });
    s.attiva = false;
}

bool RicercaSospesa::InCorso() const {
    Sospensione& s = Condivisa();
    const std::lock_guard<std::mutex> blocco(s.guardia);
    return s.dentro > 0 && !s.rilasciata;
}

void RicercaSospesa::Rilascia() {
    Sospensione& s = Condivisa();
    const std::lock_guard<std::mutex> blocco(s.guardia);
    s.rilasciata = true;
    s.cambiata.notify_all();
}

bool RicercaSospesa::Scattata() const {
    Sospensione& s = Condivisa();
    const std::lock_guard<std::mutex> blocco(s.guardia);
    return s.scattata;
}

std::vector<pid_t> RicercaSospesa::Fili() const {
    Sospensione& s = Condivisa();
    const std::lock_guard<std::mutex> blocco(s.guardia);
    return s.fili;
}

RicercaSospesa& RicercaSospesa::FinoAllUscita() {
    // Never destroyed, which would let the lookups go.
    static auto* ricerca = new RicercaSospesa;
    // Registered after every static object the process had made so far, and so run before their destruction, but
    // after that of every one made since (the exit's wait on a lookup among them).
    static const int controllo = std::atexit([] {
        if (!ricerca->Scattata()) return;
        std::fputs("The exit waited for a name lookup until the guard let it go\n", stderr);
        std::_Exit(3);
    });
    (void)controllo;
    return *ricerca;
}
