#include "platform/file/FileBinario.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/programma/ErroreRuntime.h"

namespace {

class Descrittore {
public:
    explicit Descrittore(int fd) : fd_(fd) {}
    ~Descrittore() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    int Rilascia() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

std::string Cartella(const std::string& percorso) {
    auto p = percorso.find_last_of('/');
    if (p == std::string::npos) return ".";
    if (p == 0) return "/";
    return percorso.substr(0, p);
}

// The file a path names once its links are followed; a link to a file not there yet names where it will be. The
// new file must replace that one, or a save would replace the link with a plain file and leave the real one old.
std::string FileCollegato(std::string percorso) {
    constexpr int MaxCollegamenti = 40; // as the system itself follows
    for (int passo = 0; passo < MaxCollegamenti; ++passo) {
        struct stat st {};
        if (::lstat(percorso.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return percorso;
        std::string destinazione(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(percorso.c_str(), destinazione.data(), destinazione.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= destinazione.size()) throw ErroreRuntime::AccessoNegato();
        destinazione.resize(static_cast<std::size_t>(n));
        percorso = destinazione.front() == '/' ? destinazione : Cartella(percorso) + "/" + destinazione;
    }
    throw ErroreRuntime::AccessoNegato();
}

bool ScriviTutto(int fd, const std::uint8_t* p, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// Opened for reading without waiting: a FIFO without a writer would hold the open for as long as none comes. What
// was opened is then judged by its own fstat, never by an earlier look at the path, which another process may have
// changed meanwhile; a plain file reads the same with or without waiting. A terminal never becomes the program's.
int ApriInLettura(const std::string& percorso) {
    return ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

// The first `massimo` bytes of the plain file fd, of `dimensione` bytes; false, with errno, when a read fails.
bool LeggiDa(int fd, off_t dimensione, std::size_t massimo, std::vector<std::uint8_t>& dati) {
    dati.reserve(std::min(static_cast<std::size_t>(dimensione), massimo));
    std::uint8_t buf[65536];
    while (dati.size() < massimo) {
        ssize_t r = ::read(fd, buf, std::min(sizeof buf, massimo - dati.size()));
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (r == 0) break;
        dati.insert(dati.end(), buf, buf + r);
    }
    return true;
}

// The file's first `massimo` bytes, all of a shorter file; raises "File not found" or "Path/File access error".
std::vector<std::uint8_t> LeggiInizio(const std::string& percorso, std::size_t massimo) {
    Descrittore fd(ApriInLettura(percorso));
    if (fd.Get() < 0) {
        if (errno == ENOENT) throw ErroreRuntime::FileNonTrovato();
        throw ErroreRuntime::AccessoNegato();
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) throw ErroreRuntime::AccessoNegato();
    std::vector<std::uint8_t> dati;
    if (!LeggiDa(fd.Get(), st.st_size, massimo, dati)) throw ErroreRuntime::AccessoNegato();
    return dati;
}

// An open that failed because no file is there, or nothing that could be a plain file: a link that leads nowhere,
// a socket, a device without its driver.
bool NessunFile(int errore) {
    return errore == ENOENT || errore == ENOTDIR || errore == ELOOP || errore == ENXIO || errore == ENODEV;
}

// The error of a file that is there and could not be read, with errno's words; raised at once, before errno changes.
FileIlleggibile Illeggibile(const std::string& percorso) {
    return {percorso, std::generic_category().message(errno)};
}

} // namespace

bool EsisteFileRegolare(const std::string& percorso) {
    struct stat st {};
    return !percorso.empty() && ::stat(percorso.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::vector<std::uint8_t>> LeggiInizioSePresente(const std::string& percorso, std::size_t massimo) {
    Descrittore fd(ApriInLettura(percorso));
    if (fd.Get() < 0) {
        if (NessunFile(errno)) return std::nullopt;
        throw Illeggibile(percorso);
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) throw Illeggibile(percorso);
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    std::vector<std::uint8_t> dati;
    if (!LeggiDa(fd.Get(), st.st_size, massimo, dati)) throw Illeggibile(percorso);
    return dati;
}

std::vector<std::uint8_t> LeggiFileIntero(const std::string& percorso) {
    return LeggiInizio(percorso, std::numeric_limits<std::size_t>::max());
}

void ScriviFileAtomico(const std::string& percorsoDato, std::span<const std::uint8_t> dati) {
    if (percorsoDato.empty()) throw ErroreRuntime::PercorsoNonTrovato();
    const std::string percorso = FileCollegato(percorsoDato);
    std::string modello = Cartella(percorso) + "/.vestrelle-XXXXXX";
    std::vector<char> nome(modello.begin(), modello.end());
    nome.push_back('\0');
    Descrittore fd(::mkostemp(nome.data(), O_CLOEXEC));
    if (fd.Get() < 0) throw ErroreRuntime::AccessoNegato();
    std::string temporaneo(nome.data());

    struct stat vecchio {};
    mode_t modo = 0644;
    if (::stat(percorso.c_str(), &vecchio) == 0)
        modo = vecchio.st_mode & 07777;
    else {
        mode_t maschera = ::umask(0);
        ::umask(maschera);
        modo = 0666 & ~maschera;
    }

    bool ok =
        ScriviTutto(fd.Get(), dati.data(), dati.size()) && ::fchmod(fd.Get(), modo) == 0 && ::fsync(fd.Get()) == 0;
    ok = (::close(fd.Rilascia()) == 0) && ok;
    if (!ok || ::rename(temporaneo.c_str(), percorso.c_str()) != 0) {
        ::unlink(temporaneo.c_str());
        throw ErroreRuntime::AccessoNegato();
    }
}

void ScriviFileAtomico(const std::string& percorso, const std::string& testo) {
    ScriviFileAtomico(percorso,
                      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(testo.data()), testo.size()));
}
