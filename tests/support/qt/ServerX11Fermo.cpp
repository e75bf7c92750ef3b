#include "support/qt/ServerX11Fermo.h"

#include <csignal>
#include <sys/socket.h>

pid_t ProcessoDelServerX11(xcb_connection_t* connessione) {
    ucred credenziali{};
    socklen_t lunghezza = sizeof credenziali;
    if (::getsockopt(xcb_get_file_descriptor(connessione), SOL_SOCKET, SO_PEERCRED, &credenziali, &lunghezza) != 0)
        return 0;
    return credenziali.pid;
}

ServerX11Fermo::ServerX11Fermo(pid_t server, std::chrono::seconds limite) : server_(server) {
    fermo_ = server_ > 0 && ::kill(server_, SIGSTOP) == 0;
    if (!fermo_) return;
    custode_ = std::thread([this, limite] {
        std::unique_lock<std::mutex> chiuso(mutex_);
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
    custode_.join();
    ::kill(server_, SIGCONT);
}
