#include "platform/file/InsiemeFileAtomico.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/programma/ErroreRuntime.h"

namespace {

// Files held open at once while they are put on disk, well below the process's limit.
constexpr std::size_t MassimoAperti = 256;

std::string Percorso(const std::string& cartella, const std::string& nome) {
    if (cartella.empty()) return nome;
    return cartella.back() == '/' ? cartella + nome : cartella + "/" + nome;
}

// The temporary files written so far; those not yet put in place go when the set is given up.
class Temporanei {
public:
    ~Temporanei() {
        for (std::size_t i = inPosto_; i < percorsi_.size(); ++i)
            ::unlink(percorsi_[i].c_str());
    }
    void Aggiungi(std::string percorso) { percorsi_.push_back(std::move(percorso)); }
    const std::string& operator[](std::size_t i) const { return percorsi_[i]; }
    void SegnaInPosto() { ++inPosto_; }

private:
    std::vector<std::string> percorsi_;
    std::size_t inPosto_ = 0;
};

bool ScriviTutto(int fd, const std::string& testo) {
    const char* p = testo.data();
    std::size_t n = testo.size();
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// The permissions of the file being replaced, or those a new file gets.
mode_t ModoDestinazione(const std::string& percorso) {
    struct stat vecchio {};
    if (::stat(percorso.c_str(), &vecchio) == 0) return vecchio.st_mode & 07777;
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    return 0666 & ~maschera;
}

// Writes one file's bytes to a new temporary file of the folder, closed; SuDisco puts them on disk.
std::string ScriviTemporaneo(const std::string& cartella, const FileDellInsieme& f) {
    std::string modello = Percorso(cartella.empty() ? "." : cartella, ".vestrelle-XXXXXX");
    const int fd = ::mkostemp(modello.data(), O_CLOEXEC);
    if (fd < 0) throw ErroreRuntime::AccessoNegato();
    bool ok = ScriviTutto(fd, f.contenuto) && ::fchmod(fd, ModoDestinazione(Percorso(cartella, f.nome))) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(modello.c_str());
        throw ErroreRuntime::AccessoNegato();
    }
    return modello;
}

// Puts every temporary file on disk before any of them takes its place. Their writeback starts first, then
// several waits run side by side, so that the file system commits many files at once: a folder of hundreds of
// bouquet files costs a few disk commits instead of one each.
class SuDisco {
public:
    explicit SuDisco(const std::vector<std::string>& percorsi) {
        for (const auto& p : percorsi)
            Apri(p);
        for (int fd : fd_)
            ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        AttendiTutti();
    }
    ~SuDisco() {
        for (int fd : fd_)
            ::close(fd);
    }
    SuDisco(const SuDisco&) = delete;
    SuDisco& operator=(const SuDisco&) = delete;

private:
    void Apri(const std::string& percorso) {
        const int fd = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) throw ErroreRuntime::AccessoNegato();
        fd_.push_back(fd);
    }
    void AttendiTutti() {
        std::atomic<std::size_t> prossimo{0};
        std::atomic<bool> riuscito{true};
        std::vector<std::thread> attese;
        for (std::size_t k = 0; k < std::min(AtteseInsieme, fd_.size()); ++k)
            attese.emplace_back([&] {
                for (std::size_t i = prossimo++; i < fd_.size(); i = prossimo++)
                    if (::fdatasync(fd_[i]) != 0) riuscito = false;
            });
        for (auto& a : attese)
            a.join();
        if (!riuscito) throw ErroreRuntime::AccessoNegato();
    }
    static constexpr std::size_t AtteseInsieme = 16;
    std::vector<int> fd_;
};

// A folder in a file's place could not be replaced: the set is refused before any file moves.
void VerificaDestinazioni(const std::string& cartella, const std::vector<FileDellInsieme>& file) {
    for (const auto& f : file) {
        struct stat st {};
        if (::lstat(Percorso(cartella, f.nome).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            throw ErroreRuntime::AccessoNegato();
    }
}

} // namespace

void ScriviInsiemeFileAtomico(const std::string& cartella, const std::vector<FileDellInsieme>& file) {
    struct stat st {};
    if (!cartella.empty() && (::stat(cartella.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)))
        throw ErroreRuntime::PercorsoNonTrovato();
    VerificaDestinazioni(cartella, file);
    Temporanei temporanei;
    std::vector<std::string> percorsi;
    for (const auto& f : file) {
        percorsi.push_back(ScriviTemporaneo(cartella, f));
        temporanei.Aggiungi(percorsi.back());
    }
    for (std::size_t i = 0; i < percorsi.size(); i += MassimoAperti) {
        const auto inizio = percorsi.begin() + static_cast<std::ptrdiff_t>(i);
        SuDisco(std::vector<std::string>(
            inizio, inizio + static_cast<std::ptrdiff_t>(std::min(MassimoAperti, percorsi.size() - i))));
    }
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (::rename(temporanei[i].c_str(), Percorso(cartella, file[i].nome).c_str()) != 0)
            throw ErroreRuntime::AccessoNegato();
        temporanei.SegnaInPosto();
    }
}
