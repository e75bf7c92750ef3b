/*
 * Creates an empty file under a unique name and keeps only its path, for others to open by name.
 * The destructor removes it unless Trattieni was called.
 */
#include "platform/file/FileTemporaneo.h"

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "platform/file/CartellaTemporaneaEsclusiva.h"
#include "platform/programma/ErroreRuntime.h"

FileTemporaneo::FileTemporaneo(const std::string& prefisso, const std::string& estensione,
                               const std::string& cartella) {
    std::string base = cartella.empty() ? CartellaTemporaneaDiSistema() : cartella;
    std::string modello = base + "/" + prefisso + "-XXXXXX" + estensione;
    // The suffix length tells mkostemps where the X's end: ".ndp" gives 4.
    int fd = ::mkostemps(modello.data(), static_cast<int>(estensione.size()), O_CLOEXEC);
    if (fd < 0) throw ErroreRuntime::AccessoNegato();
    ::close(fd);
    percorso_ = modello;
}

FileTemporaneo::~FileTemporaneo() {
    if (!trattenuto_ && !percorso_.empty()) ::unlink(percorso_.c_str());
}

// From here on, removing the file is up to the caller.
std::string FileTemporaneo::Trattieni() {
    trattenuto_ = true;
    return percorso_;
}
