/*
 * Holds one bound TCP socket from constructor to destructor, and with it the port number that
 * Indirizzo writes out.
 */
#include "support/PortaChiusa.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

PortaChiusa::PortaChiusa() {
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t misura = sizeof indirizzo;
    auto* generico = reinterpret_cast<sockaddr*>(&indirizzo);
    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // sin_port is still 0, so bind picks a free port and getsockname writes the chosen number back
    // into indirizzo.
    if (socket_ < 0 || bind(socket_, generico, misura) != 0 || getsockname(socket_, generico, &misura) != 0) {
        // A constructor that throws gets no destructor call, so the socket is closed here.
        if (socket_ >= 0) close(socket_);
        throw std::runtime_error("porta chiusa: nessuna porta libera");
    }
    porta_ = ntohs(indirizzo.sin_port);
}

PortaChiusa::~PortaChiusa() {
    close(socket_);
}

std::string PortaChiusa::Indirizzo() const {
    return "127.0.0.1:" + std::to_string(porta_);
}
