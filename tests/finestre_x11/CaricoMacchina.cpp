/*
 * Forks two spinning children per core in the constructor, then kills and reaps them in the
 * destructor.
 */
#include "CaricoMacchina.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

CaricoMacchina::CaricoMacchina() {
    const unsigned nuclei = std::max(1u, std::thread::hardware_concurrency());
    const pid_t genitore = ::getpid();
    for (unsigned i = 0; i < 2 * nuclei; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Ends with the test program, however that ends.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // If the parent died before prctl took effect, no death signal would come; a changed
            // parent id shows it.
            if (::getppid() != genitore) ::_exit(0);
            volatile unsigned long giri = 0;
            for (;;)
                giri = giri + 1;
        }
        if (pid > 0) processi_.push_back(pid);
    }
}

CaricoMacchina::~CaricoMacchina() {
    for (pid_t pid : processi_)
        ::kill(pid, SIGKILL);
    // Waiting after the kill leaves no zombies; a wait interrupted by a signal is repeated.
    for (pid_t pid : processi_) {
        int stato = 0;
        while (::waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
        }
    }
}
