// Built without the checked inline poll of a fortified build, which would stand where this file defines its own.
#undef _FORTIFY_SOURCE

#include "AttesaSullaRete.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace {

std::atomic<int> portaOsservata{0}; // 0: none
std::atomic<int> attese{0};

// Whether the descriptor is a connection to porta.
bool VersoLaPorta(int descrittore, int porta) {
    sockaddr_storage indirizzo{};
    socklen_t lunghezza = sizeof indirizzo;
    if (getpeername(descrittore, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza) != 0) return false;
    if (indirizzo.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(indirizzo).sin_port) == porta;
    if (indirizzo.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(indirizzo).sin6_port) == porta;
    return false;
}

// A wait with no time bound: none given, or the longest an int holds, which stands for none where a caller that
// asks for no end hands its wait on.
bool SenzaLimite(int attesaMs) {
    return attesaMs < 0 || attesaMs == std::numeric_limits<int>::max();
}

bool Osservata(const pollfd* descrittori, nfds_t quanti, int attesaMs) {
    const int porta = portaOsservata.load();
    if (porta == 0 || !SenzaLimite(attesaMs)) return false;
    return std::any_of(descrittori, descrittori + quanti,
                       [porta](const pollfd& d) { return VersoLaPorta(d.fd, porta); });
}

using Poll = int (*)(pollfd*, nfds_t, int);

} // namespace

extern "C" int poll(pollfd* descrittori, nfds_t quanti, int attesaMs) {
    static const auto sistema = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "poll"));
    if (!Osservata(descrittori, quanti, attesaMs)) return sistema(descrittori, quanti, attesaMs);
    ++attese;
    const int esito = sistema(descrittori, quanti, attesaMs);
    --attese;
    return esito;
}

AttesaSullaRete::AttesaSullaRete(std::uint16_t porta) {
    portaOsservata = porta;
}

AttesaSullaRete::~AttesaSullaRete() {
    portaOsservata = 0;
}

bool AttesaSullaRete::InCorso() const {
    return attese > 0;
}
