#include "support/CampioniPubblici.h"

#include <filesystem>

std::optional<std::string> FileCampione(const std::string& relativo) {
    const auto percorso = std::filesystem::path(VESTRELLE_RADICE_SORGENTI) / ".." / "shared" / "samples" / relativo;
    std::error_code errore;
    if (!std::filesystem::is_regular_file(percorso, errore)) return std::nullopt;
    return percorso.lexically_normal().string();
}
