/*
 * Sets up a listening socket and a second one that connects to it and stays open, so that the
 * listening queue is full as soon as the constructor returns. Both live as long as the object;
 * closing either earlier would change how the port answers.
 */
#include "support/HostMuto.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

HostMuto::HostMuto(Famiglia famiglia) : famiglia_(famiglia) {
    // Large enough for either family. The port stays 0, so bind lets the system choose a free one
    // and getsockname reads it back for connect and porta_.
    sockaddr_storage indirizzo{};
    socklen_t misura = 0;
    if (famiglia == Famiglia::Ipv4) {
        auto& v4 = reinterpret_cast<sockaddr_in&>(indirizzo);
        v4.sin_family = AF_INET;
        v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        misura = sizeof v4;
    } else {
        auto& v6 = reinterpret_cast<sockaddr_in6&>(indirizzo);
        v6.sin6_family = AF_INET6;
        v6.sin6_addr = in6addr_loopback;
        misura = sizeof v6;
    }
    auto* generico = reinterpret_cast<sockaddr*>(&indirizzo);
    ascolto_ = socket(indirizzo.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A queue of 0 holds one connection: the system drops the first packet of any other while it is there.
    if (ascolto_ < 0 || bind(ascolto_, generico, misura) != 0 || listen(ascolto_, 0) != 0 ||
        getsockname(ascolto_, generico, &misura) != 0) {
        if (ascolto_ >= 0) close(ascolto_);
        throw std::runtime_error("host muto: nessun socket in ascolto");
    }
    porta_ = ntohs(famiglia == Famiglia::Ipv4 ? reinterpret_cast<sockaddr_in&>(indirizzo).sin_port
                                              : reinterpret_cast<sockaddr_in6&>(indirizzo).sin6_port);
    occupante_ = socket(indirizzo.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The system completes this connection by itself, without an accept.
    if (occupante_ < 0 || connect(occupante_, generico, misura) != 0) {
        if (occupante_ >= 0) close(occupante_);
        // The destructor does not run when the constructor throws, so both sockets are closed
        // here.
        close(ascolto_);
        throw std::runtime_error("host muto: la coda non si riempie");
    }
}

HostMuto::~HostMuto() {
    if (occupante_ >= 0) close(occupante_);
    if (ascolto_ >= 0) close(ascolto_);
}

std::string HostMuto::Indirizzo() const {
    return (famiglia_ == Famiglia::Ipv4 ? "127.0.0.1:" : "[::1]:") + std::to_string(porta_);
}
