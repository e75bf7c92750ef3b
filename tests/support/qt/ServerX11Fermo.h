// The X server the test runs on, stopped (SIGSTOP) as a machine too busy to run it, or a debugger, stops it: it reads
// and answers nothing until it goes on. It goes on when the object goes, or, at the latest, once the test's own bound
// has passed, so that a program that waits on it without a bound is let go, late, and the test can tell.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sys/types.h>
#include <thread>
#include <xcb/xcb.h>

// The process of the X server at the other end of the connection; 0 where it cannot be told.
pid_t ProcessoDelServerX11(xcb_connection_t* connessione);

// Fills the socket of a connection to a stopped X server, after the requests the connection holds, with requests that
// do nothing (NoOperation), until it takes no more: whether it took none more. They are written beside libxcb, a few
// bytes at a time so that none goes in part, and counted among the connection's requests, so that libxcb's own never
// have to wait for room there.
bool RiempiLaConnessione(xcb_connection_t* connessione);

class ServerX11Fermo {
public:
    ServerX11Fermo(pid_t server, std::chrono::seconds limite);
    ~ServerX11Fermo();
    ServerX11Fermo(const ServerX11Fermo&) = delete;
    ServerX11Fermo& operator=(const ServerX11Fermo&) = delete;

    // Whether it was stopped.
    bool Fermo() const { return fermo_; }
    // Whether it went on by the test's bound, before the object went.
    bool RipresoAlLimite() const { return alLimite_; }

private:
    pid_t server_;
    bool fermo_ = false;
    std::atomic<bool> alLimite_{false};
    std::mutex mutex_;
    std::condition_variable fine_;
    bool finito_ = false;
    std::thread custode_;
};
