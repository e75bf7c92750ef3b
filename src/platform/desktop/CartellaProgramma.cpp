/*
 * Finds the running executable through /proc/self/exe and derives from it the program folder, the
 * program's name and the settings path. Nothing is cached: each call reads the link again.
 */
#include "platform/desktop/CartellaProgramma.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// An unreadable link gives an empty path, which the callers replace with "." or "vestrelle".
fs::path Eseguibile() {
    std::error_code ec;
    auto p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : p;
}

std::string CartellaConfigurazione() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative value is ignored and HOME is tried instead.
    if (xdg && *xdg == '/') return std::string(xdg) + "/vestrelle";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.config/vestrelle";
    return {};
}

} // namespace

std::string CartellaProgramma() {
    auto p = Eseguibile();
    return p.empty() ? std::string(".") : p.parent_path().string();
}

std::string NomeEseguibile() {
    auto p = Eseguibile();
    return p.empty() ? std::string("vestrelle") : p.filename().string();
}

std::string PercorsoFileImpostazioni() {
    std::string nome = NomeEseguibile() + ".ini";
    std::string cartella = CartellaProgramma();
    std::string accanto = cartella + "/" + nome;
    // Beside the program when the file (or, before it exists, the folder) may be written.
    if (::access(accanto.c_str(), W_OK) == 0 ||
        (::access(accanto.c_str(), F_OK) != 0 && ::access(cartella.c_str(), W_OK) == 0))
        return accanto;
    // Reached also when the file beside the program exists but is read-only. For an executable
    // named vestrelle the result is then, for example, ~/.config/vestrelle/vestrelle.ini; with no
    // configuration folder known, the path beside the program is returned after all.
    std::string config = CartellaConfigurazione();
    if (config.empty()) return accanto;
    std::error_code ec;
    fs::create_directories(config, ec);
    return config + "/" + nome;
}
