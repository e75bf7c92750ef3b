// The waits on the network that only the network, or a wake-up, can end: a thread in poll, with no time bound, on a
// connection to a port of the test's own. It takes poll's place in the test program of this folder, before the
// system's (libcurl waits through it by name, as its resolver looks names up through getaddrinfo: RicercaSospesa.h);
// every poll goes on to the system's as before.
#pragma once

#include <cstdint>

class AttesaSullaRete {
public:
    // Watches the waits on connections to porta from now on, until destroyed. One at a time.
    explicit AttesaSullaRete(std::uint16_t porta);
    ~AttesaSullaRete();
    AttesaSullaRete(const AttesaSullaRete&) = delete;
    AttesaSullaRete& operator=(const AttesaSullaRete&) = delete;

    // Whether a thread waits so now.
    bool InCorso() const;
};
