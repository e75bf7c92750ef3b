#include "support/FileParticolari.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

#include "platform/FileBinario.h"

void CreaFileIlleggibile(const std::string& percorso) {
    std::filesystem::create_symlink("/proc/self/mem", percorso);
}

std::string MessaggioModelloIlleggibile(const std::string& percorso) {
    return "Errore durante l'apertura del file " + percorso + "!\r\nErrore N.75, Path/File access error! (" +
           std::generic_category().message(EIO) + ")";
}

void CreaFileEnorme(const std::string& percorso, const std::vector<std::uint8_t>& inizio) {
    ScriviFileAtomico(percorso, inizio);
    std::filesystem::resize_file(percorso, std::uintmax_t{1} << 40);
}

void CreaFIFO(const std::string& percorso) {
    if (::mkfifo(percorso.c_str(), 0600) != 0)
        throw std::filesystem::filesystem_error("mkfifo", percorso, std::error_code(errno, std::generic_category()));
}
