// The proxy of the settings as the user writes it: "host", "host:port", "http://host:port" (a final "/" allowed),
// an IPv6 address in brackets ("[::1]:8080"). Without a port the proxy listens on 80.
#pragma once

#include <cstdint>
#include <string>

struct IndirizzoProxy {
    std::string host; // an IPv6 address without its brackets
    std::uint16_t porta = 80;
};

struct ProxyLetto {
    bool valido = false;
    IndirizzoProxy indirizzo;
    std::string errore; // why the text is no proxy address, for the user (UTF-8)
};

ProxyLetto LeggiIndirizzoProxy(const std::string& testo);
