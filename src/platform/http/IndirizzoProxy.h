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

// An "@" in the text: what comes before it is a user name or a password, which have fields of their own.
bool ProxyConCredenziali(const std::string& testo);
// The text without what an "@" may hide before it: everything after the scheme and up to the last "@" goes, so
// that a password holding an "@", a ":" or a "/" does not leave a piece of itself behind. For messages and for
// the settings file.
std::string ProxySenzaCredenziali(const std::string& testo);
