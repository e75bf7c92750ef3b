/*
 * Writes to a hidden temporary file and renames it over the target on Conferma. fd_ and
 * temporaneo_ record what is still to be cleaned up: the destructor closes the one and removes the
 * other unless Conferma has reset them. Scrivi must not be called after Conferma, which closes the
 * descriptor.
 */
#include "platform/file/FileAtomico.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/programma/ErroreRuntime.h"

namespace {

std::string Cartella(const std::string& percorso) {
    auto p = percorso.find_last_of('/');
    if (p == std::string::npos) return ".";
    if (p == 0) return "/";
    return percorso.substr(0, p);
}

// The target's permissions, or those a new file gets.
mode_t ModoDestinazione(const std::string& percorso) {
    struct stat vecchio {};
    if (::stat(percorso.c_str(), &vecchio) == 0) return vecchio.st_mode & 07777;
    // The mask can only be read by setting it, so it is put back at once; 022 gives a new file
    // 0644.
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    return 0666 & ~maschera;
}

} // namespace

FileAtomico::FileAtomico(const std::string& percorso) : percorso_(percorso) {
    if (percorso.empty()) throw ErroreRuntime::PercorsoNonTrovato();
    // Same folder as the target, because rename cannot cross file systems.
    std::string modello = Cartella(percorso) + "/.vestrelle-XXXXXX";
    fd_ = ::mkostemp(modello.data(), O_CLOEXEC);
    if (fd_ < 0) throw ErroreRuntime::AccessoNegato();
    temporaneo_ = modello;
}

FileAtomico::~FileAtomico() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporaneo_.empty()) ::unlink(temporaneo_.c_str());
}

void FileAtomico::Scrivi(std::span<const std::uint8_t> dati) {
    const std::uint8_t* p = dati.data();
    std::size_t n = dati.size();
    while (n > 0) {
        // write may take only part of the bytes; the loop goes on from there.
        const ssize_t w = ::write(fd_, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            throw ErroreRuntime::AccessoNegato();
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
}

void FileAtomico::Scrivi(std::string_view testo) {
    Scrivi(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(testo.data()), testo.size()));
}

void FileAtomico::Conferma() {
    // Permissions and data are settled before the rename makes the file visible under the target's
    // name.
    bool ok = ::fchmod(fd_, ModoDestinazione(percorso_)) == 0 && ::fsync(fd_) == 0;
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    if (!ok || ::rename(temporaneo_.c_str(), percorso_.c_str()) != 0) throw ErroreRuntime::AccessoNegato();
    temporaneo_.clear();
}
