#include "support/FileParticolari.h"

#include <filesystem>

#include "platform/FileBinario.h"

void CreaFileIlleggibile(const std::string& percorso) {
    std::filesystem::create_symlink("/proc/self/mem", percorso);
}

void CreaFileEnorme(const std::string& percorso, const std::vector<std::uint8_t>& inizio) {
    ScriviFileAtomico(percorso, inizio);
    std::filesystem::resize_file(percorso, std::uintmax_t{1} << 40);
}
