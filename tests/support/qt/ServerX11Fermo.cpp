/*
 * Reaches the X server's process through the connection's socket, stops it with signals and can
 * fill the socket meanwhile. A process number of 0 leaves the object idle. Otherwise a guard
 * thread waits on fine_ for finito_, which the destructor sets, or for the bound.
 */
#include "support/qt/ServerX11Fermo.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <sys/socket.h>
#include <xcb/xcbext.h>

pid_t ProcessoDelServerX11(xcb_connection_t* connessione) {
    ucred credenziali{};
    socklen_t lunghezza = sizeof credenziali;
    if (::getsockopt(xcb_get_file_descriptor(connessione), SOL_SOCKET, SO_PEERCRED, &credenziali, &lunghezza) != 0)
        return 0;
    return credenziali.pid;
}

// libxcb lends its socket's writing side (its own requests written first), and takes it back at its next request.
bool RiempiLaConnessione(xcb_connection_t* connessione) {
    std::uint64_t inviate = 0;
    if (!xcb_take_socket(
            connessione, [](void*) {}, nullptr, 0, &inviate))
        return false;
    const xcb_no_operation_request_t niente{XCB_NO_OPERATION, 0, 1};
    std::uint64_t scritte = 0;
    // The length of 1 counts four-byte units, so each send is one complete request. MSG_DONTWAIT
    // makes a full socket fail with EAGAIN where it would otherwise block on a stopped server.
    while (::send(xcb_get_file_descriptor(connessione), &niente, sizeof niente, MSG_DONTWAIT | MSG_NOSIGNAL) ==
           static_cast<ssize_t>(sizeof niente))
        ++scritte;
    // Read before xcb_writev, which may change errno.
    const bool piena = errno == EAGAIN || errno == EWOULDBLOCK;
    // Nothing more to write: libxcb only counts them.
    xcb_writev(connessione, nullptr, 0, scritte);
    return piena;
}

ServerX11Fermo::ServerX11Fermo(pid_t server, std::chrono::seconds limite) : server_(server) {
    fermo_ = server_ > 0 && ::kill(server_, SIGSTOP) == 0;
    if (!fermo_) return;
    custode_ = std::thread([this, limite] {
        std::unique_lock<std::mutex> chiuso(mutex_);
        // True means the destructor came first, and the SIGCONT is then left to it.
        if (fine_.wait_for(chiuso, limite, [this] { return finito_; })) return;
        alLimite_ = true;
        ::kill(server_, SIGCONT);
    });
}

ServerX11Fermo::~ServerX11Fermo() {
    if (!fermo_) return;
    {
        const std::lock_guard<std::mutex> chiuso(mutex_);
        finito_ = true;
    }
    fine_.notify_all();
    // Joined first, since the thread uses members about to be destroyed.
    custode_.join();
    ::kill(server_, SIGCONT);
}
