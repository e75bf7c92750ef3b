#include "support/HostMuto.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

HostMuto::HostMuto() {
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t misura = sizeof indirizzo;
    ascolto_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A queue of 0 holds one connection: the system drops the first packet of any other while it is there.
    if (ascolto_ < 0 || bind(ascolto_, reinterpret_cast<sockaddr*>(&indirizzo), misura) != 0 ||
        listen(ascolto_, 0) != 0 || getsockname(ascolto_, reinterpret_cast<sockaddr*>(&indirizzo), &misura) != 0)
        throw std::runtime_error("host muto: nessun socket in ascolto");
    porta_ = ntohs(indirizzo.sin_port);
    occupante_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (occupante_ < 0 || connect(occupante_, reinterpret_cast<sockaddr*>(&indirizzo), misura) != 0)
        throw std::runtime_error("host muto: la coda non si riempie");
}

HostMuto::~HostMuto() {
    if (occupante_ >= 0) close(occupante_);
    if (ascolto_ >= 0) close(ascolto_);
}
