/*
 * Walks the folders of PATH in order and returns the first match, judged by the file's kind and
 * its execute permission.
 */
#include "platform/desktop/CercaProgramma.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Eseguibile(const std::string& percorso) {
    struct stat st {};
    // The regular-file test is needed because a folder can pass the X_OK check too; stat follows
    // links, so a link to a program counts.
    return ::stat(percorso.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(percorso.c_str(), X_OK) == 0;
}

} // namespace

std::string CercaProgramma(const std::string& nome) {
    if (nome.empty() || nome.find('/') != std::string::npos) return {};
    const char* path = std::getenv("PATH");
    // Relative folders would make the result depend on the working folder: they are passed over.
    std::string cartelle = path ? path : "/usr/bin:/bin";
    std::size_t inizio = 0;
    while (inizio <= cartelle.size()) {
        std::size_t fine = cartelle.find(':', inizio);
        if (fine == std::string::npos) fine = cartelle.size();
        std::string cartella = cartelle.substr(inizio, fine - inizio);
        inizio = fine + 1;
        if (cartella.empty() || cartella[0] != '/') continue;
        // A folder written as "/usr/bin/" gets no second slash.
        std::string candidato = cartella + (cartella.back() == '/' ? "" : "/") + nome;
        if (Eseguibile(candidato)) return candidato;
    }
    return {};
}
