// Files a reader meets rarely and a test cannot make as a user would: one that is there and cannot be read by
// anyone, the tests running as root included, one far larger than the memory, and a FIFO.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A way a file that is there cannot be read, with the system's error that tells it. A reading meant to meet it runs
// through SenzaPrivilegi: as root, only a user without privileges is refused a file for its permissions.
struct ModoIlleggibile {
    const char* come;
    void (*crea)(const std::string& percorso);
    int errore;
};
// Its read fails past the open (a link to the test's own memory, whose first page no read reaches), and its open is
// refused for lack of permission (a file that grants no one a read).
extern const ModoIlleggibile ModiIlleggibili[2];

// What a writer tells of a template that cannot be read, errore being the system's error: the template's path, and
// that its read failed.
std::string MessaggioModelloIlleggibile(const std::string& percorso, int errore);

// Runs fai as a user who holds no privilege over files' permissions, whoever runs the tests: on a thread of its own
// that gives up its effective capabilities, the rest of the test program keeping its own. An exception fai raises
// comes out here.
void SenzaPrivilegi(const std::function<void()>& fai);

// A file of a terabyte that takes no room on the disk: `inizio`, then zero bytes. A read of all of it runs out of
// memory.
void CreaFileEnorme(const std::string& percorso, const std::vector<std::uint8_t>& inizio);

// A FIFO that no process writes to: an open for reading that waits for a writer waits for ever.
void CreaFIFO(const std::string& percorso);
