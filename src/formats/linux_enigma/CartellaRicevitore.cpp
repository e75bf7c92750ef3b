/*
 * Puts the new file set in place first and clears out old bouquet files afterwards, so a write
 * that throws leaves the earlier ones untouched.
 */
#include "formats/linux_enigma/CartellaRicevitore.h"

#include <filesystem>
#include <set>

#include "formats/linux_enigma/BouquetEnigma.h"

namespace {

namespace fs = std::filesystem;

// A bouquet file that cannot be removed does no harm: the index files no longer name it.
void RimuoviBouquetVecchi(const std::string& cartella, const std::vector<FileDellInsieme>& file) {
    std::set<std::string> nuovi;
    for (const auto& f : file)
        nuovi.insert(f.nome);
    std::error_code ec;
    std::vector<fs::path> vecchi;
    // The walk only collects paths; removal waits until it ends, because it is unspecified whether
    // a directory iterator notices files deleted meanwhile. An error on opening or advancing ends
    // the walk.
    for (fs::directory_iterator it(cartella.empty() ? fs::path(".") : fs::path(cartella), ec), fine; !ec && it != fine;
         it.increment(ec)) {
        const std::string nome = it->path().filename().string();
        if (NomeBouquetEsportato(nome) && !nuovi.count(nome) && it->is_regular_file(ec)) vecchi.push_back(it->path());
    }
    for (const auto& p : vecchi)
        fs::remove(p, ec);
}

} // namespace

void ScriviCartellaRicevitore(const std::string& cartella, const std::vector<FileDellInsieme>& file,
                              bool rimuoviBouquet) {
    ScriviInsiemeFileAtomico(cartella, file);
    if (rimuoviBouquet) RimuoviBouquetVecchi(cartella, file);
}
