#include "platform/InsiemeFileAtomico.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ErroreRuntime.h"

namespace {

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

// Writes one file's bytes to a new temporary file of the folder, on disk and closed.
std::string ScriviTemporaneo(const std::string& cartella, const FileDellInsieme& f) {
    std::string modello = Percorso(cartella.empty() ? "." : cartella, ".vestrelle-XXXXXX");
    const int fd = ::mkostemp(modello.data(), O_CLOEXEC);
    if (fd < 0) throw ErroreRuntime::AccessoNegato();
    bool ok = ScriviTutto(fd, f.contenuto) && ::fchmod(fd, ModoDestinazione(Percorso(cartella, f.nome))) == 0 &&
              ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(modello.c_str());
        throw ErroreRuntime::AccessoNegato();
    }
    return modello;
}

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
    for (const auto& f : file)
        temporanei.Aggiungi(ScriviTemporaneo(cartella, f));
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (::rename(temporanei[i].c_str(), Percorso(cartella, file[i].nome).c_str()) != 0)
            throw ErroreRuntime::AccessoNegato();
        temporanei.SegnaInPosto();
    }
}
