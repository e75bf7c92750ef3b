// A host that takes no connection and refuses none, as one that drops every packet does: a socket on the loopback
// address that listens with room for one connection, taken by a connection of its own that is never accepted, so
// that the system drops the first packet of every other. A connection to it neither succeeds nor fails: it waits
// until whoever made it gives up, however fast or slow the machine.
#pragma once

#include <cstdint>
#include <string>

class HostMuto {
public:
    enum class Famiglia { Ipv4, Ipv6 };

    // On 127.0.0.1, or on ::1; throws std::runtime_error where the machine has no such address.
    explicit HostMuto(Famiglia famiglia = Famiglia::Ipv4);
    ~HostMuto();
    HostMuto(const HostMuto&) = delete;
    HostMuto& operator=(const HostMuto&) = delete;

    std::uint16_t Porta() const { return porta_; }
    // "127.0.0.1:port" or "[::1]:port", as a proxy is written.
    std::string Indirizzo() const;

private:
    Famiglia famiglia_;
    int ascolto_ = -1;
    int occupante_ = -1;
    std::uint16_t porta_ = 0;
};
