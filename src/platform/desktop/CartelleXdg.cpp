/*
 * Reads the base-directory variables from the environment on each call and falls back to the usual
 * folders. Single folders go through CartellaUtente and lists through Separa and CartelleSistema,
 * which drop values that do not start with "/". The folders are not checked for existence.
 */
#include "platform/desktop/CartelleXdg.h"

#include <cctype>
#include <cstdlib>

namespace {

std::string Variabile(const char* nome) {
    const char* v = std::getenv(nome);
    return v ? std::string(v) : std::string();
}

// Empty parts are kept, so "a::b" gives three and an empty text gives one; the callers drop them.
std::vector<std::string> Separa(const std::string& testo) {
    std::vector<std::string> parti;
    std::size_t inizio = 0;
    while (inizio <= testo.size()) {
        std::size_t fine = testo.find(':', inizio);
        if (fine == std::string::npos) fine = testo.size();
        parti.push_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    return parti;
}

// HOME must be absolute as well; otherwise the result is empty and the caller has no folder to
// use.
std::string CartellaUtente(const char* variabile, const char* sottoCartellaHome) {
    std::string v = Variabile(variabile);
    if (!v.empty() && v[0] == '/') return v;
    std::string home = Variabile("HOME");
    if (home.empty() || home[0] != '/') return {};
    return home + sottoCartellaHome;
}

std::vector<std::string> CartelleSistema(const char* variabile, std::vector<std::string> predefinite) {
    std::vector<std::string> cartelle;
    for (const auto& c : Separa(Variabile(variabile)))
        if (!c.empty() && c[0] == '/') cartelle.push_back(c);
    // The defaults apply when no absolute folder is left, so a variable holding only relative ones
    // counts as unset.
    return cartelle.empty() ? predefinite : cartelle;
}

} // namespace

std::string CartellaDatiUtente() {
    return CartellaUtente("XDG_DATA_HOME", "/.local/share");
}

std::string CartellaConfigUtente() {
    return CartellaUtente("XDG_CONFIG_HOME", "/.config");
}

std::vector<std::string> CartelleDatiSistema() {
    return CartelleSistema("XDG_DATA_DIRS", {"/usr/local/share", "/usr/share"});
}

std::vector<std::string> CartelleConfigSistema() {
    return CartelleSistema("XDG_CONFIG_DIRS", {"/etc/xdg"});
}

std::vector<std::string> DesktopCorrenti() {
    std::vector<std::string> nomi;
    for (auto n : Separa(Variabile("XDG_CURRENT_DESKTOP"))) {
        // An unset variable arrives as one empty part, which would otherwise produce the file name
        // "-mimeapps.list".
        if (n.empty()) continue;
        for (auto& c : n)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        nomi.push_back(n);
    }
    return nomi;
}
