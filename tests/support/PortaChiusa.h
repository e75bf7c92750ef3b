// A port of 127.0.0.1 that refuses every connection, for as long as the object lives: a socket bound to it that never
// listens. A port only found free and let go may be taken at once by a server of another test running beside this
// one, which would then answer in its place; a bound port is given to no one else.
#pragma once

#include <cstdint>
#include <string>

class PortaChiusa {
public:
    // Throws std::runtime_error when no port can be bound.
    PortaChiusa();
    ~PortaChiusa();
    PortaChiusa(const PortaChiusa&) = delete;
    PortaChiusa& operator=(const PortaChiusa&) = delete;

    std::uint16_t Porta() const { return porta_; }
    // "127.0.0.1:port", as a proxy is written.
    std::string Indirizzo() const;

private:
    int socket_ = -1;
    std::uint16_t porta_ = 0;
};
