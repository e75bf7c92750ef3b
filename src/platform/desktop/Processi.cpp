#include "platform/desktop/Processi.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/programma/Orologio.h"

extern char** environ;

namespace {

class AzioniFile {
public:
    AzioniFile() { ok_ = posix_spawn_file_actions_init(&azioni_) == 0; }
    ~AzioniFile() {
        if (ok_) posix_spawn_file_actions_destroy(&azioni_);
    }
    posix_spawn_file_actions_t* Get() { return ok_ ? &azioni_ : nullptr; }

private:
    posix_spawn_file_actions_t azioni_{};
    bool ok_ = false;
};

// The program starts as the leader of a process group of its own, so that the programs it starts in turn can be
// ended with it.
class GruppoProprio {
public:
    GruppoProprio() {
        ok_ = posix_spawnattr_init(&attributi_) == 0 &&
              posix_spawnattr_setflags(&attributi_, POSIX_SPAWN_SETPGROUP) == 0 &&
              posix_spawnattr_setpgroup(&attributi_, 0) == 0;
    }
    ~GruppoProprio() { posix_spawnattr_destroy(&attributi_); }
    const posix_spawnattr_t* Get() const { return ok_ ? &attributi_ : nullptr; }

private:
    posix_spawnattr_t attributi_{};
    bool ok_ = false;
};

} // namespace

bool EseguiEAttendi(const std::string& programma, const std::vector<std::string>& argomenti,
                    std::chrono::milliseconds limite, const std::string& cartella) {
    if (programma.empty()) return false;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programma.c_str()));
    for (const auto& a : argomenti)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    AzioniFile azioni;
    if (!azioni.Get()) return false;
    if (posix_spawn_file_actions_addopen(azioni.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0) != 0) return false;
    if (!cartella.empty() && posix_spawn_file_actions_addchdir_np(azioni.Get(), cartella.c_str()) != 0) return false;

    GruppoProprio gruppo;
    if (!gruppo.Get()) return false;

    pid_t pid = 0;
    // posix_spawn, not posix_spawnp: the program is a path, never looked up or interpreted by a shell.
    if (posix_spawn(&pid, programma.c_str(), azioni.Get(), gruppo.Get(), argv.data(), environ) != 0) return false;

    // The limit is on the program's clock, as every wait of the program.
    const Istante scadenza = Ora() + limite;
    auto attesa = std::chrono::milliseconds(1);
    for (;;) {
        int stato = 0;
        pid_t r = ::waitpid(pid, &stato, WNOHANG);
        if (r == pid) return WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
        if (r < 0 && errno != EINTR) return false;
        if (Ora() >= scadenza) {
            ::kill(-pid, SIGKILL);
            while (::waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
            }
            return false;
        }
        Dormi(attesa);
        if (attesa < std::chrono::milliseconds(20)) attesa *= 2;
    }
}
