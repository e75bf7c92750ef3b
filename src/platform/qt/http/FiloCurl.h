// One connection of libcurl's, on a thread of its own (FiloStaccato.h): the program's thread only starts it, waits for
// its end in its own event loop (a progress window, a time limit, the user's stop) and reads what came. The thread owns
// libcurl's handles and cleans them up itself, a stop waking it at once; a name lookup still under way then is left
// to end by itself (libcurl's quick exit), so that nothing, not a stop, a time limit or the program's exit, waits for
// it. The thread runs only libcurl and what reads its outcome, never a handler of the program.
#pragma once

#include <QNetworkProxy>

#include <curl/curl.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/qt/http/FiloStaccato.h"

// A proxy's host and port as an address of libcurl's holds them: an IPv6 address in brackets.
std::string HostEPortaCurl(const QNetworkProxy& proxy);

// libcurl's handles for one connection, set up on the program's thread and then driven by the connection's thread.
class CicloCurl {
public:
    // Sets libcurl up for the process (once, on the program's thread, before any connection's thread starts) and
    // makes the handles: no signal, a quick exit, and no proxy, the environment's included, unless one is set.
    CicloCurl();
    // Cleans up handles never driven.
    ~CicloCurl();
    CicloCurl(const CicloCurl&) = delete;
    CicloCurl& operator=(const CicloCurl&) = delete;

    // The handle to set up before the connection starts; from then on the connection's thread's alone.
    CURL* Facile() const { return facile_; }

    // On the connection's thread: drives the connection until libcurl ends it or a stop comes. When libcurl ended it,
    // concludi reads it, given its handle, still open, and libcurl's outcome. Then the handles are cleaned up.
    void Esegui(const std::function<void(CURL*, CURLcode)>& concludi);
    // From any thread: the connection stops, its thread woken at once.
    void Ferma();

private:
    void Attendi();
    CURLcode Esito();
    void Chiudi();

    CURL* facile_;
    CURLM* multi_;
    std::atomic<bool> fermato_{false};
    // Between the two threads: whether the multi handle, which a stop wakes, is closed.
    std::mutex guardia_;
    bool multiChiuso_ = false;
};

// The connection as the program's thread holds it: started at once, stopped and given up when destroyed.
class FiloCurl {
public:
    // ciclo, set up, is driven on a thread of its own, which keeps it and concludi until it has done; finito is
    // called on the program's thread, from its event loop, once the connection has ended.
    FiloCurl(std::shared_ptr<CicloCurl> ciclo, std::function<void(CURL*, CURLcode)> concludi,
             std::function<void()> finito);
    // Stops the connection and returns at once: the thread ends by itself, and finito is no longer called.
    ~FiloCurl();
    FiloCurl(const FiloCurl&) = delete;
    FiloCurl& operator=(const FiloCurl&) = delete;

    // Whether the connection has ended and concludi has read it.
    bool Finito() const { return filo_.Finito(); }

private:
    std::shared_ptr<CicloCurl> ciclo_;
    FiloStaccato filo_;
};
