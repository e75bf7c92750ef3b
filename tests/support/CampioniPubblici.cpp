#include "support/CampioniPubblici.h"

#include <filesystem>

namespace fs = std::filesystem;

// ../shared/samples beside the checkout; a worktree of it lies a level deeper, so the nearest folder above the
// source tree that holds one is taken.
std::optional<std::string> FileCampione(const std::string& relativo) {
    std::error_code errore;
    for (fs::path sopra = fs::path(VESTRELLE_RADICE_SORGENTI).parent_path(); !sopra.empty();
         sopra = sopra.parent_path()) {
        const fs::path percorso = sopra / "shared" / "samples" / relativo;
        if (fs::is_regular_file(percorso, errore)) return percorso.string();
        if (sopra == sopra.root_path()) break;
    }
    return std::nullopt;
}
