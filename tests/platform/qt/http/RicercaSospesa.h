// A name server that never answers, for the hosts under a domain of the tests' own: the lookup of such a host hangs
// until the test lets it go, as the system's does for tens of seconds on a dead network, and then finds 127.0.0.1.
// It takes getaddrinfo's place in the test program of this folder, before the system's (libcurl's resolver calls it
// by name); every other name is looked up by the system as before.
// A guard turns a program that waits on the lookup into a failure rather than a hang: when the test has not let the
// lookups go within GuardiaStato, the guard does, and says so. A process that checks its own exit holds the lookups
// until it has ended (FinoAllUscita).
#pragma once

#include <sys/types.h>

#include <thread>
#include <vector>

class RicercaSospesa {
public:
    // The hosts whose lookup hangs end with it ("pagina.sospeso.test").
    static constexpr const char* Dominio = ".sospeso.test";

    // Their lookups hang from now on, until Rilascia. One at a time; without one, such a host is not found.
    RicercaSospesa();
    // Lets go what still hangs, and waits until those lookups have returned.
    ~RicercaSospesa();
    RicercaSospesa(const RicercaSospesa&) = delete;
    RicercaSospesa& operator=(const RicercaSospesa&) = delete;

    // Whether a lookup hangs now.
    bool InCorso() const;
    // Lets the lookups go, those that hang and those to come.
    void Rilascia();
    // Whether the guard had to let them go.
    bool Scattata() const;
    // The threads that looked such a host up, by the system's numbers.
    std::vector<pid_t> Fili() const;

    // The lookups hang from now on until the process has ended, never let go by the test; an exit that went on only
    // once the guard let them go, having waited for one, ends the process with status 3, saying so.
    static RicercaSospesa& FinoAllUscita();

private:
    std::thread guardia_;
};
